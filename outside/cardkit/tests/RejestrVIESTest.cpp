// The VIES client against recorded answers served on 127.0.0.1.
#include "cardkit/RejestrVIES.h"
#include "net/SerwerTestowy.h"
#include "runtime/NameRegistry.h"
#include "support/RejestryTestowe.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using net::SerwerTestowy;

TEST(RejestrVIES, AnswersAsTable) {
    struct Przypadek {
        const char* numer;
        const char* kraj;
        const char* sciezka;
        SerwerTestowy::Odpowiedz odpowiedz;
        std::vector<std::pair<const char*, const char*>> oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"5260000123", "PL", "/ms/PL/vat/5260000123",
         {200, R"({"isValid":true,"requestDate":"2026-12-17T10:00:00.000Z","userError":"VALID",
                  "name":"PRZEDSIĘBIORSTWO TESTOWE","address":"UL. DŁUGA 5/12\n00-001 WARSZAWA","vatNumber":"5260000123"})",
          "application/json", {}},
         {{"VatCzynny", "T"}, {"KodKraju", "PL"}, {"NIP", "5260000123"}, {"nazwa", "PRZEDSIĘBIORSTWO TESTOWE"},
          {"Adres", "UL. DŁUGA 5/12 00-001 WARSZAWA"}, {"Blad", ""}}},
        // The prefix of the number is used when no country is given; "---" is no data.
        {"de123456789", "", "/ms/DE/vat/123456789",
         {200, R"({"isValid":true,"userError":"VALID","name":"---","address":"---"})", "application/json", {}},
         {{"VatCzynny", "T"}, {"KodKraju", "DE"}, {"nazwa", ""}, {"Adres", ""}, {"Blad", ""}}},
        {"PL 777-000-29-03", "pl", "/ms/PL/vat/7770002903",
         {200, R"({"isValid":false,"userError":"INVALID","name":"---","address":"---"})", "application/json", {}},
         {{"VatCzynny", "F"}, {"Blad", ""}}},
    };
    for (const auto& p : przypadki) {
        SerwerTestowy serwer;
        serwer.odpowiadaj(p.odpowiedz);
        auto w = cardkit::RejestrVIES(testy::ustawienia(serwer.adres())).pobierz(p.numer, p.kraj);
        for (const auto& [nazwa, wartosc] : p.oczekiwane)
            EXPECT_EQ(testy::wartosc(*w, nazwa), wartosc) << p.numer << " " << nazwa;
        ASSERT_EQ(serwer.zadania().size(), 1u) << p.numer;
        EXPECT_EQ(serwer.zadania()[0].sciezka, p.sciezka);
    }
}

TEST(RejestrVIES, FailuresGiveAClearMessageAndNoVerdict) {
    struct Przypadek {
        SerwerTestowy::Odpowiedz odpowiedz;
        const char* poczatekBledu;
    };
    const Przypadek przypadki[] = {
        {{200, R"({"isValid":false,"userError":"MS_UNAVAILABLE"})", "application/json", {}},
         "System VIES jest chwilowo niedostępny (MS_UNAVAILABLE)."},
        {{200, R"({"userError":"VALID"})", "application/json", {}}, "System VIES zwrócił nieprawidłową odpowiedź."},
        {{200, "<html/>", "text/html", {}}, "System VIES zwrócił nieprawidłową odpowiedź."},
        {{503, "", "text/plain", {}}, "System VIES odpowiedział błędem 503."},
        {{200, R"({"isValid":true})", "application/json", 3s}, "System VIES: Przekroczono czas oczekiwania"},
    };
    for (const auto& p : przypadki) {
        SerwerTestowy serwer;
        serwer.odpowiadaj(p.odpowiedz);
        auto u = testy::ustawienia(serwer.adres());
        u.czasOczekiwania = 300ms;
        auto w = cardkit::RejestrVIES(u).pobierz("5260000123", "PL");
        EXPECT_EQ(w->bladTekst().rfind(p.poczatekBledu, 0), 0u) << w->bladTekst();
        EXPECT_FALSE(w->ma("VatCzynny"));
    }
}

TEST(RejestrVIES, BadNumbersNeverReachTheService) {
    SerwerTestowy serwer;
    serwer.odpowiadaj({200, R"({"isValid":true,"userError":"VALID"})", "application/json", {}});
    const cardkit::RejestrVIES vies(testy::ustawienia(serwer.adres()));
    EXPECT_EQ(vies.pobierz("5260000124", "PL")->bladTekst(), "Wprowadzony NIP jest nieprawidłowy.");
    EXPECT_EQ(vies.pobierz("DE12345/../6789")->bladTekst(), "Numer VAT DE12345/../6789 jest nieprawidłowy.");
    EXPECT_EQ(vies.pobierz("123456789", "D?")->bladTekst(), "Numer VAT D?123456789 jest nieprawidłowy.");
    EXPECT_TRUE(serwer.zadania().empty());
}

TEST(RejestrVIES, ByNameAsTheFormsCallIt) {
    testy::KonfiguracjaTymczasowa konfiguracja;
    SerwerTestowy serwer;
    serwer.odpowiadaj({200, R"({"isValid":true,"userError":"VALID","name":"X","address":"Y"})", "application/json", {}});
    corekit::Ustawienia::ini(cardkit::UstawieniaRejestrow::MAGAZYN, true)->update("VIES", "Adres", serwer.adres());
    const rt::Value obiekt = rt::createByClassName("REJESTRVIES");
    const rt::Value args[] = {rt::Value("NIP"), rt::Value("5260000123"), rt::Value("PL")};
    const rt::Value odp = obiekt.asObject()->send("pobierz", args);
    EXPECT_TRUE(odp.asObject()->send("VatCzynny", {}).asLogical());
    EXPECT_TRUE(odp.asObject()->send("Blad", {}).isEmpty());
    ASSERT_EQ(serwer.zadania().size(), 1u);
    // Only a search by NIP exists: another kind is an entry holding its error, and nothing is asked.
    const rt::Value inne[] = {rt::Value("REGON"), rt::Value("5260000123"), rt::Value("PL")};
    const rt::Value blad = obiekt.asObject()->send("pobierz", inne);
    EXPECT_EQ(blad.asObject()->send("Blad", {}).asText(), "Nieobsługiwany rodzaj wyszukiwania: REGON");
    EXPECT_EQ(serwer.zadania().size(), 1u);
}
