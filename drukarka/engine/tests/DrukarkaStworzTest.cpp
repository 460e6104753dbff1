// The printer object and the print font: creation, a printer that cannot be created, the
// font name and the per-printout reset.
#include "ZadaniePDF.h"

#include "drukarka/engine/DrukarkaStworz.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/ZadanieDruku.h"
#include "drukarka/printers/DrukarkaExt.h"
#include "drukarka/printers/DrukarkaSystemowa.h"
#include "runtime/Diagnostyka.h"

#include <fstream>
#include <sstream>

using namespace drukarka;

namespace {
class DrukarkaStworz_ : public zadaniepdf::Stan {};
} // namespace

TEST_F(DrukarkaStworz_, PrintFontName)
{
    struct Przypadek {
        rt::Value opcja;
        std::string wynik;
        rt::Value potem;
    };
    const std::vector<Przypadek> przypadki = {
        {"", "Arial", ""},
        {"   ", "Arial", "   "},
        {rt::Value(), "Arial", rt::Value()},
        {"Verdana", "Verdana", "Verdana"},
        {"Times New Roman,12", "Times New Roman", "Times New Roman"},
    };
    for (const auto& p : przypadki) {
        StanDruku::ustaw("DrukarkaCzcionka", p.opcja);
        EXPECT_EQ(CZCIONKAWYDRUKOW(), p.wynik) << p.opcja.toDisplay();
        EXPECT_EQ(StanDruku::wartosc("DrukarkaCzcionka"), p.potem) << p.opcja.toDisplay();
    }
}

TEST_F(DrukarkaStworz_, ExtendedDeviceIsKeptUntilARecreationIsAsked)
{
    StanDruku::ustaw("DrukarkaSterownikDrukarki", 0);
    DrukarkaStworz();
    auto pierwsza = StanDruku::wartosc("Drukarka");
    ASSERT_TRUE(pierwsza.isObject());
    EXPECT_TRUE(pierwsza.asObject()->isDerivedFrom("DrukarkaExt"));
    EXPECT_TRUE(StanDruku::logiczna("DrukarkaKorzystajZPrinter"));
    EXPECT_EQ(StanDruku::wartosc("oDruk"), pierwsza);
    EXPECT_TRUE(StanDruku::logiczna("DrukarkaZainicjalizowana"));
    // The default printer's name becomes the last printer's name.
    EXPECT_EQ(StanDruku::tekst("DrukarkaOstatniaNazwa"), DrukarkaExt::GetDefaultPrinterName());

    DrukarkaStworz();
    EXPECT_EQ(StanDruku::wartosc("Drukarka"), pierwsza);

    StanDruku::ustaw("DrukarkePrzeinicjalizuj", true);
    DrukarkaStworz();
    EXPECT_FALSE(StanDruku::wartosc("Drukarka") == pierwsza);
    EXPECT_FALSE(StanDruku::logiczna("DrukarkePrzeinicjalizuj"));
    EXPECT_TRUE(komunikaty->recorded().empty());
}

TEST_F(DrukarkaStworz_, PrinterThatCannotBeCreatedLeavesTheEngineWithoutAPrinterAndPdfStillWorks)
{
    zadaniepdf::Katalog katalog;
    const auto log = katalog.sciezka() / "bledy.log";
    rt::Diagnostyka::ustawPlikBledow(log);
    StanDruku::ustaw("DrukarkaSterownikDrukarki", 1);   // the run time's printer
    StanDruku::ustaw("DrukarkaOstatniaNazwa", "Drukarka-ktorej-nie-ma");

    EXPECT_NO_THROW(DrukarkaStworz());   // the program does not end
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::BladKrytyczny);
    EXPECT_EQ(komunikaty->recorded()[0].text, TekstBrakDrukarki);
    EXPECT_FALSE(StanDruku::logiczna("DrukarkaZainicjalizowana"));
    EXPECT_TRUE(StanDruku::wartosc("Drukarka").isNil());
    EXPECT_TRUE(StanDruku::wartosc("oDruk").isNil());
    EXPECT_EQ(StanDruku::tekst("DrukarkaOstatniaNazwa"), "Drukarka-ktorej-nie-ma");
    std::ifstream in(log);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_NE(s.str().find("Drukarka-ktorej-nie-ma"), std::string::npos) << s.str();
    rt::Diagnostyka::ustawPlikBledow({});

    // The next printout tries again (and is told again) instead of using a broken printer.
    komunikaty->clear();
    DrukarkaStworz();
    EXPECT_EQ(komunikaty->recorded().size(), 1u);

    // Printing to PDF still works.
    komunikaty->clear();
    ZadanieDoPDF z;
    z.katalog = katalog.sciezka();
    z.nazwa = "bez drukarki";
    z.rysujStrone = [](int) { rysujTekst(100, 2500, 1000, "Bez drukarki", {60}); };
    const WynikZadania w = wydrukujDoPDF(z);
    ASSERT_FALSE(w.plik.empty());
    zadaniepdf::sprawdzPoprawnosc(w.plik);
    const auto strony = zadaniepdf::stronyTekstu(w.plik);
    ASSERT_EQ(strony.size(), 1u);
    EXPECT_NE(strony[0].find("Bez drukarki"), std::string::npos);
    EXPECT_TRUE(w.bledy.empty());
}

TEST_F(DrukarkaStworz_, ResetBeforeThePrintoutOnlyWithItsOption)
{
    StanDruku::ustaw("DrukarkaLiczbaKopii", 3);
    StanDruku::ustaw("DrukarkaWszystkie", false);
    StanDruku::ustaw("DrukarkaStrony", std::string("2-3"));
    ZRESETUJDOWYBORUDRUKARKI();
    EXPECT_EQ(StanDruku::calkowita("DrukarkaLiczbaKopii"), 3);
    EXPECT_FALSE(StanDruku::logiczna("DrukarkaWszystkie"));
    StanDruku::ustaw("lResetujOpcjePrzedKazdymWydrukiem", true);
    ZRESETUJDOWYBORUDRUKARKI();
    EXPECT_EQ(StanDruku::calkowita("DrukarkaLiczbaKopii"), 1);
    EXPECT_TRUE(StanDruku::logiczna("DrukarkaWszystkie"));
    EXPECT_EQ(StanDruku::tekst("DrukarkaStrony"), "2-3");
}
