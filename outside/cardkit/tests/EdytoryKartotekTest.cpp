// The card-file editors on real tables in a temporary data root: the contractor editor
// (shown and without a window, also as made by name), the account editor, the chooser's
// "Nowy" and "Popraw", the list windows and the starter chart of accounts.
#include "basekit/Identyfikatory.h"
#include "cardkit/EdycjaKlienta.h"
#include "cardkit/EdycjaKonta.h"
#include "cardkit/KartotekaKlientow.h"
#include "cardkit/PlanKlientow.h"
#include "cardkit/PlanKont.h"
#include "cardkit/PlanKontKsiegowych.h"
#include "cardkit/PoleKlienta.h"
#include "cardkit/PoleKontaKsiegowego.h"
#include "cardkit/PoleKsiegi.h"
#include "cardkit/TabeleKartotek.h"
#include "corekit/OknoModalne.h"
#include "corekit/PoleRejestru.h"
#include "corekit/Przegladarka.h"
#include "runtime/NameRegistry.h"
#include "support/DaneKartotek.h"

#include <QAbstractButton>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace cardkit;

constexpr const char* NIP_DOBRY = "1234563218";
constexpr const char* NIP_ZLY = "1234563219";   // check digit off by one

class EdytoryKartotekTest : public DaneKartotek {
protected:
    static void wpisz(corekit::OknoEdycji& e, int pole, const rt::Value& v) { gui::Pilot::wpisz(*e.Pole.get(pole), v); }

    static void dodajKlienta(const std::string& skrot) { KartotekaKlientow::zapisz(klient(skrot, skrot + " pełna")); }
};

// --- Contractor editor -------------------------------------------------------------------

TEST_F(EdytoryKartotekTest, NowyKontrahentZapisujeKazdePole)
{
    EdycjaKlienta e("Nowy kontrahent");
    ASSERT_TRUE(e.Init());
    EXPECT_FALSE(e.SaZmiany());
    wpisz(e, EdycjaKlienta::NazwaSkrocona, std::string("  HURTPOL "));
    wpisz(e, EdycjaKlienta::NazwaPelna, std::string("Hurtownia Żółć Sp. z o.o."));
    wpisz(e, EdycjaKlienta::Ulica, std::string("ul. Długa 5"));
    wpisz(e, EdycjaKlienta::Kod, std::string("90-001"));
    wpisz(e, EdycjaKlienta::Miejscowosc, std::string("Łódź"));
    wpisz(e, EdycjaKlienta::Kraj, std::string("Polska"));
    wpisz(e, EdycjaKlienta::Nip, std::string("PL") + NIP_DOBRY);
    wpisz(e, EdycjaKlienta::Pesel, std::string("44051401359"));
    wpisz(e, EdycjaKlienta::FormaZaplaty, std::string("przelew"));
    wpisz(e, EdycjaKlienta::Zdarzenie, std::string("Zakup towarów"));
    e.Pole.get(EdycjaKlienta::KontoKs)->ustawDana(202);
    wpisz(e, EdycjaKlienta::WlasnyTyp, true);
    wpisz(e, EdycjaKlienta::TypTransakcji, 8);
    wpisz(e, EdycjaKlienta::Tp, true);
    wpisz(e, EdycjaKlienta::VatNieczynny, true);
    EXPECT_TRUE(e.SaZmiany());

    ASSERT_TRUE(e.Ok());
    EXPECT_TRUE(komunikaty->texts().empty());
    EXPECT_EQ(e.zapisanySkrot(), "HURTPOL");
    const auto k = KartotekaKlientow::znajdz("HURTPOL");
    ASSERT_TRUE(k);
    EXPECT_EQ(k->nazwaPelna, "Hurtownia Żółć Sp. z o.o.");
    EXPECT_EQ(k->ulica, "ul. Długa 5");
    EXPECT_EQ(k->kod, "90-001");
    EXPECT_EQ(k->miasto, "Łódź");
    EXPECT_EQ(k->kraj, "Polska");
    EXPECT_EQ(k->nipKod, "PL");
    EXPECT_EQ(k->nip, NIP_DOBRY);
    EXPECT_EQ(k->pesel, "44051401359");
    EXPECT_EQ(k->formaZaplaty, "przelew");
    EXPECT_EQ(k->zdarzenie, "Zakup towarów");
    EXPECT_EQ(k->kontoKs, 202);
    EXPECT_TRUE(k->wlasnyTypTransakcji);
    EXPECT_EQ(k->typTransakcji, 8);
    EXPECT_TRUE(k->tp);
    EXPECT_TRUE(k->vatNieczynny);
    EXPECT_FALSE(k->blokada);
    EXPECT_EQ(skroty(), std::vector<std::string>{"HURTPOL"});
}

TEST_F(EdytoryKartotekTest, NiepoprawnaKartaNieJestZapisana)
{
    dodajKlienta("ALFA");
    struct Przypadek {
        const char* opis;
        std::string skrot, nip, pesel, komunikat;
    };
    const std::vector<Przypadek> przypadki{
        {"no short name", "   ", NIP_DOBRY, "", "Pole nazwy skróconej nie zostało wypełnione"},
        {"duplicate", "ALFA", "", "", "Kontrahent o nazwie skróconej \"ALFA\" już istnieje w kartotece. Wprowadź inną nazwę skróconą."},
        {"duplicate, other case", "alfa", "", "", "Kontrahent o nazwie skróconej \"alfa\" już istnieje w kartotece. Wprowadź inną nazwę skróconą."},
        {"wrong NIP check digit", "BETA", NIP_ZLY, "", basekit::KOMUNIKAT_NIP},
        {"wrong Polish NIP with PL", "BETA", std::string("PL") + NIP_ZLY, "", basekit::KOMUNIKAT_NIP},
        {"wrong PESEL", "BETA", "", "44051401358", basekit::KOMUNIKAT_PESEL},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty->clear();
        EdycjaKlienta e("Nowy kontrahent");
        ASSERT_TRUE(e.Init());
        wpisz(e, EdycjaKlienta::NazwaSkrocona, p.skrot);
        wpisz(e, EdycjaKlienta::Nip, p.nip);
        wpisz(e, EdycjaKlienta::Pesel, p.pesel);
        EXPECT_FALSE(e.Ok());
        EXPECT_EQ(e.status(), 1);   // stays open for a correction
        EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{p.komunikat});
        EXPECT_EQ(skroty(), std::vector<std::string>{"ALFA"});
        e.destroy();
    }

    // A foreign number is not held to the Polish check.
    EdycjaKlienta e("Nowy kontrahent");
    ASSERT_TRUE(e.Init());
    wpisz(e, EdycjaKlienta::NazwaSkrocona, std::string("BERLIN"));
    wpisz(e, EdycjaKlienta::Nip, std::string("DE811234567"));
    ASSERT_TRUE(e.Ok());
    const auto k = KartotekaKlientow::znajdz("BERLIN");
    ASSERT_TRUE(k);
    EXPECT_EQ(k->nipKod, "DE");
    EXPECT_EQ(k->nip, "811234567");
}

TEST_F(EdytoryKartotekTest, PoprawaKartyZmieniaTeSamaKarteIZachowujeInneKolumny)
{
    dodajKlienta("ALFA");
    dodajKlienta("BETA");
    {
        // A column the form does not show.
        auto a = tbl::openTable(TabeleKartotek::klient());
        a->goTo(static_cast<std::uint32_t>(EdycjaKlienta::rekordKarty("BETA")));
        ASSERT_TRUE(a->recLock());
        a->put("GRUPA_VAT", std::string("GRUPA1"));
        a->flush();
        a->recUnlock();
    }
    const long rekord = EdycjaKlienta::rekordKarty(" BETA ");
    ASSERT_GT(rekord, 0);
    EdycjaKlienta e("Edycja kontrahenta", 0, rekord);
    ASSERT_TRUE(e.Init());
    EXPECT_EQ(e.Pole.get(EdycjaKlienta::NazwaSkrocona)->pobierzDana(), rt::Value("BETA"));
    EXPECT_EQ(e.Pole.get(EdycjaKlienta::NazwaPelna)->pobierzDana(), rt::Value("BETA pełna"));
    // Its own name is no duplicate.
    wpisz(e, EdycjaKlienta::Miejscowosc, std::string("Kraków"));
    ASSERT_TRUE(e.Ok());

    EdycjaKlienta r("Edycja kontrahenta", 0, rekord);
    ASSERT_TRUE(r.Init());
    wpisz(r, EdycjaKlienta::NazwaSkrocona, std::string("GAMMA"));
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(skroty(), (std::vector<std::string>{"ALFA", "GAMMA"}));
    const auto k = KartotekaKlientow::znajdz("GAMMA");
    ASSERT_TRUE(k);
    EXPECT_EQ(k->miasto, "Kraków");
    EXPECT_EQ(EdycjaKlienta::rekordKarty("GAMMA"), rekord);
    auto a = tbl::openTable(TabeleKartotek::klient());
    a->goTo(static_cast<std::uint32_t>(rekord));
    EXPECT_EQ(TabeleKartotek::przytnij(a->getC("GRUPA_VAT")), "GRUPA1");
}

TEST_F(EdytoryKartotekTest, AnulowanieZmianPytaIWolaNaAnuluj)
{
    EdycjaKlienta e("Nowy kontrahent");
    ASSERT_TRUE(e.Init());
    int anulowane = 0;
    e.bNaAnuluj = [&anulowane] { ++anulowane; };
    wpisz(e, EdycjaKlienta::NazwaSkrocona, std::string("ALFA"));
    komunikaty->answer(false);
    gui::Pilot::nacisnij(e, "Anuluj");
    EXPECT_EQ(e.status(), 1);
    EXPECT_EQ(anulowane, 0);
    komunikaty->answer(true);
    gui::Pilot::nacisnij(e, "Anuluj");
    EXPECT_EQ(e.status(), 0);
    EXPECT_EQ(anulowane, 1);
    EXPECT_TRUE(skroty().empty());
}

TEST_F(EdytoryKartotekTest, DyskretnaZapisujeKolejneKartyJednymEdytorem)
{
    EdycjaKlientaDyskretna e;
    ASSERT_EQ(e.status(), 1);
    e.ustawWprowadzKolejny(true);
    e.ustawNazweSkrocona("ALFA");
    e.ustawNazwePelna("Alfa Sp. z o.o.");
    e.ustawKraj("Polska");
    e.ustawUlice("Polna 1");
    e.ustawKod("00-001");
    e.ustawMiejscowosc("Warszawa");
    e.ustawNip(NIP_DOBRY, "PL");
    ASSERT_TRUE(e.Ok());
    EXPECT_EQ(e.status(), 1);

    // The next card starts empty: nothing of the first one leaks in.
    e.ustawNazweSkrocona("BETA");
    e.ustawNip(std::string("FR12345678901"));
    ASSERT_TRUE(e.Ok());
    // A wrong number is refused, the card not saved.
    e.ustawNazweSkrocona("ZLY");
    e.ustawNip(NIP_ZLY);
    EXPECT_FALSE(e.Ok());

    EXPECT_EQ(skroty(), (std::vector<std::string>{"ALFA", "BETA"}));
    const auto a = KartotekaKlientow::znajdz("ALFA");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nazwaPelna, "Alfa Sp. z o.o.");
    EXPECT_EQ(a->ulica, "Polna 1");
    EXPECT_EQ(a->kod, "00-001");
    EXPECT_EQ(a->miasto, "Warszawa");
    EXPECT_EQ(a->kraj, "Polska");
    EXPECT_EQ(a->nipKod, "PL");
    EXPECT_EQ(a->nip, NIP_DOBRY);
    const auto b = KartotekaKlientow::znajdz("BETA");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->nipKod, "FR");
    EXPECT_EQ(b->nip, "12345678901");
    EXPECT_TRUE(b->nazwaPelna.empty());
    EXPECT_TRUE(b->miasto.empty());
}

TEST_F(EdytoryKartotekTest, EdytoryKlientaPrzezNazwe)
{
    auto& r = rt::NameRegistry::instance();
    for (const char* nazwa : {"EdycjaKlienta", "EdycjaKlientaDyskretna", "PlanKlientow", "PlanKontKsiegowych"})
        EXPECT_TRUE(r.classExists(nazwa)) << nazwa;

    // The silent editor as an import drives it.
    const rt::Value d = r.create("EDYCJAKLIENTADYSKRETNA");
    ASSERT_TRUE(d.isObject());
    auto& o = *d.asObject();
    const rt::Value tak[] = {rt::Value(true)};
    o.send("ustawWprowadzKolejny", tak);
    auto wyslij = [&o](const char* m, std::vector<rt::Value> a) { return o.send(m, a); };
    wyslij("ustawNazweSkrocona", {rt::Value("ALFA")});
    wyslij("ustawNazwePelna", {rt::Value("Alfa")});
    wyslij("ustawAdres", {rt::Value("Polna 1")});
    wyslij("ustawNip", {rt::Value(NIP_DOBRY), rt::Value("PL")});
    EXPECT_EQ(wyslij("Ok", {}), rt::Value(true));
    wyslij("ustawNazweSkrocona", {rt::Value("BETA")});
    EXPECT_EQ(wyslij("Ok", {}), rt::Value(true));
    EXPECT_EQ(o.send("status", {}), rt::Value(1));
    EXPECT_EQ(skroty(), (std::vector<std::string>{"ALFA", "BETA"}));
    EXPECT_EQ(KartotekaKlientow::znajdz("ALFA")->ulica, "Polna 1");
    o.send("destroy", {});
    EXPECT_EQ(o.send("status", {}), rt::Value(0));

    // The shown editor runs the caller's blocks.
    const rt::Value args[] = {rt::Value("Wprowadzanie nowego kontrahenta")};
    const rt::Value w = r.create("EdycjaKlienta", args);
    ASSERT_TRUE(w.isObject());
    auto& okno = *w.asObject();
    EXPECT_EQ(okno.send("title", {}), rt::Value("Wprowadzanie nowego kontrahenta"));
    int ok = 0, anuluj = 0;
    const rt::Value blokOk[] = {rt::Value(rt::Block([&ok](std::span<const rt::Value>) { ++ok; return rt::Value(); }))};
    const rt::Value blokAnuluj[] = {
        rt::Value(rt::Block([&anuluj](std::span<const rt::Value>) { ++anuluj; return rt::Value(); }))};
    okno.send("naOK", blokOk);
    okno.send("naAnuluj", blokAnuluj);
    const rt::Value skrot[] = {rt::Value("GAMMA")};
    okno.send("ustawNazweSkrocona", skrot);
    EXPECT_EQ(okno.send("Ok", {}), rt::Value(true));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(anuluj, 0);
    EXPECT_TRUE(KartotekaKlientow::znajdz("GAMMA"));

    const rt::Value w2 = r.create("EdycjaKlienta", args);
    auto& okno2 = *w2.asObject();
    okno2.send("naAnuluj", blokAnuluj);
    okno2.send("zamknij", {});   // nothing typed: no question
    EXPECT_EQ(anuluj, 1);
    EXPECT_EQ(okno2.send("status", {}), rt::Value(0));
}

// --- Account editor ----------------------------------------------------------------------

TEST_F(EdytoryKartotekTest, NoweKontoZapisujeKazdaKolumne)
{
    EdycjaKonta e("Nowe konto", 0, 0, nullptr, 2025);
    ASSERT_TRUE(e.Init());
    EXPECT_FALSE(e.ryczalt());
    wpisz(e, EdycjaKonta::Numer, 410);
    wpisz(e, EdycjaKonta::Nazwa, std::string("Paliwo"));
    wpisz(e, EdycjaKonta::Samochod, true);
    wpisz(e, EdycjaKonta::Ksiega, 14);
    // A cost column with a vehicle account offers the car registers.
    const auto oferta = e.pole<corekit::PoleRejestru>(EdycjaKonta::Rejestr)->oferowane();
    EXPECT_NE(std::find(oferta.begin(), oferta.end(), 11), oferta.end());
    EXPECT_EQ(std::find(oferta.begin(), oferta.end(), corekit::PoleRejestru::SPRZEDAZ), oferta.end());
    wpisz(e, EdycjaKonta::Rejestr, 11);
    wpisz(e, EdycjaKonta::TypTransakcji, 8);
    wpisz(e, EdycjaKonta::OznVat, std::string("MK"));
    wpisz(e, EdycjaKonta::OznaczeniaSpecjalne, rt::Value(rt::Array{"ZLY_DLUG"}));
    wpisz(e, EdycjaKonta::KsefTyp, std::string("BFK"));
    wpisz(e, EdycjaKonta::Zdarzenie, std::string("Zakup paliwa"));
    wpisz(e, EdycjaKonta::BezKupP, rt::Decimal(25));
    wpisz(e, EdycjaKonta::BezOdlP, rt::Decimal(50));
    wpisz(e, EdycjaKonta::MaxOdl, *rt::Decimal::parse("1500.50"));
    wpisz(e, EdycjaKonta::Kup, true);
    wpisz(e, EdycjaKonta::NumerRej, std::string("WX 12345"));
    wpisz(e, EdycjaKonta::NajemTyp, 2);
    ASSERT_TRUE(e.Ok());
    EXPECT_TRUE(komunikaty->texts().empty());
    EXPECT_EQ(e.zapisaneKonto(), 410);

    const auto k = PlanKont::znajdz(2025, 410);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->rok, 2025);
    EXPECT_EQ(k->nazwa, "Paliwo");
    EXPECT_EQ(k->ksiega, 14);
    EXPECT_EQ(k->rejestr, 11);
    EXPECT_EQ(k->typTransakcji, 8);
    EXPECT_EQ(k->oznVat, "MK");
    EXPECT_EQ(k->oznaczeniaSpecjalne, std::vector<std::string>{"ZLY_DLUG"});
    EXPECT_EQ(k->ksefTyp, "BFK");
    EXPECT_EQ(k->zdarzenie.substr(0, 12), "Zakup paliwa");
    EXPECT_EQ(k->bezKupP, rt::Decimal(25));
    EXPECT_EQ(k->bezOdlP, rt::Decimal(50));
    EXPECT_EQ(k->maxOdl, *rt::Decimal::parse("1500.50"));
    EXPECT_TRUE(k->kup);
    EXPECT_TRUE(k->samochod);
    EXPECT_EQ(TabeleKartotek::przytnij(k->numerRej), "WX 12345");
    EXPECT_EQ(k->najemTyp, 2);

    // Read back into a new editor, the same values stand in the fields.
    EdycjaKonta r("Edycja konta", 0, EdycjaKonta::rekordKonta(2025, 410), nullptr, 2025);
    ASSERT_TRUE(r.Init());
    EXPECT_EQ(r.Pole.get(EdycjaKonta::Rejestr)->pobierzDana(), rt::Value(11));
    EXPECT_EQ(r.Pole.get(EdycjaKonta::TypTransakcji)->pobierzDana(), rt::Value(8));
    EXPECT_EQ(r.Pole.get(EdycjaKonta::OznaczeniaSpecjalne)->pobierzDana(), rt::Value(rt::Array{"ZLY_DLUG"}));
    EXPECT_FALSE(r.SaZmiany());
}

TEST_F(EdytoryKartotekTest, KontoPozaZakresemNieJestZapisane)
{
    PlanKont::zapisz(konto(2025, 100, "Sprzedaż", 7, 1));
    PlanKont::zapisz(konto(2024, 200, "Zakupy z 2024", 10, 5));
    struct Przypadek {
        const char* opis;
        rt::Value numer, bezKup, bezOdl, maxOdl;
        std::string komunikat;   // "" saved
    };
    const auto d = [](const char* t) { return rt::Value(*rt::Decimal::parse(t)); };
    const std::vector<Przypadek> przypadki{
        {"no number", rt::Value(), d("0"), d("0"), d("0"), "Pole numeru konta nie zostało wypełnione"},
        {"number taken in the year", rt::Value(100), d("0"), d("0"), d("0"),
         "Konto o numerze 100 już istnieje w planie kont roku 2025."},
        {"percent below 0", rt::Value(300), d("-0.01"), d("0"), d("0"),
         "Procent nieuznany za koszt musi mieścić się w przedziale od 0 do 100."},
        {"percent above 100", rt::Value(300), d("100.01"), d("0"), d("0"),
         "Procent nieuznany za koszt musi mieścić się w przedziale od 0 do 100."},
        {"VAT percent above 100", rt::Value(300), d("0"), d("150"), d("0"),
         "Procent VAT nieodliczonego musi mieścić się w przedziale od 0 do 100."},
        {"negative cap", rt::Value(300), d("0"), d("0"), d("-1"), "Maksymalna kwota odliczenia nie może być ujemna."},
        {"the edges 0 and 100", rt::Value(300), d("100"), d("0"), d("0"), ""},
        // Numbers of another year do not count.
        {"number of 2024", rt::Value(200), d("0"), d("100"), d("0"), ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty->clear();
        const std::size_t przed = PlanKont::wszystkie(2025).size();
        EdycjaKonta e("Nowe konto", 0, 0, nullptr, 2025);
        ASSERT_TRUE(e.Init());
        wpisz(e, EdycjaKonta::Numer, p.numer);
        wpisz(e, EdycjaKonta::BezKupP, p.bezKup);
        wpisz(e, EdycjaKonta::BezOdlP, p.bezOdl);
        wpisz(e, EdycjaKonta::MaxOdl, p.maxOdl);
        EXPECT_EQ(e.Ok(), p.komunikat.empty());
        EXPECT_EQ(komunikaty->texts(), p.komunikat.empty() ? std::vector<std::string>{}
                                                           : std::vector<std::string>{p.komunikat});
        EXPECT_EQ(PlanKont::wszystkie(2025).size(), przed + (p.komunikat.empty() ? 1 : 0));
        e.destroy();
    }
    EXPECT_EQ(PlanKont::znajdz(2025, 300)->bezKupP, rt::Decimal(100));
    EXPECT_EQ(PlanKont::znajdz(2024, 200)->nazwa, "Zakupy z 2024");

    // Editing keeps the account's own number; another year's table is written in its folder.
    EdycjaKonta e("Edycja", 0, EdycjaKonta::rekordKonta(2024, 200), nullptr, 2024);
    ASSERT_TRUE(e.Init());
    wpisz(e, EdycjaKonta::Nazwa, std::string("Zakupy"));
    ASSERT_TRUE(e.Ok());
    EXPECT_EQ(PlanKont::znajdz(2024, 200)->nazwa, "Zakupy");
    EXPECT_EQ(PlanKont::wszystkie(2024).size(), 1u);
}

// --- The chooser's editors -------------------------------------------------------------

TEST_F(EdytoryKartotekTest, WybieraczKlientaDodajeNowaKarteIStajeNaNiej)
{
    dodajKlienta("ALFA");
    dodajKlienta("OMEGA");
    corekit::OknoModalne okno(gui::Size(400, 300), "Dokument");
    okno.create();
    auto* p = new PoleKlienta(okno.drawingArea(), {90, 250}, {260, 20});
    p->create();
    p->ustawDana(std::string("ALFA"));

    std::vector<std::string> przyciski;
    std::vector<std::string> poZapisie;
    int biezacy = 0;
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
        przyciski = gui::Pilot::przyciski(o);
        gui::Pilot::nacisnij(o, "Nowy");
        auto* lista = gui::Pilot::znajdz<corekit::Przegladarka>(o);
        ASSERT_TRUE(lista);
        for (int w = 1; w <= lista->iloscWierszy(); ++w)
            poZapisie.push_back(lista->tekstKomorki(w, 1));
        biezacy = lista->biezacyWiersz();
        gui::Pilot::nacisnij(o, "Wybierz");
    });
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) {
        auto& e = dynamic_cast<EdycjaKlienta&>(o);
        gui::Pilot::wpisz(*e.Pole.get(EdycjaKlienta::NazwaSkrocona), std::string("BETA"));
        gui::Pilot::wpisz(*e.Pole.get(EdycjaKlienta::Miejscowosc), std::string("Gdańsk"));
        gui::Pilot::nacisnij(o, "OK");
    });
    p->wybierz();
    EXPECT_EQ(przyciski, (std::vector<std::string>{"Nowy", "Popraw", "Wybierz", "Anuluj"}));
    EXPECT_EQ(poZapisie, (std::vector<std::string>{"ALFA", "BETA", "OMEGA"}));
    EXPECT_EQ(biezacy, 2);
    EXPECT_EQ(p->pobierzDana(), rt::Value("BETA"));
    ASSERT_TRUE(p->klient());
    EXPECT_EQ(p->klient()->miasto, "Gdańsk");
    EXPECT_EQ(gui::OknoBazowe::oczekujaceModalne(), 0u);

    // "Popraw" on the card shown, then the chooser cancelled: the field reads the card
    // again and tells the form its data changed, without a change of contractor.
    int zmiany = 0, wybory = 0;
    p->bDaneZmienione = [&zmiany] { ++zmiany; };
    p->itemSelected = [&wybory] { ++wybory; };
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) {
        gui::Pilot::nacisnij(o, "Popraw");
        gui::Pilot::nacisnij(o, "Anuluj");
    });
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) {
        auto& e = dynamic_cast<EdycjaKlienta&>(o);
        EXPECT_EQ(e.Pole.get(EdycjaKlienta::NazwaSkrocona)->pobierzDana(), rt::Value("BETA"));
        gui::Pilot::wpisz(*e.Pole.get(EdycjaKlienta::Miejscowosc), std::string("Sopot"));
        gui::Pilot::nacisnij(o, "OK");
    });
    p->wybierz();
    EXPECT_EQ(p->pobierzDana(), rt::Value("BETA"));
    EXPECT_EQ(p->klient()->miasto, "Sopot");
    EXPECT_EQ(zmiany, 1);
    EXPECT_EQ(wybory, 0);
    EXPECT_EQ(skroty(), (std::vector<std::string>{"ALFA", "BETA", "OMEGA"}));
}

TEST_F(EdytoryKartotekTest, WybieraczKontaPoprawiaKontoIOdswiezaPole)
{
    PlanKont::zapisz(konto(2024, 100, "Sprzedaż 2024", 7, 1));
    PlanKont::zapisz(konto(2024, 300, "Zakupy", 10, 5));
    corekit::OknoModalne okno(gui::Size(400, 300), "Dokument");
    okno.create();
    auto* p = new PoleKontaKsiegowego(okno.drawingArea(), {90, 250}, {260, 20});
    p->create();
    p->ustawRok(2024);
    p->ustawDana(300);

    std::string nazwaPoZapisie;
    int biezacy = 0;
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
        auto* lista = gui::Pilot::znajdz<corekit::Przegladarka>(o);
        ASSERT_TRUE(lista);
        ASSERT_EQ(lista->biezacyWiersz(), 2);
        gui::Pilot::nacisnij(o, "Popraw");
        nazwaPoZapisie = lista->tekstKomorki(2, 2);
        biezacy = lista->biezacyWiersz();
        gui::Pilot::nacisnij(o, "Anuluj");
    });
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) {
        auto& e = dynamic_cast<EdycjaKonta&>(o);
        EXPECT_EQ(e.rok(), 2024);
        EXPECT_EQ(e.Pole.get(EdycjaKonta::Nazwa)->pobierzDana(), rt::Value("Zakupy"));
        gui::Pilot::wpisz(*e.Pole.get(EdycjaKonta::Nazwa), std::string("Zakup towarów"));
        gui::Pilot::nacisnij(o, "OK");
    });
    p->wybierz();
    EXPECT_EQ(nazwaPoZapisie, "Zakup towarów");
    EXPECT_EQ(biezacy, 2);
    // Cancelled chooser: the field keeps its account, read again.
    EXPECT_EQ(p->pobierzDana(), rt::Value(300));
    EXPECT_EQ(p->konto()->nazwa, "Zakup towarów");
    EXPECT_EQ(PlanKont::wszystkie(2024).size(), 2u);
    EXPECT_TRUE(PlanKont::wszystkie(2025).empty());

    // An editor cancelled leaves the list as it was.
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
        gui::Pilot::nacisnij(o, "Nowy");
        auto* lista = gui::Pilot::znajdz<corekit::Przegladarka>(o);
        biezacy = lista->iloscWierszy();
        gui::Pilot::nacisnij(o, "Anuluj");
    });
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) { gui::Pilot::nacisnij(o, "Anuluj"); });
    p->wybierz();
    EXPECT_EQ(biezacy, 2);
}

// --- Starter chart of accounts -----------------------------------------------------------

TEST_F(EdytoryKartotekTest, DomyslnyPlanKontPasujeDoKolumnIRejestrow)
{
    struct Przypadek {
        int rok;
        bool ryczalt;
    };
    for (const Przypadek& p : {Przypadek{2002, false}, Przypadek{2025, false}, Przypadek{2026, false},
                               Przypadek{2020, true}, Przypadek{2025, true}}) {
        SCOPED_TRACE(std::to_string(p.rok) + (p.ryczalt ? " lump sum" : " tax book"));
        const std::vector<KontoKsiegowe> plan = PlanKont::planDomyslny(p.rok, p.ryczalt);
        const std::vector<int> kody =
            p.ryczalt ? PoleKsiegi::pozycjeRyczaltu(p.rok) : PoleKsiegi::kolumnyPKPiR(p.rok);
        std::vector<int> numery;
        for (const KontoKsiegowe& k : plan) {
            SCOPED_TRACE(k.nazwa);
            numery.push_back(k.konto);
            EXPECT_EQ(k.rok, p.rok);
            EXPECT_NE(std::find(kody.begin(), kody.end(), k.ksiega), kody.end());
            const auto rejestry = corekit::PoleRejestru::dostepne(k.ksiega, p.ryczalt, k.samochod);
            EXPECT_NE(std::find(rejestry.begin(), rejestry.end(), k.rejestr), rejestry.end());
        }
        std::vector<int> posortowane = numery;
        std::sort(posortowane.begin(), posortowane.end());
        EXPECT_EQ(std::adjacent_find(posortowane.begin(), posortowane.end()), posortowane.end());
        // Settlements: no column, no register.
        ASSERT_FALSE(plan.empty());
        EXPECT_EQ(plan.back().ksiega, 0);
        EXPECT_EQ(plan.back().rejestr, 0);
        if (p.ryczalt) {
            // One revenue account per rate of the year.
            const auto stawki = PoleKsiegi::stawkiRyczaltu(p.rok);
            const auto ile = std::count_if(stawki.begin(), stawki.end(), [](const rt::Decimal& s) { return !s.isZero(); });
            EXPECT_EQ(static_cast<long>(plan.size()) - 1, ile);
        }
    }

    const auto plan = PlanKont::planDomyslny(2025, false);
    auto znajdz = [&plan](int nr) { return *std::find_if(plan.begin(), plan.end(), [nr](const auto& k) { return k.konto == nr; }); };
    EXPECT_EQ(znajdz(100).ksiega, 7);
    EXPECT_EQ(znajdz(100).rejestr, 1);
    EXPECT_EQ(znajdz(200).ksiega, 10);
    EXPECT_EQ(znajdz(200).rejestr, 5);
    EXPECT_EQ(znajdz(300).ksiega, 13);
    EXPECT_EQ(znajdz(400).ksiega, 14);
    EXPECT_TRUE(znajdz(410).samochod);
    EXPECT_EQ(znajdz(410).rejestr, 11);
}

TEST_F(EdytoryKartotekTest, UtworzDomyslnyNieNadpisujeIstniejacych)
{
    const std::size_t ile = PlanKont::planDomyslny(2025, false).size();
    EXPECT_EQ(PlanKont::utworzDomyslny(2025), static_cast<int>(ile));
    EXPECT_EQ(PlanKont::wszystkie(2025).size(), ile);
    EXPECT_TRUE(PlanKont::wszystkie(2024).empty());

    KontoKsiegowe k = *PlanKont::znajdz(2025, 100);
    k.nazwa = "Moja sprzedaż";
    PlanKont::zapisz(k);
    EXPECT_EQ(PlanKont::utworzDomyslny(2025), 0);
    EXPECT_EQ(PlanKont::znajdz(2025, 100)->nazwa, "Moja sprzedaż");
    EXPECT_EQ(PlanKont::wszystkie(2025).size(), ile);

    // A year with a single account of its own gets nothing either.
    PlanKont::zapisz(konto(2024, 555, "Własne"));
    EXPECT_EQ(PlanKont::utworzDomyslny(2024), 0);
    EXPECT_EQ(PlanKont::wszystkie(2024).size(), 1u);

    // A lump-sum company's KONTA takes rate positions; KONTAK2 stays on the tax book.
    rt::Zmienne::instance().set("Ryczalt", true);
    EXPECT_TRUE(PlanKont::ryczaltowy("KONTA"));
    EXPECT_FALSE(PlanKont::ryczaltowy("kontak2"));
    EXPECT_EQ(PlanKont::utworzDomyslny(2025, "KONTAK2"), static_cast<int>(ile));
    EXPECT_EQ(PlanKont::znajdz(2025, 200, "KONTAK2")->ksiega, 10);
    rt::Zmienne::instance().set("Ryczalt", false);
}

// --- List windows ------------------------------------------------------------------------

TEST_F(EdytoryKartotekTest, PlanKontTworzyPlanDodajeIUsuwa)
{
    PlanKontKsiegowych plan;
    ASSERT_TRUE(plan.Init());
    EXPECT_EQ(plan.rok(), 2025);
    EXPECT_EQ(plan.Przegladarka->iloscWierszy(), 0);
    ASSERT_TRUE(plan.przyciskPlanu());
    EXPECT_TRUE(plan.przyciskPlanu()->isEnabled());

    gui::Pilot::nacisnij(plan, PlanKontKsiegowych::UTWORZ_PLAN);
    const int ile = static_cast<int>(PlanKont::planDomyslny(2025, false).size());
    EXPECT_EQ(plan.Przegladarka->iloscWierszy(), ile);
    EXPECT_FALSE(plan.przyciskPlanu()->isEnabled());
    EXPECT_EQ(plan.Przegladarka->tekstKomorki(1, 2), "Sprzedaż towarów");

    // A new account through the list's editor shows up in the list.
    corekit::OknoEdycji* e = plan.nowy("Nowe konto");
    ASSERT_TRUE(e);
    gui::Pilot::wpisz(*e->Pole.get(EdycjaKonta::Numer), 999);
    gui::Pilot::wpisz(*e->Pole.get(EdycjaKonta::Nazwa), std::string("Inne"));
    ASSERT_TRUE(e->Ok());
    EXPECT_EQ(plan.Przegladarka->iloscWierszy(), ile + 1);
    EXPECT_EQ(plan.biezaceKonto(), 999);
    EXPECT_TRUE(PlanKont::sprawdz(2025, 999));

    // Delete asks; "no" keeps the account.
    komunikaty->answer(false);
    EXPECT_FALSE(plan.usun());
    EXPECT_TRUE(PlanKont::sprawdz(2025, 999));
    komunikaty->answer(true);
    EXPECT_TRUE(plan.usun());
    EXPECT_FALSE(PlanKont::sprawdz(2025, 999));
    EXPECT_EQ(plan.Przegladarka->iloscWierszy(), ile);
    EXPECT_EQ(komunikaty->texts().back(), "Czy jesteś pewien, że chcesz usunąć konto 999?");

    // The button on a chart that is not empty changes nothing.
    komunikaty->clear();
    EXPECT_EQ(plan.utworzPlan(), 0);
    EXPECT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(plan.Przegladarka->iloscWierszy(), ile);
}

TEST_F(EdytoryKartotekTest, PlanKlientowDodajePoprawiaIUsuwa)
{
    dodajKlienta("ALFA");
    PlanKlientow plan;
    ASSERT_TRUE(plan.Init());
    EXPECT_EQ(plan.Przegladarka->iloscWierszy(), 1);

    corekit::OknoEdycji* e = plan.nowy("Nowy kontrahent");
    ASSERT_TRUE(e);
    gui::Pilot::wpisz(*e->Pole.get(EdycjaKlienta::NazwaSkrocona), std::string("BETA"));
    gui::Pilot::wpisz(*e->Pole.get(EdycjaKlienta::Nip), std::string(NIP_DOBRY));
    ASSERT_TRUE(e->Ok());
    EXPECT_EQ(plan.Przegladarka->iloscWierszy(), 2);
    EXPECT_EQ(plan.biezacySkrot(), "BETA");
    EXPECT_EQ(plan.Przegladarka->tekstKomorki(2, 3), NIP_DOBRY);

    // A duplicate typed in the list's editor appends nothing.
    e = plan.nowy("Nowy kontrahent");
    ASSERT_TRUE(e);
    gui::Pilot::wpisz(*e->Pole.get(EdycjaKlienta::NazwaSkrocona), std::string("alfa"));
    EXPECT_FALSE(e->Ok());
    e->destroy();
    EXPECT_EQ(skroty(), (std::vector<std::string>{"ALFA", "BETA"}));

    e = plan.edytuj("Edycja kontrahenta");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Pole.get(EdycjaKlienta::NazwaSkrocona)->pobierzDana(), rt::Value("BETA"));
    gui::Pilot::wpisz(*e->Pole.get(EdycjaKlienta::NazwaPelna), std::string("Beta S.A."));
    ASSERT_TRUE(e->Ok());
    EXPECT_EQ(KartotekaKlientow::znajdz("BETA")->nazwaPelna, "Beta S.A.");
    EXPECT_EQ(plan.Przegladarka->iloscWierszy(), 2);

    komunikaty->answer(true);
    EXPECT_TRUE(plan.usun());
    EXPECT_EQ(skroty(), std::vector<std::string>{"ALFA"});
    EXPECT_EQ(plan.Przegladarka->iloscWierszy(), 1);
}

} // namespace
