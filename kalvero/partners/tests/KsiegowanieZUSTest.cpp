// Posting of contributions from the owners' list: the "   Księguj ZUS" button of a company
// keeping the tax book, the owners-table checks with their failures, the menu at the
// button, the choice dialog, and the missing-data message for an owner without
// contribution data.
#include "kalvero/partners/PlanWspolnikow.h"
#include "kalvero/partners/Wspolnik.h"
#include "ksiegi/registers/KsiegowanieZUS.h"

#include "corekit/PoleZwijane.h"
#include "formprint/Wydruki.h"
#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include "ksiegi/registers/tests/support/DaneWspolnikowTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using kalvero::PlanWspolnikow;
using kalvero::Wspolnik;
using ksiegi::KsiegowanieZUS;

class KsiegowanieZUSTest : public DaneWspolnikowTest {
protected:
    KsiegowanieZUSTest() : DaneWspolnikowTest("ksiegowanie-zus") {}
    void SetUp() override
    {
        DaneWspolnikowTest::SetUp();
        rt::Zmienne::instance().set("MiesiacKsiegowy", 4);
        rt::Zmienne::instance().set("Ryczalt", false);
    }
    void dopisz(const std::string& nazwisko, int udzial)
    {
        auto w = wspolnik();
        ASSERT_TRUE(w->append());
        w->put("IMIE", std::string("Jan"));
        w->put("NAZWISKO", nazwisko);
        for (int m = 1; m <= 12; ++m)
            w->put(Wspolnik::nazwaPola("UDZIAL", m), rt::Decimal(udzial));
        w->flush();
        w->recUnlock();
    }
};

TEST_F(KsiegowanieZUSTest, NoOwnerOrNoShareStopsWithItsFailureAndKeepsTheCallersArea)
{
    struct Przypadek {
        std::vector<int> udzialy;
        const char* komunikat;
    };
    const Przypadek przypadki[] = {
        {{}, KsiegowanieZUS::BRAK_WSPOLNIKOW},
        {{0, 0}, KsiegowanieZUS::BRAK_UDZIALOW},
    };
    EXPECT_EQ(std::string(KsiegowanieZUS::BRAK_WSPOLNIKOW),
              "Nie ma podanych żadnych wspólników. Wprowadź wspólników. Jako wspólnika możesz wprowadzić siebie ze "
              "100% udziałem.");
    for (const auto& p : przypadki) {
        for (int u : p.udzialy)
            dopisz("Nowak", u);
        const int obszar = tbl::OTWORZZBIOR("WSPOLNIK");
        ASSERT_GT(obszar, 0);
        komunikaty->clear();
        auto k = KsiegowanieZUS::nowe();
        EXPECT_FALSE(k->rozpoczete());
        EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{p.komunikat});
        EXPECT_EQ(tbl::WorkAreas::instance().selected(), obszar);
        // Its own area of WSPOLNIK is closed again.
        EXPECT_EQ(tbl::WorkAreas::instance().find(obszar + 1), nullptr);
        tbl::ZAMKNIJZBIOR(obszar);
    }
}

TEST_F(KsiegowanieZUSTest, ListButtonPopsUpTheMenuAndTheChoiceTellsOfMissingData)
{
    dopisz("Kowalski", 50);
    dopisz("Bezudziałowy", 0);
    dopisz("Nowak", 50);
    ASSERT_TRUE(rt::createByClassName("PlanWspolnikow").isObject());
    auto* plan = dynamic_cast<PlanWspolnikow*>(gui::OknoBazowe::otwarte().back());
    ASSERT_TRUE(plan);
    const auto przyciski = gui::Pilot::przyciski(*plan);
    EXPECT_NE(std::find(przyciski.begin(), przyciski.end(), "Księguj ZUS"), przyciski.end());
    EXPECT_NE(std::find(przyciski.begin(), przyciski.end(), "Drukuj"), przyciski.end());

    gui::Pilot::nacisnij(*plan, "Księguj ZUS");
    auto k = KsiegowanieZUS::ostatnie();
    ASSERT_TRUE(k && k->menu());
    ASSERT_EQ(k->aWspolnik.size(), 2u);
    EXPECT_EQ(k->aWspolnik[1].nazwa, "Nowak Jan");
    EXPECT_EQ(k->menu()->numItems(), 2);
    EXPECT_EQ(k->menu()->znajdz("Księguj bez DW"), 1);
    EXPECT_EQ(k->menu()->znajdz("Księguj z DW"), 2);

    // Two owners: the month and the owner are chosen; OK finds no contribution data of the
    // owner (no PESEL given) and says so.
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) {
        EXPECT_EQ(o.title(), "Wybór wspólnika i miesiąca księgowania ZUS");
        auto* miesiac = gui::Pilot::znajdz<corekit::PoleZwijane>(o);
        ASSERT_TRUE(miesiac);
        EXPECT_EQ(miesiac->pobierzDana(), rt::Value(4));
        auto* wspolnik =
            gui::Pilot::znajdz<corekit::PoleZwijane>(o, [miesiac](corekit::PoleZwijane& p) { return &p != miesiac; });
        ASSERT_TRUE(wspolnik);
        EXPECT_EQ(wspolnik->iloscPozycji(), 2);
        EXPECT_EQ(wspolnik->tekstPozycji(1), "Kowalski Jan");
        gui::Pilot::nacisnij(o, "OK");
    });
    komunikaty->clear();
    EXPECT_TRUE(k->menu()->wybierz(2));
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{KsiegowanieZUS::brakDanych("", 2025)});

    // Anuluj posts nothing and says nothing.
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) { gui::Pilot::nacisnij(o, "Anuluj"); });
    komunikaty->clear();
    EXPECT_TRUE(k->menu()->wybierz(1));
    EXPECT_TRUE(komunikaty->texts().empty());
    plan->destroy();
}

TEST_F(KsiegowanieZUSTest, ALumpSumCompanyHasNoPostingButton)
{
    rt::Zmienne::instance().set("Ryczalt", true);
    dopisz("Kowalski", 50);
    dopisz("Nowak", 50);
    ASSERT_TRUE(rt::createByClassName("PlanWspolnikow").isObject());
    auto* plan = dynamic_cast<PlanWspolnikow*>(gui::OknoBazowe::otwarte().back());
    ASSERT_TRUE(plan);
    const auto przyciski = gui::Pilot::przyciski(*plan);
    EXPECT_EQ(std::find(przyciski.begin(), przyciski.end(), "Księguj ZUS"), przyciski.end());
    plan->destroy();
}

TEST_F(KsiegowanieZUSTest, ListPrintsTheListOrTheChosenOwnersCard)
{
    dopisz("Kowalski", 50);
    dopisz("Nowak", 50);
    ASSERT_TRUE(rt::createByClassName("PlanWspolnikow").isObject());
    auto* plan = dynamic_cast<PlanWspolnikow*>(gui::OknoBazowe::otwarte().back());
    ASSERT_TRUE(plan);
    formprint::Wydruki::wyczysc();
    gui::Pilot::nacisnij(*plan, "Drukuj");
    ASSERT_TRUE(plan->menuDrukowania());
    EXPECT_EQ(plan->menuDrukowania()->znajdz("Drukuj zestawienie"), 1);
    EXPECT_TRUE(plan->menuDrukowania()->wybierz(1));
    plan->Przegladarka->wybierzWiersz(2);
    EXPECT_TRUE(plan->menuDrukowania()->wybierz(2));
    ASSERT_EQ(formprint::Wydruki::zlecenia().size(), 2u);
    EXPECT_EQ(formprint::Wydruki::zlecenia()[0].nazwa, "DRUKUJWSPOLNIKOW");
    EXPECT_EQ(formprint::Wydruki::zlecenia()[1].nazwa, "DRUKUJWSPOLNIKA");
    EXPECT_EQ(formprint::Wydruki::zlecenia()[1].dane.size(), 5u);
    plan->destroy();
}

} // namespace
