// Payments of the current document in ZAPLATK of a temporary data folder: entered in full
// at the due date, removed per document, other documents and years left alone.
#include "basekit/FunkcjeRozliczenia.h"

#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using namespace tbl::pola;

struct Zaplata {
    int rok;
    std::string nazwa, numer;
    rt::Date dataDok, data;
    std::string kwota, waluta;
    bool operator==(const Zaplata&) const = default;
};

class FunkcjeRozliczeniaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(katalog.isValid());
        tbl::Dictionary::instance().setDataRoot(katalog.path().toStdString());
        tbl::Dictionary::instance().setYear(2025);
        rt::Zmienne::instance().set("RokKsiegowy", 2025);
        tbl::TableDef d{"DOKTEST", "DOKTEST.dbf", tbl::Folder::Root,
                        {C("NAZWA_SKR", 40), C("NUMER_DOK", 45), D("DATA"), N("ROZL_TYP", 1), D("TERMIN_P"),
                         N("WARTOSC_Z", 14, 2), C("WALUTA", 3)},
                        {},
                        {}};
        obszar = tbl::WorkAreas::instance().add(tbl::openTable(d), "DOKTEST");
        tbl::WorkAreas::instance().select(obszar);
    }
    void TearDown() override { tbl::WorkAreas::instance().closeAll(); }

    void dokument(const std::string& nazwa, const std::string& numer, rt::Date data, int rozl, rt::Date termin,
                  const std::string& zaplacono, const std::string& waluta = "")
    {
        tbl::WorkAreas::instance().select(obszar);
        tbl::WorkArea& a = tbl::WorkAreas::instance().current();
        ASSERT_TRUE(a.append());
        a.put("NAZWA_SKR", nazwa);
        a.put("NUMER_DOK", numer);
        a.put("DATA", data);
        a.put("ROZL_TYP", rozl);
        a.put("TERMIN_P", termin);
        a.put("WARTOSC_Z", *rt::Decimal::parse(zaplacono));
        a.put("WALUTA", waluta);
        a.recUnlock();
    }

    std::vector<Zaplata> zaplaty(int rok)
    {
        std::vector<Zaplata> w;
        auto z = tbl::openTable(*tbl::Dictionary::instance().find("ZAPLATK"), false,
                                basekit::FunkcjeRozliczenia::folderRoku(rok));
        for (z->goTop(); !z->eof(); z->skip())
            w.push_back({static_cast<int>(z->getN("ROK").toInt64()), z->getC("NAZWA_SKR"), z->getC("NUMER_DOK"),
                         z->getD("DATA_DOK"), z->getD("DATA"), z->getN("KWOTA").toString(), z->getC("WALUTA")});
        return w;
    }

    rt::Value wywolaj(std::string_view operacja, int rok)
    {
        const std::vector<rt::Value> a{rok};
        return rt::NameRegistry::instance().classObject("FunkcjeRozliczenia")->send(operacja, a);
    }

    QTemporaryDir katalog;
    int obszar = 0;
};

TEST_F(FunkcjeRozliczeniaTest, PaymentEnteredInFullAtTheDueDateAndRemovedPerDocument)
{
    const rt::Date d1(2025, 3, 1), d2(2025, 3, 2);
    dokument("KOWALSKI", "FV 1", d1, 1, rt::Date(2025, 3, 15), "100.00");
    ASSERT_TRUE(wywolaj("WprowadzZaplateDoDokumentu", 2025).asLogical());
    dokument("KOWALSKI", "FV 2", d2, 2, rt::Date(), "50.50", "EUR");   // no due date: the document date
    ASSERT_TRUE(wywolaj("WprowadzZaplateDoDokumentu", 2025).asLogical());
    dokument("NOWAK", "FV 1", d1, 1, rt::Date(2025, 3, 20), "7.00");
    ASSERT_TRUE(basekit::FunkcjeRozliczenia::WprowadzZaplateDoDokumentu(2025));
    // Nothing to enter: no settlement kind, or nothing paid.
    dokument("NOWAK", "FV 3", d1, 0, d1, "5.00");
    ASSERT_TRUE(basekit::FunkcjeRozliczenia::WprowadzZaplateDoDokumentu(2025));
    dokument("NOWAK", "FV 4", d1, 1, d1, "0.00");
    ASSERT_TRUE(basekit::FunkcjeRozliczenia::WprowadzZaplateDoDokumentu(2025));

    const std::vector<Zaplata> wszystkie{
        {2025, "KOWALSKI", "FV 1", d1, rt::Date(2025, 3, 15), "100.00", ""},
        {2025, "KOWALSKI", "FV 2", d2, d2, "50.50", "EUR"},
        {2025, "NOWAK", "FV 1", d1, rt::Date(2025, 3, 20), "7.00", ""},
    };
    EXPECT_EQ(zaplaty(2025), wszystkie);

    // The first document, current again: its payments go, its namesakes stay.
    tbl::WorkAreas::instance().current().goTop();
    ASSERT_TRUE(wywolaj("UsunZaplateDoDokumentu", 2025).asLogical());
    EXPECT_EQ(zaplaty(2025), (std::vector<Zaplata>{wszystkie[1], wszystkie[2]}));
    // Removing again finds nothing and is no error.
    EXPECT_TRUE(basekit::FunkcjeRozliczenia::UsunZaplateDoDokumentu(2025));
}

TEST_F(FunkcjeRozliczeniaTest, AnotherYearIsKeptInThatYearsFolder)
{
    const rt::Date d(2024, 12, 30);
    dokument("KOWALSKI", "FV 9", d, 1, rt::Date(2025, 1, 10), "10.00");
    ASSERT_TRUE(basekit::FunkcjeRozliczenia::WprowadzZaplateDoDokumentu(2024));
    EXPECT_EQ(basekit::FunkcjeRozliczenia::folderRoku(2024), std::filesystem::path(katalog.path().toStdString()) / "2024");
    EXPECT_EQ(zaplaty(2024).size(), 1u);
    EXPECT_TRUE(zaplaty(2025).empty());
    // A payment of the year 2024 is not removed under 2025.
    ASSERT_TRUE(basekit::FunkcjeRozliczenia::UsunZaplateDoDokumentu(2025));
    EXPECT_EQ(zaplaty(2024).size(), 1u);
    ASSERT_TRUE(basekit::FunkcjeRozliczenia::UsunZaplateDoDokumentu(2024));
    EXPECT_TRUE(zaplaty(2024).empty());
}

} // namespace
