// The table printout: its model, the column layout, the split-column class, the sums with
// their carry-over, and whole printouts checked through the text of the PDF.
#include "drukarka/engine/DrukarkaTabela.h"
#include "drukarka/engine/DrukarkaTabelaUklad.h"
#include "drukarka/engine/PrzestrzenDruku.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/pdf/Podglad.h"

#include "WydrukTestowy.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using drukarka::DrukarkaTabela;
using drukarka::DrukarkaTabelaUklad;

namespace {

rt::Decimal dec(const char* t) { return *rt::Decimal::parse(t); }

class TabelaModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wiadomosci = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(wiadomosci);
    }
    void TearDown() override { rt::setMessageFace(nullptr); }
    std::shared_ptr<rt::ScriptedMessages> wiadomosci;
};

} // namespace

TEST_F(TabelaModelTest, NowaTabelaMaJedenPustyWierszNaglowkaITytulDomyslny)
{
    DrukarkaTabela t;
    EXPECT_EQ(t.nIloscWierszy, 1);
    ASSERT_EQ(t.aNaglowek.size(), 1u);
    EXPECT_TRUE(t.aNaglowek[0].empty());
    EXPECT_EQ(t.iloscRekordow(), 0);
    EXPECT_EQ(t.cNazwa, "Wydruk programu");
    EXPECT_FALSE(t.lOstatniWierszZsumowany);
    EXPECT_TRUE(t.lPierwszaStronaSumowana);
}

TEST_F(TabelaModelTest, NaglowekDodajPrzycinaNapisPodnosiSzerokoscIZwracaKody)
{
    DrukarkaTabela t;
    EXPECT_EQ(t.NaglowekDodaj(1, "  Kwota  ", 0), 1);
    EXPECT_EQ(t.NaglowekDodaj(1, "Sklep#Hurtownia"), 2);
    EXPECT_EQ(t.naglowek(1, 1).cNapis, "Kwota");
    EXPECT_EQ(t.naglowek(1, 1).nSzerokoscWzgledna, 1);
    EXPECT_EQ(t.uklad(1, 1).nPolozenie, 0);
    EXPECT_TRUE(t.uklad(1, 1).lRamka);
    EXPECT_EQ(t.aSumy[0][0][0], rt::Value(0));
    EXPECT_EQ(t.aSumy[1][0][0], rt::Value(0));
    // The caption is found only in its stored form, case counts.
    EXPECT_EQ(t.naglowek(1, 2).cNapis, "Sklep\r\nHurtownia");
    EXPECT_EQ(t.NrKolumny("Sklep\r\nHurtownia"), 2);
    EXPECT_EQ(t.NrKolumny("Sklep#Hurtownia"), 0);
    EXPECT_EQ(t.NrKolumny("kwota"), 0);
    EXPECT_EQ(t.NrKolumny("Kwota"), 1);

    t.IloscWierszy(2);
    t.NaglowekDodaj(1, "A");
    EXPECT_EQ(t.NaglowekDodaj(2, "B"), 101);
    EXPECT_EQ(t.NrKolumny("B"), 101);
}

TEST_F(TabelaModelTest, KolumnaCzasuZaczynaSumyOdZera)
{
    DrukarkaTabela t;
    t.NaglowekDodaj(1, "Czas", 1, true, false, 0, -1, 1, 0, 1, 1, true, "T");
    t.NaglowekDodaj(1, "Kwota", 1, true);
    EXPECT_EQ(t.aSumy[0][0][0], rt::Value("00:00"));
    EXPECT_EQ(t.aSumy[1][0][0], rt::Value("00:00"));
    EXPECT_EQ(t.aSumy[1][0][1], rt::Value(0));
    // A duration without a sum reaches the sums only when passed as the sum too.
    t.Dodaj(1, "01:30");
    EXPECT_EQ(t.aTabela[0][0][0].xSuma, rt::Value(0));
}

TEST_F(TabelaModelTest, DodajZapisujeKomorkeNajnowszegoRekordu)
{
    DrukarkaTabela t;
    t.IloscWierszy(2);
    t.NaglowekDodaj(1, "A");
    t.NaglowekDodaj(1, "Opis", 1, false, false, 4);
    t.NaglowekDodaj(2, "C");

    t.Dodaj(0, "nic");
    EXPECT_EQ(t.iloscRekordow(), 0);

    // The first Dodaj on an empty table starts the first record.
    t.Dodaj(1, "x");
    ASSERT_EQ(t.iloscRekordow(), 1);
    ASSERT_EQ(t.aTabela[1][0].size(), 1u);
    EXPECT_EQ(t.aTabela[1][0][0].xWartosc, rt::Value(""));
    EXPECT_EQ(t.aTabela[1][0][0].xSuma, rt::Value(0));
    EXPECT_FALSE(t.aTabela[1][0][0].lRozciagnij);
    EXPECT_EQ(t.aTabela[0][0][0].xWartosc, rt::Value("x"));

    struct Przypadek {
        rt::Value wartosc, suma, oczekiwanaSuma;
    };
    const std::vector<Przypadek> przypadki = {
        {5, {}, 5},
        {"tekst", {}, 0},
        {5, 7, 7},
    };
    for (const auto& p : przypadki) {
        t.Dodaj(101, p.wartosc, p.suma);
        EXPECT_EQ(t.aTabela[1][0][0].xWartosc, p.wartosc);
        EXPECT_EQ(t.aTabela[1][0][0].xSuma, p.oczekiwanaSuma) << p.wartosc.toDisplay();
    }

    // Text mode 4 trims and breaks lines at "#"; other modes store the value unchanged.
    t.Dodaj(2, "  jeden#dwa  ");
    EXPECT_EQ(t.aTabela[0][0][1].xWartosc, rt::Value("jeden\r\ndwa"));
    t.Dodaj(1, "  a#b  ");
    EXPECT_EQ(t.aTabela[0][0][0].xWartosc, rt::Value("  a#b  "));

    // A code naming no cell changes nothing.
    t.Dodaj(3, "poza");
    t.Dodaj(305, "poza");
    EXPECT_EQ(t.iloscRekordow(), 1);
}

TEST_F(TabelaModelTest, IloscWierszyOdrzucaNaglowekIRekordyAleZachowujeTytulIFiltry)
{
    DrukarkaTabela t;
    t.NaglowekDodaj(1, "A");
    t.Dodaj(1, "x");
    t.cNazwa = "Zestawienie";
    t.DodajFiltr("Miesiąc: 3");
    t.lPomijajPusteWiersze = true;
    t.IloscWierszy(2, true);
    t.IloscWierszy(2);
    EXPECT_EQ(t.nIloscWierszy, 2);
    EXPECT_FALSE(t.lWierszeWJednejLinii);
    EXPECT_TRUE(t.aNaglowek[0].empty());
    EXPECT_EQ(t.iloscRekordow(), 0);
    ASSERT_EQ(t.aSumy[0].size(), 2u);
    EXPECT_EQ(t.cNazwa, "Zestawienie");
    EXPECT_EQ(t.aFiltr.size(), 1u);
    EXPECT_TRUE(t.lPomijajPusteWiersze);
}

// ---------------------------------------------------------------------------------------
// Column layout.

namespace {

struct Komorka {
    int wiersz;
    double wzgledna = 1;
    bool ukryta = false;
    int uklad = 1;
    int kolumn = 1;
    int wierszy = 1;
    bool sumuj = false;
};

struct Oczekiwane {
    int wiersz, komorka;
    double polozenie, szerokosc, ramka;
    bool lRamka;
};

struct PrzypadekUkladu {
    const char* nazwa;
    int wierszy;
    double W;
    std::vector<Komorka> komorki;
    std::vector<Oczekiwane> oczekiwane;
    std::vector<std::pair<int, int>> zakryte;   // cells whose spans become 0
};

} // namespace

TEST_F(TabelaModelTest, PrzygotujRozkladaSzerokosciKolumn)
{
    const double t3 = 1000.0 / 3;
    const std::vector<PrzypadekUkladu> przypadki = {
        {"1, 2, 1 w 2000", 1, 2000, {{1, 1}, {1, 2}, {1, 1}},
         {{1, 1, 0, 500, 500, true}, {1, 2, 500, 1000, 1000, true}, {1, 3, 1500, 500, 500, true}}, {}},
        {"ukryta nie bierze szerokości", 1, 1000, {{1, 1}, {1, 5, true}, {1, 1}},
         {{1, 1, 0, 500, 500, true}, {1, 2, 0, 0, 0, true}, {1, 3, 500, 500, 500, true}}, {}},
        {"wiersz bez widocznych dzieli przez 1", 1, 1000, {{1, 1, true}}, {{1, 1, 0, 0, 0, true}}, {}},
        {"bez zaokrągleń", 1, 1000, {{1, 1}, {1, 1}, {1, 1}},
         {{1, 1, 0, t3, t3, true}, {1, 2, t3, t3, t3, true}, {1, 3, 2 * t3, t3, t3, true}}, {}},
        {"komórka sięgająca w dół zostawia miejsce", 2, 3000,
         {{1, 1, false, 3}, {1, 1}, {1, 1}, {2, 1}, {2, 1}},
         {{1, 1, 0, 1000, 1000, true}, {1, 2, 1000, 1000, 1000, true}, {1, 3, 2000, 1000, 1000, true},
          {2, 1, 1000, 1000, 1000, true}, {2, 2, 2000, 1000, 1000, true}},
         {}},
        {"dołączona kolumna dzieli ramkę", 1, 400, {{1, 1}, {1, 1, false, 2}, {1, 1}, {1, 1, false, 2, 1, 1}},
         {{1, 1, 0, 100, 200, true}, {1, 2, 100, 100, 100, false}, {1, 3, 200, 100, 200, true},
          {1, 4, 300, 100, 100, false}},
         {}},
        {"dołączona przez ukrytą też", 1, 300, {{1, 1}, {1, 1, true}, {1, 1, false, 2}},
         {{1, 1, 0, 150, 300, true}, {1, 3, 150, 150, 150, false}}, {}},
        {"zwykła między nimi przerywa", 1, 300, {{1, 1}, {1, 1}, {1, 1, false, 2}},
         {{1, 1, 0, 100, 100, true}, {1, 2, 100, 100, 200, true}, {1, 3, 200, 100, 100, false}}, {}},
        {"inna rozpiętość wierszy nie łączy", 2, 200,
         {{1, 1, false, 1, 1, 2}, {1, 1, false, 2}, {2, 1}, {2, 1}},
         {{1, 1, 0, 100, 100, true}, {1, 2, 100, 100, 100, true}}, {{2, 1}}},
        {"komórka na dwie kolumny", 1, 400, {{1, 1, false, 1, 2}, {1, 1}, {1, 1}, {1, 1}},
         {{1, 1, 0, 200, 200, true}, {1, 3, 200, 100, 100, true}}, {{1, 2}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        DrukarkaTabela t;
        t.IloscWierszy(p.wierszy);
        for (const auto& k : p.komorki)
            t.NaglowekDodaj(k.wiersz, "k", k.wzgledna, k.sumuj, k.ukryta, 0, -1, k.uklad, 0, k.kolumn, k.wierszy);
        t.Przygotuj(p.W);
        for (const auto& o : p.oczekiwane) {
            SCOPED_TRACE(std::to_string(o.wiersz) + "," + std::to_string(o.komorka));
            EXPECT_DOUBLE_EQ(t.uklad(o.wiersz, o.komorka).nPolozenie, o.polozenie);
            EXPECT_DOUBLE_EQ(t.uklad(o.wiersz, o.komorka).nSzerokoscKolumny, o.szerokosc);
            EXPECT_DOUBLE_EQ(t.uklad(o.wiersz, o.komorka).nSzerokoscRamki, o.ramka);
            EXPECT_EQ(t.uklad(o.wiersz, o.komorka).lRamka, o.lRamka);
        }
        for (const auto& [r, c] : p.zakryte) {
            EXPECT_EQ(t.naglowek(r, c).nKolumn, 0);
            EXPECT_EQ(t.naglowek(r, c).nWierszy, 0);
            EXPECT_FALSE(t.CzyDrukowacKomorke(r, c));
        }
        // A second run gives the same layout.
        std::vector<double> przed;
        for (const auto& w : t.aNaglowekSzerokosc)
            for (const auto& u : w)
                przed.insert(przed.end(), {u.nPolozenie, u.nSzerokoscKolumny, u.nSzerokoscRamki});
        t.Przygotuj(p.W);
        std::vector<double> po;
        for (const auto& w : t.aNaglowekSzerokosc)
            for (const auto& u : w)
                po.insert(po.end(), {u.nPolozenie, u.nSzerokoscKolumny, u.nSzerokoscRamki});
        EXPECT_EQ(przed, po);
    }
    EXPECT_TRUE(wiadomosci->recorded().empty());
}

TEST_F(TabelaModelTest, SiatkaONierownychWierszachZglaszaBladRazIWyrownujeKolumny)
{
    DrukarkaTabela t;
    t.IloscWierszy(2);
    t.NaglowekDodaj(1, "A", 1, false, false, 0, -1, 1, 0, 1, 2);
    t.NaglowekDodaj(1, "B", 2);
    t.NaglowekDodaj(1, "C", 3);
    t.NaglowekDodaj(2, "D", 5);
    t.NaglowekDodaj(2, "E", 7);
    t.Przygotuj(600);
    ASSERT_EQ(wiadomosci->recorded().size(), 1u);
    EXPECT_EQ(wiadomosci->recorded()[0].kind, rt::MessageKind::Niepowodzenie);
    EXPECT_EQ(wiadomosci->recorded()[0].text, "Nieprawidlowa ilosc kolumn w wierszach...\r\n1: 3\r\n2: 2\r\n");
    EXPECT_EQ(t.naglowek(2, 1).nSzerokoscWzgledna, 1);
    EXPECT_EQ(t.naglowek(2, 2).nSzerokoscWzgledna, 2);
}

TEST_F(TabelaModelTest, ZakresSumIArgumentyPrzygotuj)
{
    DrukarkaTabela t;
    t.NaglowekDodaj(1, "a");
    t.NaglowekDodaj(1, "s1", 2, true);
    t.NaglowekDodaj(1, "b", 2);
    t.NaglowekDodaj(1, "s2", 2, true);
    t.NaglowekDodaj(1, "ukryta", 1, true, true);
    t.lZezwolNaLegende = true;
    t.Przygotuj(700);
    EXPECT_DOUBLE_EQ(t.aSumyX[0], 100);
    EXPECT_DOUBLE_EQ(t.aSumyX[1], 700);
    EXPECT_FALSE(t.lZezwolNaLegende);

    DrukarkaTabela bez;
    bez.NaglowekDodaj(1, "a");
    bez.Przygotuj(900, true);
    EXPECT_TRUE(bez.lZezwolNaLegende);
    EXPECT_DOUBLE_EQ(bez.aSumyX[0], 900);
    EXPECT_DOUBLE_EQ(bez.aSumyX[1], 0);

    // Without a width the logical page width of the print area applies.
    rt::ZachowajZmienne zachowaj({"DrukarkaPX"});
    rt::Zmienne::instance().set("DrukarkaPX", 2110);
    bez.Przygotuj();
    EXPECT_DOUBLE_EQ(bez.nSzerokoscCalosci, 2110);
    EXPECT_DOUBLE_EQ(bez.uklad(1, 1).nSzerokoscKolumny, 2110);
}

TEST_F(TabelaModelTest, PolozenieISzerokoscKolumnyPoKodzie)
{
    DrukarkaTabela t;
    t.IloscWierszy(2);
    t.NaglowekDodaj(1, "a");
    t.NaglowekDodaj(1, "b");
    t.NaglowekDodaj(2, "c", 1);
    t.NaglowekDodaj(2, "d", 3);
    t.Przygotuj(800);
    EXPECT_DOUBLE_EQ(t.PolozenieKolumny(102), 200);
    EXPECT_DOUBLE_EQ(t.SzerokoscKolumny(102), 600);
    EXPECT_DOUBLE_EQ(t.PolozenieKolumny(2), 400);
    EXPECT_DOUBLE_EQ(t.PolozenieKolumny(0), 0);
    EXPECT_DOUBLE_EQ(t.PolozenieKolumny(3, -1), -1);
    EXPECT_DOUBLE_EQ(t.SzerokoscKolumny(301, 7), 7);
}

TEST(DrukarkaTabelaUkladTest, PodzialyRozciagajaKolumnyWProporcji)
{
    DrukarkaTabelaUklad u;
    EXPECT_EQ(u.DodajKolumne(10), 1);
    EXPECT_EQ(u.DodajKolumne(20), 2);
    EXPECT_EQ(u.DodajKolumne(30), 3);
    EXPECT_EQ(u.UstalSzerokoscPodzial(120), 4);
    const std::vector<double> granice = {u.Polozenie(1), u.Polozenie(2), u.Polozenie(3), u.Polozenie(4)};
    EXPECT_EQ(granice, (std::vector<double>{0, 20, 60, 120}));
    EXPECT_DOUBLE_EQ(u.Szerokosc(2), 40);
    EXPECT_DOUBLE_EQ(u.Szerokosc(1, 3), 120);
    EXPECT_DOUBLE_EQ(u.SzerokoscDo(1, 3), 120);
    EXPECT_EQ(u.NumerKolumnyPodzialu(), 4);

    EXPECT_EQ(u.DodajKolumne(5), 4);
    EXPECT_DOUBLE_EQ(u.Polozenie(4), 120);
    EXPECT_EQ(u.UstalSzerokoscPodzial(200), 5);
    EXPECT_DOUBLE_EQ(u.Szerokosc(4), 80);
    EXPECT_EQ(u.NumerKolumnyPodzialu(2), 5);

    // No column since the previous split: nothing moves, the same boundary is recorded.
    EXPECT_EQ(u.UstalSzerokoscPodzial(500), 5);
    EXPECT_DOUBLE_EQ(u.Polozenie(5), 200);
    EXPECT_EQ(u.NumerKolumnyPodzialu(3), 5);
}

// ---------------------------------------------------------------------------------------
// Sums.

TEST_F(TabelaModelTest, SumyPrzenoszaSieZeStronyNaStroneDokladnie)
{
    DrukarkaTabela t;
    t.NaglowekDodaj(1, "Opis");
    t.NaglowekDodaj(1, "Kwota", 1, true);
    t.NaglowekDodaj(1, "Czas", 1, true, false, 0, -1, 1, 0, 1, 1, true, "T");
    t.NaglowekDodaj(1, "Ukryta", 1, true, true);
    for (int i = 0; i < 30; ++i) {
        t.NastepnyWiersz();
        t.Dodaj(1, "poz");
        t.Dodaj(2, dec("0.10"));
        t.Dodaj(3, i % 2 ? "00:45" : "01:30", i % 2 ? "00:45" : "01:30");
        t.Dodaj(4, dec("0.01"));
    }
    t.Przygotuj(1000);
    t.DrukujSumyWyczysc();
    for (int i = 1; i <= 10; ++i)
        t.DrukujSumyDodaj(i);
    EXPECT_FALSE(t.lOstatniWierszZsumowany);
    t.DrukujSumyNastepnaStrona();
    EXPECT_FALSE(t.lPierwszaStronaSumowana);
    for (int i = 11; i <= 20; ++i)
        t.DrukujSumyDodaj(i);
    // Page 2: carried 10 x 0.10, page 10 x 0.10; ten 0.10 in binary floats is not 1.
    EXPECT_EQ(t.WartoscSumy(1, 1, 2), rt::Value(dec("1.00")));
    EXPECT_EQ(t.WartoscSumy(2, 1, 2), rt::Value(dec("1")));
    EXPECT_EQ(t.WartoscSumy(3, 1, 2), rt::Value(dec("2")));
    EXPECT_EQ(t.TekstSumy(3, 1, 2), "2.00");
    // Five times 1:30 and five times 0:45 a page.
    EXPECT_EQ(t.WartoscSumy(1, 1, 3), rt::Value("11:15"));
    EXPECT_EQ(t.WartoscSumy(2, 1, 3), rt::Value("11:15"));
    EXPECT_EQ(t.TekstSumy(3, 1, 3), "22:30");
    // Hidden summed columns are still added up.
    EXPECT_EQ(t.WartoscSumy(3, 1, 4), rt::Value(dec("0.2")));
    t.DrukujSumyNastepnaStrona();
    for (int i = 21; i <= 30; ++i)
        t.DrukujSumyDodaj(i);
    EXPECT_TRUE(t.lOstatniWierszZsumowany);
    EXPECT_EQ(t.WartoscSumy(1, 1, 2), rt::Value(dec("2")));
    EXPECT_EQ(t.TekstSumy(3, 1, 2), "3.00");

    // A new run starts from nothing.
    t.DrukujSumyWyczysc();
    EXPECT_EQ(t.WartoscSumy(3, 1, 2), rt::Value(0));
    EXPECT_EQ(t.WartoscSumy(3, 1, 3), rt::Value("00:00"));
    EXPECT_TRUE(t.lPierwszaStronaSumowana);
    EXPECT_FALSE(t.lOstatniWierszZsumowany);
}

TEST_F(TabelaModelTest, DwaCzasyNaStronieDajaSumeGodzinIMinut)
{
    DrukarkaTabela t;
    t.NaglowekDodaj(1, "Czas", 1, true, false, 0, -1, 1, 0, 1, 1, true, "T");
    t.Dodaj(1, "01:30", "01:30");
    t.NastepnyWiersz();
    t.Dodaj(1, "00:45", "00:45");
    t.DrukujSumyWyczysc().DrukujSumyDodaj(1).DrukujSumyDodaj(2);
    EXPECT_EQ(t.TekstSumy(2, 1, 1), "02:15");
    EXPECT_EQ(t.TekstSumy(1, 1, 1), "00:00");
}

TEST_F(TabelaModelTest, SumyZMiejscamiPoPrzecinkuKolumny)
{
    DrukarkaTabela t;
    t.NaglowekDodaj(1, "Ilość", 1, true, false, 1, 3);
    t.Dodaj(1, dec("1234.5"));
    t.DrukujSumyWyczysc().DrukujSumyDodaj(1);
    EXPECT_EQ(t.TekstSumy(2, 1, 1), "1 234.50");
    t.lFormatujMiejscaPoPrzecinku = true;
    EXPECT_EQ(t.TekstSumy(2, 1, 1), "1 234.500");
}

// Regression: after Czysc the sums had no entry per header cell, so the next print run
// added past their end.
TEST_F(TabelaModelTest, CzyscOdbudowujeSumyDlaKazdejKomorkiNaglowka)
{
    DrukarkaTabela t;
    t.IloscWierszy(2);
    t.NaglowekDodaj(1, "Kwota", 1, true);
    t.NaglowekDodaj(1, "Czas", 1, true, false, 0, -1, 1, 0, 1, 1, true, "T");
    t.NaglowekDodaj(2, "Druga", 1, true);
    t.Dodaj(1, 5);
    t.Dodaj(101, 6);
    t.DrukujSumyWyczysc().DrukujSumyDodaj(1);
    t.Czysc();
    EXPECT_EQ(t.iloscRekordow(), 0);
    for (const auto& rodzaj : t.aSumy) {
        ASSERT_EQ(rodzaj.size(), 2u);
        EXPECT_EQ(rodzaj[0], (std::vector<rt::Value>{0, "00:00"}));
        EXPECT_EQ(rodzaj[1], (std::vector<rt::Value>{0}));
    }
    // The same header serves new records, and their sums are right.
    t.Dodaj(1, dec("2.5"));
    t.Dodaj(2, "01:00", "01:00");
    t.Dodaj(101, 3);
    t.DrukujSumyDodaj(1);
    EXPECT_EQ(t.WartoscSumy(2, 1, 1), rt::Value(dec("2.5")));
    EXPECT_EQ(t.WartoscSumy(2, 1, 2), rt::Value("01:00"));
    EXPECT_EQ(t.WartoscSumy(2, 2, 1), rt::Value(3));
}

// ---------------------------------------------------------------------------------------
// Whole printouts, checked through the text of the PDF.

namespace {

// Amounts written by ZLOTY ("1 234.56") back to exact decimals.
rt::Decimal kwotaZTekstu(std::string t)
{
    std::erase(t, ' ');
    return *rt::Decimal::parse(t);
}

// The last amount on the first line of the page that holds the label.
std::optional<rt::Decimal> kwotaPrzy(const std::string& strona, const std::string& etykieta)
{
    const auto i = strona.find(etykieta);
    if (i == std::string::npos)
        return std::nullopt;
    const auto koniec = strona.find('\n', i);
    std::string linia = strona.substr(i + etykieta.size(), koniec == std::string::npos ? std::string::npos : koniec - i - etykieta.size());
    linia = rt::przytnijBiale(linia);
    return kwotaZTekstu(linia);
}

// Record lines "<Lp> Pozycja <Lp> <amount>": the sum of the amounts on the page, and how
// many there are.
std::pair<rt::Decimal, int> sumaRekordow(const std::string& strona)
{
    rt::Decimal suma;
    int ile = 0;
    std::size_t od = 0;
    while (od < strona.size()) {
        auto koniec = strona.find('\n', od);
        if (koniec == std::string::npos)
            koniec = strona.size();
        const std::string linia = strona.substr(od, koniec - od);
        od = koniec + 1;
        const auto p = linia.find("Pozycja ");
        if (p == std::string::npos)
            continue;
        auto po = linia.find_first_not_of("0123456789", p + 8);
        suma += kwotaZTekstu(rt::przytnijBiale(linia.substr(po)));
        ++ile;
    }
    return {suma, ile};
}

DrukarkaTabela tabelaKwot(int ile, std::vector<rt::Decimal>& kwoty)
{
    DrukarkaTabela t;
    t.cNazwa = "Zestawienie kwot";
    t.DodajFiltr("Miesiąc: marzec");
    t.DodajFiltr("");
    t.NaglowekDodaj(1, "Lp", 1, false, false, 1);
    t.NaglowekDodaj(1, "Opis", 4);
    t.NaglowekDodaj(1, "Kwota", 2, true, false, 1);
    for (int i = 1; i <= ile; ++i) {
        // Cents that binary floating point cannot hold exactly.
        const rt::Decimal k = rt::Decimal::fromRaw(i * 1013 % 99991 + 10, 2);
        kwoty.push_back(k);
        t.NastepnyWiersz();
        t.Dodaj(1, std::to_string(i));
        t.Dodaj(2, "Pozycja " + std::to_string(i));
        t.Dodaj(3, k);
    }
    return t;
}

} // namespace

TEST(TabelaWydrukTest, TrzyStronyMajaSumyStronyPrzeniesieniaIRazem)
{
    drukarkatest::DrukDoPDF druk;
    rt::Zmienne::instance().set("StronaMaksLicz", true);
    std::vector<rt::Decimal> kwoty;
    DrukarkaTabela t = tabelaKwot(170, kwoty);
    t.Drukuj();
    ASSERT_TRUE(std::filesystem::exists(druk.plik)) << ::testing::PrintToString(druk.wiadomosci->texts());
    const auto strony = druk.strony();
    ASSERT_EQ(strony.size(), 3u);

    rt::Decimal wszystkie;
    for (const auto& k : kwoty)
        wszystkie += k;
    int rekordow = 0;
    std::optional<rt::Decimal> razemPoprzedniej;
    for (std::size_t s = 0; s < strony.size(); ++s) {
        SCOPED_TRACE("strona " + std::to_string(s + 1));
        const std::string& strona = strony[s];
        // The page header shows the total found by the counting pass.
        EXPECT_NE(strona.find("Strona " + std::to_string(s + 1) + "/3"), std::string::npos);
        EXPECT_NE(strona.find("Zestawienie kwot"), std::string::npos);
        EXPECT_NE(strona.find("Miesiąc: marzec"), std::string::npos);
        const auto [sumaStrony, ile] = sumaRekordow(strona);
        rekordow += ile;
        EXPECT_GT(ile, 0);
        const bool ostatnia = s + 1 == strony.size();
        const auto przeniesienie = kwotaPrzy(strona, "Przeniesienie z poprzedniej strony");
        const auto suma = kwotaPrzy(strona, "Suma strony");
        const auto razem = kwotaPrzy(strona, "Razem");
        ASSERT_TRUE(suma);
        ASSERT_TRUE(razem);
        EXPECT_EQ(*suma, sumaStrony);
        if (s == 0) {
            EXPECT_FALSE(przeniesienie);
            EXPECT_EQ(*razem, sumaStrony);
        } else {
            ASSERT_TRUE(przeniesienie);
            EXPECT_EQ(*przeniesienie, *razemPoprzedniej);
            EXPECT_EQ(*razem, *przeniesienie + sumaStrony);
        }
        if (ostatnia) {
            EXPECT_EQ(*razem, wszystkie);
        }
        razemPoprzedniej = razem;
    }
    EXPECT_EQ(rekordow, 170);
}

TEST(TabelaWydrukTest, JednaStronaMaTylkoRazemIPodpis)
{
    drukarkatest::DrukDoPDF druk;
    rt::Zmienne::instance().set("cDrukarkaPodpis", "Jan Kowalski");
    std::vector<rt::Decimal> kwoty;
    DrukarkaTabela t = tabelaKwot(3, kwoty);
    t.lPodpis = true;
    std::vector<double> podpisy;
    DrukarkaTabela::UstawPodpisDruku([&](drukarka::PrzestrzenDruku* ps, double y) {
        EXPECT_NE(ps, nullptr);
        podpisy.push_back(y);
    });
    t.Drukuj();
    DrukarkaTabela::UstawPodpisDruku({});
    const auto strony = druk.strony();
    ASSERT_EQ(strony.size(), 1u);
    EXPECT_EQ(strony[0].find("Suma strony"), std::string::npos);
    EXPECT_EQ(strony[0].find("Przeniesienie"), std::string::npos);
    EXPECT_EQ(kwotaPrzy(strony[0], "Razem"), kwoty[0] + kwoty[1] + kwoty[2]);
    EXPECT_NE(strony[0].find("Strona 1"), std::string::npos);
    EXPECT_EQ(strony[0].find("Strona 1/"), std::string::npos);
    EXPECT_NE(strony[0].find("Jan Kowalski"), std::string::npos);
    EXPECT_NE(strony[0].find("(sporządził)"), std::string::npos);
    // The host's signing service is called once, under the block.
    ASSERT_EQ(podpisy.size(), 1u);
    EXPECT_GE(podpisy[0], 0);
}

TEST(TabelaWydrukTest, PustaTabelaDrukujeSamPodpis)
{
    drukarkatest::DrukDoPDF druk;
    DrukarkaTabela t;
    t.NaglowekDodaj(1, "Kwota", 1, true);
    t.lPodpis = true;
    std::vector<double> podpisy;
    DrukarkaTabela::UstawPodpisDruku([&](drukarka::PrzestrzenDruku*, double y) { podpisy.push_back(y); });
    t.Drukuj();
    DrukarkaTabela::UstawPodpisDruku({});
    // The block stands 235 below the top of the logical page; the hook 25 under it.
    ASSERT_EQ(podpisy.size(), 1u);
    EXPECT_DOUBLE_EQ(podpisy[0], rt::Zmienne::instance().number("DrukarkaPY").toDouble() - 235 - 25);
    const auto strony = druk.strony();
    for (const auto& s : strony) {
        EXPECT_EQ(s.find("Razem"), std::string::npos);
        EXPECT_EQ(s.find("Kwota"), std::string::npos);
    }
}

TEST(TabelaWydrukTest, PodpisWolaFunkcjeBibliotekiPoNazwie)
{
    drukarkatest::DrukDoPDF druk;
    DrukarkaTabela t;
    t.NaglowekDodaj(1, "Kwota", 1, true);
    t.lPodpis = true;
    std::vector<double> podpisy;
    bool przestrzen = false;
    rt::NameRegistry::instance().registerFunction("PodpiszDrukMagazynu", [&](std::span<const rt::Value> a) {
        przestrzen = a.size() > 0 && a[0].isObject();
        if (a.size() > 1 && a[1].isNumber())
            podpisy.push_back(a[1].asNumber().toDouble());
        return rt::Value();
    });
    t.Drukuj();
    rt::NameRegistry::instance().unregister("PodpiszDrukMagazynu");
    ASSERT_EQ(podpisy.size(), 1u);
    EXPECT_TRUE(przestrzen);
    EXPECT_DOUBLE_EQ(podpisy[0], rt::Zmienne::instance().number("DrukarkaPY").toDouble() - 235 - 25);
}

// ---------------------------------------------------------------------------------------
// Header, records and sum rows on a recorded page.

namespace {

class TabelaRysunekTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& z = rt::Zmienne::instance();
        z.set("DrukarkaLiniePoziome", true);
        z.set("DrukarkaLiniePionowe", true);
        z.set("lDrukarkaLiczbyBezSeparatorow", false);
    }
    std::vector<double> pionowe() const
    {
        std::vector<double> x;
        for (const auto& k : strona.strona().kroki())
            if (k.rodzaj == drukarka::StronaDruku::Rodzaj::Linia && k.a.x == k.b.x)
                x.push_back(k.a.x);
        return x;
    }
    int poziomeNa(double y) const
    {
        int ile = 0;
        for (const auto& k : strona.strona().kroki())
            if (k.rodzaj == drukarka::StronaDruku::Rodzaj::Linia && k.a.y == k.b.y && k.a.y == y)
                ++ile;
        return ile;
    }
    rt::ZachowajZmienne zachowaj{"DrukarkaLiniePoziome", "DrukarkaLiniePionowe", "lDrukarkaLiczbyBezSeparatorow"};
    drukarkatest::StronaTestowa strona;
};

} // namespace

TEST_F(TabelaRysunekTest, WierszeLiczbyPustePolaIRozciaganie)
{
    DrukarkaTabela t;
    t.IloscWierszy(2);
    t.NaglowekDodaj(1, "A");
    t.NaglowekDodaj(1, "B", 1, false, false, 0, 2);
    t.NaglowekDodaj(1, "C");
    t.NaglowekDodaj(1, "D");
    t.NaglowekDodaj(2, "E");
    t.Przygotuj(400);
    t.Dodaj(1, "długi tekst rozciągnięty", {}, true);
    t.Dodaj(4, "x");
    t.NastepnyWiersz();
    t.Dodaj(2, dec("5.5"));

    // Record 1: line 2 is empty; without skipping it still takes one line.
    EXPECT_DOUBLE_EQ(t.DrukujWiersz(1, 0, 1000, 35), 1000 - 70);
    // The run-on cell covers B and C: no vertical rule at B's right edge (200) between them.
    const auto x = pionowe();
    EXPECT_NE(std::find(x.begin(), x.end(), 100.0), x.end());
    EXPECT_EQ(std::find(x.begin(), x.end(), 200.0), x.end());
    EXPECT_NE(std::find(x.begin(), x.end(), 300.0), x.end());
    EXPECT_TRUE(strona.jestNapis("x"));
    EXPECT_TRUE(strona.jestNapis("długi tekst rozciągnięty"));
    t.lPomijajPusteWiersze = true;
    EXPECT_DOUBLE_EQ(t.DrukujWiersz(1, 0, 1000, 35), 1000 - 35);

    // Numbers: the column's decimals only with the switch on.
    t.DrukujWiersz(2, 0, 500, 35);
    EXPECT_TRUE(strona.jestNapis("5.5"));
    t.lFormatujMiejscaPoPrzecinku = true;
    t.DrukujWiersz(2, 0, 500, 35);
    EXPECT_TRUE(strona.jestNapis("5.50"));
    // No closing rules when every column draws its own.
    const auto kroki = strona.strona().kroki().size();
    t.DodrukujZamkniecie(0, 1000, 500);
    EXPECT_EQ(strona.strona().kroki().size(), kroki);
}

TEST_F(TabelaRysunekTest, RegulaGornaTylkoRazIWysokosciKomorek)
{
    DrukarkaTabela t;
    t.IloscWierszy(2);
    t.NaglowekDodaj(1, "Opis", 1, false, false, 3, -1, 1, -3);
    t.NaglowekDodaj(2, "Druga");
    t.Przygotuj(600);
    t.Dodaj(1, "krótki");
    t.Dodaj(101, "y");
    // A fitted cell of -3 lines takes three lines; the top rule is drawn along line 1 only.
    EXPECT_DOUBLE_EQ(t.DrukujWiersz(1, 0, 2000, 35), 2000 - 3 * 35 - 35);
    EXPECT_EQ(poziomeNa(2000), 1);
    EXPECT_EQ(poziomeNa(2000 - 105), 1);

    // A cell over two header rows whose text is three lines tall: line 2 grows so that the
    // two lines reach the text's bottom.
    DrukarkaTabela s;
    s.IloscWierszy(2);
    s.NaglowekDodaj(1, "Opis", 1, false, false, 4, -1, 1, 0, 1, 2);
    s.NaglowekDodaj(1, "B");
    s.NaglowekDodaj(2, "x");
    s.NaglowekDodaj(2, "C");
    s.Przygotuj(600);
    s.Dodaj(1, "a#b#c");
    s.Dodaj(2, "1");
    s.Dodaj(102, "2");
    EXPECT_DOUBLE_EQ(s.DrukujWiersz(1, 0, 2000, 35), 2000 - 105);
}

TEST_F(TabelaRysunekTest, NaglowekZLegendaIKomorkaNaDwaWiersze)
{
    DrukarkaTabela t;
    t.NaglowekDodaj(1, "Bardzo długi nagłówek kolumny w wąskiej kolumnie");
    t.NaglowekDodaj(1, "Kwota", 5);
    t.Przygotuj(600);
    const double bezLegendy = t.DrukujNaglowek(0, 2000, 35);
    EXPECT_FALSE(strona.jestNapis("1"));
    EXPECT_LT(bezLegendy, 2000 - 35);

    t.Przygotuj(600, true);
    const double zNumerami = t.DrukujNaglowek(0, 1500, 35);
    EXPECT_TRUE(strona.jestNapis("1"));
    EXPECT_TRUE(strona.jestNapis("2"));
    EXPECT_DOUBLE_EQ(zNumerami, 1500 - 35);
    EXPECT_FALSE(strona.jestNapis("2. Kwota"));
    const double zLegenda = t.DrukujNaglowek(0, 1000, 35, false, true);
    EXPECT_TRUE(strona.jestNapis("2. Kwota"));
    EXPECT_LT(zLegenda, 1000 - 35);

    // A caption over two header rows taller than both: the second row takes the rest.
    DrukarkaTabela s;
    s.IloscWierszy(2);
    s.NaglowekDodaj(1, "a#b#c#d", 1, false, false, 0, -1, 1, 0, 1, 2);
    s.NaglowekDodaj(1, "B");
    s.NaglowekDodaj(2, "x");
    s.NaglowekDodaj(2, "C");
    s.Przygotuj(600);
    EXPECT_DOUBLE_EQ(s.DrukujNaglowek(0, 500, 35), 500 - 4 * 35);
}

TEST_F(TabelaRysunekTest, WierszeSumIEtykiety)
{
    EXPECT_DOUBLE_EQ(DrukarkaTabela::LewaKrawedzEtykiety(100, 40), 0);
    EXPECT_DOUBLE_EQ(DrukarkaTabela::LewaKrawedzEtykiety(700, 40), 100);

    DrukarkaTabela t;
    t.IloscWierszy(2);
    t.NaglowekDodaj(1, "Opis", 3);
    t.NaglowekDodaj(1, "Kwota", 1, true, false, 1);
    t.NaglowekDodaj(2, "Uwagi");
    t.NaglowekDodaj(2, "Bez sumy");
    t.Dodaj(2, dec("1234.5"));
    t.Przygotuj(2000);
    t.DrukujSumyWyczysc().DrukujSumyDodaj(1);
    // One page that ends the table: "Razem" alone; header row 2 has no sums and adds nothing.
    EXPECT_DOUBLE_EQ(t.DrukujSumy(0, 1000, 40), 960);
    EXPECT_TRUE(strona.jestNapis("Razem"));
    EXPECT_TRUE(strona.jestNapis("1 234.50"));
    EXPECT_FALSE(strona.jestNapis("Suma strony"));
    t.DrukujSumyNastepnaStrona();
    EXPECT_DOUBLE_EQ(t.DrukujSumy(0, 800, 40), 680);
    EXPECT_TRUE(strona.jestNapis("Przeniesienie z poprzedniej strony"));
    EXPECT_DOUBLE_EQ(t.DrukujSumy(0, 600, 40, false, true), 560);

    // Labels in the printout language when a translation is loaded.
    rt::NameRegistry::instance().registerFunction("TXTTRANSLATE", [](std::span<const rt::Value> a) -> rt::Value {
        return a[0].asText() == "Razem" ? rt::Value("Total") : a[0];
    });
    t.DrukujSumy(0, 400, 40, false, true);
    rt::NameRegistry::instance().unregister("TXTTRANSLATE");
    EXPECT_TRUE(strona.jestNapis("Total"));

    // No summed column: nothing is printed.
    DrukarkaTabela bez;
    bez.NaglowekDodaj(1, "Opis");
    bez.Przygotuj(2000);
    const auto kroki = strona.strona().kroki().size();
    EXPECT_DOUBLE_EQ(bez.DrukujSumy(0, 300, 40), 300);
    EXPECT_EQ(strona.strona().kroki().size(), kroki);
}

TEST(TabelaPoNazwieTest, KlasaTworzonaPoNazwieBudujeIUkladaTabele)
{
    const rt::Value t = rt::createByClassName("DrukarkaTabela");
    ASSERT_TRUE(t.isObject());
    auto& o = *t.asObject();
    auto wyslij = [&](const char* m, std::vector<rt::Value> a = {}) { return o.send(m, a); };
    EXPECT_EQ(wyslij("cNazwa"), rt::Value("Wydruk programu"));
    wyslij("_cNazwa", {"Lista"});
    EXPECT_EQ(wyslij("cNazwa"), rt::Value("Lista"));
    EXPECT_EQ(wyslij("NaglowekDodaj", {1, "A", 1}), rt::Value(1));
    EXPECT_EQ(wyslij("NaglowekDodaj", {1, "B", 3, true}), rt::Value(2));
    wyslij("Przygotuj", {1000});
    EXPECT_EQ(wyslij("PolozenieKolumny", {2}), rt::Value(250));
    EXPECT_EQ(wyslij("NrKolumny", {"B"}), rt::Value(2));
    EXPECT_EQ(wyslij("CzyDrukowacKomorke", {1, 2}), rt::Value(true));

    const rt::Value u = rt::createByClassName("DrukarkaTabelaUklad");
    std::vector<rt::Value> dziesiec{10};
    EXPECT_EQ(u.asObject()->send("DodajKolumne", dziesiec), rt::Value(1));
}

TEST(TabelaWydrukTest, PodgladPoPrzebieguLiczacymPokazujeStronyZLiczba)
{
    drukarkatest::DrukDoPDF druk;
    // The preview chosen in the printer choice.
    rt::Zmienne::instance().set("WymusWydrukDoPlikuPDF", rt::Value());
    rt::Zmienne::instance().set("StronaMaksLicz", true);
    std::vector<rt::Decimal> kwoty;
    DrukarkaTabela t = tabelaKwot(100, kwoty);
    int pokazany = 0;
    std::vector<std::string> strony;
    drukarka::ustawObserwatoraPodgladu([&](QDialog& okno) {
        ++pokazany;
        auto ps = drukarka::StanDruku::przestrzen();
        for (int s = 1; ps && s <= ps->liczbaSegmentow(); ++s)
            strony.push_back(ps->segment(s)->teksty());
        // The window is closed and the printout given up.
        drukarka::StanDruku::ustaw("DrukarkaTrybDrukowania", -1);
        okno.reject();
    });
    t.Drukuj();
    drukarka::ustawObserwatoraPodgladu({});
    EXPECT_EQ(pokazany, 1);
    // The page count follows the printer's page; the counting pass found it before the preview.
    ASSERT_GE(strony.size(), 2u);
    const std::string razem = "/" + std::to_string(strony.size());
    for (std::size_t s = 0; s < strony.size(); ++s)
        EXPECT_NE(strony[s].find("Strona " + std::to_string(s + 1) + razem), std::string::npos) << strony[s];
    EXPECT_NE(strony.back().find("Przeniesienie z poprzedniej strony"), std::string::npos);
    EXPECT_NE(strony.back().find("Razem"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(druk.plik));
}
