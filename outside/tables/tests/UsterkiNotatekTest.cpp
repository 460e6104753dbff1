// Damaged memo counters: a note is never written over another one nor at a wild offset;
// maintenance sets the counter from the file's size, and a writer killed between the
// counter and its text leaves a file that takes the next note.
#include "support/Uszkodzenia.h"
#include "tables/Dbf.h"
#include "tables/Naprawa.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

using namespace tbl;
using tbltest::ScratchDir;

namespace {

constexpr std::uint32_t Wierszy = 6;

std::uintmax_t rozmiar(const std::filesystem::path& p) { return std::filesystem::file_size(p); }

} // namespace

TEST(UsterkiNotatek, DamagedCounterRefusesTheNoteNamingTheFileUntilMaintenanceRepairsIt)
{
    struct Przypadek {
        const char* nazwa;
        std::uint32_t licznik;   // 0: computed below
    };
    ScratchDir dir;
    const auto wzor = dir / "WZOR.dbf";
    tbltest::utworzTabeleProbna(wzor, Wierszy);
    const std::uint32_t bloki = static_cast<std::uint32_t>(rozmiar(MemoFile::pathFor(wzor)) / 512);
    const Przypadek przypadki[] = {
        {"counter at the 32-bit end", 0xFFFFFFFFu},
        {"counter at block 1, over the first note", 1},
        {"counter zero", 0},
        {"counter one block behind the end", bloki - 1},
        {"counter far past the end", bloki + MemoFile::ZapasBlokow + 1},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const auto tabela = dir / "NOTATKI.dbf";
        const auto dbt = MemoFile::pathFor(tabela);
        std::filesystem::copy_file(wzor, tabela, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(MemoFile::pathFor(wzor), dbt, std::filesystem::copy_options::overwrite_existing);
        tbltest::ustawLicznikNotatek(dbt, p.licznik);
        const std::uintmax_t przed = rozmiar(dbt);
        {
            auto a = openDbf(tabela);
            a->goTo(2);
            ASSERT_TRUE(a->recLock());
            a->put("TEKST", "zmieniony");
            try {
                a->put("NOTATKA", "Nowa notatka, dłuższa niż stara: " + std::string(2000, 'x'));
                ADD_FAILURE() << "the note was written";
            } catch (const TableError& e) {
                EXPECT_NE(std::string(e.what()).find(dbt.string()), std::string::npos) << e.what();
            }
            a->recUnlock();
        }
        EXPECT_EQ(rozmiar(dbt), przed) << "the memo file grew";
        EXPECT_EQ(tbltest::licznikNotatek(dbt), p.licznik);
        // The record was not saved without its note: row 2 is as it was.
        EXPECT_EQ(tbltest::wierszeCale(tabela, Wierszy), "");

        RaportNaprawy sprawdzenie = sprawdzTabele(tabela, false);
        ASSERT_EQ(sprawdzenie.usterki.size(), 1u);
        EXPECT_FALSE(sprawdzenie.usterki[0].naprawiona);
        EXPECT_EQ(sprawdzenie.usterki[0].plik, dbt);
        RaportNaprawy naprawa = sprawdzTabele(tabela, true);
        ASSERT_EQ(naprawa.usterki.size(), 1u);
        EXPECT_TRUE(naprawa.naprawione()) << naprawa.wiersze()[0];
        EXPECT_EQ(tbltest::licznikNotatek(dbt), rozmiar(dbt) / 512);
        EXPECT_TRUE(sprawdzTabele(tabela, false).czysto());

        // Now the note goes past the end and every note reads back.
        {
            auto a = openDbf(tabela);
            a->goTo(2);
            ASSERT_TRUE(a->recLock());
            a->put("NOTATKA", tbltest::notatkaWiersza(2) + std::string(1500, 'y'));
            a->put("NOTATKA", tbltest::notatkaWiersza(2));
            a->recUnlock();
        }
        EXPECT_GT(rozmiar(dbt), przed);
        EXPECT_LT(rozmiar(dbt), przed + 8 * 512);
        EXPECT_EQ(tbltest::wierszeCale(tabela, Wierszy), "");
    }
}

TEST(UsterkiNotatek, WriterKilledBetweenCounterAndTextLeavesAFileThatTakesTheNextNote)
{
    ScratchDir dir;
    const auto tabela = dir / "NOTATKI.dbf";
    tbltest::utworzTabeleProbna(tabela, Wierszy);
    {
        tbltest::ZatrzymanyProces dziecko("notatka.licznik", [&](tbltest::Child&) {
            auto a = openDbf(tabela);
            a->goTo(1);
            if (!a->recLock())
                throw std::runtime_error("no lock");
            a->put("NOTATKA", "Ta notatka nie zostanie zapisana " + std::string(3000, 'z'));
            a->recUnlock();
        });
        ASSERT_TRUE(dziecko.zabijWPunkcie());
    }
    EXPECT_EQ(tbltest::wierszeCale(tabela, Wierszy), "");
    EXPECT_TRUE(sprawdzTabele(tabela, false).czysto()) << "a counter ahead of the file is sound";
    {
        auto a = openDbf(tabela);
        ASSERT_TRUE(a->append());
        a->put("NUMER", rt::Decimal(7LL));
        a->put("TEKST", tbltest::tekstWiersza(7));
        a->put("NOTATKA", tbltest::notatkaWiersza(7));
        a->recUnlock();
    }
    EXPECT_EQ(tbltest::wierszeCale(tabela, Wierszy + 1), "");
}
