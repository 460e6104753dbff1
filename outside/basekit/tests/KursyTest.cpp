// The exchange-rate client against a local server with recorded answers of the NBP service.
#include "basekit/Kursy.h"
#include "basekit/Waluta.h"
#include "net/SerwerTestowy.h"
#include "runtime/NameRegistry.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::chrono_literals;
using basekit::Kursy;
using Odpowiedz = net::SerwerTestowy::Odpowiedz;
using Zadanie = net::SerwerTestowy::Zadanie;

namespace {

const char* const USD_28_03 =
    R"({"table":"A","currency":"dolar amerykański","code":"USD","rates":[{"no":"062/A/NBP/2024","effectiveDate":"2024-03-28","mid":3.9886}]})";
// A series over Easter 2024, out of order: the last table before Tuesday 2 April is of Friday 29 March.
const char* const EUR_SERIA =
    R"({"table":"A","currency":"euro","code":"EUR","rates":[)"
    R"({"no":"061/A/NBP/2024","effectiveDate":"2024-03-27","mid":4.3191},)"
    R"({"no":"063/A/NBP/2024","effectiveDate":"2024-03-29","mid":4.3009},)"
    R"({"no":"062/A/NBP/2024","effectiveDate":"2024-03-28","mid":4.3130}]})";
const char* const IRR_B =
    R"({"table":"B","currency":"rial irański","code":"IRR","rates":[{"no":"013/B/NBP/2024","effectiveDate":"2024-03-27","mid":0.00009538}]})";
const char* const USD_C =
    R"({"table":"C","currency":"dolar amerykański","code":"USD","rates":[{"no":"062/C/NBP/2024","effectiveDate":"2024-03-28","bid":3.9501,"ask":4.0299}]})";
const char* const BRAK = "404 NotFound - Not Found - Brak danych";

// Points the client at the local server for one test and forgets earlier answers.
class KursyTest : public ::testing::Test {
protected:
    void SetUp() override { naSerwer(5s); }
    void TearDown() override {
        Kursy::ustawZrodloUstawien({});
        Kursy::wyczyscPamiec();
    }
    void naSerwer(std::chrono::milliseconds czas) {
        const std::string adres = serwer.adres() + "/api/";
        Kursy::ustawZrodloUstawien([adres, czas] { return Kursy::Ustawienia{adres, czas}; });
        Kursy::wyczyscPamiec();
    }
    net::SerwerTestowy serwer;
};

} // namespace

TEST_F(KursyTest, RateOfTheDayCarriesTableNumberAndDate) {
    serwer.odpowiadaj({200, USD_28_03});
    const basekit::KursWaluty k = Kursy::pobierz("usd", rt::Date(2024, 3, 28));
    ASSERT_TRUE(k.ok()) << k.blad;
    EXPECT_EQ(k.waluta, "USD");
    EXPECT_EQ(k.tabelaNBP, 'A');
    EXPECT_EQ(k.kurs, rt::Decimal::parse("3.9886"));
    EXPECT_EQ(k.kurs.toString(), "3.9886");
    EXPECT_EQ(k.tabela, "062/A/NBP/2024");
    EXPECT_EQ(k.dataTabeli, rt::Date(2024, 3, 28));
    ASSERT_EQ(serwer.zadania().size(), 1u);
    EXPECT_EQ(serwer.zadania()[0].sciezka, "/api/exchangerates/rates/A/USD/2024-03-28/?format=json");
    EXPECT_EQ(serwer.zadania()[0].naglowek("Accept"), "application/json");
}

TEST_F(KursyTest, PreviousWorkingDayIsTheLastTableBeforeTheDay) {
    serwer.odpowiadaj({200, EUR_SERIA});
    // Tuesday after Easter Monday: the table of Friday 29 March, though the series is unordered.
    const basekit::KursWaluty k = Kursy::pobierzZDniaPoprzedzajacego("EUR", rt::Date(2024, 4, 2));
    ASSERT_TRUE(k.ok()) << k.blad;
    EXPECT_EQ(k.kurs.toString(), "4.3009");
    EXPECT_EQ(k.tabela, "063/A/NBP/2024");
    EXPECT_EQ(k.dataTabeli, rt::Date(2024, 3, 29));
    ASSERT_EQ(serwer.zadania().size(), 1u);
    EXPECT_EQ(serwer.zadania()[0].sciezka, "/api/exchangerates/rates/A/EUR/2024-03-02/2024-04-01/?format=json");

    // A series whose last entry is the day itself is never taken for "before".
    Kursy::wyczyscPamiec();
    const basekit::KursWaluty w = Kursy::pobierzZDniaPoprzedzajacego("EUR", rt::Date(2024, 3, 29));
    ASSERT_TRUE(w.ok()) << w.blad;
    EXPECT_EQ(w.dataTabeli, rt::Date(2024, 3, 28));
}

TEST_F(KursyTest, DayStillToComeAsksUpToTodayAndIsAskedAgainLater) {
    serwer.odpowiadaj({200, EUR_SERIA});
    const rt::Date dzis = rt::Date::today();
    const rt::Date pozniej = dzis.addDays(40);
    ASSERT_TRUE(Kursy::pobierzZDniaPoprzedzajacego("EUR", pozniej).ok());
    ASSERT_EQ(serwer.zadania().size(), 1u);
    EXPECT_EQ(serwer.zadania()[0].sciezka, "/api/exchangerates/rates/A/EUR/" + dzis.addDays(-30).toIso() + "/" +
                                               dzis.toIso() + "/?format=json");
    // Tomorrow's table may change the answer: not kept.
    ASSERT_TRUE(Kursy::pobierzZDniaPoprzedzajacego("EUR", pozniej).ok());
    EXPECT_EQ(serwer.zadania().size(), 2u);
}

TEST_F(KursyTest, CurrencyNotQuotedInTableAComesFromTableB) {
    serwer.obsluguj([](const Zadanie& z) {
        if (z.sciezka.find("/rates/A/") != std::string::npos)
            return Odpowiedz{404, BRAK, "text/plain"};
        return Odpowiedz{200, IRR_B};
    });
    const basekit::KursWaluty k = Kursy::pobierzZDniaPoprzedzajacego("IRR", rt::Date(2024, 3, 29));
    ASSERT_TRUE(k.ok()) << k.blad;
    EXPECT_EQ(k.tabelaNBP, 'B');
    EXPECT_EQ(k.kurs.toString(), "0.00009538");
    EXPECT_EQ(k.tabela, "013/B/NBP/2024");
    ASSERT_EQ(serwer.zadania().size(), 2u);
    EXPECT_NE(serwer.zadania()[1].sciezka.find("/rates/B/IRR/"), std::string::npos);
}

TEST_F(KursyTest, TableCGivesBuyingAndSellingRates) {
    serwer.odpowiadaj({200, USD_C});
    const basekit::KursWaluty k = Kursy::pobierz("USD", rt::Date(2024, 3, 28), 'c');
    ASSERT_TRUE(k.ok()) << k.blad;
    EXPECT_EQ(k.kursKupna.toString(), "3.9501");
    EXPECT_EQ(k.kursSprzedazy.toString(), "4.0299");
    EXPECT_EQ(k.kurs, k.kursSprzedazy);
    EXPECT_EQ(serwer.zadania()[0].sciezka, "/api/exchangerates/rates/C/USD/2024-03-28/?format=json");
}

TEST_F(KursyTest, AnswersAreKeptForTheProcessButFailuresAreNot) {
    bool jest = false;
    serwer.obsluguj([&jest](const Zadanie&) { return jest ? Odpowiedz{200, USD_28_03} : Odpowiedz{404, BRAK, "text/plain"}; });
    const rt::Date dzien(2024, 3, 28);
    EXPECT_FALSE(Kursy::pobierz("USD", dzien, 'A').ok());
    jest = true;  // published meanwhile: asked again
    EXPECT_TRUE(Kursy::pobierz("USD", dzien, 'A').ok());
    EXPECT_TRUE(Kursy::pobierz("usd ", dzien, 'A').ok());
    EXPECT_EQ(serwer.zadania().size(), 2u);
    // Another day, or the last table before the day, is another question.
    EXPECT_TRUE(Kursy::pobierz("USD", dzien.addDays(1), 'A').ok());
    EXPECT_TRUE(Kursy::pobierzZDniaPoprzedzajacego("USD", dzien.addDays(1), 'A').ok());
    EXPECT_EQ(serwer.zadania().size(), 4u);
}

TEST_F(KursyTest, FailuresAreClearMessages) {
    struct Przypadek {
        const char* nazwa;
        Odpowiedz odpowiedz;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {"brak kursu", {404, BRAK, "text/plain"}, "Brak kursu waluty USD w tabelach NBP z dnia 30.03.2024."},
        {"nie JSON", {200, "<html>maintenance</html>", "text/html"}, "Serwis kursów walut NBP zwrócił nieprawidłową odpowiedź."},
        {"inna waluta", {200, R"({"table":"A","code":"EUR","rates":[{"no":"1/A/NBP/2024","effectiveDate":"2024-03-28","mid":4.3}]})"},
         "Serwis kursów walut NBP zwrócił nieprawidłową odpowiedź."},
        {"bez kursu", {200, R"({"table":"A","code":"USD","rates":[{"no":"1/A/NBP/2024","effectiveDate":"2024-03-28"}]})"},
         "Serwis kursów walut NBP zwrócił nieprawidłową odpowiedź."},
        {"kurs jako tekst", {200, R"({"table":"A","code":"USD","rates":[{"no":"1/A/NBP/2024","effectiveDate":"2024-03-28","mid":"3.98"}]})"},
         "Serwis kursów walut NBP zwrócił nieprawidłową odpowiedź."},
        {"zła data", {200, R"({"table":"A","code":"USD","rates":[{"no":"1/A/NBP/2024","effectiveDate":"wczoraj","mid":3.98}]})"},
         "Serwis kursów walut NBP zwrócił nieprawidłową odpowiedź."},
        {"błąd serwera", {500, "Internal error", "text/plain"}, "Serwis kursów walut NBP odpowiedział błędem 500."},
        {"złe zapytanie", {400, "400 BadRequest", "text/plain"}, "Serwis kursów walut NBP odpowiedział błędem 400."},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Kursy::wyczyscPamiec();
        serwer.odpowiadaj(p.odpowiedz);
        const basekit::KursWaluty k = Kursy::pobierz("USD", rt::Date(2024, 3, 30));
        EXPECT_FALSE(k.ok());
        EXPECT_EQ(k.blad, p.tekst);
        EXPECT_TRUE(k.kurs.isZero());
        EXPECT_TRUE(k.tabela.empty());
    }
    serwer.odpowiadaj({404, BRAK, "text/plain"});
    EXPECT_EQ(Kursy::pobierzZDniaPoprzedzajacego("USD", rt::Date(2024, 3, 30), 'A').blad,
              "Brak kursu waluty USD w tabeli A NBP opublikowanej w ciągu 31 dni przed dniem 30.03.2024.");
}

TEST_F(KursyTest, TimeOutIsReportedNotWaitedOut) {
    naSerwer(300ms);
    serwer.odpowiadaj({200, USD_28_03, "application/json", 3s});
    const auto start = std::chrono::steady_clock::now();
    const basekit::KursWaluty k = Kursy::pobierz("USD", rt::Date(2024, 3, 28));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_FALSE(k.ok());
    EXPECT_EQ(k.blad.rfind("Nie udało się pobrać kursu waluty USD z serwisu NBP. ", 0), 0u) << k.blad;
    EXPECT_NE(k.blad.find("Przekroczono czas oczekiwania"), std::string::npos) << k.blad;
}

TEST_F(KursyTest, HomeCurrencyAndBadQuestionsAskNothing) {
    serwer.odpowiadaj({200, USD_28_03});
    for (const char* kod : {"", "   ", "PLN", "pln"}) {
        const basekit::KursWaluty k = Kursy::pobierz(kod, rt::Date(2024, 3, 28));
        EXPECT_TRUE(k.ok()) << kod;
        EXPECT_EQ(k.kurs, rt::Decimal(1));
        EXPECT_TRUE(k.tabela.empty());
    }
    EXPECT_EQ(Kursy::pobierz("US", rt::Date(2024, 3, 28)).blad, "Nieprawidłowy kod waluty: US.");
    EXPECT_EQ(Kursy::pobierz("U/D", rt::Date(2024, 3, 28)).blad, "Nieprawidłowy kod waluty: U/D.");
    EXPECT_EQ(Kursy::pobierz("USD", rt::Date()).blad, "Nie podano daty kursu waluty USD.");
    EXPECT_EQ(Kursy::pobierz("USD", rt::Date(2024, 3, 28), 'D').blad, "Nieznana tabela kursów NBP: D.");
    EXPECT_TRUE(serwer.zadania().empty());
}

TEST_F(KursyTest, DefaultAddressIsThePublicService) {
    Kursy::ustawZrodloUstawien({});
    EXPECT_EQ(Kursy::ustawienia().adres, "https://api.nbp.pl/api");
    EXPECT_EQ(Kursy::ustawienia().czasOczekiwania, std::chrono::seconds(Kursy::DOMYSLNY_CZAS_SEKUND));
    // An empty setting is no setting.
    Kursy::ustawZrodloUstawien([] { return Kursy::Ustawienia{"", 0ms}; });
    EXPECT_EQ(Kursy::ustawienia().adres, "https://api.nbp.pl/api");
    EXPECT_GT(Kursy::ustawienia().czasOczekiwania.count(), 0);
}

TEST_F(KursyTest, ConversionIsExactAndLeavesTheHomeCurrencyAlone) {
    const rt::Decimal kwota = *rt::Decimal::parse("1234.56");
    const rt::Decimal kurs = *rt::Decimal::parse("4.3009");
    EXPECT_EQ(Kursy::przelicz(kwota, kurs, "EUR").toString(), "5309.719104");
    EXPECT_EQ(rt::ZAOKRAGLIJ(Kursy::przelicz(kwota, kurs, "EUR"), 2).toString(), "5309.72");
    EXPECT_EQ(Kursy::przelicz(kwota, kurs, "PLN"), kwota);
    EXPECT_EQ(Kursy::przelicz(kwota, kurs, ""), kwota);
}

TEST_F(KursyTest, ReachedByName) {
    serwer.odpowiadaj({200, USD_28_03});
    const rt::Value klasa = rt::callByName("Kursy");
    const rt::Value wynik = klasa.asObject()->send("pobierz", std::vector<rt::Value>{"USD", rt::Date(2024, 3, 28)});
    ASSERT_TRUE(wynik.isArray());
    ASSERT_EQ(wynik.asArray().size(), 3u);
    EXPECT_EQ(wynik.asArray()[0].asNumber().toString(), "3.9886");
    EXPECT_EQ(wynik.asArray()[1].asText(), "062/A/NBP/2024");
    EXPECT_EQ(wynik.asArray()[2].asDate(), rt::Date(2024, 3, 28));

    serwer.odpowiadaj({404, BRAK, "text/plain"});
    try {
        klasa.asObject()->send("pobierzZDniaPoprzedzajacego", std::vector<rt::Value>{"CHF", rt::Date(2024, 3, 28), "A"});
        FAIL() << "no rate must raise";
    } catch (const rt::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Brak kursu waluty CHF w tabeli A NBP"), std::string::npos) << e.what();
    }
    const rt::Value przeliczona =
        klasa.asObject()->send("przelicz", std::vector<rt::Value>{rt::Decimal(100), *rt::Decimal::parse("3.9886"), "USD"});
    EXPECT_EQ(przeliczona.asNumber().toString(), "398.8600");

    const rt::Value waluta = rt::callByName("Waluta");
    for (const auto& [kod, krajowa] : std::vector<std::pair<std::string, bool>>{{"", true}, {"PLN", true}, {" pln", true}, {"EUR", false}}) {
        EXPECT_EQ(waluta.asObject()->send("krajowa", std::vector<rt::Value>{kod}).asLogical(), krajowa) << kod;
        EXPECT_EQ(waluta.asObject()->send("obca", std::vector<rt::Value>{kod}).asLogical(), !krajowa) << kod;
    }
}
