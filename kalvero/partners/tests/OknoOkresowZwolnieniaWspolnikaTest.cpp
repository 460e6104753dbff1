// Owner exemption periods: their XML text in the owner record, the window working on a
// copy handed back once at the close, and the edit dialog's date and reason rules.
#include "kalvero/partners/OknoOkresowZwolnieniaWspolnika.h"
#include "kalvero/partners/Wspolnik.h"

#include "corekit/PoleDaty.h"
#include "corekit/PoleZwijane.h"
#include "corekit/OknoModalne.h"
#include "gui/Pilot.h"
#include "payrollkit/Choroba.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

namespace {

using kalvero::OknoOkresowZwolnieniaWspolnika;
using kalvero::Wspolnik;

rt::Value okres(const char* powod, rt::Date od, rt::Date do_, int kod)
{
    return rt::Array{std::string(powod), od, do_, rt::Decimal(kod)};
}

class OkresyZwolnieniaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        rt::Zmienne::instance().set("RokKsiegowy", 2025);
    }
    void TearDown() override
    {
        gui::Pilot::obsluzZdarzenia();
        rt::setMessageFace(nullptr);
    }
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

TEST_F(OkresyZwolnieniaTest, PeriodsGoToXmlAndBackUnchanged)
{
    const rt::Array okresy{okres("L4", rt::Date(2025, 2, 3), rt::Date(2025, 2, 14), 12),
                           okres("Inny", rt::Date(), rt::Date(), 0)};
    const std::string xml = Wspolnik::okresyZwolnieniaDoXML(okresy);
    EXPECT_FALSE(xml.empty());
    EXPECT_EQ(Wspolnik::okresyZwolnieniaZXML(xml), rt::Value(okresy));
    EXPECT_EQ(Wspolnik::okresyZwolnieniaDoXML({}), "");
    EXPECT_TRUE(Wspolnik::okresyZwolnieniaZXML("").empty());
}

TEST_F(OkresyZwolnieniaTest, DateRuleKeepsThePeriodInsideTheYear)
{
    struct Przypadek {
        const char* nazwa;
        int ktora;
        rt::Date od, do_, oczekiwaneOd, oczekiwaneDo;
    };
    const std::vector<Przypadek> przypadki = {
        {"first day in the year before", 1, rt::Date(2024, 12, 20), rt::Date(2025, 1, 10), rt::Date(2025, 1, 1),
         rt::Date(2025, 1, 10)},
        {"last day in the next year", 2, rt::Date(2025, 12, 1), rt::Date(2026, 1, 5), rt::Date(2025, 12, 1),
         rt::Date(2025, 12, 31)},
        {"first day moved after the last", 1, rt::Date(2025, 5, 20), rt::Date(2025, 5, 10), rt::Date(2025, 5, 20),
         rt::Date(2025, 5, 20)},
        {"last day moved before the first", 2, rt::Date(2025, 5, 20), rt::Date(2025, 5, 10), rt::Date(2025, 5, 10),
         rt::Date(2025, 5, 10)},
        {"empty first day", 1, rt::Date(), rt::Date(2025, 3, 3), rt::Date(2025, 1, 1), rt::Date(2025, 3, 3)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const auto [od, do_] = OknoOkresowZwolnieniaWspolnika::poprawDaty(p.ktora, p.od, p.do_, 2025);
        EXPECT_EQ(od, p.oczekiwaneOd);
        EXPECT_EQ(do_, p.oczekiwaneDo);
    }
}

TEST_F(OkresyZwolnieniaTest, WindowEditsACopyAndHandsItBackOnce)
{
    const rt::Array okresy{okres("Inny", rt::Date(2025, 6, 1), rt::Date(2025, 6, 30), 0),
                           okres("L4", rt::Date(2025, 2, 1), rt::Date(2025, 2, 5), 0)};
    int oddan = 0;
    rt::Array oddane;
    auto okno = std::make_unique<OknoOkresowZwolnieniaWspolnika>(okresy, [&](const rt::Array& a) {
        ++oddan;
        oddane = a;
    });
    okno->init();
    ASSERT_EQ(okno->status(), 1);
    EXPECT_EQ(gui::Pilot::przyciski(*okno), (std::vector<std::string>{"Dodaj", "Edytuj", "Usuń", "Zamknij"}));
    // Sorted by first day; the caller's list is untouched.
    EXPECT_EQ(okno->oPrzegladarka->tekstKomorki(1, 1), "L4");
    EXPECT_EQ(okno->oPrzegladarka->tekstKomorki(1, 2), "");
    EXPECT_EQ(okresy[0].asArray()[0], rt::Value("Inny"));

    // Edit the L4 period: "Inny" disables the code, a last day before the first moves it.
    okno->oPrzegladarka->nPos = 1;
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) {
        EXPECT_EQ(o.title(), "Edycja okresu zwolnienia");
        auto* powod = gui::Pilot::znajdz<corekit::PoleZwijane>(o);
        auto* kod = gui::Pilot::znajdz<corekit::PoleZwijane>(o, [powod](corekit::PoleZwijane& p) { return &p != powod; });
        auto* od = gui::Pilot::znajdz<corekit::PoleDaty>(o);
        auto* do_ = gui::Pilot::znajdz<corekit::PoleDaty>(o, [od](corekit::PoleDaty& p) { return &p != od; });
        ASSERT_TRUE(powod && kod && od && do_);
        EXPECT_TRUE(kod->isEnabled());
        gui::Pilot::wpisz(*powod, std::string("Inny"));
        EXPECT_FALSE(kod->isEnabled());
        gui::Pilot::wpisz(*powod, std::string("L4"));
        EXPECT_TRUE(kod->isEnabled());
        gui::Pilot::wpisz(*do_, rt::Date(2025, 1, 20));
        EXPECT_EQ(od->data(), rt::Date(2025, 1, 20));
        gui::Pilot::nacisnij(o, "OK");
    });
    okno->edytuj();
    EXPECT_EQ(okno->aOkresyZwolnien[0].asArray()[1], rt::Value(rt::Date(2025, 1, 20)));

    // A new period cancelled stays as "L4" from today to today.
    komunikaty->answer(true);
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) { gui::Pilot::nacisnij(o, "Anuluj"); });
    gui::Pilot::nacisnij(*okno, "Dodaj");
    ASSERT_EQ(okno->aOkresyZwolnien.size(), 3u);
    EXPECT_EQ(okno->aOkresyZwolnien[2].asArray()[1], rt::Value(rt::Date::today()));

    // Delete asks; No keeps the period.
    okno->oPrzegladarka->nPos = 2;
    komunikaty->answer(false);
    okno->usun();
    EXPECT_EQ(okno->aOkresyZwolnien.size(), 3u);
    komunikaty->answer(true);
    okno->usun();
    EXPECT_EQ(komunikaty->texts().back(), "Czy na pewno chcesz usunąć ten okres zwolnienia?");
    EXPECT_EQ(okno->aOkresyZwolnien.size(), 2u);

    // The title-bar close hands the list back like "Zamknij", and only once.
    gui::Pilot::zamknij(*okno);
    EXPECT_EQ(okno->status(), 0);
    okno->zamknij();
    EXPECT_EQ(oddan, 1);
    EXPECT_EQ(oddane.size(), 2u);
    EXPECT_EQ(okresy.size(), 2u);
}

TEST_F(OkresyZwolnieniaTest, WithoutAReceiverTheWindowOnlyShows)
{
    OknoOkresowZwolnieniaWspolnika okno({}, {});
    okno.init();
    EXPECT_EQ(gui::Pilot::przyciski(okno), std::vector<std::string>{"Zamknij"});
    okno.edytuj();   // nothing to edit in an empty list
    gui::Pilot::nacisnij(okno, "Zamknij");
    EXPECT_EQ(okno.status(), 0);
}

TEST_F(OkresyZwolnieniaTest, IllnessCodesFillTheCodeDropDown)
{
    corekit::OknoModalne o(gui::Size(220, 165), "Kody");
    o.create();
    // The payroll table as the dialog uses it: "<Brak>" first, then every code.
    auto* kod = new corekit::PoleZwijane(o.drawingArea(), gui::Pos(100, 0), gui::Size(110, 200));
    kod->create();
    OknoOkresowZwolnieniaWspolnika::wypelnijKody(kod, payrollkit::Choroba::aKodyChorob());
    const auto& kody = payrollkit::Choroba::kody();
    ASSERT_EQ(kod->iloscPozycji(), static_cast<int>(kody.size()) + 1);
    EXPECT_EQ(kod->tekstPozycji(1), "<Brak>");
    EXPECT_EQ(kod->pobierzDana(), rt::Value(rt::Decimal()));
    EXPECT_EQ(kod->tekstPozycji(3), "313 - zasiłek chorobowy z ubezpieczenia chorobowego");
    kod->ustawDana(rt::Decimal(313));
    EXPECT_EQ(kod->currentPos(), 3);

    // Short codes get leading zeros; an entry without a number is skipped.
    auto* inny = new corekit::PoleZwijane(o.drawingArea(), gui::Pos(100, 30), gui::Size(110, 200));
    inny->create();
    OknoOkresowZwolnieniaWspolnika::wypelnijKody(
        inny, rt::Array{rt::Array{rt::Decimal(7), std::string("opis")}, rt::Array{std::string("x"), std::string("y")}});
    ASSERT_EQ(inny->iloscPozycji(), 2);
    EXPECT_EQ(inny->tekstPozycji(2), "007 - opis");
}

} // namespace
