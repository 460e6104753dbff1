// Tax-book totals over hand-written work-table rows: the monthly and cumulative table to
// the grosz, the layouts, the representation limit and the stock-taking values.
#include "ksiegi/registers/SumyKsiegi.h"

#include "ksiegi/period/Inwentaryzacja.h"
#include "ksiegi/registers/OknoSumKsiegi.h"

#include "corekit/GrupaZakladek.h"
#include "corekit/Przegladarka.h"
#include "formprint/Wydruki.h"
#include "gui/Pilot.h"
#include "runtime/Error.h"
#include "runtime/NameRegistry.h"

#include "ksiegi/registers/tests/support/KsiegaTestowa.h"

namespace {

using ksiegi::OkresSum;
using Sumy = ksiegi::PodatkowaKsiegaPrzychodowIRozchodowSumyObliczenia;

void porownaj(const std::vector<rt::Decimal>& jest, const std::vector<const char*>& ma, const std::string& gdzie)
{
    ASSERT_EQ(jest.size(), ma.size()) << gdzie;
    for (std::size_t i = 0; i < ma.size(); ++i)
        EXPECT_EQ(jest[i], D(ma[i])) << gdzie << ", wiersz " << i + 1 << ": " << jest[i].toString() << " zamiast " << ma[i];
}

void porownaj(const std::vector<ksiegi::WierszSumy>& jest, const std::vector<const char*>& ma, const std::string& gdzie)
{
    std::vector<rt::Decimal> k;
    for (const auto& w : jest)
        k.push_back(w.kwota);
    porownaj(k, ma, gdzie);
}

class SumyKsiegiTest : public KsiegaTestowa {
protected:
    SumyKsiegiTest() : KsiegaTestowa("sumy-ksiegi") {}

    Sumy sumy(int rodzaj)
    {
        Sumy s;
        s.zrodlo = zrodlo();
        s.rodzaj = [rodzaj](const OkresSum&) { return rodzaj; };
        return s;
    }
};

TEST_F(SumyKsiegiTest, MonthlyAndCumulativeTotalsEqualTheHandComputedTable)
{
    ksiegaCzterechMiesiecy();
    inwentaryzacjaRoku({{1, "100.00"}, {5, "130.00"}});
    Sumy s = sumy(1);
    const rt::Array wynik = s.przygotuj(4, 3);

    ASSERT_EQ(wywolania.size(), 1u);
    EXPECT_EQ(wywolania[0].od, rt::Date(2025, 1, 1));
    EXPECT_EQ(wywolania[0].doDnia, rt::Date(2025, 12, 31));
    EXPECT_EQ(wywolania[0].nr, std::optional<int>(3));
    EXPECT_EQ(tbl::WorkAreas::instance().find(ostatniObszar), nullptr) << "the work table is closed";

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
    const std::vector<std::vector<const char*>> dochod = {
        {"1050.15", "835.85", "214.30"}, {"2000.00", "260.25", "1739.75"}, {"0", "0", "0"}, {"501.00", "150.00", "351.00"}};
    const std::vector<std::vector<const char*>> dochodNarastajaco = {{"1050.15", "835.85", "214.30"},
                                                                     {"3050.15", "1096.10", "1954.05"},
                                                                     {"3050.15", "1096.10", "1954.05"},
                                                                     {"3551.15", "1246.10", "2305.05"}};
    ASSERT_EQ(s.aSumaPoszczegolnychMiesiecy.size(), 4u);
    ASSERT_EQ(s.aSumaNarastajaco.size(), 4u);
    ASSERT_EQ(s.aDochodBiezaco.size(), 4u);
    ASSERT_EQ(s.aDochodNarastajaco.size(), 4u);
    const char* nazwy[] = {"Styczeń", "Luty", "Marzec", "Kwiecień"};
    for (int i = 0; i < 4; ++i) {
        const std::string m = nazwy[i];
        EXPECT_EQ(s.aSumaPoszczegolnychMiesiecy[i].miesiac, m);
        porownaj(s.aSumaPoszczegolnychMiesiecy[i].kwoty, miesiace[i], "miesiąc " + m);
        porownaj(s.aSumaNarastajaco[i].kwoty, narastajaco[i], "narastająco " + m);
        const auto& b = s.aDochodBiezaco[i];
        porownaj({b.przychod, b.koszty, b.dochod}, dochod[i], "dochód " + m);
        const auto& n = s.aDochodNarastajaco[i];
        porownaj({n.przychod, n.koszty, n.dochod}, dochodNarastajaco[i], "dochód narastająco " + m);
    }
    porownaj(s.aSumaMiesiaca, miesiace[3], "suma miesiąca");
    EXPECT_EQ(s.aSumaMiesiaca[2].opis, "Razem sprzedaż");
    EXPECT_EQ(s.aSumaMiesiaca[5].opis, "Koszty reprezentacji i reklamy objęte limitem");
    EXPECT_EQ(s.aSumaMiesiaca[8].opis, "Razem wydatki");

    // Limit 3551.15 x 0.25 % = 8.877875, rounded 8.88.
    porownaj(s.aKosztyReprezentacjiIReklamy, {"8.88", "25.00", "-16.12"}, "reprezentacja");
    porownaj(s.aDochodRoczny,
             {"3551.15", "100.00", "400.33", "20.02", "130.00", "825.75", "0", "1216.10", "1199.98", "3551.15",
              "1216.10", "2335.05", "3551.15", "1199.98", "2351.17"},
             "dochód roczny");
    EXPECT_EQ(s.aDochodRoczny[8].opis, "    Razem koszty uzyskania przychodu (bez kosztów reprezentacji i reklamy)");
    EXPECT_EQ(s.aDochodRoczny[11].opis, "   DOCHÓD");
    EXPECT_EQ(s.nWartoscSpisuZNaturyNaPoczatekRokuPodatkowego, D("100.00"));
    EXPECT_EQ(s.nWartoscSpisuZNaturyNaKoniecRokuPodatkowego, D("130.00"));
    EXPECT_EQ(s.nRazemKosztyUzyskaniaPrzychodu, D("1216.10"));
    EXPECT_EQ(s.nDochodOsiagniety, D("2351.17"));

    // The seven arrays as the printout takes them: the first a list of {label, amount}.
    ASSERT_EQ(wynik.size(), 7u);
    ASSERT_EQ(wynik[0].asArray().size(), 10u);
    EXPECT_EQ(wynik[0].asArray()[3].asArray()[1], rt::Value(D("100.00")));
    ASSERT_EQ(wynik[1].asArray()[0].asArray().size(), 11u);
    EXPECT_EQ(wynik[1].asArray()[0].asArray()[0], rt::Value("Styczeń"));
    EXPECT_EQ(wynik[6].asArray().size(), 15u);
}

TEST_F(SumyKsiegiTest, KindTwoDropsTheRepresentationRowAndIgnoresColumn15)
{
    wpisy = {
        {1, 10, {{7, "100.00"}}},
        {3, 2, {{12, "40.00"}}},
        {3, 3, {{13, "10.00"}, {14, "5.00"}, {15, "999.99"}}},
        // No split stored: the whole amount in the document's own column; half of it is
        // not a tax cost.
        {3, 4, {}, 2025, 10, "123.00", "50"},
    };
    Sumy s = sumy(2);
    s.przygotuj(3);
    ASSERT_EQ(s.aSumaPoszczegolnychMiesiecy.size(), 3u);
    porownaj(s.aSumaPoszczegolnychMiesiecy[2].kwoty,
             {"0", "0", "0", "61.50", "0", "40.00", "10.00", "5.00", "15.00", "0"}, "marzec");
    ASSERT_EQ(s.aSumaMiesiaca.size(), 9u);
    EXPECT_EQ(s.aSumaMiesiaca[7].opis, "Razem wydatki");
    EXPECT_EQ(s.aSumaMiesiaca[7].kwota, D("15.00"));
    EXPECT_EQ(s.aSumaMiesiaca[5].opis, "Wynagrodzenia w gotówce i naturze");
    EXPECT_EQ(s.aSumaMiesiaca[3].opis, "Zakup towarów handlowych i materiałów wg. cen zakupu");
    porownaj(s.aKosztyReprezentacjiIReklamy, {"0", "40.00", "-40.00"}, "reprezentacja");
    ASSERT_EQ(s.aDochodRoczny.size(), 11u);
    EXPECT_EQ(s.aDochodRoczny[0].opis, "1. Przychód (kol.9)");
    EXPECT_EQ(s.aDochodRoczny[5].opis, "    plus kwota wydatków (kol.14)");
    EXPECT_EQ(s.aDochodRoczny[8].opis, "3. PRZYCHÓD");
    // No stock-taking table: both values 0, and none is created.
    porownaj(s.aDochodRoczny, {"100.00", "0", "61.50", "0", "0", "15.00", "0", "76.50", "100.00", "76.50", "23.50"},
             "dochód roczny");
    EXPECT_FALSE(std::filesystem::exists(katalog / "2025" / "INWENT.dbf"));
}

TEST_F(SumyKsiegiTest, KindThreeSumsResearchCostsOutsideIncomeAndKindFourLabelsItsColumns)
{
    wpisy = {{2, 1, {{7, "300.00"}}}, {2, 2, {{17, "70.00"}}}, {2, 3, {{14, "50.00"}}}};
    Sumy k3 = sumy(3);
    k3.przygotuj(2);
    ASSERT_EQ(k3.aSumaMiesiaca.size(), 10u);
    EXPECT_EQ(k3.aSumaMiesiaca[9].opis, "Koszty działalności badawczo-rozwojowej");
    EXPECT_EQ(k3.aSumaMiesiaca[9].kwota, D("70.00"));
    EXPECT_EQ(k3.aDochodBiezaco[1].koszty, D("50.00"));
    EXPECT_EQ(k3.nDochodOsiagniety, D("250.00"));

    wywolania.clear();
    Sumy k4 = sumy(4);
    k4.przygotuj(2);
    EXPECT_EQ(k4.aSumaMiesiaca[3].opis, "Zakup materiałów (surowców) i towarów handlowych wg. cen zakupu");
    const std::vector<std::string> etykiety = {
        "1. Przychód (kol.11)",
        "2. Wartość spisu z natury na początek roku podatkowego",
        "    plus wydatki na zakup materiałów (surowców) i towarów handlowych (kol.12)",
        "    plus wydatki na koszty uboczne zakupu (kol.13)",
        "    minus wartość spisu z natury na koniec roku podatkowego",
        "    plus kwota wydatków (kol.16)",
        "    minus wartość wynagrodzeń w naturze ujętych w innych kolumnach księgi",
        "    Razem koszty uzyskania przychodu",
        "3. PRZYCHÓD",
        "    minus KOSZTY UZYSKANIA PRZYCHODÓW",
        "   DOCHÓD"};
    ASSERT_EQ(k4.aDochodRoczny.size(), etykiety.size());
    for (std::size_t i = 0; i < etykiety.size(); ++i)
        EXPECT_EQ(k4.aDochodRoczny[i].opis, etykiety[i]);
    EXPECT_EQ(k4.nDochodOsiagniety, D("250.00"));
}

TEST_F(SumyKsiegiTest, RepresentationLimitIsAQuarterPercentOfRevenueRoundedHalfAwayFromZero)
{
    struct Przypadek {
        const char* przychod;
        const char* reprezentacja;
        const char* limit;
        const char* pozostalo;
        const char* wiersz9MinusWiersz8;
    };
    const Przypadek przypadki[] = {
        {"10000.00", "40.00", "25.00", "-15.00", "-15.00"},  // limit exceeded
        {"10000.00", "20.00", "25.00", "5.00", "0"},         // within the limit
        {"1002.00", "3.00", "2.51", "-0.49", "-0.49"},       // 2.505 rounds up, exactly
        {"1001.00", "0", "2.50", "2.50", "0"},               // 2.5025 rounds down
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.przychod) + " / " + p.reprezentacja);
        wpisy = {{1, 2, {{7, p.przychod}}}};
        if (D(p.reprezentacja) != rt::Decimal(0))
            wpisy.push_back({1, 3, {{12, p.reprezentacja}}});
        Sumy s = sumy(1);
        s.przygotuj(1);
        porownaj(s.aKosztyReprezentacjiIReklamy, {p.limit, p.reprezentacja, p.pozostalo}, "reprezentacja");
        EXPECT_EQ(s.aDochodRoczny[8].kwota - s.aDochodRoczny[7].kwota, D(p.wiersz9MinusWiersz8));
        EXPECT_EQ(s.aDochodRoczny[14].kwota, s.aDochodRoczny[0].kwota - s.aDochodRoczny[8].kwota);
    }
}

TEST_F(SumyKsiegiTest, DateRangeCountsOnlyRecordsBookedWithinItsEnds)
{
    ksiegaNaKrancachOkresu();
    Sumy s = sumy(2);
    s.przygotuj(OkresSum(rt::Date(2025, 2, 15), rt::Date(2025, 3, 20)));
    ASSERT_EQ(s.aSumaPoszczegolnychMiesiecy.size(), 3u);
    EXPECT_EQ(s.aSumaPoszczegolnychMiesiecy[0].kwoty[0], D("0"));
    EXPECT_EQ(s.aSumaPoszczegolnychMiesiecy[1].kwoty[0], D("4.00"));
    EXPECT_EQ(s.aSumaPoszczegolnychMiesiecy[2].kwoty[0], D("8.00"));
    EXPECT_EQ(s.aDochodRoczny[0].kwota, D("12.00"));
}

TEST_F(SumyKsiegiTest, StockTakingTakesTheFirstAndLastCountedRecordUpToTheChosenMonth)
{
    // Records 3 (end of February, 500) and 5 (end of April, 800) count; records 1, 2, 4,
    // 6 and 7 do not.
    inwentaryzacjaRoku({{3, "500.00"}, {5, "800.00"}, {13, "900.00"}}, "7.00");
    struct Przypadek {
        int miesiac;
        const char* poczatek;
        const char* koniec;
    };
    const Przypadek przypadki[] = {{6, "500.00", "800.00"}, {3, "500.00", "500.00"}, {1, "7.00", "7.00"},
                                   {12, "500.00", "900.00"}, {11, "500.00", "800.00"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.miesiac);
        const auto [poczatek, koniec] = ksiegi::Inwentaryzacja::wartosci(katalog / "2025", p.miesiac);
        EXPECT_EQ(poczatek, D(p.poczatek));
        EXPECT_EQ(koniec, D(p.koniec));
        Sumy s = sumy(2);
        s.przygotuj(p.miesiac);
        EXPECT_EQ(s.nWartoscSpisuZNaturyNaPoczatekRokuPodatkowego, D(p.poczatek));
        EXPECT_EQ(s.nWartoscSpisuZNaturyNaKoniecRokuPodatkowego, D(p.koniec));
        EXPECT_EQ(s.aDochodRoczny[7].kwota, D(p.poczatek) - D(p.koniec));
    }
}

TEST_F(SumyKsiegiTest, StockTakingWithoutACountedRecordGivesTheFirstValueTwiceAndAShortTableReadsAsNotCounted)
{
    inwentaryzacja({{true, 1, false, "250.00"}, {false, 1, false, "300.00"}, {false, 2, true, "400.00"}});
    const auto [p1, k1] = ksiegi::Inwentaryzacja::wartosci(katalog / "2025", 1);
    EXPECT_EQ(p1, D("250.00"));
    EXPECT_EQ(k1, D("250.00"));
    // Month 12 visits records past the end of the three-row table.
    const auto [p12, k12] = ksiegi::Inwentaryzacja::wartosci(katalog / "2025", 12);
    EXPECT_EQ(p12, D("400.00"));
    EXPECT_EQ(k12, D("400.00"));
    // An empty table: both 0.
    inwentaryzacja({}, 2024);
    const auto [p0, k0] = ksiegi::Inwentaryzacja::wartosci(katalog / "2024", 12);
    EXPECT_EQ(p0, D("0"));
    EXPECT_EQ(k0, D("0"));
}

TEST_F(SumyKsiegiTest, MonthOutsideTheYearIsRefusedAndTheCallersSelectionIsKept)
{
    const int inny = tbl::OTWORZZBIOR("PKPiR");
    ASSERT_GT(inny, 0);
    Sumy s = sumy(1);
    for (int m : {0, 13}) {
        EXPECT_THROW(s.przygotuj(m), rt::Error) << m;
        EXPECT_EQ(tbl::WorkAreas::instance().selected(), inny);
    }
    EXPECT_TRUE(wywolania.empty()) << "no book is built for a month that does not exist";
    wpisy = {{1, 1, {{7, "5.00"}}}};
    s.przygotuj(1);
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), inny);
}

TEST_F(SumyKsiegiTest, WorkTableIsClosedWhenTheWalkFails)
{
    Sumy s;
    int obszar = 0;
    s.rodzaj = [](const OkresSum&) { return 1; };
    s.zrodlo = [&obszar](const rt::Date&, const rt::Date&, std::optional<int>) {
        // A book column stored as text: reading its amount fails half way through the walk.
        tbl::TableDef t;
        t.name = "ZLA_KSIEGA";
        t.fileName = "ZLA_KSIEGA.dbf";
        t.folder = tbl::Folder::Temporary;
        t.fields = {tbl::pola::N("ROK", 4), tbl::pola::N("MIES_KS", 2), tbl::pola::N("DZIEN", 2),
                    tbl::pola::N("KSIEGA", 4), tbl::pola::C("K_7", 14)};
        tbl::Dictionary::instance().declare(t);
        obszar = tbl::OTWORZZBIOR("ZLA_KSIEGA");
        tbl::WorkArea& w = *tbl::WorkAreas::instance().find(obszar);
        EXPECT_TRUE(w.append());
        w.put("ROK", 2025);
        w.put("MIES_KS", 1);
        w.put("DZIEN", 2);
        w.put("K_7", std::string("1.00"));
        w.recUnlock();
        w.goTop();
        return obszar;
    };
    EXPECT_THROW(s.przygotuj(1), tbl::TableError);
    ASSERT_GT(obszar, 0);
    EXPECT_EQ(tbl::WorkAreas::instance().find(obszar), nullptr);
}

TEST_F(SumyKsiegiTest, WindowLaysTheTotalsOnTabsPerLayoutKindAndPrintsThePeriodAsGiven)
{
    gui::Pilot::aplikacja();
    formprint::Wydruki::wyczysc();
    wpisy = {{2, 20, {{7, "100.00"}}}, {3, 1, {{12, "4.00"}}}, {3, 2, {{17, "9.00"}}}};
    struct Przypadek {
        int rodzaj;
        std::vector<std::string> zakladki;
        std::vector<std::string> naglowkiMiesiecy;   // columns 5, 7 and the last
    };
    const std::vector<std::string> szesc = {"Suma miesiąca", "Sumy bieżąco", "Sumy narastająco", "Dochód bieżąco",
                                            "Dochód narastająco", "Dochód roczny"};
    std::vector<std::string> siedem = szesc;
    siedem.insert(siedem.begin() + 3, "Koszty reprezentacji i reklamy");
    const std::vector<Przypadek> przypadki = {
        {1, siedem, {"Zakup\rtowarów\rhandlowych\ri materiałów", "Koszty\rreprezentacji\ri reklamy", "Inne"}},
        {2, szesc, {"Zakup\rtowarów\rhandlowych\ri materiałów", "Wynagrodzenia\rw gotówce\ri naturze", "Inne"}},
        {3, szesc, {"Zakup\rtowarów\rhandlowych\ri materiałów", "Wynagrodzenia\rw gotówce\ri naturze",
                    "Koszty\rdziałalności\rbadawczo-\rrozwojowej"}},
        {4, szesc, {"Zakup\rmateriałów\r(surowców) i\rtowarów\rhandlowych", "Wynagrodzenia\rw gotówce\ri naturze",
                    "Koszty\rdziałalności\rbadawczo-\rrozwojowej"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.rodzaj);
        const OkresSum okres(rt::Date(2025, 2, 15), rt::Date(2025, 3, 31));
        ksiegi::PodatkowaKsiegaPrzychodowIRozchodowSumy okno(okres, std::nullopt, sumy(p.rodzaj));
        EXPECT_EQ(okno.title(), "Sumy");
        ASSERT_EQ(okno.zakladki()->zakladka.size(), static_cast<int>(p.zakladki.size()));
        const auto& b = okno.przegladarki();
        ASSERT_EQ(b.size(), p.zakladki.size());
        EXPECT_EQ(b[0]->kolumna(2).naglowek, "Marzec") << "the month of the range's end";
        EXPECT_EQ(b.back()->kolumna(1).naglowek, "Wyliczenia dla marca");
        EXPECT_EQ(b[1]->iloscWierszy(), 3);
        EXPECT_EQ(b[1]->kolumna(5).naglowek, p.naglowkiMiesiecy[0]);
        EXPECT_EQ(b[1]->kolumna(7).naglowek, p.naglowkiMiesiecy[1]);
        EXPECT_EQ(b[1]->kolumna(b[1]->colCount()).naglowek, p.naglowkiMiesiecy[2]);
        EXPECT_EQ(b[1]->tekstKomorki(2, 1), "Luty");
        EXPECT_EQ(b[0]->iloscWierszy(), p.rodzaj == 1 ? 10 : (p.rodzaj == 2 ? 9 : 10));
        EXPECT_EQ(b.back()->iloscWierszy(), p.rodzaj == 1 ? 15 : 11);

        const std::size_t przed = formprint::Wydruki::zlecenia().size();
        gui::Pilot::nacisnij(okno, "Drukuj");
        ASSERT_EQ(formprint::Wydruki::zlecenia().size(), przed + 1);
        const auto& z = formprint::Wydruki::zlecenia().back();
        EXPECT_EQ(z.nazwa, "DRUKUJSUMY");
        ASSERT_EQ(z.dane.size(), 3u);
        EXPECT_EQ(z.dane[0], rt::Value(rt::Array{rt::Date(2025, 2, 15), rt::Date(2025, 3, 31)}));
        EXPECT_EQ(z.dane[1], rt::Value(okno.tablica()));
        EXPECT_TRUE(z.dane[2].isNil());
        gui::Pilot::nacisnij(okno, "OK");
        EXPECT_EQ(okno.status(), 0);
    }
    gui::Pilot::obsluzZdarzenia();
}

} // namespace

namespace {

// The menus open the totals and income windows by class name with a month or a pair of
// dates; anything else is refused before a window opens.
TEST_F(SumyKsiegiTest, WindowsOpenByNameWithTheirPeriod)
{
    gui::Pilot::aplikacja();
    struct Przypadek {
        const char* klasa;
        rt::Value okres;
        const char* tytul;
    };
    const std::vector<Przypadek> przypadki = {
        {"PodatkowaKsiegaPrzychodowIRozchodowSumy", rt::Value(3), "Sumy"},
        {"PodatkowaKsiegaPrzychodowIRozchodowSumy", rt::Value(rt::Array{rt::Date(2025, 2, 1), rt::Date(2025, 3, 31)}),
         "Sumy"},
        {"PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktowe", rt::Value(3), nullptr},
        {"DochodRoczny", rt::Value(12), nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.klasa);
        std::string tytul;
        bool otwarte = false;
        gui::Pilot::gdyModalne([&](gui::OknoBazowe& okno) {
            otwarte = true;
            tytul = okno.title();
            gui::Pilot::nacisnij(okno, "OK");
        });
        const rt::Value args[] = {p.okres};
        EXPECT_EQ(rt::createByClassName(p.klasa, args), rt::Value(true));
        EXPECT_TRUE(otwarte);
        if (p.tytul) {
            EXPECT_EQ(tytul, p.tytul);
        }
    }
    // Refused before any window: none is waited for here.
    const rt::Value zle[] = {rt::Value("marzec")};
    EXPECT_THROW(rt::createByClassName("PodatkowaKsiegaPrzychodowIRozchodowSumy", zle), rt::Error);
    EXPECT_TRUE(gui::OknoBazowe::otwarte().empty());
    gui::Pilot::obsluzZdarzenia();
}

} // namespace
