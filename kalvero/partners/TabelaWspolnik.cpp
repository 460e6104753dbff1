// Declaration of WSPOLNIK: personal data, identifiers, tax office, the share history of the
// year and the exemption periods. The owner editor grows it with its insurance and tax options.
#include "kalvero/partners/TabelaWspolnik.h"

#include <string>

namespace kalvero {

namespace {

std::string nazwaPola(const char* przedrostek, int miesiac)
{
    return std::string(przedrostek) + (miesiac < 10 ? "0" : "") + std::to_string(miesiac);
}

tbl::TableDef zbuduj()
{
    using tbl::FieldType;
    tbl::TableDef t;
    t.name = "WSPOLNIK";
    t.fileName = "WSPOLNIK.dbf";
    t.folder = tbl::Folder::Year;
    t.fields = {
        {"IMIE", FieldType::Character, 30, 0},
        {"NAZWISKO", FieldType::Character, 50, 0},
        {"PESEL", FieldType::Character, 11, 0},
        {"NIP", FieldType::Character, 13, 0},
        {"URZADSKARB", FieldType::Character, 100, 0},
        {"UDZIAL", FieldType::Numeric, 7, 2},
        tbl::pola::C("KOD_T_UB", 6),
        tbl::pola::L("PKPIR_Z"),
        // Contribution posting: social contributions in the book, deducted in their own
        // month, Labour Fund in the return; the owner (PESEL) a co-operating person's
        // contributions are added to; the payroll data of the year (XML).
        tbl::pola::L("PKPIR"),
        tbl::pola::L("SKLADKI"),
        tbl::pola::L("FP_PIT"),
        tbl::pola::C("WSP_PESEL", 11),
        tbl::pola::M("ZUS_WSP"),
        // Exemption periods of the year as XML; a new year starts with it empty.
        tbl::pola::M("OKR_ZWOL"),
    };
    // Share on the first day of each month (six decimals: a third is 33.333333), and the
    // changes inside the month as "DD=share" items joined by ";" (the share editor refuses
    // a month whose items would not fit).
    for (int m = 1; m <= 12; ++m)
        t.fields.push_back(tbl::pola::N(nazwaPola("UDZIAL", m), 10, 6));
    for (int m = 1; m <= 12; ++m)
        t.fields.push_back(tbl::pola::C(nazwaPola("ZMIANA", m), 254));
    return t;
}

const tbl::Declare deklaracja{zbuduj()};

} // namespace

const tbl::TableDef& TabelaWspolnik::definicja()
{
    static const tbl::TableDef d = zbuduj();
    return d;
}

} // namespace kalvero
