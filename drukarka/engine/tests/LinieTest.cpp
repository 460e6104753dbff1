// Lines, frames, boxes and ruling lines on a recording device.
#include "drukarka/engine/Linie.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/ZadanieDruku.h"
#include "TekstRejestrator.h"

#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using drukarka::PunktDruku;
using drukarka::StanDruku;
using drukarka::ZadanieDruku;
using drukarka::test::Rejestrator;

class Linie : public ::testing::Test {
protected:
    void SetUp() override { r = drukarka::test::przygotujRejestrator(); }
    void TearDown() override { rt::Zmienne::instance().clear(); }
    std::shared_ptr<Rejestrator> r;

    static void oczekuj(const Rejestrator::Odcinek& o, PunktDruku a, PunktDruku b, int wypelnienie)
    {
        EXPECT_DOUBLE_EQ(o.od.x, a.x);
        EXPECT_DOUBLE_EQ(o.od.y, a.y);
        EXPECT_DOUBLE_EQ(o.do_.x, b.x);
        EXPECT_DOUBLE_EQ(o.do_.y, b.y);
        EXPECT_EQ(o.wypelnienie, wypelnienie);
    }
};

TEST_F(Linie, ALineGoesThroughThePrintAreaAndConvertsTheCallersPoints)
{
    // The portrait print area of a PDF file.
    StanDruku::ustawPole({-70, -75, 1949, 2820, 2110, 2970});
    PunktDruku od{0, 0}, do_{2110, 0};
    drukarka::DrukujLinia(nullptr, od, do_);
    ASSERT_EQ(r->odcinki.size(), 1u);
    oczekuj(r->odcinki[0], {70, 75}, {2019, 75}, 0);
    EXPECT_EQ(r->odcinki[0].kolor, 1);
    EXPECT_EQ(r->tloKoloru, 1);
    EXPECT_DOUBLE_EQ(od.x, 70);
    EXPECT_DOUBLE_EQ(do_.x, 2019);

    // On a page that is not printed nothing is drawn and the points keep their units.
    rt::Zmienne::instance().set("DrukarkaPisz", false);
    PunktDruku a{0, 0}, b{2110, 0};
    drukarka::DrukujLinia(nullptr, a, b, 5);
    EXPECT_EQ(r->odcinki.size(), 1u);
    EXPECT_DOUBLE_EQ(b.x, 2110);
}

TEST_F(Linie, FramesAndBoxesDrawTheirPartsInOrder)
{
    drukarka::DrukujProst(nullptr, {10, 20}, {110, 220});
    ASSERT_EQ(r->odcinki.size(), 4u);
    oczekuj(r->odcinki[0], {10, 20}, {10, 220}, 0);
    oczekuj(r->odcinki[1], {10, 20}, {110, 20}, 0);
    oczekuj(r->odcinki[2], {10, 220}, {110, 220}, 0);
    oczekuj(r->odcinki[3], {110, 20}, {110, 220}, 0);

    r->odcinki.clear();
    drukarka::DrukujProstG(nullptr, {10, 20}, {110, 220});
    ASSERT_EQ(r->odcinki.size(), 8u);
    oczekuj(r->odcinki[0], {10, 20}, {11, 220}, 1);
    oczekuj(r->odcinki[1], {109, 20}, {110, 220}, 1);
    oczekuj(r->odcinki[2], {10, 20}, {110, 21}, 1);
    oczekuj(r->odcinki[3], {10, 219}, {110, 220}, 1);
    oczekuj(r->odcinki[7], {110, 20}, {110, 220}, 0);

    // A shaded box, then its edges in black; a box alone in its colour.
    const int szary = 217 + 256 * 217 + 65536 * 217;
    r->odcinki.clear();
    drukarka::DrukujProstR(nullptr, {10, 20}, {110, 220}, szary);
    ASSERT_EQ(r->odcinki.size(), 5u);
    oczekuj(r->odcinki[0], {10, 20}, {110, 220}, 1);
    EXPECT_EQ(r->odcinki[0].kolor, szary);
    EXPECT_EQ(r->odcinki[1].kolor, 1);
    r->odcinki.clear();
    drukarka::DrukujProstW(nullptr, {10, 20}, {110, 220}, 15);
    ASSERT_EQ(r->odcinki.size(), 1u);
    EXPECT_EQ(r->odcinki[0].kolor, 15);
    EXPECT_EQ(r->odcinki[0].wypelnienie, 1);
}

TEST_F(Linie, RulesFollowTheOptions)
{
    auto& z = rt::Zmienne::instance();
    const auto rysuj = [&](auto&& f) {
        r->odcinki.clear();
        f();
        return r->odcinki.size();
    };
    // Horizontal rules: the option, or always; only with vertical ones unless those are off.
    EXPECT_EQ(rysuj([] { drukarka::DRUKARKALINIAPOZIOMA(nullptr, 100, 0, 500); }), 0u);
    EXPECT_EQ(rysuj([] { drukarka::DRUKARKALINIAPOZIOMA(nullptr, 100, 0, 500, true); }), 1u);
    z.set("DrukarkaLiniePoziome", true);
    EXPECT_EQ(rysuj([] { drukarka::DRUKARKALINIAPOZIOMA(nullptr, 100, 0, 500, false, true, 4); }), 1u);
    EXPECT_EQ(r->odcinki[0].kolor, 4);
    z.set("DrukarkaLiniePionowe", false);
    EXPECT_EQ(rysuj([] { drukarka::DRUKARKALINIAPOZIOMA(nullptr, 100, 0, 500, false, true); }), 0u);
    EXPECT_EQ(rysuj([] { drukarka::DRUKARKALINIAPOZIOMA(nullptr, 100, 0, 500); }), 1u);

    // Vertical rules only while the option is exactly true.
    EXPECT_EQ(rysuj([] { drukarka::DRUKARKALINIAPIONOWA(nullptr, 50, 100, 200); }), 0u);
    z.set("DrukarkaLiniePionowe", "T");
    EXPECT_EQ(rysuj([] { drukarka::DRUKARKALINIAPIONOWA(nullptr, 50, 100, 200); }), 0u);
    z.set("DrukarkaLiniePionowe", true);
    EXPECT_EQ(rysuj([] { drukarka::DRUKARKALINIAPIONOWA(nullptr, 50, 100, 200); }), 1u);

    // An open rule remembers its top also on a page that is not printed; several columns
    // close from the same top.
    z.set("DrukarkaPisz", false);
    drukarka::DRUKARKALINIAPIONOWASTART(nullptr, 900);
    z.set("DrukarkaPisz", true);
    r->odcinki.clear();
    drukarka::DRUKARKALINIAPIONOWAKONIEC(nullptr, 700, 50);
    drukarka::DRUKARKALINIAPIONOWAKONIEC(nullptr, 700, 150);
    ASSERT_EQ(r->odcinki.size(), 2u);
    oczekuj(r->odcinki[0], {50, 900}, {50, 700}, 0);
    oczekuj(r->odcinki[1], {150, 900}, {150, 700}, 0);
}

TEST_F(Linie, CalledByNameThePointsComeBackInDeviceUnits)
{
    StanDruku::ustawPole({-70, -75, 1949, 2820, 2110, 2970});
    const rt::Value od = rt::Array{0, 0};
    const rt::Value do_ = rt::Array{2110, 0};
    const rt::Value a[] = {rt::Value(), od, do_};
    rt::callByName("DrukujLinia", a);
    ASSERT_EQ(r->odcinki.size(), 1u);
    EXPECT_EQ(od.asArray()[0].asNumber(), rt::Decimal(70));
    EXPECT_EQ(do_.asArray()[0].asNumber(), rt::Decimal(2019));
    EXPECT_EQ(do_.asArray()[1].asNumber(), rt::Decimal(75));

    // A point with a text element: nothing drawn, no error to the caller, kept by the job.
    const rt::Value zle[] = {rt::Value(), rt::Value(rt::Array{0, 0}), rt::Value(rt::Array{"x", 0})};
    EXPECT_NO_THROW(rt::callByName("DrukujProst", zle));
    EXPECT_EQ(r->odcinki.size(), 1u);
    EXPECT_EQ(ZadanieDruku::bledyRysowania().size(), 1u);
}

// Regression: a failing line or box used to vanish without a trace; the job now keeps it.
TEST_F(Linie, AFailureIsRecordedInTheJob)
{
    StanDruku::ustawPole({-70, -75, 1949, 2820, 2110, 2970});
    PunktDruku od{10, 20}, do_{std::nan(""), 30};
    drukarka::DrukujProst(nullptr, od, do_);
    EXPECT_TRUE(r->odcinki.empty());
    // The first point was converted before the failure, the second was not.
    EXPECT_DOUBLE_EQ(od.x, 10 * 1949.0 / 2110 + 70);
    EXPECT_DOUBLE_EQ(do_.y, 30);
    ASSERT_EQ(ZadanieDruku::bledyRysowania().size(), 1u);
    EXPECT_NE(ZadanieDruku::bledyRysowania()[0].find("DrukujProst"), std::string::npos);

    // No device and no presentation space.
    rt::Zmienne::instance().set("oDruk", rt::Value());
    drukarka::DrukujLinia(nullptr, {0, 0}, {10, 10});
    EXPECT_EQ(ZadanieDruku::bledyRysowania().size(), 2u);
}

} // namespace
