// Declaration of USTAW in the data dictionary: the closed-period date `ZAMK_DATA` (the last
// day of the last closed month; empty when nothing is closed). One value for every year,
// hence the shared folder.
#include "companykit/TabelaUstaw.h"

namespace companykit {

namespace {

using namespace tbl::pola;

tbl::TableDef zbuduj()
{
    tbl::TableDef t;
    t.name = "USTAW";
    t.fileName = "USTAW.dbf";
    t.folder = tbl::Folder::Shared;
    t.fields = {D("ZAMK_DATA")};
    return t;
}

const tbl::Declare deklaracja{zbuduj()};

} // namespace

const tbl::TableDef& TabelaUstaw::definicja()
{
    static const tbl::TableDef d = zbuduj();
    return d;
}

} // namespace companykit
