// The card-file fields of the entry form on a window that is never shown: values and
// members after a set or a pick, each hook once with its arguments, the settlement-only
// account filter, typed values that are refused, and the modal chooser answered by the
// test pilot.
#include "cardkit/FormyPlatnosci.h"
#include "cardkit/KartotekaKlientow.h"
#include "cardkit/PlanKont.h"
#include "cardkit/PoleFormyZaplaty.h"
#include "cardkit/PoleKlienta.h"
#include "cardkit/PoleKontaKsiegowego.h"
#include "cardkit/PoleTekstuZHistoria.h"
#include "cardkit/PoleWaluty.h"
#include "corekit/OknoModalne.h"
#include "corekit/Przegladarka.h"
#include "support/DaneKartotek.h"

#include <QLineEdit>

#include <string>
#include <vector>

namespace {

using namespace cardkit;

// Every call of a hook with its arguments.
struct Zapis {
    std::vector<std::pair<rt::Value, rt::Value>> wywolania;
    gui::Zdarzenie blok()
    {
        return [this](const rt::Value& a, const rt::Value& b) { wywolania.emplace_back(a, b); };
    }
};

class PolaKartotekTest : public DaneKartotek {
protected:
    void SetUp() override
    {
        DaneKartotek::SetUp();
        okno = std::make_unique<corekit::OknoModalne>(gui::Size(400, 300), "Dokument");
        okno->create();
        obszar = okno->drawingArea();

        Klient h;
        h.skrot = "HURTPOL";
        h.nazwaPelna = "Hurtownia";
        h.tp = true;
        h.formaZaplaty = "przelew";
        h.zdarzenie = "Zakup towarów";
        h.kraj = "DE";
        h.nipKod = "DE";
        h.nip = "811234567";
        h.kontoKs = 300;
        KartotekaKlientow::zapisz(h);
        Klient a;
        a.skrot = "ALFA";
        a.nazwaPelna = "Alfa";
        KartotekaKlientow::zapisz(a);

        KontoKsiegowe k;
        k.rok = 2025;
        k.konto = 300;
        k.nazwa = "Zakup towarów";
        k.ksiega = 10;
        k.rejestr = 2;
        k.typTransakcji = 4;
        k.oznVat = "MK";
        k.zdarzenie = "Zakup";
        k.ksefTyp = "BFK";
        k.bezKupP = rt::Decimal(20);
        k.bezOdlP = rt::Decimal(50);
        k.maxOdl = rt::Decimal(75);
        k.kup = true;
        k.samochod = true;
        k.najemTyp = 2;
        k.numerRej = "KR 1234";
        k.oznaczeniaSpecjalne = {"GTU_02", "TP"};
        PlanKont::zapisz(k);
        KontoKsiegowe r;
        r.rok = 2025;
        r.konto = 200;
        r.nazwa = "Rozrachunki";
        PlanKont::zapisz(r);
        KontoKsiegowe s = r;
        s.rok = 2024;
        s.konto = 300;
        s.ksiega = 8;
        s.rejestr = 1;
        PlanKont::zapisz(s);
        KontoKsiegowe k2 = r;
        k2.konto = 300;
        k2.ksiega = 13;
        PlanKont::zapisz(k2, "KONTAK2");
    }
    void TearDown() override
    {
        okno.reset();
        DaneKartotek::TearDown();
    }

    std::unique_ptr<corekit::OknoModalne> okno;
    gui::Kontrolka* obszar = nullptr;
};

TEST_F(PolaKartotekTest, KlientZKartaIIncydentalny)
{
    auto* p = new PoleKlienta(obszar, {90, 580}, {260, 20});
    p->create(5);
    Zapis wybor;
    p->itemSelected = wybor.blok();

    p->ustawDana(std::string(" HURTPOL"));
    ASSERT_TRUE(p->klient());
    EXPECT_TRUE(p->lTP());
    EXPECT_EQ(p->cFormaZaplaty(), "przelew");
    EXPECT_EQ(p->cZdarzenie(), "Zakup towarów");
    EXPECT_EQ(p->kraj(), "DE");
    EXPECT_EQ(p->cNIP(), "811234567");
    EXPECT_EQ(p->cNIPKod(), "DE");
    EXPECT_EQ(p->kontoKs(), 300);

    // A name without a card: an incidental contractor, the text stays, the members are empty.
    p->ustawDana(std::string("Jan Kowalski"));
    EXPECT_EQ(p->pobierzDana(), rt::Value("Jan Kowalski"));
    EXPECT_FALSE(p->klient());
    EXPECT_FALSE(p->lTP());
    EXPECT_EQ(p->cFormaZaplaty(), "");
    EXPECT_EQ(p->kraj(), "");
    EXPECT_TRUE(wybor.wywolania.empty());   // setting from outside runs no hook

    // The short name is cut to its 40 characters.
    p->ustawDana(std::string(50, 'x'));
    EXPECT_EQ(p->pobierzDana(), rt::Value(std::string(40, 'x')));
}

TEST_F(PolaKartotekTest, WyborKlientaUruchamiaHakRazZNowaIPoprzedniaNazwa)
{
    auto* p = new PoleKlienta(obszar, {90, 580}, {260, 20});
    p->create();
    Zapis wybor;
    p->itemSelected = wybor.blok();
    p->ustawDana(std::string("ALFA"));

    EXPECT_FALSE(p->wybierzSkrot("NIKT"));
    EXPECT_EQ(p->pobierzDana(), rt::Value("ALFA"));
    EXPECT_TRUE(p->wybierzSkrot("HURTPOL"));
    EXPECT_TRUE(p->wybierzSkrot("HURTPOL"));   // the same contractor again: no change
    ASSERT_EQ(wybor.wywolania.size(), 1u);
    EXPECT_EQ(wybor.wywolania[0].first, rt::Value("HURTPOL"));
    EXPECT_EQ(wybor.wywolania[0].second, rt::Value("ALFA"));
    EXPECT_TRUE(p->lTP());

    // Typed and left: a different name runs the hook, blanks around the same name do not.
    gui::Pilot::wpisz(*p, std::string("Jan Kowalski"));
    gui::Pilot::wpisz(*p, std::string(" Jan Kowalski "));
    ASSERT_EQ(wybor.wywolania.size(), 2u);
    EXPECT_EQ(wybor.wywolania[1].first, rt::Value("Jan Kowalski"));
    EXPECT_EQ(wybor.wywolania[1].second, rt::Value("HURTPOL"));
    EXPECT_FALSE(p->klient());
    EXPECT_FALSE(p->lTP());
}

TEST_F(PolaKartotekTest, ZmianaDanychKartyZPola)
{
    auto* p = new PoleKlienta(obszar, {90, 580}, {260, 20});
    p->create();
    int zmiany = 0;
    p->bDaneZmienione = [&zmiany] { ++zmiany; };
    p->ustawDana(std::string("ALFA"));
    Klient k = *p->klient();
    k.miasto = "Kraków";

    EXPECT_FALSE(p->zmienDane(k));   // not editable
    p->daneEdytowalne(true);
    Klient inny = k;
    inny.skrot = "HURTPOL";
    EXPECT_FALSE(p->zmienDane(inny));   // not the card shown
    EXPECT_EQ(zmiany, 0);
    EXPECT_EQ(KartotekaKlientow::znajdz("ALFA")->miasto, "");

    EXPECT_TRUE(p->zmienDane(k));
    EXPECT_EQ(zmiany, 1);
    EXPECT_EQ(p->klient()->miasto, "Kraków");
    EXPECT_EQ(KartotekaKlientow::znajdz("ALFA")->miasto, "Kraków");
}

TEST_F(PolaKartotekTest, CzlonkowieKontaPoWyborzeIZmianieRoku)
{
    auto* p = new PoleKontaKsiegowego(obszar, {90, 490}, {260, 20});
    p->create(4);
    Zapis wybor;
    p->itemSelected = wybor.blok();
    EXPECT_TRUE(p->pobierzDana().isNil());
    EXPECT_EQ(p->nKsiega(), 0);

    ASSERT_TRUE(p->wybierzKonto(300));
    EXPECT_EQ(p->pobierzDana(), rt::Value(300));
    EXPECT_EQ(p->nKsiega(), 10);
    EXPECT_EQ(p->nRejestr(), 2);
    EXPECT_EQ(p->nTypTransakcji(), 4);
    EXPECT_EQ(p->cOznVat(), "MK");
    EXPECT_EQ(p->cZdarzenie(), "Zakup");
    EXPECT_EQ(p->ksefTyp(), "BFK");
    EXPECT_EQ(p->nBezKupP(), rt::Decimal(20));
    EXPECT_EQ(p->nBezOdlP(), rt::Decimal(50));
    EXPECT_EQ(p->nMaxOdl(), rt::Decimal(75));
    EXPECT_TRUE(p->lKUP());
    EXPECT_TRUE(p->lSamochod());
    EXPECT_EQ(p->nNajemTyp(), 2);
    EXPECT_EQ(p->cNumerRej(), "KR 1234");
    EXPECT_EQ(p->oznaczeniaSpecjalne(), (std::vector<std::string>{"GTU_02", "TP"}));
    ASSERT_EQ(wybor.wywolania.size(), 1u);
    EXPECT_EQ(wybor.wywolania[0].first, rt::Value(300));
    EXPECT_TRUE(wybor.wywolania[0].second.isNil());

    // Another year reads that year's row of the same number.
    p->ustawRok(2024);
    EXPECT_EQ(p->nKsiega(), 8);
    EXPECT_EQ(p->nRejestr(), 1);
    p->ustawRok(2025);
    EXPECT_EQ(p->nKsiega(), 10);

    // A number from outside is kept even without a row (an old document keeps its account).
    p->ustawDana(rt::Value(777));
    EXPECT_EQ(p->pobierzDana(), rt::Value(777));
    EXPECT_FALSE(p->konto());
    EXPECT_EQ(p->nKsiega(), 0);
    p->ustawDana(rt::Value(0));
    EXPECT_TRUE(p->pobierzDana().isNil());
    p->ustawDana(rt::Value("200"));
    EXPECT_EQ(p->konto()->nazwa, "Rozrachunki");
    EXPECT_EQ(wybor.wywolania.size(), 1u);
}

TEST_F(PolaKartotekTest, PoleKontaCzytaZbiorKtoryNazwano)
{
    auto* p = new PoleKontaKsiegowego(obszar, {90, 490}, {260, 20}, "KONTAK2");
    p->create();
    p->ustawDana(rt::Value(300));
    EXPECT_EQ(p->nKsiega(), 13);
    EXPECT_FALSE(p->wybierzKonto(200));   // in KONTA only
    EXPECT_THROW(PoleKontaKsiegowego(obszar, {90, 490}, {260, 20}, "KLIENT"), std::invalid_argument);
}

TEST_F(PolaKartotekTest, TylkoRozrachunkiOferujeIPrzyjmujeKontaBezKsiegiIRejestru)
{
    auto* p = new PoleKontaKsiegowego(obszar, {90, 490}, {260, 20});
    p->create();
    Zapis wybor;
    p->itemSelected = wybor.blok();
    EXPECT_EQ(p->dostepne().size(), 2u);

    p->filtrTylkoRozrachunki(true);
    ASSERT_EQ(p->dostepne().size(), 1u);
    EXPECT_EQ(p->dostepne()[0].konto, 200);
    EXPECT_FALSE(p->wybierzKonto(300));
    EXPECT_TRUE(p->pobierzDana().isNil());
    EXPECT_TRUE(p->wybierzKonto(200));

    // Typed: a refused account brings the previous one back with a message, no hook.
    gui::Pilot::wpisz(*p, std::string("300"));
    EXPECT_EQ(p->pobierzDana(), rt::Value(200));
    EXPECT_EQ(p->konto()->konto, 200);
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0],
              "Przy wprowadzaniu rozrachunku można wybrać tylko konto bez księgi i bez rejestru VAT.");
    EXPECT_EQ(wybor.wywolania.size(), 1u);
}

TEST_F(PolaKartotekTest, WpisaneKontoSpozaPlanuWracaDoPoprzedniego)
{
    auto* p = new PoleKontaKsiegowego(obszar, {90, 490}, {260, 20});
    p->create();
    Zapis wybor;
    p->itemSelected = wybor.blok();
    p->ustawDana(rt::Value(200));

    gui::Pilot::wpisz(*p, std::string("555"));
    EXPECT_EQ(p->pobierzDana(), rt::Value(200));
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0], "Konto księgowe 555 nie istnieje w planie kont roku 2025.");
    EXPECT_TRUE(wybor.wywolania.empty());

    gui::Pilot::wpisz(*p, std::string("300"));
    ASSERT_EQ(wybor.wywolania.size(), 1u);
    EXPECT_EQ(wybor.wywolania[0].first, rt::Value(300));
    EXPECT_EQ(wybor.wywolania[0].second, rt::Value(200));
    EXPECT_EQ(p->nRejestr(), 2);

    // Clearing the field is a change to no account.
    gui::Pilot::wpisz(*p, rt::Value());
    ASSERT_EQ(wybor.wywolania.size(), 2u);
    EXPECT_TRUE(wybor.wywolania[1].first.isNil());
    EXPECT_FALSE(p->konto());
}

TEST_F(PolaKartotekTest, WybieraczModalnyUstawiaWybranyWiersz)
{
    auto* p = new PoleKlienta(obszar, {90, 580}, {260, 20});
    p->create();
    Zapis wybor;
    p->itemSelected = wybor.blok();
    p->ustawDana(std::string("ALFA"));

    // Anuluj picks nothing.
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) { gui::Pilot::nacisnij(o, "Anuluj"); });
    p->wybierz();
    EXPECT_EQ(p->pobierzDana(), rt::Value("ALFA"));

    std::vector<std::string> pokazane;
    gui::Pilot::gdyModalne([&pokazane](gui::OknoBazowe& o) {
        auto* lista = gui::Pilot::znajdz<corekit::Przegladarka>(o);
        ASSERT_TRUE(lista);
        for (int w = 1; w <= lista->iloscWierszy(); ++w)
            pokazane.push_back(lista->tekstKomorki(w, 1));
        EXPECT_EQ(lista->biezacyWiersz(), 1);   // stands on the current contractor
        lista->wybierzWiersz(2);
        gui::Pilot::nacisnij(o, "Wybierz");
    });
    p->wybierz();
    EXPECT_EQ(pokazane, (std::vector<std::string>{"ALFA", "HURTPOL"}));
    EXPECT_EQ(p->pobierzDana(), rt::Value("HURTPOL"));
    ASSERT_EQ(wybor.wywolania.size(), 1u);
    EXPECT_EQ(wybor.wywolania[0].second, rt::Value("ALFA"));

    // The account chooser offers what the filter lets through.
    auto* k = new PoleKontaKsiegowego(obszar, {90, 490}, {260, 20});
    k->create();
    k->filtrTylkoRozrachunki(true);
    int wiersze = 0;
    gui::Pilot::gdyModalne([&wiersze](gui::OknoBazowe& o) {
        auto* lista = gui::Pilot::znajdz<corekit::Przegladarka>(o);
        ASSERT_TRUE(lista);
        wiersze = lista->iloscWierszy();
        lista->zatwierdz();
    });
    k->wybierz();
    EXPECT_EQ(wiersze, 1);
    EXPECT_EQ(k->pobierzDana(), rt::Value(200));
}

void dopisz(const char* tabela, const std::string& opis)
{
    auto a = tbl::openTable(*tbl::Dictionary::instance().find(tabela));
    ASSERT_TRUE(a->append());
    a->put("OPIS", opis);
    a->flush();
    a->recUnlock();
}

TEST_F(PolaKartotekTest, OpisZdarzeniaWyborIWpisanieUruchamiajaInneHaki)
{
    // The book tables as declared (the book record in basekit).
    ASSERT_NE(tbl::Dictionary::instance().find("WPISY"), nullptr);
    ASSERT_NE(tbl::Dictionary::instance().find("DZIENNIK"), nullptr);
    dopisz("WPISY", "Zakup paliwa");
    dopisz("DZIENNIK", "  Sprzedaż towarów ");
    dopisz("DZIENNIK", "Zakup paliwa");
    dopisz("DZIENNIK", "");
    dopisz("DZIENNIK", "czynsz");

    auto* p = new PoleOpisuZdarzenia(obszar, {140, 280}, {210, 20});
    p->create(9);
    EXPECT_EQ(p->uzyteTeksty(), (std::vector<std::string>{"czynsz", "Sprzedaż towarów", "Zakup paliwa"}));

    Zapis wybor, zmiana;
    p->itemSelected = wybor.blok();
    p->bZmiana = zmiana.blok();
    p->ustawDana(std::string("stary"));

    p->wybierzTekst("Zakup paliwa");
    ASSERT_EQ(wybor.wywolania.size(), 1u);
    EXPECT_EQ(wybor.wywolania[0].first, rt::Value("Zakup paliwa"));   // current first
    EXPECT_EQ(wybor.wywolania[0].second, rt::Value("stary"));
    EXPECT_TRUE(zmiana.wywolania.empty());

    gui::Pilot::wpisz(*p, std::string("własny opis"));
    ASSERT_EQ(zmiana.wywolania.size(), 1u);
    EXPECT_EQ(zmiana.wywolania[0].first, rt::Value("Zakup paliwa"));  // previous first
    EXPECT_EQ(zmiana.wywolania[0].second, rt::Value("własny opis"));
    EXPECT_EQ(wybor.wywolania.size(), 1u);

    // Remarks offer their own field's texts: none were stored.
    auto* u = new PoleUwag(obszar, {140, 250}, {210, 20});
    u->create(10);
    EXPECT_TRUE(u->uzyteTeksty().empty());
}

TEST_F(PolaKartotekTest, WalutaWielkimiLiteramiINieznanyKodOdrzucony)
{
    auto* p = new PoleWaluty(obszar, {310, 110}, {40, 20});
    p->create(1299);
    Zapis wybor;
    p->itemSelected = wybor.blok();

    EXPECT_FALSE(p->obca());
    gui::Pilot::wpisz(*p, std::string("eur"));
    EXPECT_EQ(p->pobierzDana(), rt::Value("EUR"));
    EXPECT_EQ(p->nazwa(), "EURO");
    EXPECT_TRUE(p->obca());
    ASSERT_EQ(wybor.wywolania.size(), 1u);
    EXPECT_EQ(wybor.wywolania[0].first, rt::Value("EUR"));
    EXPECT_EQ(wybor.wywolania[0].second, rt::Value(""));

    gui::Pilot::wpisz(*p, std::string("QQQ"));
    EXPECT_EQ(p->pobierzDana(), rt::Value("EUR"));
    EXPECT_EQ(komunikaty->texts(), (std::vector<std::string>{"Nieznany kod waluty: QQQ."}));
    EXPECT_FALSE(p->wybierzKod("QQQ"));
    EXPECT_TRUE(p->wybierzKod("usd"));
    EXPECT_EQ(wybor.wywolania.size(), 2u);
    EXPECT_EQ(wybor.wywolania[1].second, rt::Value("EUR"));

}

TEST_F(PolaKartotekTest, FormaZaplatyDajeRodzajDokumentuIRozliczenie)
{
    struct Przypadek {
        const char* forma;
        int dokument;
        bool rozlicz;
    };
    auto* p = new PoleFormyZaplaty(obszar, {140, 140}, {210, 20});
    p->create(866);
    Zapis wybor;
    p->itemSelected = wybor.blok();
    for (const Przypadek& c : {Przypadek{"przelew", 1, false}, Przypadek{"gotówka", 2, true},
                               Przypadek{"karta płatnicza", 0, true}}) {
        ASSERT_TRUE(p->wybierzForme(c.forma)) << c.forma;
        EXPECT_EQ(p->dokument(), c.dokument) << c.forma;
        EXPECT_EQ(p->rozliczCalosc(), c.rozlicz) << c.forma;
    }
    EXPECT_EQ(wybor.wywolania.size(), 3u);
    EXPECT_FALSE(p->wybierzForme("barter"));

    // A typed name outside the table is kept and takes no follow-up document.
    gui::Pilot::wpisz(*p, std::string("barter"));
    EXPECT_EQ(p->pobierzDana(), rt::Value("barter"));
    EXPECT_EQ(p->dokument(), 0);
    ASSERT_EQ(wybor.wywolania.size(), 4u);
    EXPECT_EQ(wybor.wywolania[3].second, rt::Value("karta płatnicza"));

    p->ustawDana(std::string("przelew"), false);
    EXPECT_FALSE(p->przeliczaj());
    EXPECT_EQ(p->termin(rt::Date(2025, 3, 1)), rt::Date(2025, 3, 15));
    EXPECT_EQ(wybor.wywolania.size(), 4u);
}

} // namespace
