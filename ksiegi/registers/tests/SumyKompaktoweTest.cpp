// Compact monthly totals over hand-written work-table rows: the per-month and cumulative
// columns to the grosz, the stock-taking change of income, headings and shown columns.
#include "ksiegi/registers/SumyKompaktowe.h"
#include "ksiegi/registers/OknoSumKompaktowych.h"

#include "corekit/PoleZaznaczenia.h"
#include "corekit/Przegladarka.h"
#include "formprint/Wydruki.h"
#include "gui/Pilot.h"

#include "ksiegi/registers/tests/support/KsiegaTestowa.h"

namespace {

using ksiegi::OkresSum;
using Obliczenia = ksiegi::PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktoweObliczenia;
using Miesiac = ksiegi::PodatkowaKsiegaPrzychodowIRozchodowSumaKompaktowaMiesiaca;

class SumyKompaktoweTest : public KsiegaTestowa {
protected:
    SumyKompaktoweTest() : KsiegaTestowa("sumy-kompaktowe") {}

    std::vector<Miesiac> przygotuj(const OkresSum& okres, int rodzaj = 1)
    {
        o.zrodlo = zrodlo();
        o.rodzaj = [rodzaj](const OkresSum&) { return rodzaj; };
        return o.przygotuj(okres);
    }
    Obliczenia o;
};

// Columns 7 .. 16 of a kind-1 book.
void porownaj(const Miesiac& m, bool narastajaco, const std::vector<const char*>& ma)
{
    for (std::size_t i = 0; i < ma.size(); ++i) {
        const int k = static_cast<int>(i) + 7;
        const rt::Decimal jest = narastajaco ? m.kolumnaNarastajaco(k) : m.kolumnaKwota(k);
        EXPECT_EQ(jest, D(ma[i])) << "miesiąc " << m.nMiesiac << (narastajaco ? " narastająco" : "") << ", kolumna " << k
                                  << ": " << jest.toString() << " zamiast " << ma[i];
    }
}

TEST_F(SumyKompaktoweTest, MonthlyAndCumulativeColumnsEqualTheHandComputedTable)
{
    ksiegaCzterechMiesiecy();
    const auto m = przygotuj(4);
    ASSERT_EQ(m.size(), 4u);
    ASSERT_EQ(m[0].aKolumny.size(), 17u);
    const std::vector<std::vector<const char*>> miesiace = {
        {"1000.10", "50.05", "1050.15", "300.33", "20.02", "15.00", "400.00", "100.50", "515.50", "12.34"},
        {"2000.00", "0", "2000.00", "0", "0", "10.00", "0", "250.25", "260.25", "0"},
        {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
        {"500.01", "0.99", "501.00", "100.00", "0", "0", "50.00", "0", "50.00", "1.00"},
    };
    const std::vector<std::vector<const char*>> narastajaco = {
        {"1000.10", "50.05", "1050.15", "300.33", "20.02", "15.00", "400.00", "100.50", "515.50", "12.34"},
        {"3000.10", "50.05", "3050.15", "300.33", "20.02", "25.00", "400.00", "350.75", "775.75", "12.34"},
        {"3000.10", "50.05", "3050.15", "300.33", "20.02", "25.00", "400.00", "350.75", "775.75", "12.34"},
        {"3500.11", "51.04", "3551.15", "400.33", "20.02", "25.00", "450.00", "350.75", "825.75", "13.34"},
    };
    struct Kwoty {
        const char *przychod, *koszty, *dochod, *przychodN, *kosztyN, *dochodN;
    };
    const Kwoty kwoty[] = {{"1050.15", "835.85", "214.30", "1050.15", "835.85", "214.30"},
                           {"2000.00", "260.25", "1739.75", "3050.15", "1096.10", "1954.05"},
                           {"0", "0", "0", "3050.15", "1096.10", "1954.05"},
                           {"501.00", "150.00", "351.00", "3551.15", "1246.10", "2305.05"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(m[i].nMiesiac, i + 1);
        EXPECT_EQ(m[i].nRodzajPKPiR, 1);
        porownaj(m[i], false, miesiace[i]);
        porownaj(m[i], true, narastajaco[i]);
        EXPECT_EQ(m[i].nPrzychod, D(kwoty[i].przychod));
        EXPECT_EQ(m[i].nKoszty, D(kwoty[i].koszty));
        EXPECT_EQ(m[i].nDochod, D(kwoty[i].dochod));
        EXPECT_EQ(m[i].nPrzychodNarastajaco, D(kwoty[i].przychodN));
        EXPECT_EQ(m[i].nKosztyNarastajaco, D(kwoty[i].kosztyN));
        EXPECT_EQ(m[i].nDochodNarastajaco, D(kwoty[i].dochodN));
        EXPECT_FALSE(m[i].nInwentaryzacja);
    }
    EXPECT_FALSE(o.nInwentaryzacjaPoczatkowa);
    EXPECT_EQ(tbl::WorkAreas::instance().find(ostatniObszar), nullptr);
}

TEST_F(SumyKompaktoweTest, StockTakingChangeCorrectsIncomeFromTheOpeningMonth)
{
    for (int m = 1; m <= 6; ++m)
        wpisy.push_back({m, 10, {{7, "100.00"}}});
    struct Przypadek {
        const char* nazwa;
        std::vector<Spis> spis;
        std::vector<const char*> dochod;         // months 1 .. 6
        std::optional<int> miesiacPoczatkowy;
    };
    const std::vector<Przypadek> przypadki = {
        {"otwarcie w marcu",
         {{true, 3, true, "1000.00"}, {false, 3, true, "1200.00"}, {false, 4, false, "5.00"}, {false, 5, true, "900.00"}},
         {"100.00", "100.00", "300.00", "100.00", "-200.00", "100.00"},
         3},
        {"otwarcie nie liczy się",
         {{true, 1, false, "1000.00"}, {false, 3, true, "1200.00"}},
         {"100.00", "100.00", "100.00", "100.00", "100.00", "100.00"},
         std::nullopt},
        {"otwarcie we wrześniu",
         {{true, 9, true, "1000.00"}, {false, 3, true, "1200.00"}},
         {"100.00", "100.00", "100.00", "100.00", "100.00", "100.00"},
         9},
        {"miesiące 0 i 13 się nie liczą",
         {{true, 1, true, "50.00"}, {false, 0, true, "900.00"}, {false, 13, true, "900.00"}, {false, 2, true, "70.00"}},
         {"100.00", "120.00", "100.00", "100.00", "100.00", "100.00"},
         1},
        // An opening row without a month of the year starts the change in January.
        {"otwarcie bez miesiąca",
         {{true, 0, true, "50.00"}, {false, 1, true, "70.00"}},
         {"120.00", "100.00", "100.00", "100.00", "100.00", "100.00"},
         0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        std::filesystem::remove(katalog / "2025" / "INWENT.dbf");
        inwentaryzacja(p.spis);
        const auto m = przygotuj(6);
        ASSERT_EQ(m.size(), 6u);
        rt::Decimal suma;
        for (int i = 0; i < 6; ++i) {
            suma += D(p.dochod[i]);
            EXPECT_EQ(m[i].nDochod, D(p.dochod[i])) << "miesiąc " << i + 1 << ": " << m[i].nDochod.toString();
            EXPECT_EQ(m[i].nDochodNarastajaco, suma) << "miesiąc " << i + 1;
            EXPECT_EQ(m[i].nPrzychod, D("100.00"));
        }
        EXPECT_EQ(o.nInwentaryzacjaPoczatkowaMiesiac, p.miesiacPoczatkowy);
        EXPECT_EQ(o.nInwentaryzacjaPoczatkowa.has_value(), p.miesiacPoczatkowy.has_value());
    }
}

TEST_F(SumyKompaktoweTest, DateRangeAndFirstMonthGiveShortLists)
{
    ksiegaNaKrancachOkresu();
    const auto zakres = przygotuj(OkresSum(rt::Date(2025, 2, 15), rt::Date(2025, 3, 20)), 2);
    ASSERT_EQ(zakres.size(), 3u);
    EXPECT_EQ(zakres[0].nPrzychod, D("0"));
    EXPECT_EQ(zakres[1].nPrzychod, D("4.00"));
    EXPECT_EQ(zakres[2].nPrzychodNarastajaco, D("12.00"));
    EXPECT_EQ(zakres[0].aKolumny.size(), 17u) << "kind 2: columns 7 to 16 after the unused 0 to 6";

    const auto styczen = przygotuj(1, 3);
    ASSERT_EQ(styczen.size(), 1u);
    EXPECT_EQ(styczen[0].aKolumny.size(), 18u) << "kind 3 keeps column 17";
    EXPECT_EQ(styczen[0].aKolumnyNarastajaco, styczen[0].aKolumny);
    EXPECT_EQ(styczen[0].nDochodNarastajaco, styczen[0].nDochod);
    EXPECT_EQ(styczen[0].nDochod, D("1.00"));
}

TEST_F(SumyKompaktoweTest, HeadingsAndShownColumnsFollowTheLayoutKind)
{
    // Shown columns 7 .. 17 per kind (and 6 and 18 never).
    const std::map<int, std::string> pokazane = {
        {1, "11111111110"}, {2, "11111011110"}, {3, "11111011111"}, {4, "11111011110"}};
    for (const auto& [rodzaj, wzor] : pokazane) {
        Miesiac m;
        m.init(1, rodzaj);
        EXPECT_FALSE(m.pokazKolumne(6));
        EXPECT_FALSE(m.pokazKolumne(18));
        for (int k = 7; k <= 17; ++k)
            EXPECT_EQ(m.pokazKolumne(k), wzor[k - 7] == '1') << "rodzaj " << rodzaj << ", kolumna " << k;
    }
    Miesiac k2, k4;
    k2.init(1, 2);
    k4.init(1, 4);
    EXPECT_EQ(k2.kolumna(17), "");
    EXPECT_EQ(k4.kolumna(17), "Koszty\rdziałalności\rbadawczo-rozwojowej");
    EXPECT_EQ(k4.kolumna(10), "Zakup materiałów\r(surowców) i\rtowarów\rhandlowych\rwg cen zakupu");
    EXPECT_EQ(k2.kolumna(10), "Zakup towarów\rhandlowych i\rmateriałów wg\rcen zakupu");
    EXPECT_EQ(k2.kolumna(7), "Wartość\rsprzedanych\rtowarów\ri usług");
    EXPECT_EQ(k2.kolumna(15), "RAZEM\rWYDATKI");
    EXPECT_EQ(k2.kolumna(5), "");
}

TEST_F(SumyKompaktoweTest, WindowSwitchesBetweenMonthlyCumulativeAndBothViews)
{
    gui::Pilot::aplikacja();
    formprint::Wydruki::wyczysc();
    wpisy = {{1, 5, {{7, "100.00"}}}, {2, 5, {{7, "50.00"}, {14, "20.00"}}}};
    inwentaryzacja({{true, 1, true, "10.00"}, {false, 1, true, "0"}});
    Obliczenia obl;
    obl.zrodlo = zrodlo();
    obl.rodzaj = [](const OkresSum&) { return 2; };
    ksiegi::PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktowe okno(2, 5, obl);
    EXPECT_EQ(okno.title(), "Sumy");
    corekit::Przegladarka* p = okno.przegladarka();
    ASSERT_NE(p, nullptr);
    // Kind 2: month, columns 7 to 11 and 13 to 16, stock-taking, income.
    ASSERT_EQ(p->colCount(), 1 + 9 + 2);
    EXPECT_EQ(p->kolumna(2).naglowek, "Wartość\rsprzedanych\rtowarów\ri usług");
    EXPECT_EQ(p->kolumna(7).naglowek, "Wynagrodzenia\rw gotówce\ri w naturze");
    EXPECT_EQ(p->kolumna(11).naglowek, "Inwentaryzacja\rkońcowa");
    EXPECT_EQ(p->kolumna(12).naglowek, "Dochód");

    // Per month: zero shows blank, a counted stock-taking of 0 shows, the income of January
    // is corrected by the stock-taking change (0 - 10).
    ASSERT_EQ(p->iloscWierszy(), 2);
    EXPECT_EQ(p->tekstKomorki(1, 1), "Styczeń");
    EXPECT_EQ(okno.kolumna(7, p->aArray[0]), rt::Value(D("100.00")));
    EXPECT_TRUE(okno.kolumna(8, p->aArray[0]).isNil());
    EXPECT_EQ(okno.dochod(p->aArray[0]), rt::Value(D("90.00")));
    EXPECT_EQ(okno.kolumna(7, p->aArray[1]), rt::Value(D("50.00")));

    // Both: each month row is followed by its cumulative row.
    gui::Pilot::wpisz(*okno.narastajaco(), true);
    ASSERT_EQ(p->iloscWierszy(), 4);
    EXPECT_EQ(p->tekstKomorki(2, 1), "- narastająco");
    EXPECT_EQ(p->tekstKomorki(3, 1), "Luty");
    EXPECT_EQ(okno.kolumna(7, p->aArray[3]), rt::Value(D("150.00")));
    EXPECT_EQ(okno.kolumna(7, p->aArray[2]), rt::Value(D("50.00")));
    EXPECT_EQ(okno.dochod(p->aArray[3]), rt::Value(D("120.00")));
    EXPECT_EQ(p->tekstKomorki(2, 11), "") << "no stock-taking on a cumulative row";

    // Only cumulative; unticking it ticks the monthly view again.
    gui::Pilot::wpisz(*okno.poszczegolnychMiesiecy(), false);
    ASSERT_EQ(p->iloscWierszy(), 2);
    EXPECT_EQ(p->tekstKomorki(2, 1), "Luty");
    EXPECT_EQ(okno.kolumna(15, p->aArray[1]), rt::Value(D("20.00")));
    okno.drukuj();
    gui::Pilot::wpisz(*okno.narastajaco(), false);
    EXPECT_TRUE(okno.poszczegolnychMiesiecy()->zaznaczone());
    EXPECT_FALSE(okno.narastajaco()->zaznaczone());
    EXPECT_EQ(p->iloscWierszy(), 2);

    const auto& z = formprint::Wydruki::zlecenia();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].nazwa, "DRUKUJSUMYKOMPAKTOWE");
    ASSERT_EQ(z[0].dane.size(), 6u);
    EXPECT_EQ(z[0].dane[0].asArray().size(), 2u);
    EXPECT_EQ(z[0].dane[1], rt::Value(false));
    EXPECT_EQ(z[0].dane[2], rt::Value(true));
    EXPECT_EQ(z[0].dane[3], rt::Value(D("10.00")));
    EXPECT_EQ(z[0].dane[4], rt::Value(5));
    gui::Pilot::nacisnij(okno, "OK");
    EXPECT_EQ(okno.status(), 0);
    gui::Pilot::obsluzZdarzenia();
}

} // namespace
