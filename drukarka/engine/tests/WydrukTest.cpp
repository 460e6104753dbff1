// The printout object and its passes, page headers, printout parameters and boxed fields.
#include "drukarka/engine/DrukarkaUtil.h"
#include "drukarka/engine/Naglowek.h"
#include "drukarka/engine/ParametryWydruku.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/Wydruk.h"

#include "WydrukTestowy.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace drukarka;

namespace {

bool zawiera(const std::string& t, const std::string& co) { return t.find(co) != std::string::npos; }

// Runs a Wydruk loop of `stron` pages; returns the number of passes.
int drukujStrony(Wydruk& w, int stron, const std::string& tytul = {})
{
    int przebiegi = 0;
    w.Rozpocznij();
    while (w.Aktywny) {
        if (!w.Poczatek())
            break;
        ++przebiegi;
        for (int s = 0; s < stron; ++s) {
            w.NastepnaStrona();
            const double y = w.Naglowek(tytul);
            w.Tekst(PunktDruku{0, y - 50}, 2000, 40, "Treść strony " + std::to_string(w.Strona));
        }
        w.Koniec();
    }
    return przebiegi;
}

} // namespace

TEST(WydrukTest, PrzebiegLiczacyDajeNaglowkiZLiczbaStron)
{
    drukarkatest::DrukDoPDF druk;
    rt::Zmienne::instance().set("StronaMaksLicz", true);
    Wydruk w("Potwierdzenie");
    w.UstawNieDrukujFirmy();
    EXPECT_EQ(drukujStrony(w, 3, "Zestawienie\nCzęść druga"), 2);
    EXPECT_FALSE(w.Aktywny);
    EXPECT_EQ(StanDruku::trybDrukowania(), -1);
    const auto strony = druk.strony();
    ASSERT_EQ(strony.size(), 3u) << ::testing::PrintToString(druk.wiadomosci->texts());
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        const std::string& t = strony[static_cast<std::size_t>(s - 1)];
        EXPECT_TRUE(zawiera(t, "Strona " + std::to_string(s) + "/3")) << t;
        EXPECT_TRUE(zawiera(t, "Treść strony " + std::to_string(s)));
        EXPECT_TRUE(zawiera(t, "Zestawienie"));
        EXPECT_TRUE(zawiera(t, "Część druga"));
    }
    // The loop is over: another pass is refused at once.
    EXPECT_FALSE(w.Poczatek());
}

TEST(WydrukTest, BezLiczeniaJedenPrzebiegIStronyBezSumy)
{
    drukarkatest::DrukDoPDF druk;
    Wydruk w("Lista");
    w.UstawNieDrukujFirmy();
    EXPECT_EQ(drukujStrony(w, 2), 1);
    const auto strony = druk.strony();
    ASSERT_EQ(strony.size(), 2u);
    for (int s = 1; s <= 2; ++s) {
        const std::string& t = strony[static_cast<std::size_t>(s - 1)];
        EXPECT_TRUE(zawiera(t, "Strona " + std::to_string(s))) << t;
        EXPECT_FALSE(zawiera(t, "Strona " + std::to_string(s) + "/"));
        EXPECT_TRUE(zawiera(t, "Treść strony " + std::to_string(s)));
    }
}

TEST(WydrukTest, NastepnaStronaZmieniaOrientacjeTylkoGdyTrzeba)
{
    drukarkatest::DrukDoPDF druk;
    Wydruk w("Orientacja");
    w.UstawNieDrukujFirmy();
    w.Rozpocznij();
    ASSERT_TRUE(w.Poczatek());
    // The first call of a pass only marks the first page; its orientation is ignored.
    w.NastepnaStrona(2);
    EXPECT_EQ(w.Strona, 1);
    EXPECT_TRUE(w.NowaStrona);
    EXPECT_EQ(w.orientacja(), 1);
    EXPECT_DOUBLE_EQ(w.szerokosc(), 2110);
    w.NastepnaStrona(2);
    EXPECT_EQ(w.Strona, 2);
    EXPECT_EQ(w.orientacja(), 2);
    EXPECT_DOUBLE_EQ(w.szerokosc(), 2960);
    EXPECT_DOUBLE_EQ(w.wysokosc(), 2110);
    w.NastepnaStrona();
    EXPECT_EQ(w.Strona, 3);
    EXPECT_DOUBLE_EQ(w.szerokosc(), 2960);
    EXPECT_FALSE(w.Koniec());
    EXPECT_FALSE(w.Aktywny);
}

TEST(WydrukTest, TrybBlokuFirmyZUstawien)
{
    rt::ZachowajZmienne zachowaj({"DrukarkaWydrukFirmy"});
    struct Przypadek {
        int zOpcji;
        int oczekiwany;
    };
    for (const auto& p : std::vector<Przypadek>{{0, 0}, {1, 1}, {2, 2}, {3, 0}}) {
        rt::Zmienne::instance().set("DrukarkaWydrukFirmy", p.zOpcji);
        EXPECT_EQ(Wydruk().trybFirmy(), p.oczekiwany) << p.zOpcji;
    }
    Wydruk w;
    EXPECT_EQ(w.UstawNieDrukujFirmy().trybFirmy(), 3);
    EXPECT_EQ(w.UstawDrukFirmyPelnejNaKazdejStronie().trybFirmy(), 0);
    EXPECT_EQ(w.UstawDrukFirmySkroconejNaKazdejStronie().trybFirmy(), 1);
    EXPECT_EQ(w.UstawDrukFirmyPelnejNaPierwszejStronie().trybFirmy(), 2);
}

// ---------------------------------------------------------------------------------------
// Page headers on a recorded page.

namespace {

class NaglowekTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& s = tbl::Dictionary::instance();
        s.setDataRoot(katalog.sciezka());
        s.setYear(2025);
        auto& z = rt::Zmienne::instance();
        z.set("RokKsiegowy", 2025);
        z.set("NieDrukujInformacjiOStronie", false);
        z.set("DrukarkaDate", false);
        z.set("DrukarkaWydrukFirmy", 0);
        z.set("StronaMaks", 0);
        z.set("StronaMaksLiczTeraz", false);
    }
    void TearDown() override { tbl::Dictionary::instance().setDataRoot("."); }

    drukarkatest::KatalogTestowy katalog;
    rt::ZachowajZmienne zachowaj{"RokKsiegowy",  "NieDrukujInformacjiOStronie", "DrukarkaDate",
                                 "DrukarkaWydrukFirmy", "StronaMaks", "StronaMaksLiczTeraz"};
    drukarkatest::StronaTestowa strona;
};

} // namespace

TEST_F(NaglowekTest, TekstStronyPoPrzebieguLiczacym)
{
    auto& z = rt::Zmienne::instance();
    EXPECT_EQ(TekstStrony(3), "Strona 3");
    z.set("StronaMaks", 12);
    EXPECT_EQ(TekstStrony(3), "Strona 3/12");
    z.set("StronaMaksLiczTeraz", true);
    EXPECT_EQ(TekstStrony(3), "Strona 3");
}

TEST_F(NaglowekTest, NaglowekTabeliIStron)
{
    PrzestrzenDruku* ps = strona.ps.get();
    // Without FIRMA the full block adds nothing and the short block its minimum.
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEK(2960, ps, 1, 2), 2960);
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEK(2960, ps, 1, 2, "Zestawienie"), 2910);
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEK(2960, ps, 1, 2, "   "), 2960);
    EXPECT_TRUE(strona.jestNapis("Zestawienie"));
    rt::Zmienne::instance().set("DrukarkaWydrukFirmy", 2);
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEK(2960, ps, 1, 2), 2845);
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEK(2960, ps, 1, 1, "Zestawienie"), 2865);
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEKSTRONY(2960, ps, 1, 1, 1000), 2903);
    rt::Zmienne::instance().set("DrukarkaWydrukFirmy", 0);

    drukarkatest::zapiszFirme(2025, "Sklep Ogrodniczy");
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEK(2960, ps, 1, 2), 2770);
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEK(2960, ps, 1, 1), 2770);
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEKSTRONY(2960, ps, 1, 1, 1000), 2790);
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEKSTRONY(2960, ps, 1, 3), 2770);
    // Block mode 1: full on page 1, short after it (by the page number given).
    rt::Zmienne::instance().set("DrukarkaWydrukFirmy", 1);
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEK(2960, ps, 1, 2), 2770);
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEK(2960, ps, 2, 2), 2845);
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEKSTRONY(2960, ps, 2, 2, 1000), 2870);
}

TEST_F(NaglowekTest, NaglowekStronyWPasieIUproszczony)
{
    PrzestrzenDruku* ps = strona.ps.get();
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEKSTRONY(2000, ps, 1, 0, 1000), 2000);
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEKSTRONY(2000, ps, 1, -1, 1000), 2000);
    EXPECT_TRUE(strona.strona().pusta());
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEKSTRONYUPROSZCZONY(2000, ps, 1, 2, 1000), 1970);
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEKSTRONYUPROSZCZONY(2000, ps, 1, 3), 1950);
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEKSTRONYUPROSZCZONY(2000, ps, 1, 0), 2000);

    // Band at the right of a landscape page: the company block starts at 1950 + 20.
    drukarkatest::zapiszFirme(2025, "Sklep Ogrodniczy");
    DRUKNAGLOWEKSTRONY(2960, ps, 1, 2, 1000);
    bool jest = false;
    for (const auto& k : strona.strona().kroki())
        if (k.rodzaj == StronaDruku::Rodzaj::Napis && k.tekst == "Sklep Ogrodniczy") {
            EXPECT_DOUBLE_EQ(k.a.x, 1970);
            jest = true;
        }
    EXPECT_TRUE(jest);

    // Without the page line everything else is the same.
    rt::Zmienne::instance().set("NieDrukujInformacjiOStronie", true);
    drukarkatest::StronaTestowa bezNumeru;
    EXPECT_DOUBLE_EQ(DRUKNAGLOWEK(2960, bezNumeru.ps.get(), 1, 2), 2770);
    EXPECT_TRUE(bezNumeru.jestNapis("Sklep Ogrodniczy"));
    EXPECT_FALSE(zawiera(bezNumeru.teksty(), "Strona"));
}

TEST_F(NaglowekTest, NaglowekObiektuWydruku)
{
    auto& z = rt::Zmienne::instance();
    z.set("NieDrukujInformacjiOStronie", true);
    Wydruk w;
    w.Strona = 1;
    w.UstawNieDrukujFirmy();
    EXPECT_DOUBLE_EQ(w.Naglowek(), 2960);
    EXPECT_TRUE(strona.strona().pusta());

    struct Przypadek {
        const char* tytul;
        double rozmiar;
        double oczekiwany;
    };
    const std::vector<Przypadek> przypadki = {
        {"Zestawienie", 80, 2880},
        {"Zestawienie\nCzęść druga", 80, 2960 - 80 - 53},
        {"Pierwsza\nDruga\nTrzecia", 80, 2960 - 80 - 53 - 53},
        {"Mały\nWiększy", 30, 2960 - 30 - 40},
    };
    for (const auto& p : przypadki)
        EXPECT_DOUBLE_EQ(w.Naglowek(p.tytul, p.rozmiar), p.oczekiwany) << p.tytul;

    z.set("NieDrukujInformacjiOStronie", false);
    z.set("StronaMaks", 7);
    w.Strona = 3;
    w.Naglowek();
    EXPECT_TRUE(strona.jestNapis("Strona 3/7"));

    // Company block mode 1: page 3 already carries the short block.
    drukarkatest::zapiszFirme(2025, "Sklep Ogrodniczy");
    w.UstawDrukFirmySkroconejNaKazdejStronie();
    EXPECT_DOUBLE_EQ(w.Naglowek(), 2960 - 90);
    w.Strona = 1;
    EXPECT_DOUBLE_EQ(w.Naglowek(), 2770);
    w.UstawDrukFirmyPelnejNaPierwszejStronie();
    EXPECT_DOUBLE_EQ(w.Naglowek(), 2870);
}

// ---------------------------------------------------------------------------------------
// Printout parameters.

TEST(ParametryWydrukuTest, GetteryZwracajaUstawieniaWlasciwegoRodzajuLubDomyslne)
{
    EXPECT_TRUE(ParametryWydruku::WezOrientacja(nullptr).isNil());
    EXPECT_EQ(ParametryWydruku::WezOrientacja(nullptr, 1), rt::Value(1));

    ParametryWydruku p;
    p.OrientacjaPozioma();
    EXPECT_EQ(ParametryWydruku::WezOrientacja(&p, 1), rt::Value(2));
    EXPECT_EQ(ParametryWydruku::WezWysokoscCzcionki(&p, 35), rt::Value(35));
    EXPECT_FALSE(ParametryWydruku::WezWartosciWWieluLiniach(&p));
    EXPECT_TRUE(ParametryWydruku::WezWartosciWWieluLiniach(&p, true));

    p.WartosciWWieluLiniach();
    EXPECT_TRUE(ParametryWydruku::WezWartosciWWieluLiniach(&p, false));

    p.Orientacja("pionowa");
    EXPECT_EQ(p.nOrientacja, rt::Value("pionowa"));
    EXPECT_EQ(ParametryWydruku::WezOrientacja(&p, 1), rt::Value(1));

    ParametryWydruku q;
    q.OrientacjaPionowa().WysokoscCzcionki(40);
    EXPECT_EQ(ParametryWydruku::WezOrientacja(&q), rt::Value(1));
    EXPECT_EQ(ParametryWydruku::WezWysokoscCzcionki(&q), rt::Value(40));
}

// ---------------------------------------------------------------------------------------
// Boxed caption-and-value fields.

TEST(DrukarkaUtilTest, UkladOpisuIWartosci)
{
    drukarkatest::StronaTestowa strona;
    // No caption: the value right-aligned over the whole width.
    auto u = DrukarkaUtil::Uklad("  ", "123", 100, 1000, 30, false, 500, false);
    EXPECT_TRUE(u.tylkoWartosc);
    EXPECT_TRUE(u.wartoscDoPrawej);
    // Short texts, default split: the middle of the inner width.
    u = DrukarkaUtil::Uklad("Nr", "12", 100, 1000, 30, false, -1, false);
    EXPECT_DOUBLE_EQ(u.podzial, 600);
    // Value wider than half: the width in proportion to the texts.
    const std::string dlugi(60, 'W');
    u = DrukarkaUtil::Uklad("Nr", dlugi, 100, 1000, 30, false, -1, false);
    EXPECT_LT(u.podzial, 300);
    EXPECT_GT(u.podzial, 100);
    // Right-aligned value that fits: the split is kept as given, even -1.
    u = DrukarkaUtil::Uklad("Nr", "12", 100, 1000, 30, false, -1, true);
    EXPECT_DOUBLE_EQ(u.podzial, -1);
    // A split right of the caption's end stays.
    u = DrukarkaUtil::Uklad("Nr", "12", 100, 1000, 30, false, 800, false);
    EXPECT_DOUBLE_EQ(u.podzial, 800);
}

TEST(DrukarkaUtilTest, PolaRysujaISieGaja)
{
    drukarkatest::StronaTestowa strona;
    // Corners given as upper left and lower right are reordered in the caller's points.
    PunktDruku a{100, 1000}, b{1100, 900};
    DrukarkaUtil::ProstePole("Nazwa", "Wartość", a, b);
    EXPECT_DOUBLE_EQ(a.x, 100);
    EXPECT_DOUBLE_EQ(a.y, 900);
    EXPECT_DOUBLE_EQ(b.x, 1100);
    EXPECT_DOUBLE_EQ(b.y, 1000);
    EXPECT_TRUE(strona.jestNapis("Nazwa"));
    EXPECT_TRUE(strona.jestNapis("Wartość"));

    // Framed, one line: top - 60 - 12.
    PunktDruku c{0, 0}, d{1000, 2000};
    EXPECT_DOUBLE_EQ(DrukarkaUtil::ProstePoleWieleLinii("Opis", "x", c, d, 30, false, false, -1, false, true), 1928);
    EXPECT_DOUBLE_EQ(c.y, 1928);

    // Measuring only: no text, the same bottom, the frame still drawn.
    drukarkatest::StronaTestowa pomiar;
    PunktDruku e{0, 0}, f{1000, 2000};
    EXPECT_DOUBLE_EQ(
        DrukarkaUtil::ProstePoleWieleLinii("Opis", "x", e, f, 30, false, false, -1, false, true, true), 1928);
    EXPECT_TRUE(pomiar.napisy().empty());
    EXPECT_FALSE(pomiar.strona().pusta());

    // Two lines of caption, three of value, unframed: 4 h below the top.
    PunktDruku g{0, 0}, h{1000, 2000};
    EXPECT_DOUBLE_EQ(DrukarkaUtil::ProstePoleWieleLinii("a\r\nb", "1\r\n2\r\n3", g, h, 30), 2000 - 120);
}

TEST(WydrukPoNazwieTest, KlasyIFunkcjePoNazwie)
{
    const rt::Value w = rt::createByClassName("Wydruk", std::vector<rt::Value>{"Nazwa"});
    ASSERT_TRUE(w.isObject());
    EXPECT_EQ(w.asObject()->send("Aktywny", {}), rt::Value(false));

    const rt::Value p = rt::createByClassName("ParametryWydruku");
    p.asObject()->send("OrientacjaPozioma", {});
    auto klasa = rt::NameRegistry::instance().classObject("ParametryWydruku");
    EXPECT_EQ(klasa->send("WezOrientacja", std::vector<rt::Value>{p, 1}), rt::Value(2));
    EXPECT_EQ(klasa->send("WezOrientacja", std::vector<rt::Value>{rt::Value(), 1}), rt::Value(1));

    // Boxed field by name: the caller's corner arrays come back reordered, the bottom written.
    drukarkatest::StronaTestowa strona;
    const rt::Value r1 = rt::Array{0, 2000}, r2 = rt::Array{1000, 0};
    auto util = rt::NameRegistry::instance().classObject("DrukarkaUtil");
    const rt::Value dol = util->send("ProstePoleWieleLinii", std::vector<rt::Value>{"Opis", "x", r1, r2, 30});
    EXPECT_EQ(dol, rt::Value(1940));
    EXPECT_EQ(r1.asArray()[1], rt::Value(1940));
    EXPECT_EQ(r2.asArray()[1], rt::Value(2000));
    EXPECT_EQ(rt::callByName("DRUKADRESFIRMY"), rt::Value(""));
}
