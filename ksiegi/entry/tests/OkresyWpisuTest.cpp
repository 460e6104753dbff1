// Closed and suspended periods of the entry editor: recognition by the booking date and by
// the VAT month, the trace line of the check that matched, the answer kept on load, and
// the questions on save, where a "no" stores nothing.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "support/DaneWpisow.h"

#include "gui/Pilot.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

using ksiegi::EdycjaWpisu;
using rt::Date;
using rt::Decimal;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

// ZAWIESZONA of the company row: "T" for each suspended month, "N" for the others; empty
// when the business was never suspended.
std::string zawieszenie(bool zawieszona, const std::set<int>& miesiace)
{
    if (!zawieszona)
        return {};
    std::string t(12, 'N');
    for (int m : miesiace)
        t[static_cast<std::size_t>(m - 1)] = 'T';
    return t;
}

std::size_t wiersze(std::string_view tabela)
{
    const int n = tbl::OTWORZZBIOR(tabela);
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    std::size_t ile = 0;
    for (w.goTop(); !w.eof(); w.skip())
        ++ile;
    tbl::ZAMKNIJZBIOR(n);
    return ile;
}

class OkresyWpisuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        ustawienia = katalog.ustawienia;
        firma = katalog.firma;
    }
    void TearDown() override
    {
        rt::Diagnostyka::zakoncz();
        rt::setMessageFace(nullptr);
    }
    void zamknieteDo(const Date& d) { ustawienia->set("ZAMK_DATA", d); }

    // rejestr 0: no VAT register; the VAT month and the booking date are given apart.
    static void wypelnij(EdycjaWpisu& e, const Date& ksiegowania, int rejestr, const Date& miesiacVat)
    {
        e.ustawKontrahenta("HURTPOL")
            .ustawDaneKontrahenta({"Hurtpol Sp. z o.o.", "ul. Długa 5", "00-001", "Warszawa", "", "PL", "5260250274"})
            .ustawNumerDokumentu("FZ 7/2025")
            .ustawDate(ksiegowania)
            .ustawDateKsiegowania(ksiegowania)
            .ustawDateZdarzeniaGospodarczego(ksiegowania)
            .ustawOpis("Zakup towarów handlowych")
            .ustawKonto(401)
            .ustawKolumnePKPiR(10);
        if (rejestr != 0) {
            e.ustawRejestr(rejestr).ustawDateOtrzymania(miesiacVat).ustawMiesiacZaliczeniaDoVAT(miesiacVat);
            e.ustawKwoty({{"22", {D("100.00"), D("23.00")}}}, {{"K_10", D("100.00")}});
        } else {
            e.ustawKwoty({}, {{"K_10", D("100.00")}});
        }
        e.ustawFormePlatnosci("karta płatnicza");
        e.WlaczeniePol();
    }

    testy::KatalogDanych katalog;
    testy::ZaplatyTestowe zaplaty;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::shared_ptr<companykit::UstawieniaFirmy> ustawienia;
    std::shared_ptr<companykit::Firma> firma;
};

TEST_F(OkresyWpisuTest, OkresZamknietyPoDacieKsiegowaniaIMiesiacuVat)
{
    struct Przypadek {
        const char* nazwa;
        Date zamkniety;       // ZAMK_DATA
        Date ksiegowania;
        int rejestr;
        Date miesiacVat;
        bool wynik;
    };
    const Przypadek przypadki[] = {
        {"nic nie zamknięte", Date(), Date(2025, 1, 5), 2, Date(2025, 1, 5), false},
        {"dzień księgowania zamknięty", Date(2025, 3, 12), Date(2025, 3, 12), 0, Date(), true},
        {"dzień po zamknięciu, bez rejestru", Date(2025, 3, 11), Date(2025, 3, 12), 0, Date(), false},
        {"miesiąc VAT zakupu zamknięty", Date(2025, 3, 1), Date(2025, 3, 12), 2, Date(2025, 3, 20), true},
        {"miesiąc VAT po zamknięciu", Date(2025, 2, 28), Date(2025, 3, 12), 2, Date(2025, 3, 20), false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        zamknieteDo(p.zamkniety);
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnij(e, p.ksiegowania, p.rejestr, p.miesiacVat);
        EXPECT_EQ(e.dotyczyOkresuZamknietego(), p.wynik);
        e.destroy();
    }
}

TEST_F(OkresyWpisuTest, SladNazywaTylkoPierwszaPasujacaDate)
{
    const auto plik = katalog.korzen() / "slad.log";
    struct Przypadek {
        const char* nazwa;
        Date zamkniety;
        const char* etykieta;    // nullptr: no line
        bool diagnostyka;
    };
    const Przypadek przypadki[] = {
        {"księgowanie i VAT: tylko księgowanie", Date(2025, 3, 31), "Data księgowania 12.03.2025", true},
        {"tylko VAT zakupu", Date(2025, 3, 5), "Data VAT naliczony 01.03.2025", true},
        {"diagnostyka wyłączona", Date(2025, 3, 31), nullptr, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        std::filesystem::remove(plik);
        if (p.diagnostyka)
            rt::Diagnostyka::wlacz(plik);
        zamknieteDo(p.zamkniety);
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnij(e, Date(2025, 3, 12), 2, Date(2025, 3, 20));
        EXPECT_TRUE(e.dotyczyOkresuZamknietego());
        e.destroy();
        rt::Diagnostyka::zakoncz();
        std::ifstream f(plik);
        std::vector<std::string> linie;
        for (std::string l; std::getline(f, l);)
            if (l.find("Data ") != std::string::npos)
                linie.push_back(l);
        if (!p.etykieta) {
            EXPECT_TRUE(linie.empty());
            continue;
        }
        ASSERT_EQ(linie.size(), 1u) << ::testing::PrintToString(linie);
        EXPECT_NE(linie[0].find(p.etykieta), std::string::npos) << linie[0];
    }
}

TEST_F(OkresyWpisuTest, ZawieszenieTylkoWOtwartymRokuIGdyFirmaJeMa)
{
    struct Przypadek {
        const char* nazwa;
        bool zawieszona;          // the company was suspended at all
        std::set<int> miesiace;   // its suspended months
        Date ksiegowania;
        int rejestr;
        Date miesiacVat;
        bool wynik;
    };
    const Przypadek przypadki[] = {
        {"brak zawieszenia", false, {3}, Date(2025, 3, 12), 0, Date(), false},
        {"miesiąc księgowania zawieszony", true, {3}, Date(2025, 3, 12), 0, Date(), true},
        {"ten miesiąc w poprzednim roku", true, {12}, Date(2024, 12, 30), 0, Date(), false},
        {"zawieszony miesiąc VAT", true, {2}, Date(2025, 3, 12), 2, Date(2025, 2, 10), true},
        {"miesiąc VAT bez rejestru się nie liczy", true, {2}, Date(2025, 3, 12), 0, Date(2025, 2, 10), false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        firma->set("ZAWIESZONA", zawieszenie(p.zawieszona, p.miesiace));
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnij(e, p.ksiegowania, p.rejestr, p.miesiacVat);
        EXPECT_EQ(e.dotyczyOkresuZawieszonego(), p.wynik);
        e.destroy();
    }
}

TEST_F(OkresyWpisuTest, PytaniaPrzyZapisieINieNicNieZapisuje)
{
    static const std::string zamkniety =
        "Zmiana którą zamierzasz wprowadzić dotyczy okresu zamkniętego.\r\n\r\n"
        "Jeżeli wprowadzisz tą zmianę konieczne może być ponowne obliczenie podatku, złożenie deklaracji lub "
        "wysłanie plików JPK za okres, którego dotyczy lub dotyczył dokument.\r\n\r\nCzy na pewno chcesz kontynuować?";
    static const std::string zawieszony =
        "Zmiana którą zamierzasz wprowadzić dotyczy okresu w którym działalność była zawieszona.\r\n\r\n"
        "Czy na pewno chcesz kontynuować?";
    struct Przypadek {
        const char* nazwa;
        bool zamkniety, zawieszony;
        std::vector<bool> odpowiedzi;
        std::vector<std::string> pytania;
        bool zapisany;
    };
    const Przypadek przypadki[] = {
        {"zamknięty, nie", true, false, {false}, {zamkniety}, false},
        {"zawieszony, nie", false, true, {false}, {zawieszony}, false},
        {"oba, tak i nie", true, true, {true, false}, {zamkniety, zawieszony}, false},
        {"oba, tak i tak", true, true, {true, true}, {zamkniety, zawieszony}, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        tbl::WorkAreas::instance().closeAll();
        std::filesystem::remove(katalog.korzen() / "2025" / "WPISY.dbf");
        komunikaty->clear();
        zamknieteDo(p.zamkniety ? Date(2025, 3, 31) : Date());
        firma->set("ZAWIESZONA", zawieszenie(p.zawieszony, {3}));
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnij(e, Date(2025, 3, 12), 0, Date());
        for (bool o : p.odpowiedzi)
            komunikaty->answer(o);
        EXPECT_EQ(e.Ok(), p.zapisany);
        EXPECT_EQ(komunikaty->texts(), p.pytania);
        EXPECT_EQ(wiersze(ksiegi::ZapisKsiegowy::WPISY), p.zapisany ? 1u : 0u);
        if (!p.zapisany)
            e.destroy();
    }
}

TEST_F(OkresyWpisuTest, OdpowiedzZWczytaniaZostajeGdyDataZmienionaNaOtwarta)
{
    zamknieteDo(Date());
    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wypelnij(e, Date(2025, 3, 12), 0, Date());
        ASSERT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
    }
    zamknieteDo(Date(2025, 3, 15));
    const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY);
    tbl::WorkAreas::instance().find(n)->goTo(1);
    EdycjaWpisu e("Edycja dokumentu", n, 1);
    ASSERT_TRUE(e.Init());
    EXPECT_TRUE(e.lDotyczyOkresuZamknietego);
    EXPECT_FALSE(e.lDotyczyOkresuZawieszonego);
    // Moved out of the closed period, the document still asks: it lay there when loaded.
    e.ustawDateKsiegowania(Date(2025, 3, 20));
    EXPECT_FALSE(e.dotyczyOkresuZamknietego());
    komunikaty->clear();
    komunikaty->answer(false);
    EXPECT_FALSE(e.Ok());
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0].rfind("Zmiana którą zamierzasz wprowadzić dotyczy okresu zamkniętego.", 0), 0u);
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    w.goTo(1);
    EXPECT_EQ(w.getN("DZIEN"), Decimal(12));
    e.destroy();
}

} // namespace
