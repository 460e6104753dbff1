// The save gate of the entry editor, offscreen: each refusing check shows its own text and
// leaves WPISY as it was; questions refuse only on "no"; the KSeF checks from February
// 2026; the late-deduction answers remembered for a multi-document run; the sign of the
// payment; the year checks.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/options/OpcjeWpisu.h"
#include "support/DaneWpisow.h"

#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZlotowki.h"
#include "ksiegi/vat/PoleUstawienVat.h"
#include "gui/Pilot.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <functional>

using ksiegi::EdycjaWpisu;
using rt::Date;
using rt::Decimal;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

std::size_t wierszeWpisow(const std::filesystem::path& folder = {})
{
    tbl::OpenOptions o;
    o.folder = folder;
    const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY, o);
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    std::size_t ile = 0;
    for (w.goTop(); !w.eof(); w.skip())
        if (!w.deleted())
            ++ile;
    tbl::ZAMKNIJZBIOR(n);
    return ile;
}

class BramkaZapisu : public ::testing::Test {
protected:
    explicit BramkaZapisu(int rok = 2025, int miesiac = 3) : katalog(rok, miesiac) {}
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
    }
    void TearDown() override { rt::setMessageFace(nullptr); }

    // A purchase invoice in the VAT register of purchases, booked as a cost.
    static void wypelnijZakup(EdycjaWpisu& e, const Date& data, const std::string& numer = "FZ 12/03/2025")
    {
        e.ustawKontrahenta("HURTPOL")
            .ustawDaneKontrahenta({"Hurtpol Sp. z o.o.", "ul. Długa 5", "00-001", "Warszawa", "", "PL", "5260250274"})
            .ustawNumerDokumentu(numer)
            .ustawDate(data)
            .ustawDateKsiegowania(data)
            .ustawDateZdarzeniaGospodarczego(data)
            .ustawDateOtrzymania(data)
            .ustawMiesiacZaliczeniaDoVAT(data)
            .ustawOpis("Zakup towarów handlowych")
            .ustawKonto(401)
            .ustawRejestr(2)
            .ustawKolumnePKPiR(10)
            .ustawKwoty({{"22", {D("1000.00"), D("230.00")}}}, {{"K_10", D("1000.00")}})
            .ustawFormePlatnosci("karta płatnicza")
            .ustawTerminZaplaty(data);
        e.WlaczeniePol();
    }

    testy::KatalogDanych katalog;
    testy::ZaplatyTestowe zaplaty;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

struct Przypadek {
    const char* nazwa;
    std::function<void(EdycjaWpisu&)> zmien;
    std::vector<std::string> komunikaty;   // every message shown, in order
    std::vector<bool> odpowiedzi = {};     // answers to the questions among them
};

TEST_F(BramkaZapisu, OdmowaPokazujeSwojTekstINicNieZapisuje)
{
    const std::string dalej = "\r\n\r\nCzy mimo to chcesz kontynuować?";
    const std::vector<Przypadek> przypadki{
        {"tylko podgląd: bez komunikatu", [](EdycjaWpisu& e) { e.lPodglad = true; }, {}},
        {"bez kontrahenta", [](EdycjaWpisu& e) { e.Pole[4]->ustawDana(std::string()); },
         {"Pole nazwy skróconej kontrahenta nie zostało wypełnione"}},
        {"bez konta", [](EdycjaWpisu& e) { e.ustawKonto(0); }, {"Pole numeru konta księgowego nie zostało wypełnione"}},
        {"bez numeru", [](EdycjaWpisu& e) { e.Pole[5]->ustawDana(std::string()); }, {"Pole numer dokumentu nie zostało wypełnione"}},
        {"numer KSeF z datą 30 lutego",
         [](EdycjaWpisu& e) { e.ustawKsefRef("5260250274-20260230-0A1B2C3D4E5F-AB"); }, {"Błędny format numeru KSeF"}},
        {"numer KSeF za krótki", [](EdycjaWpisu& e) { e.ustawKsefRef("5260250274-20260115-0A1B2C3D4E5F-A"); },
         {"Błędny format numeru KSeF"}},
        {"numer KSeF z literą spoza szesnastkowych",
         [](EdycjaWpisu& e) { e.ustawKsefRef("5260250274-20260115-0A1B2C3D4E5G-AB"); }, {"Błędny format numeru KSeF"}},
        {"własna sprzedaż w KSeF zaksięgowana jako koszt, odpowiedź nie",
         [](EdycjaWpisu& e) { e.ustawKsefRef("5260250274-20260115-0A1B2C3D4E5F-AB"); },
         {"Numer KSeF wskazuje że dokument nie powinien być zaksięgowany jako koszt." + dalej},
         {false}},
        {"KUP ponad 100", [](EdycjaWpisu& e) { e.Pole[37]->ustawDana(D("100.01")); },
         {"Wartość zaliczenia do KUP nie może być mniejsza niż 0% i większa niż 100%"}},
        {"odliczenie VAT poniżej 0", [](EdycjaWpisu& e) { e.oPoleUstawienVat->oOdliczenieVAT->ustawDana(D("-0.01")); },
         {"Wartość odliczenia VAT nie może być mniejsze niż 0% i większe niż 100%"}},
        {"zapłata innego znaku",
         [](EdycjaWpisu& e) {
             e.ustawRodzajRozliczenia(2);
             e.zmianaRozliczenia();
             e.ustawZaplacono(D("-50.00"));
         },
         {"Wartość zapłaty musi być tego samego znaku co kwota."}},
        {"po odliczeniach", [](EdycjaWpisu& e) { e.pole<corekit::PoleZaznaczenia>(27)->ustawDana(true); },
         {"Nie można zapisać zmian w trybie podglądu po odliczeniach VAT i %KUP. Proszę pozostawić pole \"po "
          "odliczeniach\" puste - służy ono tylko do włączenia widoku wartości jakie będą uwzględnione w PIT oraz "
          "VAT."}},
        {"rok bez danych",
         [](EdycjaWpisu& e) { e.ustawDate(Date(2024, 12, 30)).ustawDateKsiegowania(Date(2024, 12, 30)); },
         {"Dane roku księgowego 2024 nie istnieją. Wprowadź najpierw rok księgowy korzystając z opcji "
          "Administracja\\Operacje\\Załóż nowy rok."}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty->clear();
        {
            EdycjaWpisu e("Wprowadzanie dokumentu");
            ASSERT_TRUE(e.Init());
            wypelnijZakup(e, Date(2025, 3, 10));
            p.zmien(e);
            for (bool o : p.odpowiedzi)
                komunikaty->answer(o);
            EXPECT_FALSE(e.Ok());
            EXPECT_EQ(e.status(), 1);
            EXPECT_EQ(komunikaty->texts(), p.komunikaty);
            EXPECT_EQ(komunikaty->pendingAnswers(), 0u);
            EXPECT_FALSE(e.lOdpowiedzNieChceKontynuowac);
            e.destroy();
        }
        EXPECT_EQ(wierszeWpisow(), 0u);
    }

    // A new document in the closed period: the save asks, and "no" writes nothing.
    katalog.ustawienia->set("ZAMK_DATA", Date(2025, 3, 31));
    komunikaty->clear();
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    wypelnijZakup(e, Date(2025, 3, 10));
    komunikaty->answer(false);
    EXPECT_FALSE(e.Ok());
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0].rfind("Zmiana którą zamierzasz wprowadzić dotyczy okresu zamkniętego.", 0), 0u);
    EXPECT_EQ(wierszeWpisow(), 0u);
    e.destroy();
}

TEST_F(BramkaZapisu, PytaniaPrzepuszczajaPoTak)
{
    struct Zgoda {
        const char* nazwa;
        std::function<void(EdycjaWpisu&)> zmien;
        std::string pytanie;
    };
    const std::vector<Zgoda> przypadki{
        // A purchase whose KSeF number carries the company's own NIP: asked, "yes" saves.
        {"własna sprzedaż jako koszt", [](EdycjaWpisu& e) { e.ustawKsefRef("5260250274-20260115-0A1B2C3D4E5F-AB"); },
         "Numer KSeF wskazuje że dokument nie powinien być zaksięgowany jako koszt.\r\n\r\nCzy mimo to chcesz "
         "kontynuować?"},
        {"nowy wpis nie podlega zdrowotnemu", [](EdycjaWpisu& e) { e.pole<corekit::PoleZaznaczenia>(52)->ustawDana(true); },
         "Zaznaczono opcję \"Nie podlega zdrowotnemu\".\r\n\r\nCzy działanie jest celowe i czy dany zapis ma NIE BYĆ "
         "uwzględniany w podstawie ubezpieczenia zdrowotnego?"},
    };
    for (const Zgoda& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty->clear();
        const std::size_t przed = wierszeWpisow();
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnijZakup(e, Date(2025, 3, 10), std::string("FZ ") + p.nazwa);
        p.zmien(e);
        komunikaty->answer(true);
        ASSERT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
        EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{p.pytanie});
        EXPECT_EQ(wierszeWpisow(), przed + 1);
    }
    // A purchase with another seller's NIP in a valid number asks nothing.
    komunikaty->clear();
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    wypelnijZakup(e, Date(2025, 3, 10), "FZ obcy numer KSeF");
    e.ustawKsefRef("1234567890-20260115-0a1b2c3d4e5f-AB");
    EXPECT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
    EXPECT_TRUE(komunikaty->texts().empty());
}

TEST_F(BramkaZapisu, RokIDowodWewnetrznyDoInnegoRoku)
{
    std::filesystem::create_directories(katalog.korzen() / "2024");
    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnijZakup(e, Date(2024, 12, 30));
        e.lWprowadzDowodWewnetrzny = true;
        EXPECT_FALSE(e.Ok());
        ASSERT_EQ(komunikaty->texts().size(), 1u);
        EXPECT_EQ(komunikaty->texts()[0].rfind("Nie można wprowadzić dokumentu do innego roku księgowego, ponieważ", 0), 0u);
        e.destroy();
    }
    EXPECT_EQ(wierszeWpisow(katalog.korzen() / "2024"), 0u);

    // A stored entry keeps its year.
    komunikaty->clear();
    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnijZakup(e, Date(2025, 3, 10));
        ASSERT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
    }
    const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY);
    tbl::WorkAreas::instance().find(n)->goTo(1);
    EdycjaWpisu e("Edycja dokumentu", n, 1);
    ASSERT_TRUE(e.Init());
    e.ustawDateKsiegowania(Date(2024, 12, 30));
    EXPECT_FALSE(e.Ok());
    EXPECT_EQ(komunikaty->texts(),
              std::vector<std::string>{"W edytowanym dokumencie nie można zmienić roku księgowego. Wycofaj zmianę roku "
                                       "księgowego lub usuń dokument i wprowadź go w innym roku księgowym."});
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    w.goTo(1);
    EXPECT_EQ(w.getN("MIES_KS"), D("3"));
    e.destroy();
}

TEST_F(BramkaZapisu, ZapisBezZmianyPoOdmowieIPonowniePoPoprawie)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    wypelnijZakup(e, Date(2025, 3, 10));
    e.Pole[5]->ustawDana(std::string());
    EXPECT_FALSE(e.Ok());
    EXPECT_EQ(wierszeWpisow(), 0u);
    // The user corrects the field; the next run starts again at the first check.
    e.ustawNumerDokumentu("FZ 1/2025");
    komunikaty->clear();
    EXPECT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
    EXPECT_EQ(wierszeWpisow(), 1u);
}

TEST_F(BramkaZapisu, PustaKwotaPozaRejestremIBrakKwotVAT)
{
    struct Pytanie {
        const char* nazwa;
        std::function<void(EdycjaWpisu&)> zmien;
        std::string tekst;
    };
    const std::vector<Pytanie> przypadki{
        {"poza rejestrem bez kwoty",
         [](EdycjaWpisu& e) {
             e.ustawRejestr(0).ustawKwoty({}, {});
             e.ustawKwote(D("0"));
             e.ustawRodzajRozliczenia(0);
             e.WlaczeniePol();
         },
         "Pole wartości Razem nie zostało wypełnione. Czy jesteś pewien, że chcesz kontynuować?"},
        {"rejestr bez kwot VAT",
         [](EdycjaWpisu& e) {
             e.ustawKwoty({{"22", {D("0"), D("0")}}}, {});
             e.ustawRodzajRozliczenia(0);
             e.WlaczeniePol();
         },
         "Żadne z pól kwoty netto, ani kwoty VAT nie zostało wypełnione. Czy jesteś pewien, że chcesz kontynuować?"},
    };
    for (const Pytanie& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty->clear();
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnijZakup(e, Date(2025, 3, 10));
        p.zmien(e);
        komunikaty->answer(false);
        EXPECT_FALSE(e.Ok());
        ASSERT_FALSE(komunikaty->texts().empty());
        EXPECT_EQ(komunikaty->texts().back(), p.tekst);
        // The refusal asks the run to stop.
        EXPECT_TRUE(e.lOdpowiedzNieChceKontynuowac);
        EXPECT_EQ(wierszeWpisow(), 0u);
        e.destroy();
    }
}

// Check 19 in a multi-document run: receipt in March, VAT month April.
TEST_F(BramkaZapisu, PozneOdliczenieWSeriiDokumentow)
{
    auto opcje = std::make_shared<ksiegi::OpcjeWpisu>();
    int numer = 0;
    // Saves one late-deduction purchase of the run; the dialog (if any) answered with `wybor`.
    auto dokument = [&](std::optional<int> wybor, bool wielu = true, std::optional<bool> odpowiedz = std::nullopt) {
        komunikaty->clear();
        if (odpowiedz)
            komunikaty->answer(*odpowiedz);
        auto e = std::make_unique<EdycjaWpisu>("Wprowadzanie dokumentu");
        EXPECT_TRUE(e->Init());
        wypelnijZakup(*e, Date(2025, 3, 15), "FZ " + std::to_string(++numer));
        e->ustawMiesiacZaliczeniaDoVAT(Date(2025, 4, 1));
        e->lWprowadzanieWielu = wielu;
        e->oOpcjeWpisu = opcje;
        if (wybor)
            komunikaty->answerChoice(*wybor);
        const bool zapisany = e->Ok();
        const bool stop = e->lOdpowiedzNieChceKontynuowac;
        if (!zapisany)
            e->destroy();
        return std::pair{zapisany, stop};
    };
    auto okna = [&] {
        int n = 0;
        for (const rt::Message& m : komunikaty->recorded())
            n += m.kind == rt::MessageKind::PytanieCustomowe;
        return n;
    };

    // "Tak, ten jeden dokument": saved, nothing remembered.
    EXPECT_EQ(dokument(0), std::pair(true, false));
    EXPECT_EQ(okna(), 1);
    ASSERT_EQ(komunikaty->recorded()[0].buttons.size(), 5u);
    EXPECT_EQ(komunikaty->recorded()[0].buttons[1], "Tak, i wszystkie takie dokumenty");
    EXPECT_FALSE(opcje->lVatObnizony.has_value());
    // "Nie, pomiń ten dokument": refused, the run goes on.
    EXPECT_EQ(dokument(2), std::pair(false, false));
    // "Tak, i wszystkie takie dokumenty": remembered, the next one goes through unasked.
    EXPECT_EQ(dokument(1), std::pair(true, false));
    EXPECT_EQ(opcje->lVatObnizony, std::optional<bool>(true));
    EXPECT_EQ(dokument(std::nullopt), std::pair(true, false));
    EXPECT_EQ(okna(), 0);
    // "Nie, i żaden taki dokument": the next one is refused silently, the run goes on.
    opcje->lVatObnizony.reset();
    EXPECT_EQ(dokument(3), std::pair(false, false));
    EXPECT_EQ(opcje->lVatObnizony, std::optional<bool>(false));
    EXPECT_EQ(dokument(std::nullopt), std::pair(false, false));
    EXPECT_TRUE(komunikaty->texts().empty());
    // "Przerwij": refused and the run is to stop.
    opcje->lVatObnizony.reset();
    EXPECT_EQ(dokument(4), std::pair(false, true));
    // Outside a run the plain question is asked.
    EXPECT_EQ(dokument(std::nullopt, false, false), std::pair(false, false));
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Pytanie);
    EXPECT_EQ(komunikaty->texts()[0].rfind("Zgodnie z art. 86 pkt 10 ustawy z dnia 11 marca 2004", 0), 0u);
    EXPECT_EQ(wierszeWpisow(), 3u);
}

TEST_F(BramkaZapisu, MiesiacVATPrzedMiesiacemWplywu)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    wypelnijZakup(e, Date(2025, 2, 10));
    e.ustawDateOtrzymania(Date(2025, 3, 5)).ustawMiesiacZaliczeniaDoVAT(Date(2025, 2, 1));
    komunikaty->answer(false);
    EXPECT_FALSE(e.Ok());
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{"Miesiąc zaliczenia do VAT nie może być mniejszy niż miesiąc "
                                                            "daty wpływu. Czy jesteś pewien że chcesz kontynuować?"});
    EXPECT_TRUE(e.lOdpowiedzNieChceKontynuowac);
    EXPECT_EQ(wierszeWpisow(), 0u);
    e.destroy();
}

TEST_F(BramkaZapisu, DuplikatPytaIPrzerywaSerie)
{
    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnijZakup(e, Date(2025, 3, 10));
        ASSERT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
    }
    komunikaty->clear();
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    wypelnijZakup(e, Date(2025, 3, 10));
    komunikaty->answer(false);
    EXPECT_FALSE(e.Ok());
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    const std::string t = komunikaty->texts()[0];
    EXPECT_EQ(t.rfind("Dokument \r\n\r\n", 0), 0u);
    EXPECT_NE(t.find("FZ 12/03/2025"), std::string::npos);
    EXPECT_NE(t.find("\r\n\r\nzostał już wprowadzony.\r\n\r\nUstawienia dotyczące wyszukiwania duplikatów"),
              std::string::npos);
    EXPECT_TRUE(e.lOdpowiedzNieChceKontynuowac);
    EXPECT_EQ(wierszeWpisow(), 1u);
    e.destroy();
}

// An invoice to a receipt ("FP") booked as revenue is asked about with a question whose
// answer can be remembered, unless the company books such invoices.
TEST_F(BramkaZapisu, FakturaDoParagonuJakoPrzychod)
{
    auto sprzedaz = [&](const std::string& numer) {
        auto e = std::make_unique<EdycjaWpisu>("Wprowadzanie dokumentu");
        EXPECT_TRUE(e->Init());
        wypelnijZakup(*e, Date(2025, 3, 10), numer);
        e->ustawKonto(700).ustawRejestr(1).ustawKolumnePKPiR(7);
        e->ustawKwoty({{"22", {D("100.00"), D("23.00")}}}, {{"K_7", D("100.00")}});
        e->ustawRodzajRozliczenia(0);
        e->WlaczeniePol();
        e->Pole[50]->ustawDana(std::string("FP"));   // as the user marks it
        return e;
    };
    auto e = sprzedaz("FV 1/2025");
    komunikaty->answer(false);
    EXPECT_FALSE(e->Ok());
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::PytanieZMozliwosciaZapamietania);
    EXPECT_EQ(komunikaty->texts()[0].rfind("Dokument oznaczony jako faktura do paragonu FP, nie powinien być "
                                           "księgowany do przychodu.\r\n\r\n", 0),
              0u);
    EXPECT_EQ(wierszeWpisow(), 0u);
    e->destroy();

    katalog.ustawienia->set("PKPIRFP", true);
    komunikaty->clear();
    auto f = sprzedaz("FV 2/2025");
    EXPECT_TRUE(f->Ok()) << ::testing::PrintToString(komunikaty->texts());
    EXPECT_TRUE(komunikaty->texts().empty());
    EXPECT_EQ(wierszeWpisow(), 1u);
}

// From February 2026 a VAT-register document needs a KSeF number or a KSeF type.
class BramkaZapisuKSeF : public BramkaZapisu {
protected:
    BramkaZapisuKSeF() : BramkaZapisu(2026, 1) {}
};

TEST_F(BramkaZapisuKSeF, TypLubNumerKSeFOdLutego2026)
{
    const std::string komunikat = "Pole typu dokumentu KSeF ani numeru KSeF nie zostało wypełnione";
    struct Przypadek2026 {
        const char* nazwa;
        Date miesiacVat;
        std::function<void(EdycjaWpisu&)> zmien;
        bool odmowa;
    };
    const std::vector<Przypadek2026> przypadki{
        {"zakup w styczniu", Date(2026, 1, 20), [](EdycjaWpisu&) {}, false},
        {"zakup w lutym", Date(2026, 2, 3), [](EdycjaWpisu&) {}, true},
        {"sprzedaż w lutym",
         Date(2026, 2, 3),
         [](EdycjaWpisu& e) {
             e.ustawRejestr(1).ustawKolumnePKPiR(7);
             e.WlaczeniePol();
         },
         true},
        {"zakup w lutym z typem", Date(2026, 2, 3), [](EdycjaWpisu& e) { e.ustawKsefTyp("BFK"); }, false},
        {"zakup w lutym z numerem", Date(2026, 2, 3),
         [](EdycjaWpisu& e) { e.ustawKsefRef("1234567890-20260202-0A1B2C3D4E5F-AB"); }, false},
        {"poza rejestrem", Date(2026, 2, 3),
         [this](EdycjaWpisu& e) {
             e.ustawRejestr(0);
             e.ustawKwote(D("1000.00"));
             e.WlaczeniePol();
             komunikaty->answer(false);   // not posted at once: it stays in WPISY
         },
         false},
    };
    int n = 0;
    for (const Przypadek2026& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty->clear();
        const std::size_t przed = wierszeWpisow();
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        ASSERT_NE(e.Pole.get(60), nullptr);
        wypelnijZakup(e, Date(2026, 1, 20), "FZ " + std::to_string(++n));
        e.ustawDateOtrzymania(p.miesiacVat).ustawMiesiacZaliczeniaDoVAT(p.miesiacVat);
        p.zmien(e);
        if (p.odmowa) {
            EXPECT_FALSE(e.Ok());
            EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{komunikat});
            EXPECT_EQ(wierszeWpisow(), przed);
            e.destroy();
        } else {
            EXPECT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
            EXPECT_EQ(wierszeWpisow(), przed + 1);
        }
    }
}

} // namespace
