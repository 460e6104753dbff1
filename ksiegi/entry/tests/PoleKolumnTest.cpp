// The book-column panels: the rows of each year's layout, amounts carried over a rebuild,
// typing and the remainder of a register entry, the record round trip, the deductions
// view and the partner chooser.
#include "ksiegi/entry/PoleKolumn.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "support/DaneWpisow.h"

#include "corekit/OknoModalne.h"
#include "corekit/PoleZlotowki.h"
#include "corekit/PoleZwijane.h"
#include "gui/Pilot.h"
#include "runtime/Messages.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

using ksiegi::PoleKolumn;
using ksiegi::PoleKolumnPKPiR;
using ksiegi::PoleKolumnRyczaltu;
using rt::Decimal;
using Kolumny = std::vector<std::string>;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

class PoleKolumnTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        okno = std::make_unique<corekit::OknoModalne>(gui::Size(420, 340), "Kolumny");
        okno->create();
    }
    void TearDown() override
    {
        okno.reset();
        tbl::WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
    }

    // The panel as the editor makes it, with its summing block counted.
    template <class P>
    P* panel()
    {
        auto* p = new P(okno->drawingArea(), {2, 2}, {405, 320});
        p->bSumuj = [this](const Decimal& s) {
            ++sumowania;
            ostatniaSuma = s;
        };
        return p;
    }

    // An empty WPISY record, current and locked.
    tbl::WorkArea& nowyWpis()
    {
        const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY);
        tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
        EXPECT_TRUE(w.append());
        return w;
    }

    // WSPOLNIK as the partner editor declares it (the part the chooser reads), with rows.
    static void wspolnicy(const std::vector<std::array<const char*, 3>>& osoby)
    {
        tbl::TableDef d;
        d.name = "WSPOLNIK";
        d.fileName = "WSPOLNIK.dbf";
        d.folder = tbl::Folder::Year;
        d.fields = {{"IMIE", tbl::FieldType::Character, 30, 0},
                    {"NAZWISKO", tbl::FieldType::Character, 50, 0},
                    {"PESEL", tbl::FieldType::Character, 11, 0}};
        tbl::Dictionary::instance().declare(d);
        std::unique_ptr<tbl::WorkArea> t = tbl::openTable(*tbl::Dictionary::instance().find("WSPOLNIK"));
        for (const auto& [imie, nazwisko, pesel] : osoby) {
            ASSERT_TRUE(t->append());
            t->put("IMIE", imie);
            t->put("NAZWISKO", nazwisko);
            t->put("PESEL", pesel);
        }
        t->flush();
    }

    testy::KatalogDanych katalog{2025, 3};
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::unique_ptr<corekit::OknoModalne> okno;
    int sumowania = 0;
    Decimal ostatniaSuma;
};

struct Uklad {
    bool ryczalt;
    int rok;
    int ksiega;
    Kolumny kolumny;
    std::string pierwszyOpis;
};

TEST_F(PoleKolumnTest, KolumnyUkladuRokuIWybranejKolumny)
{
    const Kolumny koszty = {"K_10", "K_11", "K_13", "K_14", "K_16"};
    const std::vector<Uklad> przypadki = {
        {false, 2025, 0, {}, "Wybierz kolumnę PKPiR"},
        {false, 2025, 17, {}, "Brak rozbicia dla tej kolumny PKPiR"},
        {false, 2025, 8, {"K_7", "K_8"}, "Sprzedaż towarów handlowych i usług"},
        {false, 2025, 13, koszty, "Zakup towarów handlowych i materiałów wg. cen zakupu"},
        {false, 2010, 16, koszty, "Zakup towarów handlowych i materiałów wg. cen zakupu"},
        {false, 2002, 10, {"K_10", "K_11", "K_12", "K_13", "K_14", "K_16"}, "Zakup towarów handlowych i materiałów wg. cen zakupu"},
        {false, 2026, 10, koszty, "Zakup materiałów (surowców) i towarów handlowych wg. cen zakupu"},
        {true, 2025, 0, {}, "Wybierz stawkę ryczałtu"},
        {true, 2025, 7, {"K_7", "K_8", "K_9", "K_10", "K_11", "K_12", "K_13", "K_14", "K_15", "K_16"}, "Stawka 17.0%"},
        {true, 2021, 1, {"K_7", "K_8", "K_10", "K_12", "K_13", "K_14", "K_15", "K_16"}, "Stawka 17.0%"},
        {true, 2020, 1, {"K_7", "K_10", "K_12", "K_13", "K_14", "K_15"}, "Stawka 20.0%"},
    };
    for (const Uklad& u : przypadki) {
        SCOPED_TRACE((u.ryczalt ? "ryczałt " : "PKPiR ") + std::to_string(u.rok) + " kolumna " + std::to_string(u.ksiega));
        PoleKolumn* p = u.ryczalt ? static_cast<PoleKolumn*>(panel<PoleKolumnRyczaltu>()) : panel<PoleKolumnPKPiR>();
        p->ZmienKsiege(u.ksiega);
        p->UtworzKolumny(u.rok);
        EXPECT_EQ(p->kolumnyWidoczne(), u.kolumny);
        ASSERT_FALSE(p->opisyWierszy().empty());
        EXPECT_EQ(p->opisyWierszy().front(), u.pierwszyOpis);
        EXPECT_EQ(p->CzyJestCoSumowac(), !u.kolumny.empty());
        p->destroy();
    }
}

TEST_F(PoleKolumnTest, GrupyKPiRKonczaSieWierszemSumyIInformacja)
{
    auto* p = panel<PoleKolumnPKPiR>();
    p->bInformacja = [] { return true; };
    p->ZmienKsiege(13);
    p->UtworzKolumny(2025);
    EXPECT_EQ(p->opisyWierszy(), (Kolumny{"Zakup towarów handlowych i materiałów wg. cen zakupu", "Koszty uboczne zakupów",
                                          "Wynagrodzenia w gotówce i naturze", "Pozostałe wydatki", "Razem koszty", "Inne",
                                          PoleKolumnPKPiR::Informacja}));
    // The total row sums the columns above it only: "Inne" stands below it.
    p->wprowadzKwote("K_10", D("40.00"));
    p->wprowadzKwote("K_14", D("2.50"));
    p->wprowadzKwote("K_16", D("7.00"));
    EXPECT_EQ(p->kwotaSumy(), D("42.50"));
    EXPECT_EQ(ostatniaSuma, D("49.50"));
}

TEST_F(PoleKolumnTest, WpisanieKwotyUstawiaModelISumujeRaz)
{
    auto* p = panel<PoleKolumnPKPiR>();
    p->ZmienKsiege(10);
    p->UtworzKolumny(2025);
    sumowania = 0;
    p->wprowadzKwote("K_13", D("30.00"));
    EXPECT_EQ(p->model().kwota("K_13"), D("30.00"));
    EXPECT_EQ(sumowania, 1);
    EXPECT_EQ(ostatniaSuma, D("30.00"));
    // The same value again is no change.
    p->wprowadzKwote("K_13", D("30.00"));
    EXPECT_EQ(sumowania, 1);
    p->wprowadzKwote("K_10", D("12.34"));
    EXPECT_EQ(sumowania, 2);
    EXPECT_EQ(ostatniaSuma, D("42.34"));
}

TEST_F(PoleKolumnTest, WpisRejestruMaWeWlasnejKolumnieReszteRazem)
{
    for (const bool podglad : {false, true}) {
        SCOPED_TRACE(podglad ? "podgląd" : "edycja");
        auto* p = panel<PoleKolumnPKPiR>();
        p->bRazem = [] { return D("100.00"); };
        p->bPodglad = [podglad] { return podglad; };
        p->nRejestr = 2;
        p->ZmienKsiege(10);
        p->UtworzKolumny(2025);
        p->sumuj();
        sumowania = 0;
        ASSERT_NE(p->poleKolumny("K_13"), nullptr);
        p->wprowadzKwote("K_13", D("30.00"));
        EXPECT_EQ(sumowania, 1);
        if (podglad) {
            EXPECT_EQ(p->model().kwota("K_10"), D("0"));
            EXPECT_EQ(ostatniaSuma, D("30.00"));
        } else {
            EXPECT_EQ(p->model().kwota("K_10"), D("70.00"));
            EXPECT_EQ(p->kwotaWidoczna("K_10"), D("70.00"));
            EXPECT_EQ(p->kwotaSumy(), D("100.00"));
            EXPECT_EQ(ostatniaSuma, D("100.00"));
        }
        // The own column of a register entry is computed and cannot be typed.
        EXPECT_FALSE(p->poleKolumny("K_10")->isEnabled());
        EXPECT_TRUE(p->poleKolumny("K_13")->isEnabled());
        // Amounts from outside skip it, and fill the other columns.
        p->wpiszKwoty({{"K_10", D("5.00")}, {"K_11", D("20.00")}});
        EXPECT_EQ(p->model().kwota("K_11"), D("20.00"));
        if (!podglad) {
            EXPECT_EQ(p->model().kwota("K_10"), D("50.00"));
        }
        p->destroy();
    }
}

TEST_F(PoleKolumnTest, PrzebudowaZachowujeKwotyKolumnKtorePozostaja)
{
    auto* p = panel<PoleKolumnPKPiR>();
    p->ZmienKsiege(10);
    p->UtworzKolumny(2025);
    p->wprowadzKwote("K_10", D("50.00"));
    p->wprowadzKwote("K_13", D("30.00"));
    p->wprowadzKwote("K_16", D("5.00"));

    // 2002 adds the representation column; every typed amount stays.
    p->UtworzKolumny(2002);
    EXPECT_EQ(p->kolumnyWidoczne(), (Kolumny{"K_10", "K_11", "K_12", "K_13", "K_14", "K_16"}));
    EXPECT_EQ(p->kwotaWidoczna("K_13"), D("30.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_16"), D("5.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("50.00"));
    EXPECT_EQ(ostatniaSuma, D("85.00"));

    // To the revenue group: the entry's own amount follows it, the other costs go.
    p->ZmienKsiege(7);
    p->UtworzKolumny(2025);
    EXPECT_EQ(p->kolumnyWidoczne(), (Kolumny{"K_7", "K_8"}));
    EXPECT_EQ(p->model().kwota("K_7"), D("50.00"));
    EXPECT_EQ(p->model().kwota("K_13"), D("0"));
    EXPECT_EQ(ostatniaSuma, D("50.00"));
}

TEST_F(PoleKolumnTest, ZmianaKsiegiPrzenosiKwoteWlasnejKolumny)
{
    auto* p = panel<PoleKolumnPKPiR>();
    p->ZmienKsiege(10);
    p->UtworzKolumny(2025);
    p->wprowadzKwote("K_10", D("50.00"));
    p->wprowadzKwote("K_11", D("8.00"));
    p->ZmienKsiege(13);
    p->UtworzKolumny(2025);
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("0"));
    EXPECT_EQ(p->kwotaWidoczna("K_13"), D("50.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_11"), D("8.00"));

    // A single amount left in another column of the same rows becomes the entry's own.
    p->wprowadzKwote("K_13", D("0"));
    p->ZmienKsiege(14);
    p->UtworzKolumny(2025);
    EXPECT_EQ(p->kwotaWidoczna("K_11"), D("0"));
    EXPECT_EQ(p->kwotaWidoczna("K_14"), D("8.00"));

    // ustawRazem puts the total less the other columns into the own column.
    p->wprowadzKwote("K_16", D("3.00"));
    p->ustawRazem(D("20.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_14"), D("17.00"));
}

TEST_F(PoleKolumnTest, ZapisIWczytanieRekorduWPISY)
{
    wspolnicy({{"Jan", "Kowalski", "80010112345"}, {"Anna", "Nowak", "85020254321"}});
    tbl::WorkArea& w = nowyWpis();
    w.put("K_8", D("99.00"));   // a revenue column the cost panel clears on saving

    auto* p = panel<PoleKolumnPKPiR>();
    p->ZmienKsiege(10);
    p->UtworzKolumny(2025);
    p->wprowadzKwote("K_10", D("120.50"));
    p->wprowadzKwote("K_16", D("-3.25"));
    p->ustawPESEL("85020254321");
    EXPECT_TRUE(p->SaZmiany(w));
    p->ZapiszZmiany(w);
    EXPECT_EQ(w.getN("K_10"), D("120.50"));
    EXPECT_EQ(w.getN("K_16"), D("-3.25"));
    EXPECT_EQ(w.getN("K_8"), D("0"));
    EXPECT_EQ(w.getC("PESEL"), "85020254321");
    EXPECT_FALSE(p->SaZmiany(w));

    auto* q = panel<PoleKolumnPKPiR>();
    q->ZmienKsiege(10);
    q->UtworzKolumny(2025);
    q->WypelnijPola(w);
    EXPECT_EQ(q->kwotaWidoczna("K_10"), D("120.50"));
    EXPECT_EQ(q->kwotaWidoczna("K_16"), D("-3.25"));
    EXPECT_EQ(q->cPESEL(), "85020254321");
    EXPECT_FALSE(q->SaZmiany(w));

    // Blanks around a given PESEL are no change; another amount or partner is.
    q->ustawPESEL(" 85020254321 ");
    EXPECT_EQ(q->cPESEL(), "85020254321");
    EXPECT_FALSE(q->SaZmiany(w));
    q->ustawPESEL("80010112345");
    EXPECT_TRUE(q->SaZmiany(w));
    q->ustawPESEL("85020254321");
    q->wprowadzKwote("K_11", D("1.00"));
    EXPECT_TRUE(q->SaZmiany(w));
}

TEST_F(PoleKolumnTest, RyczaltZapisujeWszystkieStawkiBezPESEL)
{
    tbl::WorkArea& w = nowyWpis();
    w.put("PESEL", "80010112345");
    auto* p = panel<PoleKolumnRyczaltu>();
    p->ZmienKsiege(7);   // 8.5%
    p->UtworzKolumny(2025);
    EXPECT_EQ(p->opisyWierszy()[6], "Stawka 8.5%");
    p->wprowadzKwote("K_13", D("1000.00"));
    p->wprowadzKwote("K_16", D("10.00"));
    p->ustawPESEL("80010112345");
    EXPECT_EQ(p->cPESEL(), "");
    p->ZapiszZmiany(w);
    EXPECT_EQ(w.getN("K_13"), D("1000.00"));
    EXPECT_EQ(w.getN("K_16"), D("10.00"));
    EXPECT_EQ(w.getC("PESEL"), "80010112345");   // the lump-sum panel leaves it alone
    EXPECT_FALSE(p->SaZmiany(w));

    auto* q = panel<PoleKolumnRyczaltu>();
    q->ZmienKsiege(7);
    q->UtworzKolumny(2025);
    q->WypelnijPola(w);
    EXPECT_EQ(q->kwotaWidoczna("K_13"), D("1000.00"));
    EXPECT_EQ(q->cPESEL(), "");
    EXPECT_FALSE(q->SaZmiany(w));
}

TEST_F(PoleKolumnTest, WidokPoOdliczeniachWracaDoWpisanychKwot)
{
    auto* p = panel<PoleKolumnPKPiR>();
    p->bInformacja = [] { return true; };
    p->ZmienKsiege(10);
    p->UtworzKolumny(2025);
    p->wprowadzKwote("K_10", D("100.00"));
    p->wprowadzKwote("K_13", D("20.00"));

    int obliczenia = 0;
    const auto poOdliczeniach = [&obliczenia] {
        ++obliczenia;
        return std::map<std::string, Decimal>{{"K_10", D("111.50")}, {"K_13", D("10.00")}};
    };
    p->pokazOdliczenia(false, poOdliczeniach);   // already off: nothing
    p->pokazOdliczenia(std::nullopt, poOdliczeniach);
    EXPECT_EQ(obliczenia, 0);
    p->pokazOdliczenia(true, {});                // the values cannot be had: stays off
    EXPECT_FALSE(p->pokazujeOdliczenia());

    p->pokazOdliczenia(true, poOdliczeniach);
    EXPECT_EQ(obliczenia, 1);
    EXPECT_TRUE(p->pokazujeOdliczenia());
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("111.50"));
    EXPECT_EQ(p->kwotaWidoczna("K_13"), D("10.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_11"), D("0"));
    EXPECT_EQ(p->kwotaSumy(), D("121.50"));
    EXPECT_FALSE(p->poleKolumny("K_13")->isEnabled());
    EXPECT_EQ(p->poleKolumny("K_13")->cargo, rt::Value(D("20.00")));
    p->pokazOdliczenia(true, poOdliczeniach);
    EXPECT_EQ(obliczenia, 1);
    // The typed amounts are what the record gets meanwhile.
    EXPECT_EQ(p->model().kwota("K_10"), D("100.00"));

    p->pokazOdliczenia(false, {});
    EXPECT_FALSE(p->pokazujeOdliczenia());
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("100.00"));
    EXPECT_EQ(p->kwotaWidoczna("K_13"), D("20.00"));
    EXPECT_EQ(p->kwotaSumy(), D("120.00"));
    EXPECT_TRUE(p->poleKolumny("K_13")->isEnabled());
    EXPECT_TRUE(p->poleKolumny("K_13")->cargo.isNil());

    // A rebuild while the view is on brings back the typed amounts, not the shown ones.
    p->pokazOdliczenia(true, poOdliczeniach);
    p->UtworzKolumny(2002);
    EXPECT_FALSE(p->pokazujeOdliczenia());
    EXPECT_EQ(p->kwotaWidoczna("K_10"), D("100.00"));
    EXPECT_TRUE(p->poleKolumny("K_13")->isEnabled());
}

TEST_F(PoleKolumnTest, WyborWspolnikaDajePESEL)
{
    wspolnicy({{"Jan", "Kowalski", "80010112345"}, {"Anna", "Nowak", "85020254321"}});
    auto* p = panel<PoleKolumnPKPiR>();
    EXPECT_EQ(p->wyborWspolnika(), nullptr);   // placeholder row only
    p->ustawPESEL("80010112345");              // kept until the chooser is there
    p->ZmienKsiege(13);
    p->UtworzKolumny(2025);
    ASSERT_NE(p->wyborWspolnika(), nullptr);
    EXPECT_EQ(p->opisyWierszy().back(), "Wspólnik");
    EXPECT_EQ(p->cPESEL(), "80010112345");
    EXPECT_EQ(p->wyborWspolnika()->tekst(), "Jan Kowalski");

    p->ustawPESEL("85020254321");
    EXPECT_EQ(p->wyborWspolnika()->tekst(), "Anna Nowak");
    EXPECT_EQ(p->cPESEL(), "85020254321");
    p->ustawPESEL("00000000000");   // nobody with it: none chosen
    EXPECT_EQ(p->cPESEL(), "");

    // The user's choice reaches the model.
    p->wyborWspolnika()->wprowadz(std::string("80010112345"));
    EXPECT_EQ(p->model().cPESEL, "80010112345");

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
    auto* p = panel<PoleKolumnPKPiR>();
    p->ZmienKsiege(13);
    p->UtworzKolumny(2025);
    EXPECT_EQ(p->wyborWspolnika(), nullptr);
    p->ustawPESEL("80010112345");
    EXPECT_EQ(p->cPESEL(), "");
    tbl::WorkArea& w = nowyWpis();
    w.put("PESEL", "80010112345");
    p->ZapiszZmiany(w);
    EXPECT_EQ(w.getC("PESEL"), "");
}

} // namespace
