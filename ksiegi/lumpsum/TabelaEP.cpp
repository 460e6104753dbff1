// Declaration of the lump-sum revenue record's work table.
#include "ksiegi/lumpsum/TabelaEP.h"

#include "ksiegi/registers/TabelaKPiR.h"

#include <string>

namespace ksiegi {

tbl::TableDef TabelaEP::definicja()
{
    using namespace tbl::pola;
    tbl::TableDef t = tabelaRoboczaRejestru(NAZWA, "EP.dbf");
    // An owner's part is kept to 10 places: a share of 33.33 % of 0.10 is 0.03333.
    for (int k = 7; k <= 15; ++k)
        t.fields.push_back(N("K_" + std::to_string(k) + "_WSP", 24, 10));
    t.fields.push_back(N("ZDROW_WSP", 24, 10));
    t.indexes = {
        {"NR", {"NR"}, false},
        {"DATA", {"DATA", "ID", "NR"}, false},
    };
    return t;
}

namespace {
const tbl::Declare ep{TabelaEP::definicja()};
} // namespace

} // namespace ksiegi
