// Declaration of STVAT in the data dictionary, beside the rate service that reads it. The
// table is shared by all years (Tabele): a set of rates belongs to the calendar, not to one
// accounting year.
#include "basekit/TabelaSTVAT.h"

namespace basekit {

namespace {

using namespace tbl::pola;

rt::Value procent(int p) { return rt::Decimal::fromRaw(p * 100, 2); }

tbl::Row zestaw(int id, rt::Date od, int a, int b, int c, int d, int e)
{
    return {{"ID", id},           {"DATA", od},        {"OKRES_P", false},  {"PTU_A", procent(a)},
            {"PTU_B", procent(b)}, {"PTU_C", procent(c)}, {"PTU_D", procent(d)}, {"PTU_E", procent(e)}};
}

tbl::TableDef zbuduj()
{
    tbl::TableDef t;
    t.name = "STVAT";
    t.fileName = "STVAT.dbf";
    t.folder = tbl::Folder::Shared;
    t.fields = {
        N("ID", 10),
        D("DATA"),
        L("OKRES_P"),
        // Percent with two decimals, up to 99.99 as the editor takes them.
        N("PTU_A", 5, 2), N("PTU_B", 5, 2), N("PTU_C", 5, 2), N("PTU_D", 5, 2), N("PTU_E", 5, 2),
        C("PTU_A_N", 10), C("PTU_B_N", 10), C("PTU_C_N", 10), C("PTU_D_N", 10),
    };
    // The list reads the sets in the order of their dates.
    t.indexes = {{"DATA", {"DATA"}, false}};
    // Statutory rates of the Polish VAT act (ustawa z dnia 11 marca 2004 r. o podatku od
    // towarów i usług, Dz.U. 2004 nr 54 poz. 535, in force from 1 May 2004): 22 % basic,
    // 7 % reduced, 3 % for unprocessed agricultural products, 0 %. From 1 January 2011
    // (ustawa z dnia 26 listopada 2010 r., Dz.U. 2010 nr 238 poz. 1578, art. 146a and
    // art. 41 ust. 2a of the act): 23 %, 8 %, 5 %, 0 %, unchanged since. The fifth rate is
    // always 0.
    t.initialRows = {
        zestaw(1, rt::Date(2004, 5, 1), 22, 7, 3, 0, 0),
        zestaw(2, rt::Date(2011, 1, 1), 23, 8, 5, 0, 0),
    };
    return t;
}

const tbl::Declare deklaracja{zbuduj()};

} // namespace

const tbl::TableDef& TabelaSTVAT::definicja()
{
    static const tbl::TableDef d = zbuduj();
    return d;
}

} // namespace basekit
