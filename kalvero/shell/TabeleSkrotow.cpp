// Tables of the keyboard shortcuts: SKROTY (the user's bindings) and KLAWISZE (the keys
// that can be bound, shipped with the program: F1 to F12 alone and with Shift, Ctrl, Alt).
#include "gui/Klawisze.h"
#include "tables/Tables.h"

#include <string>

namespace kalvero {

namespace {

std::vector<tbl::Row> klawisze()
{
    struct Modyfikator {
        const char* nazwa;
        int kod;
    };
    const Modyfikator modyfikatory[] = {{"", 0},
                                        {"Shift+", gui::Klawisze::Shift},
                                        {"Ctrl+", gui::Klawisze::Ctrl},
                                        {"Alt+", gui::Klawisze::Alt}};
    std::vector<tbl::Row> w;
    for (const Modyfikator& m : modyfikatory)
        for (int f = 1; f <= 12; ++f)
            w.push_back({{"KLAWISZ", std::string(m.nazwa) + "F" + std::to_string(f)},
                         {"KOD", gui::Klawisze::Baza + 0x6F + f + m.kod}});
    return w;
}

tbl::TableDef skroty()
{
    tbl::TableDef d;
    d.name = "SKROTY";
    d.fileName = "SKROTY.dbf";
    d.folder = tbl::Folder::Shared;
    d.fields = {{"KLAWISZ", tbl::FieldType::Character, 20, 0},
                {"KOD", tbl::FieldType::Numeric, 10, 0},
                {"FUNKCJA", tbl::FieldType::Character, 100, 0},
                {"MAKRO", tbl::FieldType::Character, 254, 0}};
    d.indexes = {{"KOD", {"KOD"}, false}};
    return d;
}

tbl::TableDef klawiszeDef()
{
    tbl::TableDef d;
    d.name = "KLAWISZE";
    d.fileName = "KLAWISZE.dbf";
    d.folder = tbl::Folder::Shared;
    d.fields = {{"KLAWISZ", tbl::FieldType::Character, 20, 0}, {"KOD", tbl::FieldType::Numeric, 10, 0}};
    d.initialRows = klawisze();
    return d;
}

const tbl::Declare deklaracjaSkrotow{skroty()};
const tbl::Declare deklaracjaKlawiszy{klawiszeDef()};

} // namespace

} // namespace kalvero
