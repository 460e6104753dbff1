// Declaration of the tax book's work table.
#include "ksiegi/registers/TabelaKPiR.h"

#include "ksiegi/entry/ZapisKsiegowy.h"

namespace ksiegi {

tbl::TableDef tabelaRoboczaRejestru(std::string_view nazwa, std::string_view plik)
{
    using namespace tbl::pola;
    tbl::TableDef t;
    t.name = std::string(nazwa);
    t.fileName = std::string(plik);
    t.folder = tbl::Folder::Temporary;
    t.fields = ZapisKsiegowy::pola();
    t.fields.push_back(N("NR", 7));
    t.fields.push_back(N("ROK_KS", 4));
    return t;
}

tbl::TableDef TabelaKPiR::definicja()
{
    tbl::TableDef t = tabelaRoboczaRejestru(NAZWA, "PKPIR.dbf");
    t.indexes = {
        {"NR", {"NR"}, false},
        {"KSIEGOWANIE", {"ROK", "MIES_KS", "DZIEN", "ID", "NR"}, false},
        {"DATA", {"DATA", "ID", "NR"}, false},
    };
    return t;
}

namespace {
const tbl::Declare pkpir{TabelaKPiR::definicja()};
} // namespace

} // namespace ksiegi
