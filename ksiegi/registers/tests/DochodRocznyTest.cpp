// Annual income from the compact totals and the stock-taking table, and the year switch
// that is undone on every way out.
#include "ksiegi/registers/DochodRoczny.h"

#include "ksiegi/registers/OknoDochoduRocznego.h"

#include "corekit/Przegladarka.h"
#include "formprint/Wydruki.h"
#include "gui/Pilot.h"
#include "runtime/Error.h"
#include "runtime/NameRegistry.h"

#include "ksiegi/registers/tests/support/KsiegaTestowa.h"

namespace {

using ksiegi::DochodRocznyObliczenia;
using ksiegi::OkresSum;

class DochodRocznyTest : public KsiegaTestowa {
protected:
    DochodRocznyTest() : KsiegaTestowa("dochod-roczny") {}

    void SetUp() override
    {
        KsiegaTestowa::SetUp();
        // The company reload is recorded with the year it saw.
        auto& r = rt::NameRegistry::instance();
        r.unregister("WybierzTaFirme");
        r.registerFunction("WybierzTaFirme", [this](std::span<const rt::Value>) -> rt::Value {
            przeladowania.push_back(rt::Zmienne::instance().integer("RokKsiegowy"));
            return true;
        });
    }
    void TearDown() override
    {
        rt::NameRegistry::instance().unregister("WybierzTaFirme");
        KsiegaTestowa::TearDown();
    }

    DochodRocznyObliczenia obliczenia(std::optional<int> rok = std::nullopt)
    {
        DochodRocznyObliczenia d;
        d.init(rok);
        d.zrodlo = zrodlo();
        d.rodzaj = [](const OkresSum&) { return 2; };
        return d;
    }

    std::vector<int> przeladowania;
};

TEST_F(DochodRocznyTest, ElevenLinesFromRevenueCostsAndStockTaking)
{
    wpisy = {{3, 1, {{7, "60.00"}}},  {6, 1, {{8, "40.00"}}}, {2, 1, {{10, "30.00"}}},
             {9, 9, {{11, "5.00"}}},  {12, 31, {{14, "20.00"}}}};
    inwentaryzacjaRoku({{1, "10.00"}, {13, "15.00"}});
    DochodRocznyObliczenia d = obliczenia();
    const auto& w = d.przygotuj();

    const std::vector<std::pair<std::string, const char*>> ma = {
        {"1. Przychód (kol.9)", "100.00"},
        {"2. Wartość spisu z natury na początek roku podatkowego", "10.00"},
        {"    plus wydatki na zakup towarów handlowych i materiałów (kol.10)", "30.00"},
        {"    plus wydatki na koszty uboczne zakupu (kol.11)", "5.00"},
        {"    minus wartość spisu z natury na koniec roku podatkowego", "15.00"},
        {"    plus kwota wydatków (kol.14)", "20.00"},
        {"    minus wartość wynagrodzeń w naturze ujętych w innych kolumnach księgi", "0"},
        {"    Razem koszty uzyskania przychodu", "50.00"},
        {"3. PRZYCHÓD", "100.00"},
        {"    minus KOSZTY UZYSKANIA PRZYCHODÓW", "50.00"},
        {"   DOCHÓD", "50.00"},
    };
    ASSERT_EQ(w.size(), ma.size());
    for (std::size_t i = 0; i < ma.size(); ++i) {
        EXPECT_EQ(w[i].opis, ma[i].first);
        EXPECT_EQ(w[i].kwota, D(ma[i].second)) << "wiersz " << i + 1 << ": " << w[i].kwota.toString();
    }
    EXPECT_EQ(d.nPrzychod, D("100.00"));
    EXPECT_EQ(d.nRazemKosztyUzyskaniaPrzychodu, D("50.00"));
    EXPECT_EQ(d.nDochodOsiagniety, D("50.00"));
    EXPECT_EQ(d.nWartoscSpisuZNaturyNaPoczatekRokuPodatkowego, D("10.00"));
    EXPECT_EQ(d.nWartoscSpisuZNaturyNaKoniecRokuPodatkowego, D("15.00"));
    EXPECT_TRUE(przeladowania.empty()) << "the current year reloads no company";
}

TEST_F(DochodRocznyTest, ExpensesLineTakesTheTotalOfColumns12To14AndCostsAboveRevenueGiveALoss)
{
    wpisy = {{1, 2, {{7, "10.00"}}}, {1, 3, {{12, "1.00"}, {13, "2.00"}, {14, "3.00"}, {15, "99.00"}}},
             {1, 4, {{10, "20.00"}}}, {2, 1, {{7, "500.00"}}}};
    DochodRocznyObliczenia d = obliczenia();
    const auto& w = d.przygotuj(1);
    EXPECT_EQ(w[5].kwota, D("6.00"));
    EXPECT_EQ(w[7].kwota, D("26.00"));
    EXPECT_EQ(w[10].kwota, D("-16.00"));
    EXPECT_EQ(w[6].kwota, D("0"));
}

TEST_F(DochodRocznyTest, StockTakingUpToTheMonth)
{
    struct Przypadek {
        const char* nazwa;
        std::map<int, const char*> liczy;
        int miesiac;
        const char *poczatek, *koniec;
    };
    const std::vector<Przypadek> przypadki = {
        {"styczeń, liczy się tylko rekord 1", {{1, "40.00"}}, 1, "40.00", "40.00"},
        {"rekordy 1 i 3, luty", {{1, "40.00"}, {3, "60.00"}}, 2, "40.00", "60.00"},
        {"rekord 3 poza styczniem", {{3, "60.00"}}, 1, "1.11", "1.11"},
        {"nic się nie liczy", {}, 12, "1.11", "1.11"},
        {"grudzień czyta rekord 13", {{2, "5.00"}, {13, "9.00"}}, 12, "5.00", "9.00"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        std::filesystem::remove(katalog / "2025" / "INWENT.dbf");
        inwentaryzacjaRoku(p.liczy);
        const auto [poczatek, koniec] = DochodRocznyObliczenia::inwentaryzacja(katalog / "2025", p.miesiac);
        EXPECT_EQ(poczatek, D(p.poczatek));
        EXPECT_EQ(koniec, D(p.koniec));
        DochodRocznyObliczenia d = obliczenia();
        const auto& w = d.przygotuj(p.miesiac);
        EXPECT_EQ(w[7].kwota, D(p.poczatek) - D(p.koniec));
    }
    const auto [p0, k0] = DochodRocznyObliczenia::inwentaryzacja(katalog / "2019", 12);
    EXPECT_EQ(p0, D("0"));
    EXPECT_EQ(k0, D("0"));
}

TEST_F(DochodRocznyTest, AnotherYearIsComputedInItsFolderAndTheCurrentYearComesBack)
{
    std::filesystem::create_directories(katalog / "2024");
    inwentaryzacjaRoku({{1, "70.00"}, {4, "20.00"}}, "0", 2024);
    inwentaryzacjaRoku({{1, "999.00"}}, "0", 2025);
    wpisy = {{2, 1, {{7, "100.00"}}, 2024}};
    const std::string katalogDanych = rt::Zmienne::instance().text("KatalogDanych");

    DochodRocznyObliczenia d = obliczenia(2024);
    d.przygotuj(3);
    ASSERT_EQ(wywolania.size(), 1u);
    EXPECT_EQ(wywolania[0].rokKsiegowy, 2024);
    EXPECT_EQ(wywolania[0].katalogDanych, rt::tekstKatalogu(katalog / "2024"));
    EXPECT_EQ(wywolania[0].od, rt::Date(2024, 1, 1));
    EXPECT_EQ(d.nPrzychod, D("100.00"));
    EXPECT_EQ(d.nWartoscSpisuZNaturyNaPoczatekRokuPodatkowego, D("70.00"));
    EXPECT_EQ(d.nWartoscSpisuZNaturyNaKoniecRokuPodatkowego, D("20.00"));
    EXPECT_EQ(rt::Zmienne::instance().integer("RokKsiegowy"), 2025);
    EXPECT_EQ(rt::Zmienne::instance().text("KatalogDanych"), katalogDanych);
    EXPECT_EQ(przeladowania, (std::vector<int>{2024, 2025}));
}

TEST_F(DochodRocznyTest, YearSwitchIsUndoneWhenTheComputationFails)
{
    const std::string katalogDanych = rt::Zmienne::instance().text("KatalogDanych");
    DochodRocznyObliczenia d;
    d.init(2023);
    d.rodzaj = [](const OkresSum&) { return 2; };
    d.zrodlo = [](const rt::Date&, const rt::Date&, std::optional<int>) -> int {
        throw rt::Error("Nie udało się przygotować Podatkowej Księgi Przychodów i Rozchodów.");
    };
    EXPECT_THROW(d.przygotuj(12), rt::Error);
    EXPECT_EQ(rt::Zmienne::instance().integer("RokKsiegowy"), 2025);
    EXPECT_EQ(rt::Zmienne::instance().text("KatalogDanych"), katalogDanych);
    EXPECT_EQ(przeladowania, (std::vector<int>{2023, 2025}));

    EXPECT_THROW(d.przygotuj(13), rt::Error);
    EXPECT_EQ(rt::Zmienne::instance().integer("RokKsiegowy"), 2025);
}

TEST_F(DochodRocznyTest, WindowShowsTheYearToTheMonthAndPrintsWhatItShows)
{
    gui::Pilot::aplikacja();
    formprint::Wydruki::wyczysc();
    wpisy = {{3, 1, {{7, "100.00"}}}, {12, 1, {{14, "20.00"}}}};
    DochodRocznyObliczenia d;
    d.zrodlo = zrodlo();
    d.rodzaj = [](const OkresSum&) { return 2; };
    {
        ksiegi::DochodRoczny okno(12, 4, d);
        EXPECT_EQ(okno.title(), "Dochód roczny");
        ASSERT_EQ(wywolania.size(), 1u) << "computed once, before the window is shown";
        EXPECT_EQ(wywolania[0].nr, std::optional<int>(4));
        corekit::Przegladarka* p = okno.przegladarka();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->kolumna(1).naglowek, "Wyliczenia dla grudnia");
        EXPECT_EQ(p->kolumna(2).naglowek, "Kwota");
        EXPECT_EQ(p->kolumna(2).typ, 'Z');
        ASSERT_EQ(p->iloscWierszy(), 11);
        EXPECT_EQ(p->tekstKomorki(11, 1), "   DOCHÓD");
        EXPECT_EQ(gui::Pilot::przyciski(okno), (std::vector<std::string>{"OK", "Drukuj"}));

        gui::Pilot::nacisnij(okno, "Drukuj");
        gui::Pilot::nacisnij(okno, "Drukuj");
        EXPECT_EQ(okno.status(), 1) << "printing leaves the window open";
        const auto& z = formprint::Wydruki::zlecenia();
        ASSERT_EQ(z.size(), 2u);
        EXPECT_EQ(z[0].nazwa, "DrukujDochodRoczny");
        ASSERT_EQ(z[0].dane.size(), 2u);
        EXPECT_EQ(z[0].dane[0], rt::Value(12));
        const rt::Array& wiersze = z[0].dane[1].asArray();
        ASSERT_EQ(wiersze.size(), 11u);
        EXPECT_EQ(wiersze[10].asArray()[1], rt::Value(D("80.00")));
        EXPECT_EQ(z[1].dane, z[0].dane);
        EXPECT_EQ(wywolania.size(), 1u) << "printing does not compute again";

        gui::Pilot::nacisnij(okno, "OK");
        EXPECT_EQ(okno.status(), 0);
    }
    gui::Pilot::obsluzZdarzenia();
}

} // namespace
