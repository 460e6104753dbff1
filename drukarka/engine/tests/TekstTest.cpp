// Text drawing, fitting, wrapping and continuation: the breaking rules on a device whose
// widths are exact (characters times the font's average width), the drawing failures
// reaching the job, and real PDF pages read back with pdftotext.
#include "appkit/Aplikacja.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/Tekst.h"
#include "drukarka/engine/TekstZawijanie.h"
#include "drukarka/engine/ZadanieDruku.h"
#include "TekstRejestrator.h"
#include "ZadaniePDF.h"

#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <filesystem>
#include <memory>

namespace {

using drukarka::ObszarTekstu;
using drukarka::PunktDruku;
using drukarka::ZadanieDruku;
using drukarka::test::Rejestrator;
namespace tekst = drukarka::tekst;

// Ten device units per character.
const tekst::Miara dziesiec = [](const std::string& s) { return 10.0 * static_cast<double>(Rejestrator::znaki(s)); };

std::vector<std::string> zawin(const std::string& t, double w, double wk = 0, long long maks = 10000000)
{
    std::vector<std::string> linie;
    tekst::zawinCaly(t, w, wk == 0 ? w : wk, dziesiec, maks, [&](const tekst::Wiersz& l) { linie.push_back(l.tekst); });
    return linie;
}

using Linie = std::vector<std::string>;

TEST(TekstZawijanie, WholeTextBreaksAtBlanksAndCutsLongWords)
{
    struct Przypadek {
        const char* tekst;
        double szerokosc;
        Linie linie;
    };
    const Przypadek przypadki[] = {
        {"Ala ma", 100, {"Ala ma"}},
        {"Ala ma kota", 100, {"Ala ma", "kota"}},
        {"abcdefghijklmnop", 100, {"abcdefg-", "hijklmnop"}},
        // The character after the cut is a blank: the line ends there, without "-".
        {"abcdefg hijkl", 80, {"abcdefg", "hijkl"}},
        // A short word too wide: drawn whole with "-", then an empty line.
        {"abc", 20, {"abc-", ""}},
        {"", 100, {""}},
        {"a very long sentence that never wraps", 0, {"a very long sentence that never wraps"}},
        // Blanks left at the start of the rest are trimmed before drawing.
        {"abcd    efgh", 90, {"abcd", "efgh"}},
        // Characters, not bytes: Polish letters count one each.
        {"zażółć gęślą jaźń", 100, {"zażółć", "gęślą jaźń"}},
    };
    for (const auto& p : przypadki) EXPECT_EQ(zawin(p.tekst, p.szerokosc), p.linie) << p.tekst;

    // Later lines narrower than the first.
    EXPECT_EQ(zawin("jeden dwa trzy cztery", 150, 60), (Linie{"jeden dwa", "trzy", "cztery"}));
    // The line limit drops the rest; the counter is reduced by the lines placed.
    long long maks = 1;
    int n = tekst::zawinCaly("Ala ma kota", 100, 100, dziesiec, maks, [](const tekst::Wiersz&) {});
    EXPECT_EQ(n, 1);
    EXPECT_EQ(maks, 0);
}

TEST(TekstZawijanie, FixedLinesLoseNoCharacterBetweenThem)
{
    Linie linie;
    tekst::zawinIles("abcdefghijklmnopqrstuvwxyz", 100, 2, dziesiec,
                     [&](const tekst::Wiersz& l) { linie.push_back(l.tekst); });
    EXPECT_EQ(linie, (Linie{"abcdefgh-", "ijklmn..."}));

    linie.clear();
    tekst::zawinIles("krótki", 100, 3, dziesiec, [&](const tekst::Wiersz& l) { linie.push_back(l.tekst); });
    EXPECT_EQ(linie, (Linie{"krótki", "", ""}));

    EXPECT_EQ(tekst::przytnijZeZnakiem("Ala ma kota i psa", "...", 150, dziesiec), "Ala ma kota...");
    EXPECT_EQ(tekst::przytnijZeZnakiem("x", "...", 5, dziesiec), "x...");
}

TEST(TekstZawijanie, WordWrapFromALineStopsAtTheLimitAndResumes)
{
    // Twenty words of five characters (with their blank): two per 100-unit line, ten lines.
    std::string t;
    for (int i = 0; i < 20; ++i) t += (i ? " " : "") + std::string("słow");
    Linie wszystkie;
    const int koniec = tekst::zawinOdLinii(t, 100, dziesiec, 0, [&](const std::string& l) {
        wszystkie.push_back(l);
        return false;
    });
    EXPECT_EQ(koniec, 10);
    ASSERT_EQ(wszystkie.size(), 10u);
    EXPECT_EQ(wszystkie[0], "słow słow ");
    EXPECT_EQ(wszystkie[9], "słow słow");
    // A text that ends with a blank counts its last line too.
    EXPECT_EQ(tekst::zawinOdLinii(t + " ", 100, dziesiec, 0, [](const std::string&) { return false; }), 11);

    // The limit is reached after the third line: lines 0..2 done, line 3 next.
    Linie strona1;
    const int przerwa = tekst::zawinOdLinii(t, 100, dziesiec, 0, [&](const std::string& l) {
        strona1.push_back(l);
        return strona1.size() == 3;
    });
    EXPECT_EQ(przerwa, -3);
    Linie strona2;
    EXPECT_EQ(tekst::zawinOdLinii(t, 100, dziesiec, 3, [&](const std::string& l) {
                  strona2.push_back(l);
                  return false;
              }),
              10);
    EXPECT_EQ(strona2.size(), 7u);

    // A word wider than the line stands alone; a lone LF joins the words on both sides.
    Linie dlugie;
    tekst::zawinOdLinii("ab bardzodlugieslowo cd", 100, dziesiec, 0, [&](const std::string& l) {
        dlugie.push_back(l);
        return false;
    });
    EXPECT_EQ(dlugie, (Linie{"ab ", "bardzodlugieslowo ", "cd"}));
    Linie zlaczone;
    tekst::zawinOdLinii("ab\ncd", 100, dziesiec, 0, [&](const std::string& l) {
        zlaczone.push_back(l);
        return false;
    });
    EXPECT_EQ(zlaczone, (Linie{"abcd"}));
    EXPECT_EQ(tekst::zawinOdLinii("", 100, dziesiec, 0, [](const std::string&) { return false; }), 0);
}

class Tekst : public ::testing::Test {
protected:
    void SetUp() override { r = drukarka::test::przygotujRejestrator(); }
    void TearDown() override { rt::Zmienne::instance().clear(); }
    std::shared_ptr<Rejestrator> r;
};

TEST_F(Tekst, OneLineNarrowsAlignsAndHandsBackItsBox)
{
    // Height 30: font 27 high, 10 wide on average; 20 characters need 200.
    PunktDruku p{100, 500};
    drukarka::DrukujTekst(nullptr, p, 100, 30, "abcdefghijklmnopqrst", 1);
    ASSERT_EQ(r->napisy.size(), 1u);
    EXPECT_DOUBLE_EQ(r->napisy[0].czcionka.width, 5);
    EXPECT_DOUBLE_EQ(r->napisy[0].czcionka.height, 27);
    EXPECT_EQ(r->napisy[0].czcionka.codePage, 238);
    EXPECT_EQ(r->tloKoloru, -2);
    // Narrowed to fit exactly; the position now holds the device point with the baseline lift.
    EXPECT_DOUBLE_EQ(p.x, 100);
    EXPECT_DOUBLE_EQ(p.y, 506);

    // Too wide even at the narrowest font: drawn at width 1 past the box.
    drukarka::DrukujTekst(nullptr, PunktDruku{0, 0}, 10, 30, "abcdefghijklmnopqrst");
    EXPECT_DOUBLE_EQ(r->napisy.back().czcionka.width, 1);

    // Width 0: no narrowing; right alignment ends the text at x, centring centres on it.
    drukarka::DrukujTekst(nullptr, PunktDruku{300, 0}, 0, 30, "abcd", 1);
    EXPECT_DOUBLE_EQ(r->napisy.back().p.x, 260);
    drukarka::DrukujTekst(nullptr, PunktDruku{300, 0}, 0, 30, "abcd", 2);
    EXPECT_DOUBLE_EQ(r->napisy.back().p.x, 280);

    // "&hash;" is drawn as "#", the same letters without ";" unchanged.
    drukarka::DrukujTekst(nullptr, PunktDruku{0, 0}, 0, 30, "Nr &hash;12 &hash");
    EXPECT_EQ(r->napisy.back().tekst, "Nr #12 &hash");

    // On a page that is not printed a size request is answered and nothing drawn.
    const auto drawn = r->napisy.size();
    rt::Zmienne::instance().set("DrukarkaPisz", false);
    ObszarTekstu o;
    drukarka::DrukujTekst(nullptr, PunktDruku{50, 100}, 0, 30, "abc", 0, false, 1, &o);
    EXPECT_EQ(r->napisy.size(), drawn);
    EXPECT_DOUBLE_EQ(o.lewo, 50);
    EXPECT_DOUBLE_EQ(o.dol, 106);
    EXPECT_DOUBLE_EQ(o.prawo, 80);
    EXPECT_DOUBLE_EQ(o.gora, 106 + 0.65 * 30);
    // Without one, nothing at all happens, not even the colour.
    const int kolory = r->ustawieniaKoloru;
    drukarka::DrukujTekst(nullptr, PunktDruku{0, 0}, 0, 30, "abc");
    EXPECT_EQ(r->ustawieniaKoloru, kolory);
}

TEST_F(Tekst, ACompanyApplicationPrintsWithoutBold)
{
    drukarka::DrukujTekst(nullptr, PunktDruku{0, 0}, 0, 30, "a", 0, true);
    EXPECT_TRUE(r->napisy.back().czcionka.bold);
    // The program's application object of a host that works for one company.
    auto app = std::make_shared<appkit::Aplikacja>("1");
    const rt::Value firma[] = {rt::Value(7)};
    app->send("firma_id", firma);
    rt::Zmienne::instance().set("oApp", rt::Value(std::shared_ptr<rt::Object>(app)));
    drukarka::DrukujTekst(nullptr, PunktDruku{0, 0}, 0, 30, "a", 0, true);
    EXPECT_FALSE(r->napisy.back().czcionka.bold);
    EXPECT_DOUBLE_EQ(drukarka::DrukujTekstWielkosc(nullptr, 30, "abc", true), 30);
    EXPECT_FALSE(r->czcionka.bold);
}

TEST_F(Tekst, FittedTextsCutShareAndDivide)
{
    EXPECT_TRUE(drukarka::DrukujTekstAmiesci(nullptr, PunktDruku{0, 0}, 100, 30, "abcdefghij"));
    EXPECT_FALSE(drukarka::DrukujTekstAmiesci(nullptr, PunktDruku{0, 0}, 100, 30, "abcdefghijk"));
    EXPECT_TRUE(drukarka::DrukujTekstAmiesci(nullptr, PunktDruku{0, 0}, 0, 30, "abcdefghijk"));

    drukarka::DrukujTekstA(nullptr, PunktDruku{0, 0}, 150, 30, "Ala ma kota i psa");
    EXPECT_EQ(r->napisy.back().tekst, "Ala ma kota...");
    drukarka::DrukujTekstA(nullptr, PunktDruku{0, 0}, 150, 30, "Ala ma", 1);
    EXPECT_EQ(r->napisy.back().tekst, "Ala ma");
    EXPECT_DOUBLE_EQ(r->napisy.back().p.x, 90);

    // Three lines 40 apart; the y left is that of the line after the last one.
    r->napisy.clear();
    PunktDruku p{0, 1000};
    drukarka::DRUKUJTEKSTATRZY(nullptr, p, 100, 30, "abcdefghijklmnopqrstuvwxyz0123456789", 0, 40);
    ASSERT_EQ(r->napisy.size(), 3u);
    EXPECT_EQ(r->napisy[0].tekst, "abcdefghi-");
    EXPECT_EQ(r->napisy[1].tekst, "jklmnopqr-");
    EXPECT_EQ(r->napisy[2].tekst, "stuvwx...");
    EXPECT_DOUBLE_EQ(r->napisy[2].p.y, 1006 - 80);
    EXPECT_DOUBLE_EQ(p.y, 1006 - 120);

    // Two short texts at the ends of the box; too long with a line step, the second lower.
    r->napisy.clear();
    EXPECT_DOUBLE_EQ(drukarka::DRUKUJTEKSTYDWA(nullptr, {0, 500}, 300, 30, 45, 0, "lewy", "prawy"), 45);
    ASSERT_EQ(r->napisy.size(), 2u);
    EXPECT_DOUBLE_EQ(r->napisy[0].p.x, 0);
    EXPECT_DOUBLE_EQ(r->napisy[1].p.x + 5 * 15, 300);
    r->napisy.clear();
    EXPECT_DOUBLE_EQ(drukarka::DRUKUJTEKSTYDWA(nullptr, {0, 500}, 100, 30, {}, 0, "pierwszy tekst", "drugi tekst", 40),
                     80);
    ASSERT_EQ(r->napisy.size(), 2u);
    EXPECT_DOUBLE_EQ(r->napisy[1].p.y, 500 - 40 + 6);

    // The right half of a page divided at 1475: x 0 lands at 1475, at half the height.
    PunktDruku d{0, 100};
    drukarka::DrukujTekstDziel(1475, 2, nullptr, d, 2950, 60, "x");
    EXPECT_DOUBLE_EQ(r->napisy.back().p.x, 1475);
    EXPECT_DOUBLE_EQ(r->napisy.back().czcionka.height, 27);
}

TEST_F(Tekst, WrappedTextDrawsMeasuresAndCollectsItsArea)
{
    PunktDruku p{100, 1000};
    std::optional<ObszarTekstu> obszar;
    long long maks = 10;
    const double h = drukarka::DrukujTekstAcale(nullptr, p, 100, 30, "Ala ma kota", 1, 40, 0, false, 1, &obszar,
                                                true, &maks);
    EXPECT_DOUBLE_EQ(h, 80);
    EXPECT_EQ(maks, 8);
    ASSERT_EQ(r->napisy.size(), 2u);
    EXPECT_EQ(r->napisy[0].tekst, "Ala ma");
    EXPECT_DOUBLE_EQ(r->napisy[0].p.x, 140);   // right-aligned: 100 + 100 - 60
    EXPECT_DOUBLE_EQ(r->napisy[1].p.y, 966);
    ASSERT_TRUE(obszar.has_value());
    EXPECT_DOUBLE_EQ(obszar->lewo, 140);
    EXPECT_DOUBLE_EQ(obszar->prawo, 200);
    EXPECT_DOUBLE_EQ(obszar->dol, 966);
    EXPECT_DOUBLE_EQ(obszar->gora, 1006 + 0.65 * 30);

    // The measuring twin gives the same height, or the widest line in device units.
    EXPECT_DOUBLE_EQ(drukarka::DrukujTekstAcaleW(nullptr, {100, 1000}, 100, 30, "Ala ma kota", 1, 40), 80);
    EXPECT_DOUBLE_EQ(drukarka::DrukujTekstAcaleW(nullptr, {100, 1000}, 100, 30, "Ala ma kota", 1, 40, 0, false, true),
                     60);

    // A page that is not printed: nothing drawn, same height.
    rt::Zmienne::instance().set("DrukarkaPisz", false);
    EXPECT_DOUBLE_EQ(drukarka::DrukujTekstAcale(nullptr, {100, 1000}, 100, 30, "Ala ma kota"), 60);
    EXPECT_EQ(r->napisy.size(), 2u);

    // DrukujTekstP: a text wider than the width ends at its right edge.
    rt::Zmienne::instance().set("DrukarkaPisz", true);
    drukarka::DrukujTekstP(nullptr, {500, 0}, 0, 30, "abc");
    EXPECT_DOUBLE_EQ(r->napisy.back().p.x, 470);
}

TEST_F(Tekst, MultiLineTextsFollowTheirOwnBreaks)
{
    struct Przypadek {
        const char* tekst;
        double wysokosc;
        Linie linie;
    };
    const Przypadek przypadki[] = {
        {"jeden\r\ndwa", 60, {"jeden", "", "dwa"}},
        {"jeden\r\ndwa\r\n", 60, {"jeden", "", "dwa", ""}},
        {"jeden\r\n\r\ndwa", 90, {"jeden", "", "", "", "dwa"}},
        {"jeden\rdwa", 30, {"jeden", "dwa"}},
        {"jeden\tdwa", 60, {"jeden", "dwa"}},
        {"", 0, {}},
    };
    for (const auto& c : przypadki) {
        r->napisy.clear();
        PunktDruku p{0, 1000};
        EXPECT_DOUBLE_EQ(drukarka::DRUKUJTEKSTCALYWWIELULINIACH(nullptr, p, 1000, 30, c.tekst), c.wysokosc) << c.tekst;
        EXPECT_DOUBLE_EQ(p.y, 1000 - c.wysokosc) << c.tekst;
        Linie linie;
        for (const auto& n : r->napisy) linie.push_back(n.tekst);
        EXPECT_EQ(linie, c.linie) << c.tekst;
    }
    // A lone CR prints the second text over the first.
    r->napisy.clear();
    PunktDruku p{0, 1000};
    drukarka::DRUKUJTEKSTCALYWWIELULINIACH(nullptr, p, 1000, 30, "jeden\rdwa");
    ASSERT_EQ(r->napisy.size(), 2u);
    EXPECT_DOUBLE_EQ(r->napisy[0].p.y, r->napisy[1].p.y);

    // The line limit is shared by all pieces: two lines, one line, none.
    r->napisy.clear();
    PunktDruku q{0, 1000};
    EXPECT_DOUBLE_EQ(drukarka::DRUKUJTEKSTCALYWWIELULINIACH(nullptr, q, 100, 30, "Ala ma kota\nAla ma kota\nAla ma kota",
                                                            0, {}, 0, false, nullptr, true, 3),
                     90);
    EXPECT_EQ(r->napisy.size(), 3u);

    // Later pieces take the later width; the measuring twin starts every piece at the first.
    r->napisy.clear();
    PunktDruku s{0, 1000};
    EXPECT_DOUBLE_EQ(drukarka::DRUKUJTEKSTCALYWWIELULINIACH(nullptr, s, 200, 30, "Ala ma kota\nAla ma kota", 0, {}, 100),
                     90);
    PunktDruku t{0, 1000};
    EXPECT_DOUBLE_EQ(drukarka::DRUKUJTEKSTCALYWWIELULINIACHW(nullptr, t, 200, 30, "Ala ma kota\nAla ma kota", 0, 30, 100),
                     60);

    // A page that is not printed and no area: measured, nothing drawn, no line limit.
    rt::Zmienne::instance().set("DrukarkaPisz", false);
    r->napisy.clear();
    PunktDruku u{0, 1000};
    EXPECT_DOUBLE_EQ(drukarka::DRUKUJTEKSTCALYWWIELULINIACH(nullptr, u, 100, 30, "Ala ma kota\nAla ma kota\nAla ma kota",
                                                            0, {}, 0, false, nullptr, true, 3),
                     180);
    EXPECT_TRUE(r->napisy.empty());
}

TEST_F(Tekst, ContinuationStopsAtTheBottomLimit)
{
    std::string t;
    for (int i = 0; i < 20; ++i) t += (i ? " " : "") + std::string("słow");
    // Height and line distance 30: baselines at 1006, 976, 946, ...; after the third line
    // the position falls to 916, below the limit 920.
    PunktDruku p{0, 1000};
    EXPECT_EQ(drukarka::DrukujTekstCalyOdLinii(nullptr, p, 100, 30, t, 30, false, 0, 920), -3);
    ASSERT_EQ(r->napisy.size(), 3u);
    EXPECT_DOUBLE_EQ(r->napisy[0].p.y, 1006);
    r->napisy.clear();
    PunktDruku q{0, 2000};
    EXPECT_EQ(drukarka::DrukujTekstCalyOdLinii(nullptr, q, 100, 30, t, 30, false, 3, 0), 10);
    EXPECT_EQ(r->napisy.size(), 7u);
    EXPECT_DOUBLE_EQ(r->napisy[0].p.y, 2006);
    EXPECT_EQ(drukarka::DrukujTekstCalyOdLinii(nullptr, q, 100, 30, "", 30), 0);
}

// Regression: a failing device used to end a text call silently, and the continuation
// then answered "finished". The failure now reaches the job and the text never claims to
// be finished.
TEST_F(Tekst, DrawingFailuresReachTheJob)
{
    std::string t;
    for (int i = 0; i < 20; ++i) t += (i ? " " : "") + std::string("słow");
    r->bladPrzyNapisie = 2;
    PunktDruku p{0, 1000};
    EXPECT_EQ(drukarka::DrukujTekstCalyOdLinii(nullptr, p, 100, 30, t, 30), drukarka::TekstPusty);
    ASSERT_EQ(ZadanieDruku::bledyRysowania().size(), 1u);
    EXPECT_NE(ZadanieDruku::bledyRysowania()[0].find("DrukujTekstCalyOdLinii"), std::string::npos);
    EXPECT_NE(ZadanieDruku::bledyRysowania()[0].find("urządzenie odmówiło"), std::string::npos);

    // The wrapped text returns the height placed before the failure.
    r->napisy.clear();
    r->bladPrzyNapisie = 2;
    EXPECT_DOUBLE_EQ(drukarka::DrukujTekstAcale(nullptr, {0, 1000}, 100, 30, "Ala ma kota Ala ma kota"), 30);
    EXPECT_EQ(ZadanieDruku::bledyRysowania().size(), 2u);

    // A size that is not a number, and a call with no device at all.
    r->bladPrzyNapisie = 0;
    drukarka::DrukujTekst(nullptr, PunktDruku{0, 0}, 100, std::nan(""), "abc");
    EXPECT_EQ(ZadanieDruku::bledyRysowania().size(), 3u);
    rt::Zmienne::instance().set("oDruk", rt::Value());
    drukarka::DrukujTekstA(nullptr, PunktDruku{0, 0}, 100, 30, "abc");
    EXPECT_DOUBLE_EQ(drukarka::DrukujTekstWielkosc(nullptr, 30, "abc"), 0);
    EXPECT_EQ(ZadanieDruku::bledyRysowania().size(), 5u);
}


TEST_F(Tekst, CalledByNameThePositionAndSizeArraysComeBackFilled)
{
    const rt::Value pozycja = rt::Array{100, 500};
    const rt::Value rozmiar = rt::Array{};
    const rt::Value a[] = {rt::Value(), pozycja, 0, 30, "Ala", 2, false, 1, rozmiar};
    rt::callByName("DrukujTekst", a);
    ASSERT_EQ(r->napisy.size(), 1u);
    // Centred on x 100 (width 0), baseline lifted: the caller's array holds device units.
    EXPECT_EQ(pozycja.asArray()[0].asNumber(), rt::Decimal(85));
    EXPECT_EQ(pozycja.asArray()[1].asNumber(), rt::Decimal(506));
    ASSERT_EQ(rozmiar.asArray().size(), 4u);
    EXPECT_EQ(rozmiar.asArray()[2].asNumber(), rt::Decimal(115));

    // A text where a number belongs: nothing drawn, the failure kept by the job.
    const rt::Value zle[] = {rt::Value(), rt::Value(rt::Array{"x", 0}), 100, 30, "Ala"};
    rt::callByName("DrukujTekstA", zle);
    EXPECT_EQ(r->napisy.size(), 1u);
    EXPECT_EQ(ZadanieDruku::bledyRysowania().size(), 1u);

    const rt::Value akapit[] = {rt::Value(), rt::Value(rt::Array{0, 1000}), 100, 30, "Ala ma kota"};
    EXPECT_EQ(rt::callByName("DrukujTekstAcale", akapit).asNumber(), rt::Decimal(60));
}

TEST(TekstPDF, PolishLettersSurviveAndAParagraphContinuesOnTheNextPage)
{
    gui::Aplikacja::dlaTestow();   // fonts need the application object
    rt::Zmienne::instance().clear();
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    std::string akapit;
    for (int i = 1; i <= 60; ++i) akapit += "Słowo" + std::to_string(i) + " ";
    int odLinii = 0;
    int wynikStrony2 = 0;
    drukarka::ZadanieDoPDF z;
    z.katalog = katalog.path().toStdString();
    z.nazwa = "akapit";
    z.liczbaStron = 2;
    z.rysujStrone = [&](int strona) {
        auto* ps = drukarka::StanDruku::przestrzen().get();
        if (strona == 1) {
            drukarka::DrukujTekst(ps, PunktDruku{100, 2700}, 1800, 60, "Zażółć gęślą jaźń ŹĆŃĄŚŁĘÓŻ", 0, true);
            PunktDruku p{100, 2500};
            odLinii = -drukarka::DrukujTekstCalyOdLinii(ps, p, 600, 40, akapit, 50, false, 0, 2200);
        } else {
            PunktDruku p{100, 2800};
            wynikStrony2 = drukarka::DrukujTekstCalyOdLinii(ps, p, 600, 40, akapit, 50, false, odLinii, 100);
        }
    };
    const drukarka::WynikZadania w = drukarka::wydrukujDoPDF(z);
    ASSERT_FALSE(w.plik.empty());
    EXPECT_TRUE(w.bledy.empty()) << (w.bledy.empty() ? "" : w.bledy[0]);
    EXPECT_GT(odLinii, 0);
    EXPECT_GT(wynikStrony2, 0);

    const std::string s1 = zadaniepdf::tekstPDF(w.plik, 1).tekst;
    const std::string s2 = zadaniepdf::tekstPDF(w.plik, 2).tekst;
    EXPECT_NE(s1.find("Zażółć gęślą jaźń ŹĆŃĄŚŁĘÓŻ"), std::string::npos) << s1;
    EXPECT_NE(s1.find("Słowo1 "), std::string::npos) << s1;
    EXPECT_EQ(s1.find("Słowo60"), std::string::npos) << s1;
    EXPECT_NE(s2.find("Słowo60"), std::string::npos) << s2;
    // Every word once, across both pages.
    std::map<std::string, int> slowa;
    std::istringstream strumien(s1 + "\n" + s2);
    for (std::string s; strumien >> s;) ++slowa[s];
    for (int i = 1; i <= 60; ++i) EXPECT_EQ(slowa["Słowo" + std::to_string(i)], 1) << i;
}

} // namespace

namespace {

// Regression: the job learns of a text that failed on its page and hands it back at its end.
TEST(TekstPDF, AFailedTextIsReportedByTheJob)
{
    gui::Aplikacja::dlaTestow();   // fonts need the application object
    rt::Zmienne::instance().clear();
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    int wynik = 1;
    drukarka::ZadanieDoPDF z;
    z.katalog = katalog.path().toStdString();
    z.nazwa = "blad";
    z.rysujStrone = [&](int) {
        auto* ps = drukarka::StanDruku::przestrzen().get();
        PunktDruku p{100, 2500};
        wynik = drukarka::DrukujTekstCalyOdLinii(ps, p, std::nan(""), 40, "Ala ma kota", 50, false, 0, 100);
    };
    const drukarka::WynikZadania w = drukarka::wydrukujDoPDF(z);
    EXPECT_EQ(wynik, drukarka::TekstPusty);
    ASSERT_EQ(w.bledy.size(), 1u);
    EXPECT_NE(w.bledy[0].find("DrukujTekstCalyOdLinii"), std::string::npos);
}

} // namespace
