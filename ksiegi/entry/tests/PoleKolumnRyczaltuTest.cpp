// The lump-sum column panel and its rate rows: rates and fields per year, the placeholder
// until the entry has a rate, the remainder of a register entry, moving the entry's rate,
// and the record round trip over the ten fields K_7 ... K_16.
#include "ksiegi/entry/PoleKolumn.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "support/PanelKolumnTest.h"

#include "corekit/OknoModalne.h"
#include "corekit/PoleLiczby.h"
#include "gui/Pilot.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using ksiegi::KolumnyKsiegi;
using ksiegi::PoleKolumnRyczaltu;
using ksiegi::PozycjaKolumnyRyczaltu;
using rt::Decimal;
using Kolumny = std::vector<std::string>;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

class PoleKolumnRyczaltuTest : public PanelKolumnTest {
protected:
    PoleKolumnRyczaltuTest() : PanelKolumnTest("Ryczałt") {}

    PoleKolumnRyczaltu* panel() { return nowyPanel<PoleKolumnRyczaltu>(); }
};

TEST_F(PoleKolumnRyczaltuTest, StawkiRokuIPolaRekordu)
{
    struct Rok {
        int rok;
        Kolumny kolumny;
        Kolumny opisy;
    };
    const std::vector<Rok> lata = {
        {2025, {"K_7", "K_8", "K_9", "K_10", "K_11", "K_12", "K_13", "K_14", "K_15", "K_16"},
         {"Stawka 17.0%", "Stawka 15.0%", "Stawka 14.0%", "Stawka 12.5%", "Stawka 12.0%", "Stawka 10.0%",
          "Stawka 8.5%", "Stawka 5.5%", "Stawka 3.0%", "Stawka 2.0%"}},
        {2021, {"K_7", "K_8", "K_10", "K_12", "K_13", "K_14", "K_15", "K_16"},
         {"Stawka 17.0%", "Stawka 15.0%", "Stawka 12.5%", "Stawka 10.0%", "Stawka 8.5%", "Stawka 5.5%",
          "Stawka 3.0%", "Stawka 2.0%"}},
        {2020, {"K_7", "K_10", "K_12", "K_13", "K_14", "K_15"},
         {"Stawka 20.0%", "Stawka 12.5%", "Stawka 10.0%", "Stawka 8.5%", "Stawka 5.5%", "Stawka 3.0%"}},
    };
    for (const Rok& r : lata) {
        SCOPED_TRACE(r.rok);
        PoleKolumnRyczaltu* p = panel();
        // Until the entry has a rate: the request for one, not printed, no field to type.
        EXPECT_EQ(p->opisyWierszy(), Kolumny{"Wybierz stawkę ryczałtu"});
        EXPECT_FALSE(p->CzyJestCoSumowac());
        ASSERT_EQ(p->pozycjaKolumny().size(), 1u);
        EXPECT_FALSE(p->pozycjaKolumny()[0]->Drukuj());
        EXPECT_FALSE(p->pozycjaKolumny()[0]->oWartosc->isVisible());
        p->Sumuj();
        EXPECT_EQ(ostatniaSuma, D("0"));

        p->zmienKsiege(7);
        p->UtworzKolumny(r.rok);
        EXPECT_EQ(p->kolumnyWidoczne(), r.kolumny);
        EXPECT_EQ(p->opisyWierszy(), r.opisy);
        EXPECT_TRUE(p->CzyJestCoSumowac());
        for (std::size_t i = 0; i < p->pozycjaKolumny().size(); ++i)
            EXPECT_FALSE(p->pozycjaKolumnyJestSuma(i));   // no total row
        p->destroy();
    }
}

TEST_F(PoleKolumnRyczaltuTest, WierszStawki)
{
    // Position 3 binds K_9; the row keeps the rate code.
    auto* w = new PozycjaKolumnyRyczaltu(okno->drawingArea(), {5, 5}, {}, 3, "Stawka 14.0%");
    EXPECT_EQ(w->pole(), "K_9");
    EXPECT_EQ(w->Ksiega(), 3);
    EXPECT_TRUE(w->Drukuj());
    EXPECT_TRUE(w->oWartosc->isVisible());
    tbl::WorkArea& r = nowyWpis();
    w->UstawDana(D("12.00"));
    EXPECT_TRUE(w->Wypelnione());
    EXPECT_TRUE(w->SaZmiany(r));
    w->ZapiszZmiany(r);
    EXPECT_EQ(r.getN("K_9"), D("12.00"));
    EXPECT_FALSE(w->SaZmiany(r));
    w->UstawDana(D("0"));
    EXPECT_FALSE(w->Wypelnione());

    // Rate 0: no field, a hidden amount input, never a change, writes nothing.
    auto* z = new PozycjaKolumnyRyczaltu(okno->drawingArea(), {5, 40}, {}, 0, "Wybierz stawkę ryczałtu", false);
    EXPECT_EQ(z->pole(), "");
    EXPECT_FALSE(z->oWartosc->isVisible());
    z->UstawDana(D("5.00"));
    EXPECT_FALSE(z->SaZmiany(r));
    z->ZapiszZmiany(r);
    for (int k = 7; k <= 16; ++k)
        EXPECT_EQ(r.getN("K_" + std::to_string(k)), k == 9 ? D("12.00") : D("0")) << k;

    // A position outside 0 to 10 stops the row with the run-time error.
    try {
        new PozycjaKolumnyRyczaltu(okno->drawingArea(), {5, 70}, {}, 11, "x");
        ADD_FAILURE() << "no error for position 11";
    } catch (const rt::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Nieprawidłowa stawka 11");
    }
    // A negative rate code is position 0; a negative position itself is refused.
    EXPECT_EQ(KolumnyKsiegi::stawkaRyczaltuBazaDoCombo(-1), 0);
    try {
        KolumnyKsiegi::poleStawkiRyczaltu(-1);
        ADD_FAILURE() << "no error for position -1";
    } catch (const rt::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Nieprawidłowa stawka -1");
    }
}

TEST_F(PoleKolumnRyczaltuTest, ResztaWpisuRejestruISumaStawek)
{
    PoleKolumnRyczaltu* p = panel();
    p->bRazem = [] { return D("1000.00"); };
    p->nRejestr = 1;
    p->zmienKsiege(7);   // 8.5 %: K_13
    p->UtworzKolumny(2025);
    p->Sumuj();
    EXPECT_EQ(p->kwotaWidoczna("K_13"), D("1000.00"));
    EXPECT_FALSE(p->poleKolumny("K_13")->isEnabled());
    sumowania = 0;
    p->wprowadzKwote("K_16", D("100.00"));
    EXPECT_EQ(sumowania, 1);
    EXPECT_EQ(p->kwotaWidoczna("K_13"), D("900.00"));
    EXPECT_EQ(ostatniaSuma, D("1000.00"));
    EXPECT_EQ(p->PobierzDana(10), D("100.00"));
    EXPECT_EQ(p->PobierzDana(7), D("900.00"));

    // To another rate: the amount goes with the entry to that rate's row.
    p->zmienKsiege(9);   // 3 %: K_15
    p->UtworzKolumny(2025);
    EXPECT_EQ(p->kwotaWidoczna("K_13"), D("0"));
    EXPECT_EQ(p->kwotaWidoczna("K_15"), D("900.00"));
    EXPECT_TRUE(p->poleKolumny("K_13")->isEnabled());
    EXPECT_FALSE(p->poleKolumny("K_15")->isEnabled());

    // Pairs from code: the own rate's disabled row keeps the remainder.
    p->WpiszKwoty(std::vector<std::pair<int, Decimal>>{{9, D("1.00")}, {1, D("200.00")}});
    EXPECT_EQ(p->kwotaWidoczna("K_7"), D("200.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_15"), D("700.00"));
}

TEST_F(PoleKolumnRyczaltuTest, ZapisIWczytanieDziesieciuPol)
{
    tbl::WorkArea& w = nowyWpis();
    w.put("PESEL", "80010112345");
    w.put("K_9", D("5.00"));
    PoleKolumnRyczaltu* p = panel();
    p->zmienKsiege(7);
    p->UtworzKolumny(2025);
    p->wprowadzKwote("K_13", D("1000.00"));
    p->wprowadzKwote("K_16", D("10.00"));
    EXPECT_EQ(ostatniaSuma, D("1010.00"));
    p->ustawPESEL("80010112345");
    EXPECT_EQ(p->cPESEL(), "");
    EXPECT_TRUE(p->SaZmiany(w));
    p->ZapiszZmiany(w);
    EXPECT_EQ(w.getN("K_13"), D("1000.00"));
    EXPECT_EQ(w.getN("K_16"), D("10.00"));
    EXPECT_EQ(w.getN("K_9"), D("0"));
    EXPECT_EQ(w.getC("PESEL"), "80010112345");   // the lump-sum panel leaves it alone
    EXPECT_FALSE(p->SaZmiany(w));

    PoleKolumnRyczaltu* q = panel();
    q->zmienKsiege(7);
    q->UtworzKolumny(2025);
    q->WypelnijPola(w);
    EXPECT_EQ(q->kwotaWidoczna("K_13"), D("1000.00"));
    EXPECT_EQ(q->kwotaWidoczna("K_16"), D("10.00"));
    EXPECT_FALSE(q->SaZmiany(w));

    // A record without a split: the entry's whole amount shows in its own rate's row.
    tbl::WorkArea& bez = nowyWpis();
    bez.put("KSIEGA", 7);
    bez.put("BRUTTO", D("321.00"));
    q->WypelnijPola(bez);
    EXPECT_EQ(q->kwotaWidoczna("K_13"), D("321.00"));
    EXPECT_EQ(q->kwotaWidoczna("K_16"), D("0"));
    EXPECT_FALSE(q->SaZmiany(bez));
}

} // namespace
