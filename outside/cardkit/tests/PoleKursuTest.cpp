// The rate field on a form: the previous working day's NBP rate for the form's currency
// and dates, fetched from a local server named in the settings store.
#include "cardkit/PoleKursu.h"
#include "cardkit/UstawieniaKursow.h"
#include "corekit/OknoModalne.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleTekstowe.h"
#include "gui/Pilot.h"
#include "net/SerwerTestowy.h"
#include "support/RejestryTestowe.h"

#include <gtest/gtest.h>

#include <QLineEdit>

using Odpowiedz = net::SerwerTestowy::Odpowiedz;

namespace {

const char* const EUR_SERIA =
    R"({"table":"A","currency":"euro","code":"EUR","rates":[)"
    R"({"no":"062/A/NBP/2024","effectiveDate":"2024-03-28","mid":4.3130},)"
    R"({"no":"063/A/NBP/2024","effectiveDate":"2024-03-29","mid":4.3009}]})";

class PoleKursuTest : public ::testing::Test {
protected:
    void SetUp() override {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        auto m = corekit::Ustawienia::ini(cardkit::UstawieniaKursow::MAGAZYN, true);
        m->update("NBP", "Adres", serwer.adres() + "/api");
        m->update("NBP", "CzasOczekiwania", "5");
        m->save();
        basekit::Kursy::wyczyscPamiec();

        okno = std::make_unique<corekit::OknoModalne>(gui::Size(400, 200), "Kurs");
        okno->create();
        waluta = new corekit::PoleTekstowe(okno->drawingArea(), {10, 150}, {40, 20});
        dataDokumentu = new corekit::PoleDaty(okno->drawingArea(), {10, 120});
        dataZdarzenia = new corekit::PoleDaty(okno->drawingArea(), {10, 90});
        kurs = new cardkit::PoleKursu(okno->drawingArea(), {310, 80}, {60, 20}, waluta, dataDokumentu, dataZdarzenia);
        kurs->create(1300);
    }
    void TearDown() override {
        okno.reset();
        rt::setMessageFace(nullptr);
        basekit::Kursy::wyczyscPamiec();
    }

    testy::KonfiguracjaTymczasowa konfiguracja;
    net::SerwerTestowy serwer;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::unique_ptr<corekit::OknoModalne> okno;
    corekit::PoleTekstowe* waluta = nullptr;
    corekit::PoleDaty* dataDokumentu = nullptr;
    corekit::PoleDaty* dataZdarzenia = nullptr;
    cardkit::PoleKursu* kurs = nullptr;
};

} // namespace

TEST_F(PoleKursuTest, StartsEmptyWithFourDecimals) {
    EXPECT_EQ(kurs->pobierzDana(), rt::Value(rt::Decimal(0)));
    EXPECT_EQ(kurs->pobierzTabele(), "");
    EXPECT_TRUE(kurs->pobierzDateTabeli().empty());
    kurs->ustawDana(*rt::Decimal::parse("4.30091"));
    EXPECT_EQ(kurs->tekst(), "4,3009");
    kurs->ustawDana(rt::Value());
    EXPECT_EQ(kurs->pobierzDana(), rt::Value(rt::Decimal(0)));
}

TEST_F(PoleKursuTest, FetchesThePreviousWorkingDaysTableForTheCurrencyAndDate) {
    serwer.odpowiadaj({200, EUR_SERIA});
    waluta->ustawDana("EUR");
    dataDokumentu->ustawDana(rt::Date(2024, 4, 2));
    ASSERT_TRUE(kurs->pobierzZDniaPoprzedzajacego());
    EXPECT_EQ(kurs->pobierzDana().asNumber().toString(), "4.3009");
    EXPECT_EQ(kurs->pobierzTabele(), "063/A/NBP/2024");
    EXPECT_EQ(kurs->pobierzDateTabeli(), rt::Date(2024, 3, 29));
    EXPECT_EQ(kurs->widgetFokusu()->toolTip().toStdString(), "Tabela kursów 063/A/NBP/2024 z dnia 29.03.2024");
    ASSERT_EQ(serwer.zadania().size(), 1u);
    EXPECT_EQ(serwer.zadania()[0].sciezka, "/api/exchangerates/rates/A/EUR/2024-03-02/2024-04-01/?format=json");
    EXPECT_TRUE(komunikaty->recorded().empty());

    // The event date, when given, decides the day.
    dataZdarzenia->ustawDana(rt::Date(2024, 3, 29));
    EXPECT_EQ(kurs->dzienKursu(), rt::Date(2024, 3, 29));
    ASSERT_TRUE(kurs->pobierzZDniaPoprzedzajacego());
    EXPECT_EQ(kurs->pobierzTabele(), "062/A/NBP/2024");
    EXPECT_EQ(serwer.zadania().back().sciezka, "/api/exchangerates/rates/A/EUR/2024-02-27/2024-03-28/?format=json");
}

TEST_F(PoleKursuTest, NoRateClearsTheFieldAndTellsWhy) {
    kurs->ustaw(*rt::Decimal::parse("4.2"), "050/A/NBP/2024", rt::Date(2024, 3, 12));
    serwer.odpowiadaj({404, "404 NotFound - Not Found - Brak danych", "text/plain"});
    waluta->ustawDana("USD");
    dataDokumentu->ustawDana(rt::Date(2024, 4, 2));
    EXPECT_FALSE(kurs->pobierzZDniaPoprzedzajacego());
    EXPECT_EQ(kurs->pobierzDana(), rt::Value(rt::Decimal(0)));
    EXPECT_EQ(kurs->pobierzTabele(), "");
    EXPECT_TRUE(kurs->pobierzDateTabeli().empty());
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Niepowodzenie);
    EXPECT_EQ(komunikaty->recorded()[0].text,
              "Brak kursu waluty USD w tabelach NBP opublikowanych w ciągu 31 dni przed dniem 02.04.2024.");

    // No date on the form: nothing is asked, the user is told.
    komunikaty->clear();
    dataDokumentu->ustawDana(rt::Date());
    const std::size_t zadan = serwer.zadania().size();
    EXPECT_FALSE(kurs->pobierzZDniaPoprzedzajacego());
    EXPECT_EQ(serwer.zadania().size(), zadan);
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0], "Nie podano daty kursu waluty USD.");
}

TEST_F(PoleKursuTest, HomeCurrencyIsRateOneWithoutAQuestion) {
    serwer.odpowiadaj({200, EUR_SERIA});
    dataDokumentu->ustawDana(rt::Date(2024, 4, 2));
    for (const char* kod : {"", "PLN"}) {
        waluta->ustawDana(kod);
        ASSERT_TRUE(kurs->pobierzZDniaPoprzedzajacego()) << kod;
        EXPECT_EQ(kurs->pobierzDana(), rt::Value(rt::Decimal(1)));
        EXPECT_EQ(kurs->pobierzTabele(), "");
    }
    EXPECT_TRUE(serwer.zadania().empty());
}

TEST_F(PoleKursuTest, OnlyTheUsersChangeRunsTheChangeBlock) {
    std::vector<std::string> zmiany;
    kurs->bZmiana = gui::Zdarzenie([&zmiany](std::span<const rt::Value> a) -> rt::Value {
        zmiany.push_back(a[0].toDisplay() + "->" + a[1].toDisplay());
        return {};
    });
    kurs->ustaw(*rt::Decimal::parse("4.3009"), "063/A/NBP/2024", rt::Date(2024, 3, 29));
    EXPECT_TRUE(zmiany.empty());
    gui::Pilot::wpisz(*kurs, *rt::Decimal::parse("4.35"));
    ASSERT_EQ(zmiany.size(), 1u);
    EXPECT_EQ(kurs->pobierzDana().asNumber(), *rt::Decimal::parse("4.35"));
    // The typed rate keeps the table it was corrected from.
    EXPECT_EQ(kurs->pobierzTabele(), "063/A/NBP/2024");
}

TEST(UstawieniaKursow, StoreOrPublicDefault) {
    testy::KonfiguracjaTymczasowa konfiguracja;
    EXPECT_EQ(basekit::Kursy::ustawienia().adres, "https://api.nbp.pl/api");
    EXPECT_EQ(basekit::Kursy::ustawienia().czasOczekiwania, std::chrono::seconds(15));
    auto m = corekit::Ustawienia::ini("Kursy", true);
    m->update("NBP", "Adres", "http://127.0.0.1:9/nbp");
    m->update("NBP", "CzasOczekiwania", "abc");
    EXPECT_EQ(basekit::Kursy::ustawienia().adres, "http://127.0.0.1:9/nbp");
    EXPECT_EQ(basekit::Kursy::ustawienia().czasOczekiwania, std::chrono::seconds(15));
    m->update("NBP", "CzasOczekiwania", "3");
    EXPECT_EQ(basekit::Kursy::ustawienia().czasOczekiwania, std::chrono::seconds(3));
}
