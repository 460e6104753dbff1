// Declaration of FUNKCJE with its first catalogue: functions of this program reached by
// name (the period change, the company data, the shortcuts list, notes, options, news,
// the document lists and the tax book's totals).
#include "kalvero/shell/TabelaFunkcje.h"

namespace kalvero {

namespace {

tbl::Row wiersz(const char* funkcja, const char* makro, int image, const char* warunek = "")
{
    return {{"FUNKCJA", rt::Value(funkcja)},
            {"MAKRO", rt::Value(makro)},
            {"IMAGE", rt::Value(image)},
            {"WARUNEK", rt::Value(warunek)}};
}

tbl::TableDef zbuduj()
{
    tbl::TableDef d;
    d.name = "FUNKCJE";
    d.fileName = "FUNKCJE.dbf";
    d.folder = tbl::Folder::Shared;
    d.fields = {
        {"FUNKCJA", tbl::FieldType::Character, 60, 0},
        {"MAKRO", tbl::FieldType::Character, 254, 0},
        {"IMAGE", tbl::FieldType::Numeric, 5, 0},
        {"WARUNEK", tbl::FieldType::Character, 254, 0},
    };
    d.indexes = {{"FUNKCJA", {"FUNKCJA"}, false}};
    d.initialRows = TabelaFunkcje::wiersze();
    return d;
}

} // namespace

const std::vector<tbl::Row>& TabelaFunkcje::wiersze()
{
    static const std::vector<tbl::Row> w = {
        wiersz("Zmiana okresu księgowego", "ZmienMiesiac():new()", 185),
        wiersz("Dane firmy", "EdycjaFirmy():new()", 30),
        wiersz("Skróty klawiszowe", "PlanSkrotow():new()", 41),
        wiersz("Notatki firmy", "OknoEdycjiNotatek():new()", 287),
        wiersz("Opcje programu", "OknoEdycjiOpcji():Stworz()", 50),
        wiersz("Historia zmian", "HistoriaZmian():new(.T.)", 61),
        wiersz("Wprowadzanie dokumentów księgowych", "PlanWpisow():new()", 300),
        wiersz("Ewidencja dokumentów zaksięgowanych", "PlanDziennika():new()", 18),
        wiersz("Wyszukiwanie duplikatów dokumentów", "PlanDuplikatow():new()", 301),
        wiersz("Ewidencja faktur - kasowy PIT", "PlanKasowyPIT():new()", 302),
        wiersz("Sumy PKPiR", "PodatkowaKsiegaPrzychodowIRozchodowSumy():new()", 303),
        wiersz("Sumy kompaktowe PKPiR", "PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktowe():new()", 304),
        wiersz("Dochód roczny", "DochodRoczny():new()", 305),
    };
    return w;
}

const tbl::TableDef& TabelaFunkcje::definicja()
{
    static const tbl::TableDef d = zbuduj();
    return d;
}

static const tbl::Declare deklaracja{TabelaFunkcje::definicja()};

} // namespace kalvero
