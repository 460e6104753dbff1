// Co-operating persons in the owners table WSPOLNIK: a row whose insurance-title code is
// one of co-operation ("0511..."), and the owner (by PESEL, field WSP_PESEL) whose
// contributions the person's are added to. Reachable by name as
// `OsobaWspolpracujaca():toOsobaWspolpracujaca(KOD_T_UB)` and `...:doliczDo(cPESEL)`.
#pragma once

#include <string>
#include <string_view>

namespace tbl {
class WorkArea;
}

namespace basekit {

class OsobaWspolpracujaca {
public:
    // The insurance-title code prefix of a co-operating person.
    static constexpr std::string_view KOD_WSPOLPRACY = "0511";

    static bool toOsobaWspolpracujaca(std::string_view kodTytuluUbezpieczenia);
    // On the current row of the selected work area (WSPOLNIK) / of the given row: true
    // when the row names that owner's PESEL in WSP_PESEL. An empty PESEL names nobody.
    static bool doliczDo(const std::string& pesel);
    static bool doliczDo(const tbl::WorkArea& wiersz, const std::string& pesel);
};

} // namespace basekit
