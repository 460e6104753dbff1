// The owner editor over a real WSPOLNIK: the share history of field 128 saved and loaded
// back, a refused record lock that keeps the window and the record as they were, the
// exemption periods in OKR_ZWOL with the count on their button, the "Nowy" button of the
// allow-adding flag, the tab group, and the printed card.
#include "kalvero/partners/EdycjaWspolnikow.h"
#include "kalvero/partners/OknoOkresowZwolnieniaWspolnika.h"
#include "kalvero/partners/PlanWlasciciela.h"
#include "kalvero/partners/PlanWspolnikow.h"
#include "kalvero/partners/PoleUdzialuWspolnika.h"
#include "kalvero/partners/Wspolnik.h"

#include "formprint/Wydruki.h"
#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include "ksiegi/registers/tests/support/DaneWspolnikowTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using kalvero::EdycjaWspolnikow;
using kalvero::Wspolnik;

rt::Value okres(const char* powod, rt::Date od, rt::Date do_, int kod)
{
    return rt::Array{std::string(powod), od, do_, rt::Decimal(kod)};
}

class EdycjaWspolnikowTest : public DaneWspolnikowTest {
protected:
    EdycjaWspolnikowTest() : DaneWspolnikowTest("edycja-wspolnikow") {}
    void SetUp() override
    {
        DaneWspolnikowTest::SetUp();
        formprint::Wydruki::wyczysc();
    }
    std::uint32_t dopisz(const std::string& nazwisko, int udzial)
    {
        auto w = wspolnik();
        EXPECT_TRUE(w->append());
        w->put("IMIE", std::string("Jan"));
        w->put("NAZWISKO", nazwisko);
        for (int m = 1; m <= 12; ++m)
            w->put(Wspolnik::nazwaPola("UDZIAL", m), rt::Decimal(udzial));
        w->flush();
        const std::uint32_t n = w->recNo();
        w->recUnlock();
        return n;
    }
    std::unique_ptr<tbl::WorkArea> rekord(std::uint32_t n)
    {
        auto w = wspolnik();
        w->goTo(n);
        return w;
    }
    std::unique_ptr<EdycjaWspolnikow> edytor(std::uint32_t n, bool dodawanie = true)
    {
        return corekit::otworz<EdycjaWspolnikow>("Edycja", 0, static_cast<long>(n), nullptr, dodawanie);
    }
};

TEST_F(EdycjaWspolnikowTest, ShareHistoryIsSavedMonthByMonthAndLoadsBack)
{
    dopisz("Kowalski", 50);
    const auto n = dopisz("Nowak", 50);
    auto e = edytor(n);
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->oGrupaZakladek);
    auto* pole = e->poleUdzialu();
    ASSERT_TRUE(pole);
    EXPECT_EQ(e->Pole[EdycjaWspolnikow::UdzialyWspolnika], pole);
    EXPECT_EQ(pole->parent(), e->oGrupaZakladek->zakladka[2]);
    EXPECT_FALSE(e->SaZmiany());

    // 60% from 15 March, 40% from 1 July.
    ASSERT_TRUE(pole->dodajNowy(rt::Date(2025, 3, 15), rt::Decimal(60)));
    ASSERT_TRUE(pole->dodajNowy(rt::Date(2025, 7, 1), rt::Decimal(40)));
    EXPECT_TRUE(e->SaZmiany());
    ASSERT_TRUE(e->Ok());
    {
        auto w = rekord(n);
        const Wspolnik::Udzialy u{50, 50, 50, 60, 60, 60, 40, 40, 40, 40, 40, 40};
        EXPECT_EQ(Wspolnik::udzialy(*w), u);
        EXPECT_EQ(w->getC("ZMIANA03"), "15=60");
        EXPECT_EQ(w->getC("ZMIANA07"), "");
        EXPECT_EQ(w->getC("NAZWISKO"), "Nowak");
    }
    // The save ran the share check: 110% from 15 March.
    EXPECT_TRUE(kalvero::PlanWspolnikow::lUdzialyWspolnikowNieSumujaSie);

    auto ponownie = edytor(n);
    ASSERT_TRUE(ponownie);
    const auto wiersze = ponownie->poleUdzialu()->wiersze();
    ASSERT_EQ(wiersze.size(), 3u);
    EXPECT_EQ(wiersze[1].od, rt::Date(2025, 3, 15));
    EXPECT_EQ(wiersze[1].udzial, rt::Decimal(60));
    EXPECT_EQ(wiersze[2].od, rt::Date(2025, 7, 1));
    EXPECT_FALSE(ponownie->SaZmiany());
}

TEST_F(EdycjaWspolnikowTest, AShareOverAHundredStopsTheSaveOnTheSharesTab)
{
    dopisz("Kowalski", 50);
    const auto n = dopisz("Nowak", 50);
    auto e = edytor(n);
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->poleUdzialu()->dodajNowy(rt::Date(2025, 5, 1), rt::Decimal(120)));
    EXPECT_FALSE(e->Ok());
    EXPECT_EQ(e->status(), 1);
    EXPECT_EQ(e->oGrupaZakladek->aktywna(), 2);
    EXPECT_EQ(rekord(n)->getN("UDZIAL05"), rt::Decimal(50));
}

TEST_F(EdycjaWspolnikowTest, ARefusedLockKeepsTheWindowAndSavesNothing)
{
    dopisz("Kowalski", 50);
    const auto n = dopisz("Nowak", 50);
    auto e = edytor(n);
    ASSERT_TRUE(e);
    e->Pole[EdycjaWspolnikow::Nazwisko]->ustawDana(std::string("Zieliński"));
    ASSERT_TRUE(e->poleUdzialu()->dodajNowy(rt::Date(2025, 6, 1), rt::Decimal(30)));
    e->WprowadzOkresyZwolnienia({okres("L4", rt::Date(2025, 2, 3), rt::Date(2025, 2, 7), 313)});

    auto drugi = rekord(n);
    ASSERT_TRUE(drugi->recLock());
    EXPECT_FALSE(e->Ok());
    EXPECT_EQ(e->status(), 1);
    EXPECT_NE(komunikaty->texts().back().find("Zmiany nie zostały zapisane"), std::string::npos);
    drugi->recUnlock();
    {
        auto w = rekord(n);
        EXPECT_EQ(w->getC("NAZWISKO"), "Nowak");
        EXPECT_EQ(w->getN("UDZIAL06"), rt::Decimal(50));
        EXPECT_EQ(w->getC("OKR_ZWOL"), "");
    }
    // The form kept what was entered: the next save writes it.
    EXPECT_TRUE(e->Ok());
    auto w = rekord(n);
    EXPECT_EQ(w->getC("NAZWISKO"), "Zieliński");
    EXPECT_EQ(w->getN("UDZIAL06"), rt::Decimal(30));
    EXPECT_EQ(Wspolnik::okresyZwolnieniaZXML(w->getC("OKR_ZWOL")).size(), 1u);
}

TEST_F(EdycjaWspolnikowTest, ExemptionPeriodsGoToTheRecordAndTheirCountToTheButton)
{
    const auto n = dopisz("Nowak", 100);
    auto e = edytor(n);
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->oOkresyZwolnienia);
    EXPECT_EQ(e->oOkresyZwolnienia->caption(), "Okresy zwolnienia");

    // The button opens the window on the editor's list; its close hands the list back.
    const rt::Array okresy{okres("L4", rt::Date(2025, 2, 3), rt::Date(2025, 2, 7), 313),
                           okres("Inny", rt::Date(2025, 8, 1), rt::Date(2025, 8, 31), 0)};
    e->WprowadzOkresyZwolnienia(okresy);
    EXPECT_EQ(e->oOkresyZwolnienia->caption(), "Okresy zwolnienia [2]");
    EXPECT_TRUE(e->SaZmiany());
    gui::Pilot::nacisnij(*e, "Okresy zwolnienia [2]");
    ASSERT_TRUE(e->oknoOkresow());
    EXPECT_EQ(e->oknoOkresow()->aOkresyZwolnien.size(), 2u);
    e->oknoOkresow()->oPrzegladarka->nPos = 2;
    komunikaty->answer(true);
    e->oknoOkresow()->usun();
    e->oknoOkresow()->zamknij();
    EXPECT_EQ(e->oOkresyZwolnienia->caption(), "Okresy zwolnienia [1]");
    ASSERT_EQ(e->aOkresyZwolnienia.size(), 1u);

    ASSERT_TRUE(e->Ok());
    const rt::Array zapisane = Wspolnik::okresyZwolnieniaZXML(rekord(n)->getC("OKR_ZWOL"));
    ASSERT_EQ(zapisane.size(), 1u);
    EXPECT_EQ(rt::Value(zapisane[0]), okresy[0]);

    auto ponownie = edytor(n);
    ASSERT_TRUE(ponownie);
    EXPECT_EQ(ponownie->oOkresyZwolnienia->caption(), "Okresy zwolnienia [1]");
    ponownie->WprowadzOkresyZwolnienia({});
    EXPECT_EQ(ponownie->oOkresyZwolnienia->caption(), "Okresy zwolnienia");
    ASSERT_TRUE(ponownie->Ok());
    EXPECT_TRUE(Wspolnik::okresyZwolnieniaZXML(rekord(n)->getC("OKR_ZWOL")).empty());
}

TEST_F(EdycjaWspolnikowTest, AllowAddingFlagDecidesTheNewButton)
{
    const auto n = dopisz("Nowak", 100);
    for (const bool dodawanie : {true, false}) {
        auto e = edytor(n, dodawanie);
        ASSERT_TRUE(e);
        const auto p = gui::Pilot::przyciski(*e);
        EXPECT_EQ(std::count(p.begin(), p.end(), "Nowy"), dodawanie ? 1 : 0) << dodawanie;
        EXPECT_EQ(e->dodawanie(), dodawanie);
    }
    // "Nowy" opens the editor of a new owner, which stores its owner in a new record.
    auto e = edytor(n, true);
    gui::Pilot::nacisnij(*e, "Nowy");
    auto* nowy = dynamic_cast<EdycjaWspolnikow*>(gui::OknoBazowe::otwarte().back());
    ASSERT_TRUE(nowy);
    EXPECT_EQ(nowy->title(), "Nowy wspólnik");
    EXPECT_EQ(nowy->Pole[EdycjaWspolnikow::Nazwisko]->pobierzDana(), rt::Value(""));
    nowy->destroy();
}

TEST_F(EdycjaWspolnikowTest, OwnerEntryHandsOnTheFlagAndTheTab)
{
    dopisz("Nowak", 100);
    kalvero::PlanWlasciciela p(false, 2);
    auto* e = dynamic_cast<EdycjaWspolnikow*>(p.okno());
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->dodawanie());
    EXPECT_EQ(e->oGrupaZakladek->aktywna(), 2);
    e->destroy();
}

TEST_F(EdycjaWspolnikowTest, OnePersonHoldsAHundredAndASecondNewPartnerDoesNot)
{
    // The first owner of a company: 100% from 1 January.
    auto pierwszy = corekit::otworz<EdycjaWspolnikow>("Nowe dane właściciela", 0, 0L, nullptr, false);
    ASSERT_TRUE(pierwszy);
    EXPECT_EQ(pierwszy->iloscOsobFizycznych(), 1);
    ASSERT_EQ(pierwszy->poleUdzialu()->wiersze().size(), 1u);
    EXPECT_EQ(pierwszy->poleUdzialu()->wiersze()[0].udzial, rt::Decimal(100));
    pierwszy->destroy();

    // With one owner already, a new partner starts at 0%, not at a second 100%.
    dopisz("Nowak", 100);
    auto drugi = corekit::otworz<EdycjaWspolnikow>("Nowy wspólnik", 0, 0L, nullptr, true);
    ASSERT_TRUE(drugi);
    EXPECT_EQ(drugi->iloscOsobFizycznych(), 2);
    ASSERT_EQ(drugi->poleUdzialu()->wiersze().size(), 1u);
    EXPECT_EQ(drugi->poleUdzialu()->wiersze()[0].udzial, rt::Decimal(0));
}

TEST_F(EdycjaWspolnikowTest, PrintSavesThenRecordsTheCard)
{
    const auto n = dopisz("Nowak", 100);
    {
        auto w = rekord(n);
        ASSERT_TRUE(w->recLock());
        w->put("PKPIR_Z", true);
        w->flush();
        w->recUnlock();
    }
    auto e = edytor(n);
    ASSERT_TRUE(e);
    e->Pole[EdycjaWspolnikow::Imie]->ustawDana(std::string("Adam"));
    EXPECT_TRUE(e->Drukuj());
    EXPECT_EQ(rekord(n)->getC("IMIE"), "Adam");
    ASSERT_EQ(formprint::Wydruki::zlecenia().size(), 1u);
    const auto& z = formprint::Wydruki::zlecenia()[0];
    EXPECT_EQ(z.nazwa, "DRUKUJWSPOLNIKA");
    // Window, no contributions (no payroll library), health, social, Labour Fund.
    EXPECT_EQ(z.dane, (rt::Array{rt::Value("Edycja"), rt::Value(), true, false, true}));
    EXPECT_EQ(komunikaty->texts().back().rfind(formprint::Wydruki::NIEDOSTEPNE, 0), 0u);

    // A new owner not saved yet prints nothing and writes nothing.
    auto nowy = corekit::otworz<EdycjaWspolnikow>("Nowy wspólnik", 0, 0L, nullptr, true);
    ASSERT_TRUE(nowy);
    nowy->Pole[EdycjaWspolnikow::Imie]->ustawDana(std::string("Ewa"));
    EXPECT_FALSE(nowy->Drukuj());
    EXPECT_EQ(formprint::Wydruki::zlecenia().size(), 1u);
    EXPECT_EQ(rekord(n)->getC("IMIE"), "Adam");
}

} // namespace
