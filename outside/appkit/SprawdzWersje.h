// The interactive check for a newer program version. The update server's address is a
// setting ("Aktualizacja"/"AdresSerwera" of the store "Ustawienia"); its page "wersja"
// answers the newest version number on its first line and, optionally, the download page
// on the second. Without the setting, or when the server cannot be reached, the user is
// told that no check was possible.
#pragma once

#include <string>
#include <string_view>

namespace appkit {

class SprawdzWersje {
public:
    enum class Wynik { BrakAdresu, BladPolaczenia, Aktualna, Nowsza };

    // Asks the server and tells the user; a newer version offers its download page.
    static Wynik sprawdz();
    // -1, 0 or 1 as a is older, equal to or newer than b ("2026.2.4.4886"; missing parts 0).
    static int porownaj(std::string_view a, std::string_view b);
};

} // namespace appkit
