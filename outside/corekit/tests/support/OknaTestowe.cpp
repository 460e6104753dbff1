// Window-test fixtures; the table is a real DBF of the engine, created fresh per fixture.
#include "OknaTestowe.h"

#include "gui/Pilot.h"

#include <atomic>
#include <unistd.h>

namespace testy {

std::shared_ptr<rt::ScriptedMessages> przygotujOkna()
{
    gui::Pilot::aplikacja();
    auto k = std::make_shared<rt::ScriptedMessages>();
    rt::setMessageFace(k);
    return k;
}

namespace {

tbl::TableDef definicja()
{
    tbl::TableDef d;
    d.name = "OKNATEST";
    d.fileName = "OKNATEST.dbf";
    d.folder = tbl::Folder::Root;
    d.fields = {{"KOD", tbl::FieldType::Character, 10, 0},
                {"NAZWA", tbl::FieldType::Character, 30, 0},
                {"KWOTA", tbl::FieldType::Numeric, 12, 2},
                {"DATA", tbl::FieldType::Date, 8, 0}};
    return d;
}

} // namespace

TabelaTestowa::TabelaTestowa(int wierszy)
{
    static std::atomic<int> licznik{0};
    folder_ = std::filesystem::temp_directory_path() /
              ("okna-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++));
    std::filesystem::create_directories(folder_);
    tbl::Dictionary::instance().declare(definicja());
    tbl::Dictionary::instance().setDataRoot(folder_);
    plik_ = folder_ / "OKNATEST.dbf";
    obszar_ = tbl::OTWORZZBIOR("OKNATEST");
    if (obszar_ <= 0)
        throw rt::Error("Nie otwarto tabeli testowej");
    tbl::WorkArea& a = wa();
    for (int i = 1; i <= wierszy; ++i) {
        if (!a.append())
            throw rt::Error("Nie dopisano wiersza");
        a.put("KOD", "K" + std::to_string(i));
        a.put("NAZWA", "Nazwa " + std::to_string(i));
        a.put("KWOTA", rt::Decimal(i) * rt::Decimal::fromRaw(150, 2));
        a.put("DATA", rt::Date(2025, 1, (i - 1) % 28 + 1));
        a.recUnlock();
    }
    a.flush();
    a.goTop();
}

TabelaTestowa::~TabelaTestowa()
{
    if (tbl::WorkAreas::instance().find(obszar_))
        tbl::WorkAreas::instance().close(obszar_);
    std::error_code e;
    std::filesystem::remove_all(folder_, e);
}

tbl::WorkArea& TabelaTestowa::wa() const
{
    tbl::WorkArea* a = tbl::WorkAreas::instance().find(obszar_);
    if (!a)
        throw rt::Error("Tabela testowa zamknięta");
    return *a;
}

std::unique_ptr<tbl::WorkArea> TabelaTestowa::drugieOtwarcie() const
{
    return tbl::openDbf(plik_);
}

} // namespace testy
