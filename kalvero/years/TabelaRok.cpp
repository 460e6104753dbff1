#include "kalvero/years/TabelaRok.h"

#include "ksiegi/registers/SkalaPodatkowa.h"

#include <string>

namespace kalvero {

namespace {

tbl::TableDef zbuduj()
{
    using namespace tbl::pola;
    tbl::TableDef t;
    t.name = "ROK";
    t.fileName = "Rok.dbf";
    t.folder = tbl::Folder::Shared;
    t.fields = {N("ROK_KS", 4), N("ILOSC_PR", 2), N("PROG_POD1", 10, 2), N("PROG_POD2", 10, 2),
                N("PROG_POD3", 10, 2)};
    for (int i = 1; i <= 4; ++i)
        t.fields.push_back(N("STAWKA" + std::to_string(i), 5, 2));
    for (int i = 1; i <= 4; ++i)
        t.fields.push_back(N("PROG_RUP" + std::to_string(i), 1));
    t.fields.push_back(N("ULGA_POD", 10, 2));
    t.fields.push_back(N("KW_ZM_POD", 10, 2));
    t.indexes = {tbl::IndexDef{"ROK_KS", {"ROK_KS"}}};
    t.initialRows = ksiegi::SkalaPodatkowa::wierszeWbudowane();
    t.writeInitialRows = false;
    return t;
}

const tbl::Declare deklaracja{zbuduj()};

} // namespace

const tbl::TableDef& TabelaRok::definicja()
{
    static const tbl::TableDef d = zbuduj();
    return d;
}

} // namespace kalvero
