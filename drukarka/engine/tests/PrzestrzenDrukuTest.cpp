// The presentation space: the pinned font and its metrics, draw modes and segments, colours,
// and the simple print-unit drawing helpers.
#include "ZadaniePDF.h"

#include "drukarka/engine/PoleWydruku.h"
#include "drukarka/engine/PrzestrzenDruku.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/StronaDruku.h"
#include "drukarka/engine/ZadanieDruku.h"
#include "drukarka/printers/DrukarkaExt.h"

#include <QPicture>

using namespace drukarka;

namespace {

class PrzestrzenDruku_ : public zadaniepdf::Stan {
protected:
    std::shared_ptr<PrzestrzenDruku> przestrzen()
    {
        auto ps = std::make_shared<PrzestrzenDruku>(PrzestrzenDruku::Urzadzenie::Podglad,
                                                    std::vector<double>{2110, 2960, 0, 0, 2110, 2960});
        StanDruku::ustaw("PrzestrzenDruku", rt::Value(std::shared_ptr<rt::Object>(ps)));
        return ps;
    }
};

CzcionkaDruku czcionka(const std::string& rodzina, double wysokosc, bool bold = false, double szerokosc = 0)
{
    CzcionkaDruku f;
    f.familyName = rodzina;
    f.height = wysokosc;
    f.bold = bold;
    f.width = szerokosc;
    return f;
}

} // namespace

TEST_F(PrzestrzenDruku_, EveryFamilyPrintsInTheMetricCompatibleFont)
{
    // An "M" is 1706/2048 of the em in the metrics shared with Arial.
    EXPECT_NEAR(zmierzSzerokosc(czcionka("Arial", 1000), "M"), 1000.0 * 1706 / 2048, 0.5);
    for (const char* rodzina : {"Liberation Sans", "Nieznana Czcionka", ""})
        EXPECT_DOUBLE_EQ(zmierzSzerokosc(czcionka(rodzina, 37), "Zażółć gęślą jaźń"),
                         zmierzSzerokosc(czcionka("Arial", 37), "Zażółć gęślą jaźń"))
            << rodzina;
    // Linear in the height, wider in bold, narrowed by the average character width.
    const double w = zmierzSzerokosc(czcionka("Arial", 40), "Rejestr sprzedaży VAT");
    EXPECT_NEAR(zmierzSzerokosc(czcionka("Arial", 80), "Rejestr sprzedaży VAT"), 2 * w, 1e-6);
    EXPECT_GT(zmierzSzerokosc(czcionka("Arial", 40, true), "Rejestr sprzedaży VAT"), w);
    const double naturalna = zmierzSzerokosc(czcionka("Arial", 40, false, 0), "x");
    EXPECT_LT(zmierzSzerokosc(czcionka("Arial", 40, false, 5), "x"), naturalna);
    EXPECT_EQ(zmierzSzerokosc(czcionka("Arial", 40), ""), 0);
    EXPECT_GT(zmierzWysokosc(czcionka("Arial", 40)), 40);
}

TEST_F(PrzestrzenDruku_, TextBoxIsTheSameOnEveryDevice)
{
    auto ps = przestrzen();
    DrukarkaExt pdf(DrukarkaExt::Zaplecze::Pdf);
    const CzcionkaDruku f = czcionka("Arial", 45, true);
    ps->GraSetFont(f);
    pdf.GraSetFont(f);
    const RamkaTekstu a = ps->GraQueryTextBox("Suma strony: 1 234,56 zł");
    const RamkaTekstu b = pdf.GraQueryTextBox("Suma strony: 1 234,56 zł");
    EXPECT_DOUBLE_EQ(a[2].x - a[0].x, b[2].x - b[0].x);
    EXPECT_DOUBLE_EQ(a[0].y, b[0].y);
    EXPECT_DOUBLE_EQ(a[2].x - a[0].x, zmierzSzerokosc(f, "Suma strony: 1 234,56 zł"));
    EXPECT_EQ(pdf.paperSize(), (std::vector<double>{2960, 2110, 0, 0, 2960, 2110}));
    EXPECT_EQ(pdf.setOrientation(2), 1);
}

TEST_F(PrzestrzenDruku_, RecordOnlyModeDrawsIntoTheOpenSegmentOnly)
{
    auto ps = przestrzen();
    ps->GRASEGDRAWMODE(2);
    ps->GraSetFont(czcionka("Arial", 40));
    ps->GraStringAt({10, 10}, "poza segmentem");
    EXPECT_EQ(ps->liczbaSegmentow(), 0);
    const int pierwszy = ps->GRASEGOPEN();
    ps->GraStringAt({10, 10}, "strona 1");
    ps->GraLine({0, 0}, {100, 0});
    ps->GRASEGCLOSE();
    ps->GraStringAt({10, 10}, "po zamknięciu");
    const int drugi = ps->GRASEGOPEN();
    ps->GRASEGDRAWMODE(1);
    ps->GraStringAt({10, 10}, "w trybie rysowania");   // the preview device shows nothing at once
    EXPECT_EQ(pierwszy, 1);
    EXPECT_EQ(drugi, 2);
    EXPECT_EQ(ps->segment(1)->teksty(), "strona 1\n");
    EXPECT_FALSE(ps->segment(1)->pusta());
    EXPECT_TRUE(ps->segment(2)->pusta());
    EXPECT_EQ(ps->segment(3), nullptr);
    EXPECT_FALSE(ps->obrazSegmentu(1).isNull());
    // Page breaks outside a document have no effect.
    EXPECT_NO_THROW(ps->newPage());
    EXPECT_NO_THROW(ps->endPage());
    EXPECT_FALSE(ps->dokumentOtwarty());
}

TEST_F(PrzestrzenDruku_, Colours)
{
    EXPECT_EQ(kolorRGB(1), 0x000000u);
    EXPECT_EQ(kolorRGB(-2), 0x000000u);
    EXPECT_EQ(kolorRGB(0), 0xFFFFFFu);
    EXPECT_EQ(kolorRGB(15), 0x808080u);
    EXPECT_EQ(kolorRGB(0x0000FF), 0xFF0000u);   // an RGB value r + 256 g + 65536 b
}

TEST_F(PrzestrzenDruku_, HelpersDrawInPrintUnitsOnlyOnPrintedPages)
{
    StanDruku::ustaw("lDrukPDF", true);
    std::vector<double> a{2110, 2960, 0, 0, 2110, 2960};
    PRZYGOTUJPOLEWYDRUKU(a, 1, 2110, 2960);
    auto ps = przestrzen();
    ps->GRASEGDRAWMODE(2);
    ps->GRASEGOPEN();
    ZadanieDruku::wyczysc();

    StanDruku::ustaw("DrukarkaPisz", false);
    rysujTekst(0, 0, 1000, "niewidoczny");
    rysujLinie(0, 0, 100, 0);
    EXPECT_TRUE(ps->segment(1)->pusta());

    StanDruku::ustaw("DrukarkaPisz", true);
    StylTekstu styl;
    styl.wysokosc = 50;
    styl.wyrownanie = Wyrownanie::Prawo;
    rysujTekst(100, 200, 1000, "Razem", styl);
    rysujProstokat(0, 0, 2110, 100, true, 15);
    const auto& kroki = ps->segment(1)->kroki();
    const StronaDruku::Krok* napis = nullptr;
    for (const auto& k : kroki)
        if (k.rodzaj == StronaDruku::Rodzaj::Napis)
            napis = &k;
    ASSERT_NE(napis, nullptr);
    // Right-aligned: the text ends at the right edge of its box, baseline h/5 above y.
    const double koniec = napis->a.x + szerokoscNaUrzadzenie(szerokoscTekstu("Razem", styl));
    EXPECT_NEAR(koniec, doUrzadzenia(1100, 0).x, 1e-6);
    EXPECT_NEAR(napis->a.y, doUrzadzenia(0, 200).y + wysokoscNaUrzadzenie(50) / 5, 1e-6);
    EXPECT_EQ(kroki.back().rodzaj, StronaDruku::Rodzaj::Prostokat);
    EXPECT_EQ(kroki.back().wypelnienie, 1);
    EXPECT_TRUE(ZadanieDruku::bledyRysowania().empty());
    EXPECT_GT(wysokoscTekstu(styl), 50);
}
