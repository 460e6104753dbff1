// Declaration of OSOBYF in the data dictionary. The list belongs to the company, not to one
// accounting year, so it lives in the shared Tabele folder.
#include "kalvero/company/TabelaOSOBYF.h"

namespace kalvero {

namespace {

using namespace tbl::pola;

tbl::TableDef zbuduj()
{
    tbl::TableDef t;
    t.name = "OSOBYF";
    t.fileName = "OSOBYF.dbf";
    t.folder = tbl::Folder::Shared;
    t.fields = {C("NAZWISKO", 50), C("IMIE", 50)};
    return t;
}

const tbl::Declare deklaracja{zbuduj()};

} // namespace

const tbl::TableDef& TabelaOSOBYF::definicja()
{
    static const tbl::TableDef d = zbuduj();
    return d;
}

} // namespace kalvero
