// Declaration of WSPOLNIK: personal data, identifiers, tax office and share. The owner and
// partner editor grows it with its insurance and tax options.
#include "kalvero/partners/TabelaWspolnik.h"

namespace kalvero {

namespace {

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
    };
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
