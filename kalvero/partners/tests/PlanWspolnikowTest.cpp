// Owners' list: the share phrases, the daily 100% check with its class members, and the
// list window with its warning bar, its editor and its delete.
#include "kalvero/partners/EdycjaWspolnikow.h"
#include "kalvero/partners/PlanWspolnikow.h"
#include "kalvero/partners/PoleUdzialuWspolnika.h"
#include "kalvero/partners/Wspolnik.h"

#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include "ksiegi/registers/tests/support/DaneWspolnikowTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using kalvero::PlanWspolnikow;
using kalvero::Wspolnik;

rt::Decimal dec(const char* t) { return *rt::Decimal::parse(t); }

Wspolnik::Udzialy wszystkie(const rt::Decimal& d)
{
    Wspolnik::Udzialy u;
    u.fill(d);
    return u;
}

class PlanWspolnikowTest : public DaneWspolnikowTest {
protected:
    PlanWspolnikowTest() : DaneWspolnikowTest("wspolnicy") {}
    void dopisz(const std::string& nazwisko, const Wspolnik::Udzialy& u, const Wspolnik::Zmiany& z = {})
    {
        auto w = wspolnik();
        ASSERT_TRUE(w->append());
        w->put("IMIE", std::string("Jan"));
        w->put("NAZWISKO", nazwisko);
        for (int m = 1; m <= 12; ++m) {
            w->put(Wspolnik::nazwaPola("UDZIAL", m), u[static_cast<std::size_t>(m - 1)]);
            w->put(Wspolnik::nazwaPola("ZMIANA", m), z[static_cast<std::size_t>(m - 1)]);
        }
        w->flush();
        w->recUnlock();
    }
};

Wspolnik::Zmiany zmiana(int miesiac, const std::string& tekst)
{
    Wspolnik::Zmiany z{};
    z[static_cast<std::size_t>(miesiac - 1)] = tekst;
    return z;
}

TEST_F(PlanWspolnikowTest, SharePhrases)
{
    struct Przypadek {
        Wspolnik::Udzialy u;
        Wspolnik::Zmiany z;
        const char* opis;
    };
    const std::vector<Przypadek> przypadki = {
        {wszystkie(50), {}, "50% od stycznia do grudnia"},
        {{50, 50, 50, 50, 50, 60, 60, 60, 60, 60, 60, 60}, {}, "50% od stycznia do maja, 60% od czerwca do grudnia"},
        {{0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, "0% od stycznia do lutego, 100% w marcu, 0% od kwietnia do grudnia"},
        // The days of a month before its first change keep the month's first-day share.
        {{50, 50, 50, 60, 60, 60, 40, 40, 40, 40, 40, 40},
         zmiana(3, "15=60"),
         "50% od stycznia do 14 marca, 60% od 15 marca do czerwca, 40% od lipca do grudnia"},
        {wszystkie(30), zmiana(6, "15=40;16=30"), "30% od stycznia do 14 czerwca, 40% w czerwcu, 30% od 16 czerwca do grudnia"},
        {{dec("33.333333"), dec("33.333333"), dec("12.5"), dec("12.5"), dec("12.5"), dec("12.5"), dec("12.5"),
          dec("12.5"), dec("12.5"), dec("12.5"), dec("12.5"), dec("12.5")},
         {},
         "33.333333% od stycznia do lutego, 12.5% od marca do grudnia"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(PlanWspolnikow::OpisUdzialowNaturalnie(p.u, p.z), p.opis);
    }
    EXPECT_EQ(PlanWspolnikow::UdzialSlownie(rt::Decimal(50)), "50%");
    EXPECT_EQ(PlanWspolnikow::UdzialSlownie(dec("33.3333334")), "33.333333%");
    EXPECT_EQ(PlanWspolnikow::FormatDataNaturalna(rt::Date(2025, 2, 28)), "lutego");
    EXPECT_EQ(PlanWspolnikow::FormatDataNaturalna(rt::Date(2025, 2, 27)), "27 lutego");
    EXPECT_EQ(PlanWspolnikow::FormatZakresNaturalny(rt::Decimal(100), rt::Date(2025, 11, 1), rt::Date(2025, 11, 30)),
              "100% w listopadzie");
}

TEST_F(PlanWspolnikowTest, DailySumCheck)
{
    struct Wspolnicy {
        const char* nazwa;
        std::vector<std::pair<Wspolnik::Udzialy, Wspolnik::Zmiany>> rekordy;
        std::size_t bledow;
        const char* pierwszy;
    };
    const std::vector<Wspolnicy> przypadki = {
        {"two halves", {{wszystkie(50), {}}, {wszystkie(50), {}}}, 0, nullptr},
        {"three thirds within the tolerance",
         {{wszystkie(dec("33.33")), {}}, {wszystkie(dec("33.33")), {}}, {wszystkie(dec("33.33")), {}}},
         0,
         nullptr},
        {"three thirds short by 0.02",
         {{wszystkie(dec("33.33")), {}}, {wszystkie(dec("33.33")), {}}, {wszystkie(dec("33.32")), {}}},
         365,
         "Błąd udziałów w dniu 01.01.2025. Suma 99.98%"},
        {"one partner up from 15 March",
         {{{50, 50, 50, 60, 60, 60, 60, 60, 60, 60, 60, 60}, zmiana(3, "15=60")}, {wszystkie(50), {}}},
         292,
         "Błąd udziałów w dniu 15.03.2025. Suma 110.00%"},
        {"a few days inside May",
         {{wszystkie(50), zmiana(5, "10=40;13=50")}, {wszystkie(50), {}}},
         3,
         "Błąd udziałów w dniu 10.05.2025. Suma 90.00%"},
        {"no partner", {}, 365, "Błąd udziałów w dniu 01.01.2025. Suma 0.00%"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        std::error_code ec;
        fs::remove(katalog / "2025" / "WSPOLNIK.dbf", ec);
        for (const auto& [u, z] : p.rekordy)
            dopisz("Nowak", u, z);
        const int przed = tbl::WorkAreas::instance().selected();
        const auto bledy = PlanWspolnikow::SprawdzSumeUdzialow();
        EXPECT_EQ(tbl::WorkAreas::instance().selected(), przed);
        EXPECT_EQ(bledy.size(), p.bledow);
        EXPECT_EQ(PlanWspolnikow::lUdzialyWspolnikowNieSumujaSie, p.bledow > 0);
        EXPECT_EQ(PlanWspolnikow::cUdzialyWspolnikowNieSumujaSie, p.pierwszy ? p.pierwszy : "");
        if (p.pierwszy) {
            ASSERT_FALSE(bledy.empty());
            EXPECT_EQ(bledy.front(), p.pierwszy);
        }
    }
    // A wider tolerance, given by name (the program itself always uses the default).
    std::error_code ec;
    fs::remove(katalog / "2025" / "WSPOLNIK.dbf", ec);
    dopisz("Nowak", wszystkie(dec("49.8")));
    dopisz("Kowalski", wszystkie(50));
    EXPECT_EQ(PlanWspolnikow::SprawdzSumeUdzialow().size(), 365u);
    const rt::Value a[] = {rt::Value(dec("0.5"))};
    const rt::Value w = rt::NameRegistry::instance().classObject("PlanWspolnikow")->send("SprawdzSumeUdzialow", a);
    ASSERT_TRUE(w.isArray());
    EXPECT_EQ(w.asArray().size(), 0u);
    EXPECT_FALSE(PlanWspolnikow::lUdzialyWspolnikowNieSumujaSie);
}

TEST_F(PlanWspolnikowTest, ListShowsPartnersWarnsAndOpensTheEditor)
{
    dopisz("Kowalski", wszystkie(50));
    dopisz("Nowak", {50, 50, 50, 50, 50, 40, 40, 40, 40, 40, 40, 40});
    const rt::Value v = rt::createByClassName("PlanWspolnikow");
    ASSERT_TRUE(v.isObject());
    auto* plan = dynamic_cast<PlanWspolnikow*>(gui::OknoBazowe::otwarte().back());
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->title(), "Wspólnicy");
    ASSERT_EQ(plan->Przegladarka->iloscWierszy(), 2);
    EXPECT_EQ(plan->Przegladarka->tekstKomorki(1, 1), "Kowalski");
    EXPECT_EQ(plan->Przegladarka->tekstKomorki(1, 6), "50%");
    EXPECT_EQ(plan->Przegladarka->tekstKomorki(2, 6), "50% od stycznia do maja, 40% od czerwca do grudnia");

    // Shares off 100% from June: the bar is shown and takes its band.
    ASSERT_EQ(plan->aInfo.size(), 1u);
    EXPECT_TRUE(plan->aInfo[0]->isEnabled());
    EXPECT_TRUE(plan->aInfo[0]->isVisible());
    EXPECT_EQ(plan->Odleglosc, 30);
    EXPECT_EQ(PlanWspolnikow::cUdzialyWspolnikowNieSumujaSie, "Błąd udziałów w dniu 01.06.2025. Suma 90.00%");
    gui::Pilot::nacisnij(*plan, "?");
    EXPECT_EQ(komunikaty->texts().back(), "Błąd udziałów w dniu 01.06.2025. Suma 90.00%");

    // The editor opens on the chosen partner; after a save the check runs again.
    plan->Przegladarka->wybierzWiersz(2);
    plan->Przegladarka->zatwierdz();
    auto* e = dynamic_cast<kalvero::EdycjaWspolnikow*>(plan->oknoEdycji());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->title(), "Edycja danych o wspólnikach");
    EXPECT_EQ(e->Pole[kalvero::EdycjaWspolnikow::Nazwisko]->pobierzDana(), rt::Value("Nowak"));
    // The shares are corrected in the editor's share list: 50% all year.
    auto* udzialy = e->poleUdzialu();
    ASSERT_TRUE(udzialy);
    udzialy->oPrzegladarka->aArray = rt::Array{rt::Array{rt::Date(2025, 1, 1), rt::Decimal(50)}};
    e->Pole[kalvero::EdycjaWspolnikow::Imie]->ustawDana(std::string("Adam"));
    ASSERT_TRUE(e->Ok());
    EXPECT_FALSE(PlanWspolnikow::lUdzialyWspolnikowNieSumujaSie);
    EXPECT_TRUE(plan->aInfo[0]->isEnabled());   // the bar follows at the next activation
    QEvent aktywacja(QEvent::WindowActivate);
    QApplication::sendEvent(plan->widget(), &aktywacja);
    EXPECT_FALSE(plan->aInfo[0]->isEnabled());
    EXPECT_EQ(plan->Odleglosc, 0);
    EXPECT_EQ(plan->Przegladarka->tekstKomorki(2, 2), "Adam");

    gui::Pilot::nacisnij(*plan, "Nowy");
    ASSERT_TRUE(plan->oknoEdycji());
    EXPECT_EQ(plan->oknoEdycji()->title(), "Nowy wspólnik");
    plan->oknoEdycji()->destroy();

    // Delete: No keeps the partner, Yes removes it; the list stands on the first row.
    plan->Przegladarka->wybierzWiersz(2);
    komunikaty->answer(false);
    gui::Pilot::nacisnij(*plan, "Usuń");
    EXPECT_EQ(plan->Przegladarka->iloscWierszy(), 2);
    plan->Przegladarka->wybierzWiersz(2);
    komunikaty->answer(true);
    gui::Pilot::nacisnij(*plan, "Usuń");
    EXPECT_EQ(komunikaty->texts().back(), "Czy jesteś pewien, że chcesz usunąć wspólnika?");
    EXPECT_EQ(plan->Przegladarka->iloscWierszy(), 1);
    EXPECT_EQ(plan->Przegladarka->biezacyWiersz(), 1);
    plan->destroy();
}

} // namespace
