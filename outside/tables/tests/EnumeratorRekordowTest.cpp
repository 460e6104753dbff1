// The record enumerator: one table walked across the year folders in its index order, the
// current record in a selected work area that can be written, missing years passed over.
#include "support/TableFixtures.h"
#include "tables/EnumeratorRekordow.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace tbl;
using tbltest::ScratchDir;

namespace {

const TableDef& tabela()
{
    static const TableDef def = [] {
        using namespace pola;
        TableDef t;
        t.name = "ENUMDOK";
        t.fileName = "ENUMDOK.dbf";
        t.folder = Folder::Year;
        t.fields = {N("ROK", 4), N("DZIEN", 2), C("NUMER", 10)};
        t.indexes = {{"DZIEN", {"DZIEN"}, false}};
        Dictionary::instance().declare(t);
        return t;
    }();
    return def;
}

// Writes the year's table with the records (day, number) in that order.
void rok(const ScratchDir& dir, int r, const std::vector<std::pair<int, std::string>>& rekordy)
{
    std::filesystem::create_directories(dir / std::to_string(r));
    auto a = openTable(tabela(), false, dir / std::to_string(r));
    for (const auto& [dzien, numer] : rekordy) {
        ASSERT_TRUE(a->append());
        a->put("ROK", r);
        a->put("DZIEN", dzien);
        a->put("NUMER", numer);
        a->recUnlock();
    }
    a->flush();
}

std::vector<std::string> przejdz(EnumeratorRekordow& e)
{
    std::vector<std::string> wynik;
    EXPECT_TRUE(e.Otworz());
    while (e.Nastepny()) {
        const WorkArea& a = WorkAreas::instance().current();
        EXPECT_EQ(a.number(), e.obszar());
        wynik.push_back(std::to_string(e.Rok) + ":" + a.getC("NUMER"));
    }
    e.Zamknij();
    return wynik;
}

class EnumeratorRekordowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dictionary::instance().setDataRoot(dir.path());
        Dictionary::instance().setYear(2025);
        rok(dir, 2023, {{5, "C"}, {1, "A"}});
        rok(dir, 2025, {{9, "Z"}, {2, "X"}, {4, "Y"}});
        std::filesystem::create_directories(dir / "2026");   // a year folder without the table
    }
    void TearDown() override { WorkAreas::instance().closeAll(); }
    ScratchDir dir;
};

TEST_F(EnumeratorRekordowTest, LataWKolejnosciIndeksu)
{
    EnumeratorRekordow e("ENUMDOK", 1, dir.path());
    e.OdRoku = 2022;
    e.DoRoku = 2026;
    EXPECT_EQ(przejdz(e), (std::vector<std::string>{"2023:A", "2023:C", "2025:X", "2025:Y", "2025:Z"}));
    // Years without a folder or a table are passed over, never created.
    EXPECT_FALSE(std::filesystem::exists(dir / "2022"));
    EXPECT_FALSE(std::filesystem::exists(dir / "2024"));
    EXPECT_FALSE(std::filesystem::exists(dir / "2026" / "ENUMDOK.dbf"));

    EnumeratorRekordow naturalny("ENUMDOK", 0, dir.path());
    naturalny.OdRoku = naturalny.DoRoku = 2025;
    EXPECT_EQ(przejdz(naturalny), (std::vector<std::string>{"2025:Z", "2025:X", "2025:Y"}));
}

TEST_F(EnumeratorRekordowTest, BezGranicLatWszystkieFolderyRocznikow)
{
    // The dictionary's data root when none is given.
    EnumeratorRekordow e("ENUMDOK", 1);
    EXPECT_EQ(przejdz(e).size(), 5u);
    EnumeratorRekordow nieznana("BRAKTAKIEJ", 1, dir.path());
    EXPECT_FALSE(nieznana.Otworz());
    EXPECT_FALSE(nieznana.Nastepny());
}

TEST_F(EnumeratorRekordowTest, ZapisBiezacegoRekorduIPrzywrocenieWyboru)
{
    auto inny = openTable(tabela(), false, dir / "2023");
    const int przed = WorkAreas::instance().add(std::move(inny), "INNY");
    WorkAreas::instance().select(przed);
    {
        EnumeratorRekordow e("ENUMDOK", 1, dir.path());
        e.OdRoku = 2023;
        e.DoRoku = 2025;
        ASSERT_TRUE(e.Otworz());
        while (e.Nastepny()) {
            WorkArea& a = WorkAreas::instance().current();
            ASSERT_TRUE(RECLOCK());
            a.put("NUMER", a.getC("NUMER") + std::to_string(e.Rok));
            RECUNLOCK();
        }
        EXPECT_EQ(e.obszar(), 0);
        // The destructor closes and restores as Zamknij does.
    }
    EXPECT_EQ(WorkAreas::instance().selected(), przed);
    EnumeratorRekordow e("ENUMDOK", 1, dir.path());
    e.OdRoku = 2023;
    e.DoRoku = 2025;
    EXPECT_EQ(przejdz(e), (std::vector<std::string>{"2023:A2023", "2023:C2023", "2025:X2025", "2025:Y2025", "2025:Z2025"}));
}

} // namespace
