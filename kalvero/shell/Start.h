// Start of Kalvero: the display check, the set-up hooks, the entry `Main` with its switches
// and special runs, the initialisation with the single-instance lock, and the exit.
#pragma once

#include "runtime/Date.h"
#include "runtime/Value.h"
#include "tables/Tables.h"

#include <memory>
#include <string>
#include <vector>

namespace kalvero {

int start(int argc, char** argv);

class Start {
public:
    // The version other parts read back as oApp:cNumerWersji.
    static constexpr const char* NumerWersji = "2026.2.4.4886";

    // Hooks, Main and the exit procedure; returns the exit code. A Qt application exists.
    static int uruchom(const std::string& plikProgramu, const std::vector<std::string>& argumenty);

    // The start-up sequence; every way out ends with appkit::AppQuit.
    static void Main(const std::vector<std::string>& argumenty);
    // Switches, variables, paths, data-mode check-out, the lock, module variables, options.
    static void Inicjalizacja(const std::string& argument1, const std::string& argument2);
    // Kontrola.dbf of the data root, locked as a whole file for the life of the process; a
    // second process on the same root ends with a critical error.
    static void INICJALIZACJALOCK();

    static bool zablokowany() { return blokada_ != nullptr; }
    static void zwolnijBlokade();

    // The name the program was started by (the program-file notice).
    inline static std::string plikProgramu;
    // The table engines of this platform, the default first.
    static std::vector<std::string> zainstalowaneSilniki();
    inline static std::string domyslnySilnik = "DBF";
    // Makes the options' engine the default when it is installed.
    static void wybierzSilnik();

    // Today as the start-up sees it: the calendar's day unless a day was set (tests of the
    // year choice); an empty date goes back to the calendar.
    static void ustawDzisiaj(const rt::Date& dzien) { dzisiaj_ = dzien; }
    static rt::Date dzisiaj() { return dzisiaj_.empty() ? rt::Date::today() : dzisiaj_; }

    // The year a new company starts with, set on the new-year wizard: the current year; in
    // January the user chooses between last year and this one.
    static void rokNowejFirmy(const rt::Value& nowyRok);

private:
    static void przywrocRok();
    static void interaktywnie();
    [[noreturn]] static void konserwacja();
    inline static std::unique_ptr<tbl::WorkArea> blokada_;
    inline static rt::Date dzisiaj_;
};

} // namespace kalvero
