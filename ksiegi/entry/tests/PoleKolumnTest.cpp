// The tax-book column panel and its rows: the rows of each year's layout, typing and the
// remainder of a register entry, moving the entry's column, amounts from code, the record
// round trip, the deductions view and the partner chooser.
#include "ksiegi/entry/PoleKolumn.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/registers/TabelaKPiR.h"
#include "support/PanelKolumnTest.h"

#include "companykit/TabeleFirmy.h"
#include "corekit/OknoModalne.h"
#include "corekit/PoleLiczby.h"
#include "corekit/PoleZwijane.h"
#include "gui/Pilot.h"
#include "runtime/Messages.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

using ksiegi::PoleKolumn;
using ksiegi::PoleKolumnPKPiR;
using ksiegi::PozycjaKolumnyPKPiR;
using rt::Decimal;
using Kolumny = std::vector<std::string>;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

class PoleKolumnTest : public PanelKolumnTest {
protected:
    PoleKolumnTest() : PanelKolumnTest("Kolumny") {}

    // The panel as the editor makes it, with its summing block counted.
    PoleKolumnPKPiR* panel() { return nowyPanel<PoleKolumnPKPiR>(); }

    // A panel of a register entry booked to `ksiega` whose document total is `razem`.
    PoleKolumnPKPiR* panelRejestru(int ksiega, const char* razem, bool podglad = false)
    {
        PoleKolumnPKPiR* p = panel();
        p->bRazem = [razem] { return D(razem); };
        p->bPodglad = [podglad] { return podglad; };
        p->nRejestr = 2;
        p->zmienKsiege(ksiega);
        p->UtworzKolumny(2025);
        p->Sumuj();
        sumowania = 0;
        return p;
    }

    // WSPOLNIK with these rows, and the company's number of partners.
    void wspolnicy(const std::vector<std::array<const char*, 3>>& osoby)
    {
        std::unique_ptr<tbl::WorkArea> t = tbl::openTable(companykit::TabelaWspolnik::definicja());
        for (const auto& [imie, nazwisko, pesel] : osoby) {
            ASSERT_TRUE(t->append());
            t->put("IMIE", imie);
            t->put("NAZWISKO", nazwisko);
            t->put("PESEL", pesel);
        }
        t->flush();
        t.reset();
        // The company selection counts the partners.
        katalog.firma = firmaprogramu::wybierz();
        ASSERT_EQ(katalog.firma->IloscWspolnikow(), static_cast<int>(osoby.size()));
    }
};

struct Uklad {
    int rok;
    int ksiega;
    Kolumny kolumny;
    Kolumny opisy;
};

TEST_F(PoleKolumnTest, WierszeGrupyUkladuRoku)
{
    const Kolumny koszty = {"K_10", "K_11", "K_13", "K_14", "K_16"};
    const std::vector<Uklad> przypadki = {
        {2025, 0, {}, {"Wybierz kolumnę PKPiR"}},
        {2025, 17, {}, {"Brak rozbicia dla tej kolumny PKPiR"}},
        {2025, 8, {"K_7", "K_8"}, {"Sprzedaż towarów handlowych i usług", "Pozostałe przychody", "Razem przychód"}},
        {2025, 13, koszty,
         {"Zakup towarów handlowych i materiałów wg. cen zakupu", "Koszty uboczne zakupów",
          "Wynagrodzenia w gotówce i naturze", "Pozostałe wydatki", "Razem koszty", "Inne"}},
        {2002, 10, {"K_10", "K_11", "K_12", "K_13", "K_14", "K_16"},
         {"Zakup towarów handlowych i materiałów wg. cen zakupu", "Koszty uboczne zakupów",
          "Koszty reprezentacji i reklamy objęte limitem", "Wynagrodzenia w gotówce i naturze", "Pozostałe wydatki",
          "Razem koszty", "Inne"}},
        {2026, 16, koszty,
         {"Zakup materiałów (surowców) i towarów handlowych wg. cen zakupu", "Koszty uboczne zakupów",
          "Wynagrodzenia w gotówce i naturze", "Pozostałe wydatki", "Razem koszty", "Inne"}},
    };
    for (const Uklad& u : przypadki) {
        SCOPED_TRACE(std::to_string(u.rok) + " kolumna " + std::to_string(u.ksiega));
        PoleKolumnPKPiR* p = panel();
        p->zmienKsiege(u.ksiega);
        p->UtworzKolumny(u.rok);
        EXPECT_EQ(p->kolumnyWidoczne(), u.kolumny);
        EXPECT_EQ(p->opisyWierszy(), u.opisy);
        EXPECT_EQ(p->CzyJestCoSumowac(), !u.kolumny.empty());
        // Real columns and the total row are printed; a caption-only row is not and takes
        // no amount.
        for (const ksiegi::PozycjaKolumny* w : p->pozycjaKolumny()) {
            EXPECT_EQ(w->Drukuj(), w->Ksiega() != 0) << w->Opis();
            EXPECT_EQ(w->oWartosc != nullptr, w->Ksiega() != 0) << w->Opis();
        }
        p->destroy();
    }
}

TEST_F(PoleKolumnTest, WierszKolumnyIWierszOpisowy)
{
    tbl::WorkArea& r = nowyWpis();
    r.put("K_7", D("5.00"));
    r.put("K_8", D("1.00"));
    auto* w = new PozycjaKolumnyPKPiR(okno->drawingArea(), {5, 5}, {}, 7);
    EXPECT_EQ(w->Opis(), "Kolumna 7");
    EXPECT_EQ(w->pole(), "K_7");
    EXPECT_TRUE(w->Drukuj());
    EXPECT_EQ(w->currentSize().w, 390);
    w->WypelnijPola(r);
    EXPECT_EQ(w->PobierzDana(), D("5.00"));
    EXPECT_FALSE(w->SaZmiany(r));   // the value the record holds is no change
    w->UstawDana(D("5.00"));
    EXPECT_FALSE(w->SaZmiany(r));
    w->UstawDana(D("6.50"));
    EXPECT_TRUE(w->SaZmiany(r));
    w->ZapiszZmiany(r);
    EXPECT_EQ(r.getN("K_7"), D("6.50"));

    // Leaving the field or Enter runs the owner's block once; another key runs nothing.
    int obliczenia = 0;
    w->bOblicz = [&obliczenia] { ++obliczenia; };
    w->oWartosc->keyBoard(rt::Value(13));
    EXPECT_EQ(obliczenia, 1);
    w->oWartosc->keyBoard(rt::Value(9));
    EXPECT_EQ(obliczenia, 1);
    w->oWartosc->killInputFocus();
    EXPECT_EQ(obliczenia, 2);

    // Code 0: a caption only, neutral to everything.
    auto* o = new PozycjaKolumnyPKPiR(okno->drawingArea(), {5, 40}, {}, 0, "Wspólnik", false);
    EXPECT_EQ(o->oWartosc, nullptr);
    o->UstawDana(D("3.00"));
    EXPECT_EQ(o->PobierzDana(), D("0"));
    EXPECT_FALSE(o->Wypelnione());
    EXPECT_FALSE(o->SaZmiany(r));
    EXPECT_FALSE(o->Enable());
    EXPECT_FALSE(o->isEnabled());
    o->ZapiszZmiany(r);
    EXPECT_EQ(r.getN("K_7"), D("6.50"));
    o->Oblicz();   // no block: nothing
}

TEST_F(PoleKolumnTest, WczytanieRekorduBezPodzialuDajeCalaKwoteKolumny)
{
    struct Przypadek {
        const char* nazwa;
        std::vector<std::pair<const char*, const char*>> pola;
        int rejestr;
        Decimal k10, k13;
    };
    const std::vector<Przypadek> przypadki = {
        // Only K_12 or K_15 set: still no split, the whole gross amount of a document
        // without a register goes to its column.
        {"bez rejestru, tylko K_12 i K_15", {{"K_12", "7.00"}, {"K_15", "2.00"}}, 0, D("246.00"), D("0")},
        {"rejestr: netto", {}, 2, D("200.00"), D("0")},
        {"podział zapisany", {{"K_13", "40.00"}}, 2, D("0"), D("40.00")},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        tbl::WorkArea& r = nowyWpis();
        r.put("KSIEGA", 10);
        r.put("REJESTR", c.rejestr);
        r.put("BRUTTO", D("246.00"));
        r.put("NETTO22", D("200.00"));
        r.put("VAT22", D("46.00"));
        for (const auto& [pole, kwota] : c.pola)
            r.put(pole, D(kwota));
        PoleKolumnPKPiR* p = panel();
        p->nRejestr = c.rejestr;
        p->zmienKsiege(10);
        p->UtworzKolumny(2025);
        p->WypelnijPola(r);
        EXPECT_EQ(p->kwotaWidoczna("K_10"), c.k10);
        EXPECT_EQ(p->kwotaWidoczna("K_13"), c.k13);
        EXPECT_FALSE(p->SaZmiany(r));
        p->destroy();
    }
}

TEST_F(PoleKolumnTest, WierszTabeliRejestruPokazujeWartoscPoOdliczeniach)
{
    // A register work table (the tax book's) numbers its rows (NR): the row shows the book
    // value after the cost percentage, not the stored amount.
    std::unique_ptr<tbl::WorkArea> t = tbl::openTable(ksiegi::TabelaKPiR::definicja());
    ASSERT_TRUE(t->append());
    t->put("NR", 1);
    t->put("KSIEGA", 14);
    t->put("K_14", D("100.00"));
    t->put("BEZKUP_P", D("25"));
    auto* w = new PozycjaKolumnyPKPiR(okno->drawingArea(), {5, 5}, {}, 14);
    w->WypelnijPola(*t);
    EXPECT_EQ(w->PobierzDana(), D("75.00"));
}

TEST_F(PoleKolumnTest, WpisRejestruMaWeWlasnejKolumnieReszteRazem)
{
    PoleKolumnPKPiR* p = panelRejestru(10, "100.00");
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("100.00"));
    p->wprowadzKwote("K_13", D("30.00"));
    EXPECT_EQ(sumowania, 1);
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("70.00"));
    EXPECT_EQ(p->model().kwota("K_10"), D("70.00"));
    EXPECT_EQ(p->kwotaSumy(), D("100.00"));
    EXPECT_EQ(ostatniaSuma, D("100.00"));
    // The own column of a register entry is computed and cannot be typed; the total row
    // never can.
    EXPECT_FALSE(p->poleKolumny("K_10")->isEnabled());
    EXPECT_TRUE(p->poleKolumny("K_13")->isEnabled());
    for (std::size_t i = 0; i < p->pozycjaKolumny().size(); ++i)
        if (p->pozycjaKolumnyJestSuma(i)) {
            EXPECT_FALSE(p->pozycjaKolumny()[i]->isEnabled());
        }
    // "Inne" lies below the total row: counted in the sum handed on, not in the row.
    p->wprowadzKwote("K_16", D("10.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("60.00"));
    EXPECT_EQ(p->kwotaSumy(), D("90.00"));
    EXPECT_EQ(ostatniaSuma, D("100.00"));
}

TEST_F(PoleKolumnTest, PodgladIWpisBezRejestruNieLiczaReszty)
{
    // Preview: nothing is recomputed.
    PoleKolumnPKPiR* p = panelRejestru(10, "100.00", true);
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("0"));
    p->model().ustaw("K_13", D("30.00"));
    p->Sumuj();
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("0"));
    EXPECT_EQ(ostatniaSuma, D("30.00"));
    p->destroy();

    // No register: every column is typed, the own one as typed, and the sum goes on.
    PoleKolumnPKPiR* q = panel();
    q->bRazem = [] { return D("100.00"); };
    q->zmienKsiege(10);
    q->UtworzKolumny(2025);
    EXPECT_TRUE(q->poleKolumny("K_10")->isEnabled());
    q->wprowadzKwote("K_10", D("12.34"));
    q->wprowadzKwote("K_13", D("30.00"));
    EXPECT_EQ(q->kwotaWidoczna("K_10"), D("12.34"));
    EXPECT_EQ(ostatniaSuma, D("42.34"));
    EXPECT_EQ(q->kwotaSumy(), D("42.34"));
}

TEST_F(PoleKolumnTest, ZmianaKolumnyWpisu)
{
    // Same group: the rows stay, the entry's amount follows it.
    PoleKolumnPKPiR* p = panel();
    p->zmienKsiege(10);
    p->UtworzKolumny(2025);
    p->wprowadzKwote("K_10", D("50.00"));
    p->wprowadzKwote("K_11", D("8.00"));
    p->zmienKsiege(13);
    p->UtworzKolumny(2025);
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("0"));
    EXPECT_EQ(p->kwotaWidoczna("K_13"), D("50.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_11"), D("8.00"));

    // A single amount left in the same rows becomes the entry's own; two stay where they are.
    p->wprowadzKwote("K_13", D("0"));
    p->zmienKsiege(14);
    p->UtworzKolumny(2025);
    EXPECT_EQ(p->kwotaWidoczna("K_11"), D("0"));
    EXPECT_EQ(p->kwotaWidoczna("K_14"), D("8.00"));
    p->wprowadzKwote("K_16", D("3.00"));
    p->zmienKsiege(13);
    p->UtworzKolumny(2025);
    EXPECT_EQ(p->kwotaWidoczna("K_13"), D("8.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_14"), D("0"));
    EXPECT_EQ(p->kwotaWidoczna("K_16"), D("3.00"));

    // Another year with the same group: the shared columns keep their amounts.
    p->UtworzKolumny(2002);
    EXPECT_EQ(p->kolumnyWidoczne(), (Kolumny{"K_10", "K_11", "K_12", "K_13", "K_14", "K_16"}));
    EXPECT_EQ(p->kwotaWidoczna("K_13"), D("8.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_16"), D("3.00"));

    // To the revenue group: no code is shared, nothing comes over.
    p->zmienKsiege(7);
    p->UtworzKolumny(2025);
    EXPECT_EQ(p->kolumnyWidoczne(), (Kolumny{"K_7", "K_8"}));
    EXPECT_EQ(p->razem(), D("0"));
    EXPECT_EQ(p->model().kwota("K_14"), D("0"));
    EXPECT_EQ(ostatniaSuma, D("0"));

    // A register entry: the remainder rule fills the new own column.
    PoleKolumnPKPiR* q = panelRejestru(10, "80.00");
    q->wprowadzKwote("K_13", D("30.00"));
    q->zmienKsiege(7);
    q->UtworzKolumny(2025);
    EXPECT_EQ(q->kwotaWidoczna("K_7"), D("80.00"));
    EXPECT_EQ(q->kwotaWidoczna("K_8"), D("0"));
    EXPECT_FALSE(q->poleKolumny("K_7")->isEnabled());
}

TEST_F(PoleKolumnTest, KwotyZKodu)
{
    PoleKolumnPKPiR* p = panelRejestru(10, "100.00");
    // The own column is disabled: its pair is ignored; a code without a row too; a later
    // pair overwrites an earlier one.
    p->WpiszKwoty(std::vector<std::pair<int, Decimal>>{{10, D("40.00")}, {13, D("10.00")}, {13, D("40.00")}, {8, D("5.00")}});
    EXPECT_EQ(p->kwotaWidoczna("K_13"), D("40.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("60.00"));
    EXPECT_EQ(p->model().kwota("K_8"), D("0"));
    EXPECT_EQ(sumowania, 1);
    // Without a list the editor's pairs are taken.
    p->aPKPiR = {{11, D("15.00")}};
    p->WpiszKwoty();
    EXPECT_EQ(p->kwotaWidoczna("K_11"), D("15.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("45.00"));
    EXPECT_EQ(p->PobierzDana(11), D("15.00"));
    EXPECT_EQ(p->PobierzDana(7), D("0"));
    EXPECT_TRUE(p->Wypelnione());
    // ustawRazem: the given total less the others, without reporting.
    p->ustawRazem(D("200.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("145.00"));
    EXPECT_EQ(sumowania, 2);

    p->Kwoty(rt::Value(D("1")));   // not an array: ignored
    EXPECT_TRUE(p->Kwoty().isNil());
    p->Kwoty(rt::Value(rt::Array{rt::Value(1)}));
    EXPECT_TRUE(p->Kwoty().isArray());
}

TEST_F(PoleKolumnTest, ZapisIWczytanieRekorduZPartnerem)
{
    wspolnicy({{"Jan", "Kowalski", "80010112345"}, {"Anna", "Nowak", "85020254321"}});
    tbl::WorkArea& w = nowyWpis();
    w.put("K_8", D("99.00"));   // a revenue column the cost entry clears on saving

    PoleKolumnPKPiR* p = panelRejestru(10, "120.50");
    p->wprowadzKwote("K_16", D("-3.25"));
    p->ustawPESEL("85020254321");
    EXPECT_TRUE(p->SaZmiany(w));
    p->ZapiszZmiany(w);
    EXPECT_EQ(w.getN("K_10"), D("123.75"));
    EXPECT_EQ(w.getN("K_16"), D("-3.25"));
    EXPECT_EQ(w.getN("K_8"), D("0"));
    EXPECT_EQ(w.getC("PESEL"), "85020254321");
    EXPECT_FALSE(p->SaZmiany(w));

    PoleKolumnPKPiR* q = panel();
    q->nRejestr = 2;
    q->zmienKsiege(10);
    q->UtworzKolumny(2025);
    q->WypelnijPola(w);
    EXPECT_EQ(q->kwotaWidoczna("K_10"), D("123.75"));
    EXPECT_EQ(q->kwotaWidoczna("K_16"), D("-3.25"));
    EXPECT_EQ(q->cPESEL(), "85020254321");
    EXPECT_FALSE(q->SaZmiany(w));

    // Blanks around the PESEL are no change; another partner or amount is.
    q->ustawPESEL(" 85020254321 ");
    EXPECT_EQ(q->cPESEL(), "85020254321");
    EXPECT_FALSE(q->SaZmiany(w));
    q->ustawPESEL("80010112345");
    EXPECT_TRUE(q->SaZmiany(w));
    q->ustawPESEL("85020254321");
    q->wprowadzKwote("K_11", D("1.00"));
    EXPECT_TRUE(q->SaZmiany(w));
}

TEST_F(PoleKolumnTest, WidokPoOdliczeniach)
{
    PoleKolumnPKPiR* p = panel();
    p->bInformacja = [] { return true; };
    p->zmienKsiege(10);
    p->UtworzKolumny(2025);
    p->wprowadzKwote("K_10", D("100.00"));
    p->wprowadzKwote("K_13", D("20.00"));
    EXPECT_EQ(p->opisyWierszy().back(), PoleKolumnPKPiR::Informacja);
    ksiegi::PozycjaKolumny* informacja = p->pozycjaKolumny().back();

    // The editor's temporary copy: the form written with 40 % outside the costs.
    int kopie = 0;
    bool zgoda = true;
    const PoleKolumn::ZRekordem zRekordem = [&](const std::function<void(tbl::WorkArea&)>& blok) {
        ++kopie;
        if (!zgoda)
            return false;
        const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISYT);
        tbl::WorkArea& t = *tbl::WorkAreas::instance().find(n);
        EXPECT_TRUE(t.append());
        t.put("KSIEGA", 10);
        t.put("BEZKUP_P", D("40"));
        p->ZapiszZmiany(t, true);
        blok(t);
        tbl::ZAMKNIJZBIOR(n);
        return true;
    };
    p->pokazOdliczenia(false, zRekordem);          // already off: nothing
    p->pokazOdliczenia(std::nullopt, zRekordem);
    EXPECT_EQ(kopie, 0);
    zgoda = false;                                  // the copy is refused: stays off
    p->pokazOdliczenia(true, zRekordem);
    EXPECT_FALSE(p->pokazujeOdliczenia());
    zgoda = true;

    p->pokazOdliczenia(true, zRekordem);
    EXPECT_TRUE(p->pokazujeOdliczenia());
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("60.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_13"), D("12.00"));
    EXPECT_EQ(p->kwotaSumy(), D("72.00"));
    EXPECT_FALSE(p->poleKolumny("K_13")->isEnabled());
    EXPECT_FALSE(informacja->isVisible());
    p->pokazOdliczenia(true, zRekordem);
    EXPECT_EQ(kopie, 2);

    // Saving meanwhile stores the typed amounts, not the shown ones.
    tbl::WorkArea& w = nowyWpis();
    p->ZapiszZmiany(w);
    EXPECT_EQ(w.getN("K_10"), D("100.00"));
    EXPECT_EQ(w.getN("K_13"), D("20.00"));

    p->pokazOdliczenia(false, {});
    EXPECT_FALSE(p->pokazujeOdliczenia());
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("100.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_13"), D("20.00"));
    EXPECT_EQ(p->kwotaSumy(), D("120.00"));
    EXPECT_TRUE(p->poleKolumny("K_13")->isEnabled());
    EXPECT_TRUE(informacja->isVisible());

    // A rebuild while the view is on brings back the typed amounts, not the shown ones.
    p->pokazOdliczenia(true, zRekordem);
    p->UtworzKolumny(2002);
    EXPECT_FALSE(p->pokazujeOdliczenia());
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("100.00"));
    EXPECT_TRUE(p->poleKolumny("K_13")->isEnabled());
}

TEST_F(PoleKolumnTest, WyborWspolnika)
{
    wspolnicy({{"Jan", "Kowalski", "80010112345"}, {"Anna", "Nowak", "85020254321"}});
    PoleKolumnPKPiR* p = panel();
    EXPECT_EQ(p->wyborWspolnika(), nullptr);   // placeholder row only
    p->ustawPESEL("80010112345");              // kept until the chooser is there
    p->zmienKsiege(13);
    p->UtworzKolumny(2025);
    ASSERT_NE(p->wyborWspolnika(), nullptr);
    EXPECT_EQ(p->opisyWierszy().back(), "Wspólnik");
    EXPECT_EQ(p->cPESEL(), "80010112345");
    EXPECT_EQ(p->wyborWspolnika()->tekst(), "Jan Kowalski");
    p->ustawPESEL("00000000000");   // nobody with it: none chosen
    EXPECT_EQ(p->cPESEL(), "");

    // The user's choice reaches the model.
    p->wyborWspolnika()->wprowadz(std::string("85020254321"));
    EXPECT_EQ(p->model().cPESEL, "85020254321");

    // Disabled with the panel, back with it.
    p->disable();
    EXPECT_FALSE(p->wyborWspolnika()->isEnabled());
    EXPECT_FALSE(p->poleKolumny("K_13")->isEnabled());
    p->enable();
    EXPECT_TRUE(p->wyborWspolnika()->isEnabled());
    EXPECT_TRUE(p->poleKolumny("K_13")->isEnabled());
}

TEST_F(PoleKolumnTest, JedenWspolnikBezWyboru)
{
    wspolnicy({{"Jan", "Kowalski", "80010112345"}});
    PoleKolumnPKPiR* p = panel();
    p->zmienKsiege(13);
    p->UtworzKolumny(2025);
    EXPECT_EQ(p->wyborWspolnika(), nullptr);
    EXPECT_EQ(p->opisyWierszy().back(), "Inne");
    p->ustawPESEL("80010112345");
    EXPECT_EQ(p->cPESEL(), "");
    tbl::WorkArea& w = nowyWpis();
    w.put("PESEL", "80010112345");
    p->ZapiszZmiany(w);
    EXPECT_EQ(w.getC("PESEL"), "");
}

} // namespace
