#include "companykit/TabelaRok.h"

#include <string>

namespace companykit {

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
    // The year's lump-sum rates in percent, written by the lump-sum editor.
    for (int i = 1; i <= 9; ++i)
        t.fields.push_back(N("STAWKAR" + std::to_string(i), 5, 2));
    t.indexes = {tbl::IndexDef{"ROK_KS", {"ROK_KS"}}};
    t.initialRows = TabelaRok::wierszeWbudowane();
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

std::vector<tbl::Row> TabelaRok::wierszeWbudowane()
{
    std::vector<tbl::Row> wiersze;
    for (int rok = 2022; rok <= 2026; ++rok)
        wiersze.push_back({{"ROK_KS", rok},
                           {"ULGA_POD", rt::Decimal(30000)},
                           {"PROG_POD1", rt::Decimal(120000)},
                           {"STAWKA1", rt::Decimal(12)},
                           {"PROG_RUP1", 0},
                           {"PROG_POD2", rt::Decimal(0)},
                           {"STAWKA2", rt::Decimal(32)},
                           {"PROG_RUP2", 0},
                           {"PROG_POD3", rt::Decimal(0)},
                           {"STAWKA3", rt::Decimal(0)},
                           {"PROG_RUP3", 1},
                           {"STAWKA4", rt::Decimal(0)},
                           {"PROG_RUP4", 1},
                           {"ILOSC_PR", -1},
                           {"KW_ZM_POD", rt::Decimal(3600)}});
    return wiersze;
}

} // namespace companykit
