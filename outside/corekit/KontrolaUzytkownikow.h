// User rights of the network version: functions refused to a logged-in user, by the text
// that describes the function ("Wywołanie w oknie "..." funkcji "...""). Every function is
// open in the single-user version.
#pragma once

#include <memory>
#include <string>

namespace corekit {

class MagazynUstawien;

class KontrolaUzytkownikow {
public:
    // True when the user of `Logowanie` may use the function so described: always in the
    // single-user version; in the network version unless the function is refused to that
    // user, and never while nobody is logged in.
    static bool dostep(const std::string& opis);

    // The administrator's side: refuse or give back a function to a user (saved at once).
    static void zabron(const std::string& uzytkownik, const std::string& opis);
    static void zezwol(const std::string& uzytkownik, const std::string& opis);

    // The program's settings store "Uprawnienia": one section per user, one key per
    // refused function.
    static std::shared_ptr<MagazynUstawien> magazyn();
};

} // namespace corekit
