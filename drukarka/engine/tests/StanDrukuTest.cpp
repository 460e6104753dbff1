// The print variables after DRUKARKAINIT: their defaults, kinds and case-insensitive names.
#include "ZadaniePDF.h"

#include "appkit/Aplikacja.h"
#include "drukarka/engine/StanDruku.h"
#include "runtime/CodePage.h"
#include "runtime/NameRegistry.h"

using namespace drukarka;

namespace {
class StanDruku_ : public zadaniepdf::Stan {};
} // namespace

TEST_F(StanDruku_, DefaultsOfAFreshStart)
{
    auto& z = rt::Zmienne::instance();
    for (const char* n : {"oDruk", "oDrukPDF", "WymusWydrukDoPlikuPDF", "cNazwaWydrukuNaTenWydruk",
                          "cProponowanaNazwaWydruku", "cProponowanyKontrahentWydruku", "DrukarkaKorzystajZPrinter"}) {
        EXPECT_TRUE(z.exists(n)) << n;
        EXPECT_TRUE(z.get(n).isNil()) << n;
    }
    for (const char* n : {"DrukarkaPisz", "lDrukRozpoczety", "Drukarka", "DrukarkaPierwszaByla", "lDrukPDFDoWysylki"})
        EXPECT_EQ(z.get(n), rt::Value(false)) << n;
    EXPECT_EQ(z.get("NazwaWydruku"), rt::Value("Wydruk programu Kalvero"));
    EXPECT_EQ(z.get("DrukarkaIloscWierszyKontrahentaKPiR"), rt::Value("3"));
    EXPECT_EQ(z.get("DrukarkaUproszczonyNaglowekKPiR"), rt::Value(""));
    EXPECT_EQ(z.get("DrukarkaUproszczonyNaglowekVAT"), rt::Value(""));
    EXPECT_EQ(z.get("cDrukarkaNotaKsiegowaObciazeniowa"), rt::Value("NOTA OBCIĄŻENIOWA"));
    // A printout prints every page, one copy, portrait, no duplex, to the printer, 5 mm margins.
    EXPECT_TRUE(StanDruku::logiczna("DrukarkaWszystkie"));
    EXPECT_EQ(StanDruku::tekst("DrukarkaStrony"), "");
    EXPECT_EQ(StanDruku::calkowita("DrukarkaLiczbaKopii"), 1);
    EXPECT_EQ(StanDruku::orientacja(), 1);
    EXPECT_EQ(StanDruku::calkowita("DrukarkaDupleks"), 1);
    EXPECT_FALSE(StanDruku::drukPDF());
    EXPECT_FALSE(StanDruku::logiczna("StronaMaksLicz"));
    EXPECT_EQ(StanDruku::liczby("DrukarkaMargines"), (std::vector<double>{50, 50, 50, 50}));
    EXPECT_EQ(StanDruku::liczby("DrukarkaMarginesPDF"), (std::vector<double>{50, 50, 50, 50}));
    EXPECT_EQ(StanDruku::liczby("DrukarkaAktualneMarginesy"), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(StanDruku::trybDrukowania(), 0);
}

TEST_F(StanDruku_, NameOfThePrintoutTakesTheWholeProgramNameWithoutASeparator)
{
    rt::Zmienne::instance().set("NazwaProgramu", "Orvelan2025 ");
    rt::callByName("DRUKARKAINIT");   // by name, as the programs call it
    EXPECT_EQ(StanDruku::tekst("NazwaWydruku"), "Wydruk programu Orvelan2025 ");
}

TEST_F(StanDruku_, MarginArraysAreDistinct)
{
    auto& z = rt::Zmienne::instance();
    z.get("DrukarkaMargines").asArray()[0] = 99;
    EXPECT_EQ(StanDruku::liczby("DrukarkaMarginesPDF")[0], 50);
    z.get("DrukarkaMarginesF").asArray()[1] = 7;
    EXPECT_EQ(StanDruku::liczby("DrukarkaAktualneMarginesy")[1], 0);
}

TEST_F(StanDruku_, NamesAreFoundWhateverTheirCase)
{
    auto& z = rt::Zmienne::instance();
    EXPECT_TRUE(z.get("lDrukPDFWyslijInformujOstanieWysylki").asLogical());
    z.set("drukarkapx", 2110);
    EXPECT_EQ(StanDruku::pole().PX, 2110);
    // Readers give their fallback for a value of another kind.
    z.set("DrukarkaPisz", "tak");
    EXPECT_FALSE(StanDruku::pisz());
    z.set("DrukarkaTrybDrukowania", "1");
    EXPECT_EQ(StanDruku::trybDrukowania(), 0);
}

TEST_F(StanDruku_, SecondStartResetsTheOptionsToTheirDefaults)
{
    auto& z = rt::Zmienne::instance();
    z.set("DrukarkaLiczbaKopii", 3);
    z.set("DrukarkaCzcionka", "Verdana");
    rt::callByName("DRUKARKAINIT");
    EXPECT_EQ(StanDruku::calkowita("DrukarkaLiczbaKopii"), 1);
    EXPECT_EQ(StanDruku::tekst("DrukarkaCzcionka"), "");
}

TEST_F(StanDruku_, TextsLoseBoldOnlyWhenTheHostNamesACompany)
{
    EXPECT_FALSE(StanDruku::bezPogrubienia());   // no application object
    // The program's application object; a host that works for one company sets firma_id.
    auto app = std::make_shared<appkit::Aplikacja>("1");
    rt::Zmienne::instance().set("oApp", rt::Value(std::shared_ptr<rt::Object>(app)));
    EXPECT_FALSE(StanDruku::bezPogrubienia());   // this suite's programs: 0
    for (const auto& [id, bez] : std::vector<std::pair<rt::Value, bool>>{{0, false}, {7, true}, {"7", false}}) {
        const rt::Value argument[] = {id};
        app->send("firma_id", argument);
        EXPECT_EQ(StanDruku::bezPogrubienia(), bez) << id.toDisplay();
    }
}
