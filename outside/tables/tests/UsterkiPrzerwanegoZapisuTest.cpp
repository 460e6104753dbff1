// Processes killed in the middle of writing: an append killed after its count leaves a
// blank counted row, a widening killed before its rename leaves a copy beside the table.
// The rows that were whole stay whole, and maintenance clears the blank rows (never a row
// holding data) and the copies whose writer is gone.
#include "support/Uszkodzenia.h"
#include "tables/Dbf.h"
#include "tables/Naprawa.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace tbl;
using tbltest::ScratchDir;

namespace {

std::vector<std::filesystem::path> ukryte(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string()[0] == '.')
            out.push_back(e.path());
    return out;
}

void dopisz(const std::filesystem::path& tabela, std::uint32_t i)
{
    auto a = openDbf(tabela);
    if (!a->append())
        throw std::runtime_error("append refused");
    a->put("NUMER", rt::Decimal(static_cast<long long>(i)));
    a->put("TEKST", tbltest::tekstWiersza(i));
    a->put("NOTATKA", tbltest::notatkaWiersza(i));
    a->recUnlock();
}

} // namespace

TEST(UsterkiPrzerwanegoZapisu, AppendKilledAtEachPointKeepsTheWholeRowsAndMaintenanceClearsTheBlankOne)
{
    for (const char* punkt : {"dopisanie.rekord", "dopisanie.licznik"}) {
        SCOPED_TRACE(punkt);
        ScratchDir dir;
        const auto wpisy = dir / "WPISY.dbf";
        tbltest::utworzTabeleProbna(wpisy, 8);
        {
            tbltest::ZatrzymanyProces dziecko(punkt, [&](tbltest::Child&) { dopisz(wpisy, 9); });
            ASSERT_TRUE(dziecko.zabijWPunkcie());
        }
        const bool policzony = std::string(punkt) == "dopisanie.licznik";
        EXPECT_EQ(tbltest::licznikRekordow(wpisy), policzony ? 9u : 8u);
        EXPECT_EQ(tbltest::wierszeCale(wpisy, 8), "");

        // A row with one field filled holds data and is kept; the killed append's row goes.
        {
            auto a = openDbf(wpisy);
            ASSERT_TRUE(a->append());
            a->put("NUMER", rt::Decimal(0LL));
            a->recUnlock();
        }
        const RaportNaprawy r = sprawdzFolder(dir.path(), true);
        EXPECT_TRUE(r.naprawione());
        EXPECT_EQ(r.usterki.size(), policzony ? 1u : 0u);
        {
            auto a = openDbf(wpisy);
            std::vector<std::string> numery;
            for (a->goTop(); !a->eof(); a->skip())
                numery.push_back(a->getN("NUMER").toString());
            EXPECT_EQ(numery.size(), 9u);
            EXPECT_EQ(numery.back(), "0");
        }
        EXPECT_EQ(tbltest::odczytDbfread(wpisy, "NUMER").size(), 9u) << "dbfread sees the blank row";
        EXPECT_EQ(tbltest::wierszeCale(wpisy, 8), "");
        EXPECT_TRUE(sprawdzFolder(dir.path(), false).czysto());
    }
}

TEST(UsterkiPrzerwanegoZapisu, BlankRowsAreClearedInEveryListedTableButNotWhileTheirWriterHoldsThem)
{
    ScratchDir dir;
    const auto wpisy = dir / "WPISY.dbf";
    const auto dziennik = dir / "DZIENNIK.dbf";
    const auto ustawienia = dir / "USTAW.dbf";
    for (const auto& t : {wpisy, dziennik, ustawienia}) {
        tbltest::utworzTabeleProbna(t, 3);
        tbltest::dopiszPusteRekordy(t, 2);
    }
    // A writer that appended a row and holds it while it fills the fields in.
    tbltest::Child pisarz([&](tbltest::Child& me) {
        auto a = openDbf(wpisy);
        if (!a->append())
            throw std::runtime_error("append refused");
        me.send('A');
        me.receive(std::chrono::seconds(30));
        a->put("NUMER", rt::Decimal(4LL));
        a->put("TEKST", tbltest::tekstWiersza(4));
        a->put("NOTATKA", tbltest::notatkaWiersza(4));
        a->recUnlock();
    });
    ASSERT_EQ(pisarz.receive(), 'A');
    const RaportNaprawy r = sprawdzFolder(dir.path(), true);
    EXPECT_FALSE(r.naprawione()) << "the held row counts as not repaired";
    pisarz.send('G');
    EXPECT_EQ(pisarz.wait(), 0);

    const auto numery = [](const std::filesystem::path& t) {
        std::vector<std::string> out;
        auto a = openDbf(t);
        for (a->goTop(); !a->eof(); a->skip())
            out.push_back(a->getC("TEKST"));
        return out;
    };
    EXPECT_EQ(numery(dziennik).size(), 3u);
    EXPECT_EQ(numery(wpisy).size(), 4u);
    EXPECT_EQ(numery(wpisy).back(), tbltest::tekstWiersza(4)) << "the writer's row was kept";
    EXPECT_EQ(numery(ustawienia).size(), 5u) << "a table not listed keeps its blank rows";
    EXPECT_EQ(tbltest::wierszeCale(wpisy, 3), "");
    EXPECT_EQ(tbltest::wierszeCale(dziennik, 3), "");
}

TEST(UsterkiPrzerwanegoZapisu, WideningKilledBeforeItsRenameLeavesTheTableWholeAndMaintenanceRemovesTheCopy)
{
    ScratchDir dir;
    const auto dziennik = dir / "DZIENNIK.dbf";
    tbltest::utworzTabeleProbna(dziennik, 500);
    TableDef szerszy{"DZIENNIK", "DZIENNIK.dbf", Folder::Year, tbltest::ukladProbny(), {}, {}, true};
    szerszy.fields.push_back(pola::C("NOWE", 20));
    {
        tbltest::ZatrzymanyProces dziecko("przebudowa.kopia", [&](tbltest::Child&) {
            openTable(szerszy, false, dir.path());
        });
        ASSERT_TRUE(dziecko.zabijWPunkcie());
    }
    const auto pozostale = ukryte(dir.path());
    ASSERT_EQ(pozostale.size(), 1u);
    EXPECT_EQ(pozostale[0].filename().string().rfind(".DZIENNIK.dbf.struct", 0), 0u) << pozostale[0];
    EXPECT_EQ(tbltest::wierszeCale(dziennik, 500), "");
    EXPECT_EQ(openDbf(dziennik)->fields().size(), 3u) << "the killed widening changed the table";

    // A copy whose writer is alive (this process) is left alone.
    const auto zywa = dir / (".DZIENNIK.dbf.struct" + std::to_string(::getpid()) + "-99");
    tbltest::writeFileBytes(zywa, "w toku");
    const RaportNaprawy sprawdzenie = sprawdzPozostalosci(dir.path(), false);
    ASSERT_EQ(sprawdzenie.usterki.size(), 1u);
    EXPECT_EQ(sprawdzenie.usterki[0].plik, pozostale[0]);
    EXPECT_TRUE(std::filesystem::exists(pozostale[0])) << "a check removed it";

    const RaportNaprawy naprawa = sprawdzFolder(dir.path(), true);
    EXPECT_TRUE(naprawa.naprawione());
    EXPECT_FALSE(std::filesystem::exists(pozostale[0]));
    EXPECT_TRUE(std::filesystem::exists(zywa));
    std::filesystem::remove(zywa);

    // The next open widens the table; every row is still whole.
    {
        auto a = openTable(szerszy, false, dir.path());
        EXPECT_EQ(a->fields().size(), 4u);
    }
    EXPECT_TRUE(ukryte(dir.path()).empty());
    EXPECT_EQ(tbltest::wierszeCale(dziennik, 500), "");
}

// An append killed before its count leaves its record past the counted ones: the table
// layer reads past it, but other readers take it for a row. Maintenance cuts it off (and
// only it), and the next append lands right after the whole rows.
TEST(UsterkiPrzerwanegoZapisu, TheUncountedRecordOfAKilledAppendIsCutOffForOtherReaders)
{
    ScratchDir dir;
    const auto wpisy = dir / "WPISY.dbf";
    tbltest::utworzTabeleProbna(wpisy, 8);
    const auto rozmiar = std::filesystem::file_size(wpisy);
    {
        tbltest::ZatrzymanyProces dziecko("dopisanie.rekord", [&](tbltest::Child&) { dopisz(wpisy, 9); });
        ASSERT_TRUE(dziecko.zabijWPunkcie());
    }
    ASSERT_GT(std::filesystem::file_size(wpisy), rozmiar);
    EXPECT_EQ(tbltest::odczytDbfread(wpisy, "NUMER").size(), 9u) << "dbfread takes the uncounted record for a row";

    const RaportNaprawy r = sprawdzFolder(dir.path(), true);
    ASSERT_EQ(r.usterki.size(), 1u) << ::testing::PrintToString(r.wiersze());
    EXPECT_TRUE(r.naprawione());
    EXPECT_NE(r.usterki[0].opis.find("WPISY.dbf"), std::string::npos) << r.usterki[0].opis;
    EXPECT_EQ(std::filesystem::file_size(wpisy), rozmiar);
    EXPECT_EQ(tbltest::odczytDbfread(wpisy, "NUMER").size(), 8u);
    EXPECT_EQ(tbltest::wierszeCale(wpisy, 8), "");
    EXPECT_TRUE(sprawdzFolder(dir.path(), false).czysto());

    dopisz(wpisy, 9);
    EXPECT_EQ(tbltest::wierszeCale(wpisy, 9), "");
    EXPECT_EQ(tbltest::odczytDbfread(wpisy, "NUMER").size(), 9u);
}
