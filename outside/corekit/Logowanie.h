// Log-in of the network version: the application server's address, the logged-in user
// (empty while nobody is logged in), the log-in at start and the log-out at exit.
#pragma once

#include <string>

namespace corekit {

class Logowanie {
public:
    // The application server of the network version; empty: none configured.
    inline static std::string cSerwer;

    static std::string uzytkownik();
    static void ustawUzytkownika(const std::string& u);
    // The log-in at start of the network version: the user of this session logs in.
    static void oknoLogowania();
    static void wyloguj();
};

} // namespace corekit
