// The VAT white-list client against recorded answers served on 127.0.0.1.
#include "basekit/Identyfikatory.h"
#include "cardkit/RejestrBialejListy.h"
#include "net/SerwerTestowy.h"
#include "runtime/NameRegistry.h"
#include "support/RejestryTestowe.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using net::SerwerTestowy;

namespace {

const char* CZYNNY = R"({"result":{"subject":{"name":"PRZEDSIĘBIORSTWO TESTOWE SPÓŁKA Z O.O.","nip":"5260000123",
  "statusVat":"Czynny","regon":"123456785","pesel":null,"krs":"0000012345","residenceAddress":null,
  "workingAddress":"ul. Długa 5/12, 00-001 Warszawa",
  "accountNumbers":["61109010140000071219812874","12345678901234567890123456"],"hasVirtualAccounts":false},
  "requestId":"abc","requestDateTime":"17-12-2026 10:00:00"}})";

const char* ZWOLNIONY = R"({"result":{"subject":{"name":"JAN KOWALSKI","nip":"7770002903","statusVat":"Zwolniony",
  "regon":"123456786","residenceAddress":"Rynek 10A, 30-001 Kraków","workingAddress":null,"accountNumbers":[]},
  "requestId":"x"}})";

} // namespace

TEST(RejestrBialejListy, GoodAnswersFillTheEntry) {
    struct Przypadek {
        const char* nip;
        const char* odpowiedz;
        std::vector<std::pair<const char*, const char*>> oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"526-000-01-23", CZYNNY,
         {{"nazwa", "PRZEDSIĘBIORSTWO TESTOWE SPÓŁKA Z O.O."}, {"NIP", "5260000123"}, {"Regon", "123456785"},
          {"Adres", "ul. Długa 5/12"}, {"KodPocztowy", "00-001"}, {"Miejscowosc", "Warszawa"},
          {"Kraj", "Polska"}, {"StatusVAT", "Czynny"}, {"VatCzynny", "T"}, {"Blad", ""}}},
        // Not an active payer: the member is there but says no; a REGON failing its
        // check is left out; the residence address serves when there is no other.
        {"PL7770002903", ZWOLNIONY,
         {{"nazwa", "JAN KOWALSKI"}, {"Regon", ""}, {"Adres", "Rynek 10A"}, {"KodPocztowy", "30-001"},
          {"Miejscowosc", "Kraków"}, {"StatusVAT", "Zwolniony"}, {"VatCzynny", "F"}, {"Blad", ""}}},
    };
    for (const auto& p : przypadki) {
        SerwerTestowy serwer;
        serwer.odpowiadaj({200, p.odpowiedz, "application/json", {}});
        auto w = cardkit::RejestrBialejListy(testy::ustawienia(serwer.adres())).pobierz(p.nip, rt::Date(2026, 3, 7));
        for (const auto& [nazwa, wartosc] : p.oczekiwane)
            EXPECT_EQ(testy::wartosc(*w, nazwa), wartosc) << p.nip << " " << nazwa;
        EXPECT_TRUE(w->ma("VatCzynny"));
        ASSERT_EQ(serwer.zadania().size(), 1u);
        EXPECT_EQ(serwer.zadania()[0].sciezka,
                  "/api/search/nip/" + basekit::normalizujNIP(p.nip) + "?date=2026-03-07");
    }
}

TEST(RejestrBialejListy, OnlyValidAccountsAreKept) {
    SerwerTestowy serwer;
    serwer.odpowiadaj({200, CZYNNY, "application/json", {}});
    auto w = cardkit::RejestrBialejListy(testy::ustawienia(serwer.adres())).pobierz("5260000123");
    const rt::Value r = w->pobierz("Rachunki");
    ASSERT_TRUE(r.isArray());
    ASSERT_EQ(r.asArray().size(), 1u);
    EXPECT_EQ(r.asArray()[0].asText(), "61109010140000071219812874");
}

TEST(RejestrBialejListy, FailuresGiveAClearMessageAndNoData) {
    struct Przypadek {
        const char* opis;
        SerwerTestowy::Odpowiedz odpowiedz;
        const char* poczatekBledu;
    };
    const Przypadek przypadki[] = {
        {"not in the list", {200, R"({"result":{"subject":null,"requestId":"x"}})", "application/json", {}},
         "Podmiot o numerze NIP 5260000123 nie figuruje w wykazie podatników VAT."},
        {"refused", {400, R"({"code":"WL-113","message":"Pole 'nip' ma nieprawidłową długość."})", "application/json", {}},
         "Wykaz podatników VAT: Pole 'nip' ma nieprawidłową długość."},
        {"server error without text", {500, "<html>oops</html>", "text/html", {}},
         "Wykaz podatników VAT odpowiedział błędem 500."},
        {"not JSON", {200, "<html>maintenance</html>", "text/html", {}},
         "Wykaz podatników VAT zwrócił nieprawidłową odpowiedź."},
        {"truncated JSON", {200, R"({"result":{"subject":{"name":"X","nip":"5260000123")", "application/json", {}},
         "Wykaz podatników VAT zwrócił nieprawidłową odpowiedź."},
        {"another NIP", {200, ZWOLNIONY, "application/json", {}},
         "Wykaz podatników VAT zwrócił nieprawidłową odpowiedź."},
        {"no status", {200, R"({"result":{"subject":{"name":"X","nip":"5260000123"}}})", "application/json", {}},
         "Wykaz podatników VAT zwrócił nieprawidłową odpowiedź."},
        {"time-out", {200, CZYNNY, "application/json", 3s}, "Wykaz podatników VAT: Przekroczono czas oczekiwania"},
    };
    for (const auto& p : przypadki) {
        SerwerTestowy serwer;
        serwer.odpowiadaj(p.odpowiedz);
        auto u = testy::ustawienia(serwer.adres());
        u.czasOczekiwania = 300ms;
        auto w = cardkit::RejestrBialejListy(u).pobierz("5260000123");
        EXPECT_EQ(w->bladTekst().rfind(p.poczatekBledu, 0), 0u) << p.opis << ": " << w->bladTekst();
        EXPECT_FALSE(w->ma("VatCzynny")) << p.opis;
        EXPECT_FALSE(w->ma("nazwa")) << p.opis;
    }
}

TEST(RejestrBialejListy, WrongNipIsRefusedWithoutAsking) {
    SerwerTestowy serwer;
    serwer.odpowiadaj({200, CZYNNY, "application/json", {}});
    for (const char* nip : {"5260000124", "526000012", "", "5260000123/../x"}) {
        auto w = cardkit::RejestrBialejListy(testy::ustawienia(serwer.adres())).pobierz(nip);
        EXPECT_EQ(w->bladTekst(), "Wprowadzony NIP jest nieprawidłowy.") << nip;
    }
    EXPECT_TRUE(serwer.zadania().empty());
}

TEST(RejestrBialejListy, ByNameAsTheFormsCallIt) {
    testy::KonfiguracjaTymczasowa konfiguracja;
    SerwerTestowy serwer;
    serwer.odpowiadaj({200, CZYNNY, "application/json", {}});
    auto magazyn = corekit::Ustawienia::ini(cardkit::UstawieniaRejestrow::MAGAZYN, true);
    magazyn->update("BialaLista", "Adres", serwer.adres() + "/");

    // RejestrKontrahentow():statusVAT():new():pobierz("NIP", nip)
    const rt::Value klasa = rt::callByName("REJESTRKONTRAHENTOW");
    const rt::Value status = klasa.asObject()->send("statusVAT", {});
    const rt::Value obiekt = status.asObject()->send("new", {});
    const rt::Value args[] = {rt::Value("NIP"), rt::Value("5260000123")};
    const rt::Value odp = obiekt.asObject()->send("pobierz", args);
    ASSERT_TRUE(odp.isObject());
    EXPECT_TRUE(odp.asObject()->hasMember("VatCzynny"));
    EXPECT_TRUE(odp.asObject()->send("VatCzynny", {}).asLogical());
    EXPECT_TRUE(odp.asObject()->send("Blad", {}).isEmpty());
    ASSERT_EQ(serwer.zadania().size(), 1u);
    EXPECT_EQ(serwer.zadania()[0].sciezka.rfind("/api/search/nip/5260000123?date=", 0), 0u);

    // The plain look-up gives the same entry, for filling forms.
    const rt::Value wpis = rt::createByClassName("RejestrKontrahentow").asObject()->send("pobierz", args);
    EXPECT_EQ(wpis.asObject()->send("KodPocztowy", {}).asText(), "00-001");
}
