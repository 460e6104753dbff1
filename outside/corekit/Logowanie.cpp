// The session's user, kept for the process; the log-in takes the system's user name.
#include "corekit/Logowanie.h"

#include <cstdlib>

namespace corekit {

namespace {
std::string& biezacy()
{
    static std::string u;
    return u;
}
} // namespace

std::string Logowanie::uzytkownik() { return biezacy(); }
void Logowanie::ustawUzytkownika(const std::string& u) { biezacy() = u; }

void Logowanie::oknoLogowania()
{
    if (!biezacy().empty())
        return;
    const char* u = std::getenv("USER");
    biezacy() = u ? u : "";
}

void Logowanie::wyloguj() { biezacy().clear(); }

} // namespace corekit
