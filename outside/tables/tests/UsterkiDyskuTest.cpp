// A full disk and read-only files: a failed append leaves no uncounted bytes, a failed
// note leaves its record as it was, every failure names the file and the reason, and a
// read-only table says so.
#include "support/Uszkodzenia.h"
#include "tables/Dbf.h"
#include "tables/Naprawa.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace tbl;
using tbltest::ScratchDir;

namespace {

bool zawiera(const std::string& tekst, const std::string& czesc) { return tekst.find(czesc) != std::string::npos; }

} // namespace

TEST(UsterkiDysku, FullDiskFailsAppendsAndNotesNamingTheFileAndLeavesTheRowsWhole)
{
    ScratchDir dir;
    tbltest::MalyDysk dysk(dir / "dysk", 256 * 1024);
    if (!dysk.zamontowany())
        GTEST_SKIP() << "no disk of its own for the test: " << dysk.blad();
    const auto tabela = dir / "dysk" / "DZIENNIK.dbf";
    const auto dbt = MemoFile::pathFor(tabela);
    tbltest::utworzTabeleProbna(tabela, 10);
    dysk.zapelnij();
    const std::string notatkiPrzed = tbltest::readFileBytes(dbt);

    // A note that finds no room: the record keeps its old text and note.
    {
        auto a = openDbf(tabela);
        a->goTo(3);
        ASSERT_TRUE(a->recLock());
        a->put("TEKST", "Zmieniony bez notatki");
        try {
            a->put("NOTATKA", std::string(64 * 1024, 'q'));
            ADD_FAILURE() << "the note was written on a full disk";
        } catch (const TableError& e) {
            EXPECT_TRUE(zawiera(e.what(), dbt.string())) << e.what();
            EXPECT_TRUE(zawiera(e.what(), std::strerror(ENOSPC))) << e.what();
        }
        EXPECT_EQ(a->getC("TEKST"), tbltest::tekstWiersza(3));
        a->recUnlock();
    }
    EXPECT_EQ(tbltest::readFileBytes(dbt), notatkiPrzed) << "the failed note left bytes or moved the counter";
    EXPECT_EQ(tbltest::wierszeCale(tabela, 10), "");

    // Appends until the disk refuses one: nothing uncounted stays at the end.
    std::uint32_t dopisane = 0;
    std::string blad;
    {
        auto a = openDbf(tabela);
        for (std::uint32_t i = 11; i < 20000 && blad.empty(); ++i) {
            try {
                if (!a->append()) {
                    blad = "append refused";
                    break;
                }
                a->put("NUMER", rt::Decimal(static_cast<long long>(i)));
                a->put("TEKST", tbltest::tekstWiersza(i));
                a->recUnlock();
                ++dopisane;
            } catch (const TableError& e) {
                blad = e.what();
            }
        }
    }
    ASSERT_FALSE(blad.empty()) << "the disk never filled";
    EXPECT_TRUE(zawiera(blad, tabela.string())) << blad;
    EXPECT_TRUE(zawiera(blad, std::strerror(ENOSPC))) << blad;
    const std::uint32_t licznik = tbltest::licznikRekordow(tabela);
    EXPECT_EQ(licznik, 10 + dopisane);
    const std::uintmax_t koniec = 32 + 32 * 3 + 1 + static_cast<std::uintmax_t>(licznik) * (1 + 8 + 30 + 10);
    const std::uintmax_t rozmiar = std::filesystem::file_size(tabela);
    EXPECT_TRUE(rozmiar == koniec || rozmiar == koniec + 1) << rozmiar << " bytes for " << licznik << " records";
    EXPECT_EQ(tbltest::wierszeCale(tabela, 10), "");
    const auto teksty = tbltest::odczytDbfread(tabela, "TEKST");
    ASSERT_EQ(teksty.size(), licznik);
    EXPECT_EQ(teksty.back(), tbltest::tekstWiersza(licznik));
    EXPECT_TRUE(sprawdzTabele(tabela, false).czysto());

    // With room again the table takes the next row where the last one ended.
    std::filesystem::remove(dir / "dysk" / "wypelnienie.bin");
    {
        auto a = openDbf(tabela);
        ASSERT_TRUE(a->append());
        a->put("TEKST", "Po zwolnieniu miejsca");
        a->put("NOTATKA", tbltest::notatkaWiersza(1));
        a->recUnlock();
    }
    EXPECT_EQ(tbltest::odczytDbfread(tabela, "TEKST").back(), "Po zwolnieniu miejsca");
}

TEST(UsterkiDysku, ReadOnlyTableReadsAndRefusesWritesSayingSo)
{
    ScratchDir dir;
    const bool root = ::geteuid() == 0;
    // Root writes through file permissions: a read-only mount stands in for them.
    tbltest::MalyDysk dysk(dir / "dysk", 1024 * 1024);
    if (root && !dysk.zamontowany())
        GTEST_SKIP() << "no read-only disk for the test: " << dysk.blad();
    const auto tabela = dir / "dysk" / "WPISY.dbf";
    tbltest::utworzTabeleProbna(tabela, 4);
    if (root) {
        ASSERT_TRUE(dysk.tylkoDoOdczytu());
    } else {
        std::filesystem::permissions(tabela, std::filesystem::perms::owner_read);
        std::filesystem::permissions(MemoFile::pathFor(tabela), std::filesystem::perms::owner_read);
    }
    const std::string przed = tbltest::readFileBytes(tabela);

    auto a = openDbf(tabela);
    EXPECT_EQ(a->getC("TEKST"), tbltest::tekstWiersza(1));
    const std::function<void()> zapisy[] = {
        [&] { a->recLock(); },
        [&] { a->fileLock(); },
        [&] { a->append(); },
        [&] { openDbf(tabela, true); },
    };
    for (const auto& zapis : zapisy) {
        try {
            zapis();
            ADD_FAILURE() << "a write went through";
        } catch (const TableError& e) {
            EXPECT_TRUE(zawiera(e.what(), "tylko do odczytu")) << e.what();
            EXPECT_TRUE(zawiera(e.what(), tabela.string())) << e.what();
            EXPECT_FALSE(zawiera(e.what(), std::strerror(EBADF))) << e.what();
        }
    }
    a.reset();
    EXPECT_EQ(tbltest::readFileBytes(tabela), przed);
    EXPECT_EQ(tbltest::wierszeCale(tabela, 4), "");
    const RaportNaprawy r = sprawdzTabele(tabela, true, true);
    EXPECT_TRUE(r.czysto()) << (r.czysto() ? "" : r.wiersze()[0]);
}
