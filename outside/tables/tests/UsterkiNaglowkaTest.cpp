// A damaged table header: a record count behind the file's records hides them from every
// reader, so nothing may write over them (appends and widening refuse, naming the table)
// until maintenance counts them in; a header or record length that does not match the
// fields is refused by name, never read shifted.
#include "support/Uszkodzenia.h"
#include "tables/Dbf.h"
#include "tables/Naprawa.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

using namespace tbl;
using tbltest::ScratchDir;

TEST(UsterkiNaglowka, CountTenBehindRefusesWritesAndMaintenanceBringsTheRowsBack)
{
    ScratchDir dir;
    const auto tabela = dir / "WPISY.dbf";
    tbltest::utworzTabeleProbna(tabela, 30);
    tbltest::ustawLicznikRekordow(tabela, 20);
    const std::string przed = tbltest::readFileBytes(tabela);
    const std::string notatkiPrzed = tbltest::readFileBytes(MemoFile::pathFor(tabela));

    {
        auto a = openDbf(tabela);
        EXPECT_EQ(a->recCount(), 20u);
        try {
            a->append();
            ADD_FAILURE() << "appended over hidden records";
        } catch (const TableError& e) {
            EXPECT_NE(std::string(e.what()).find(tabela.string()), std::string::npos) << e.what();
        }
    }
    // Widening the table on open copies the counted records only: refused as well.
    TableDef szerszy{"WPISY", "WPISY.dbf", Folder::Year, tbltest::ukladProbny(), {}, {}, true};
    szerszy.fields.push_back(pola::C("NOWE", 5));
    EXPECT_THROW(openTable(szerszy, false, dir.path()), TableError);
    EXPECT_EQ(tbltest::readFileBytes(tabela), przed) << "the table was written";
    EXPECT_EQ(tbltest::readFileBytes(MemoFile::pathFor(tabela)), notatkiPrzed);

    const RaportNaprawy sprawdzenie = sprawdzTabele(tabela, false);
    ASSERT_EQ(sprawdzenie.usterki.size(), 1u);
    EXPECT_NE(sprawdzenie.usterki[0].opis.find(tabela.string()), std::string::npos);
    EXPECT_FALSE(sprawdzenie.naprawione());
    EXPECT_EQ(tbltest::readFileBytes(tabela), przed) << "a check wrote";

    // Maintenance needs sole use: with the table open elsewhere it repairs nothing.
    {
        auto inny = openDbf(tabela);
        EXPECT_FALSE(sprawdzTabele(tabela, true).naprawione());
    }
    const RaportNaprawy naprawa = sprawdzTabele(tabela, true);
    ASSERT_EQ(naprawa.usterki.size(), 1u);
    EXPECT_TRUE(naprawa.naprawione()) << naprawa.wiersze()[0];
    EXPECT_EQ(tbltest::licznikRekordow(tabela), 30u);
    EXPECT_EQ(tbltest::wierszeCale(tabela, 30), "");

    // And the table takes rows again, after the ones that came back.
    auto w = openTable(szerszy, false, dir.path());
    ASSERT_TRUE(w->append());
    w->put("NUMER", rt::Decimal(31LL));
    w->put("TEKST", tbltest::tekstWiersza(31));
    w->put("NOTATKA", tbltest::notatkaWiersza(31));
    w->recUnlock();
    w.reset();
    EXPECT_EQ(tbltest::wierszeCale(tabela, 31), "");
}

TEST(UsterkiNaglowka, BlankRecordsPastTheCountAreAKilledAppendAndAreWrittenOver)
{
    ScratchDir dir;
    const auto tabela = dir / "WPISY.dbf";
    tbltest::utworzTabeleProbna(tabela, 5);
    // What an append killed after its record and before its count leaves.
    tbltest::dopiszPusteRekordy(tabela, 1);
    tbltest::ustawLicznikRekordow(tabela, 5);
    // The table layer reads past it; maintenance reports it, since other readers do not.
    const RaportNaprawy r = sprawdzTabele(tabela, false);
    ASSERT_EQ(r.usterki.size(), 1u);
    EXPECT_FALSE(r.naprawione());
    EXPECT_NE(r.usterki[0].opis.find("przerwanego dopisywania"), std::string::npos) << r.usterki[0].opis;
    {
        auto a = openDbf(tabela);
        ASSERT_TRUE(a->append());
        a->put("NUMER", rt::Decimal(6LL));
        a->put("TEKST", tbltest::tekstWiersza(6));
        a->put("NOTATKA", tbltest::notatkaWiersza(6));
        a->recUnlock();
        EXPECT_EQ(a->recCount(), 6u);
    }
    EXPECT_EQ(tbltest::wierszeCale(tabela, 6), "");
}

TEST(UsterkiNaglowka, HeaderOrRecordLengthNotMatchingTheFieldsIsRefusedByName)
{
    ScratchDir dir;
    const auto wzor = dir / "WZOR.dbf";
    tbltest::utworzTabeleProbna(wzor, 4, false);
    const std::uint16_t naglowek = static_cast<std::uint16_t>(32 + 32 * 3 + 1);
    const std::uint16_t rekord = static_cast<std::uint16_t>(1 + 8 + 30 + 10);
    struct Przypadek {
        const char* nazwa;
        std::uint16_t naglowek, rekord;
    };
    const Przypadek przypadki[] = {
        {"header one byte long", static_cast<std::uint16_t>(naglowek + 1), rekord},
        {"header one field long", static_cast<std::uint16_t>(naglowek + 32), rekord},
        {"header one byte short", static_cast<std::uint16_t>(naglowek - 1), rekord},
        {"record one byte long", naglowek, static_cast<std::uint16_t>(rekord + 1)},
        {"record one byte short", naglowek, static_cast<std::uint16_t>(rekord - 1)},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const auto tabela = dir / "ZLA.dbf";
        std::filesystem::copy_file(wzor, tabela, std::filesystem::copy_options::overwrite_existing);
        tbltest::ustawDlugoscNaglowka(tabela, p.naglowek);
        tbltest::ustawDlugoscRekordu(tabela, p.rekord);
        try {
            auto a = openDbf(tabela);
            ADD_FAILURE() << "opened, first row \"" << a->getC("TEKST") << "\"";
        } catch (const TableError& e) {
            EXPECT_NE(std::string(e.what()).find(tabela.string()), std::string::npos) << e.what();
        }
        const RaportNaprawy r = sprawdzTabele(tabela, true);
        ASSERT_EQ(r.usterki.size(), 1u);
        EXPECT_FALSE(r.naprawione()) << "guessed a repair";
    }
    // A header padded with zero bytes after its terminator is sound: the records follow it.
    std::string b = tbltest::readFileBytes(wzor);
    b.insert(naglowek, 2, '\0');
    const auto wyscielona = dir / "WYSCIELONA.dbf";
    tbltest::writeFileBytes(wyscielona, b);
    std::filesystem::copy_file(MemoFile::pathFor(wzor), MemoFile::pathFor(wyscielona));
    tbltest::ustawDlugoscNaglowka(wyscielona, static_cast<std::uint16_t>(naglowek + 2));
    EXPECT_EQ(tbltest::wierszeCale(wyscielona, 4, false), "");
}
