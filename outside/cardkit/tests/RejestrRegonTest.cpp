// The REGON (BIR 1.1) client against a recorded SOAP conversation served on 127.0.0.1.
#include "basekit/Identyfikatory.h"
#include "cardkit/RejestrRegon.h"
#include "net/SerwerTestowy.h"
#include "runtime/NameRegistry.h"
#include "support/RejestryTestowe.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <thread>

using namespace std::chrono_literals;
using net::SerwerTestowy;

namespace {

std::string escape(const std::string& xml) { return QString::fromStdString(xml).toHtmlEscaped().toStdString(); }

// An MTOM answer of the service as it arrives: the envelope inside a multipart body.
std::string odpowiedzSoap(const std::string& operacja, const std::string& wynik) {
    return "\r\n--uuid:0e9f\r\nContent-ID: <http://tempuri.org/0>\r\nContent-Transfer-Encoding: 8bit\r\n"
           "Content-Type: application/xop+xml;charset=utf-8;type=\"application/soap+xml\"\r\n\r\n"
           "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" "
           "xmlns:a=\"http://www.w3.org/2005/08/addressing\"><s:Header><a:Action s:mustUnderstand=\"1\">"
           "http://CIS/BIR/PUBL/2014/07/IUslugaBIRzewnPubl/" + operacja + "Response</a:Action></s:Header>"
           "<s:Body><" + operacja + "Response xmlns=\"http://CIS/BIR/PUBL/2014/07\"><" + operacja + "Result>" +
           escape(wynik) + "</" + operacja + "Result></" + operacja + "Response></s:Body></s:Envelope>\r\n--uuid:0e9f--\r\n";
}

const char* SPOLKA = "<root><dane><Regon>123456785</Regon><Nip>5260000123</Nip><StatusNip /><Nazwa>PRZEDSIĘBIORSTWO "
                     "TESTOWE SPÓŁKA Z O.O.</Nazwa><Wojewodztwo>MAZOWIECKIE</Wojewodztwo><Powiat>m. st. Warszawa</Powiat>"
                     "<Gmina>Śródmieście</Gmina><Miejscowosc>Warszawa</Miejscowosc><KodPocztowy>00-001</KodPocztowy>"
                     "<Ulica>ul. Długa</Ulica><NrNieruchomosci>5</NrNieruchomosci><NrLokalu>12</NrLokalu><Typ>P</Typ>"
                     "<SilosID>6</SilosID><DataZakonczeniaDzialalnosci /><MiejscowoscPoczty>Warszawa</MiejscowoscPoczty>"
                     "</dane></root>";
const char* RAPORT_P = "<root><dane><praw_regon9>123456785</praw_regon9><praw_dataRozpoczeciaDzialalnosci>2015-03-02"
                       "</praw_dataRozpoczeciaDzialalnosci><praw_numerTelefonu>221234567</praw_numerTelefonu>"
                       "<praw_adresEmail>biuro@example.pl</praw_adresEmail></dane></root>";
const char* OSOBA = "<root><dane><Regon>010281936</Regon><Nip>7770002903</Nip><Nazwa>JAN KOWALSKI USŁUGI</Nazwa>"
                    "<Wojewodztwo>MAŁOPOLSKIE</Wojewodztwo><Powiat>Kraków</Powiat><Gmina>Kraków-Śródmieście</Gmina>"
                    "<Miejscowosc>Kraków</Miejscowosc><KodPocztowy>30001</KodPocztowy><Ulica>Rynek</Ulica>"
                    "<NrNieruchomosci>10A</NrNieruchomosci><NrLokalu /><Typ>F</Typ></dane></root>";
const char* NIE_MA = "<root><dane><ErrorCode>4</ErrorCode><ErrorMessagePl>Nie znaleziono podmiotu dla podanych "
                     "kryteriów wyszukiwania.</ErrorMessagePl></dane></root>";

std::string operacja(const SerwerTestowy::Zadanie& z) {
    const std::string znacznik = "IUslugaBIRzewnPubl/";
    const auto p = z.tresc.find(znacznik);
    if (p == std::string::npos) return {};
    return z.tresc.substr(p + znacznik.size(), z.tresc.find('<', p) - p - znacznik.size());
}

// A service answering each operation with the given result (search, report).
SerwerTestowy::Obsluga usluga(std::string szukaj, std::string raport = "", std::string sid = "sesja-1") {
    return [=](const SerwerTestowy::Zadanie& z) {
        const std::string op = operacja(z);
        std::string wynik;
        if (op == "Zaloguj") wynik = sid;
        else if (op == "DaneSzukajPodmioty") wynik = szukaj;
        else if (op == "DanePobierzPelnyRaport") wynik = raport;
        else if (op == "Wyloguj") wynik = "true";
        return SerwerTestowy::Odpowiedz{200, odpowiedzSoap(op, wynik), "multipart/related", {}};
    };
}

} // namespace

TEST(RejestrRegon, GoodAnswersFillTheEntry) {
    struct Przypadek {
        const char* nip;
        std::string szukaj, raport;
        std::map<std::string, std::string> oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"526-000-01-23", SPOLKA, RAPORT_P,
         {{"nazwa", "PRZEDSIĘBIORSTWO TESTOWE SPÓŁKA Z O.O."}, {"NIP", "5260000123"}, {"Regon", "123456785"},
          {"Adres", "ul. Długa 5/12"}, {"KodPocztowy", "00-001"}, {"Miejscowosc", "Warszawa"}, {"Kraj", "Polska"},
          {"Wojewodztwo", "mazowieckie"}, {"Powiat", "m. st. Warszawa"}, {"Gmina", "Śródmieście"},
          {"formaPrawna", "P"}, {"DataRozpoczeciaDzialalnosci", "2015-03-02"}, {"Telefon", "221234567"},
          {"Email", "biuro@example.pl"}, {"Blad", ""}}},
        // A sole trader whose report fails: the entry still comes, without report members.
        {"7770002903", OSOBA, "<html>",
         {{"nazwa", "JAN KOWALSKI USŁUGI"}, {"Regon", "010281936"}, {"Adres", "Rynek 10A"}, {"KodPocztowy", "30-001"},
          {"Wojewodztwo", "małopolskie"}, {"formaPrawna", "F"}, {"DataRozpoczeciaDzialalnosci", ""},
          {"Email", ""}, {"Blad", ""}}},
    };
    for (const auto& p : przypadki) {
        SerwerTestowy serwer;
        serwer.obsluguj(usluga(p.szukaj, p.raport));
        auto w = cardkit::RejestrRegon(testy::ustawienia(serwer.adres())).pobierz(p.nip);
        for (const auto& [nazwa, wartosc] : p.oczekiwane)
            EXPECT_EQ(testy::wartosc(*w, nazwa.c_str()), wartosc) << p.nip << " " << nazwa;

        const auto zadania = serwer.zadania();
        ASSERT_EQ(zadania.size(), 4u);
        std::vector<std::string> ops;
        for (const auto& z : zadania) ops.push_back(operacja(z));
        EXPECT_EQ(ops, (std::vector<std::string>{"Zaloguj", "DaneSzukajPodmioty", "DanePobierzPelnyRaport", "Wyloguj"}));
        EXPECT_NE(zadania[0].tresc.find("<ns:pKluczUzytkownika>klucz-testowy</ns:pKluczUzytkownika>"), std::string::npos);
        EXPECT_EQ(zadania[0].naglowek("sid"), "");
        EXPECT_EQ(zadania[1].naglowek("sid"), "sesja-1");
        EXPECT_NE(zadania[1].tresc.find("<dat:Nip>" + basekit::normalizujNIP(p.nip) + "</dat:Nip>"), std::string::npos);
        EXPECT_EQ(zadania[1].naglowek("Content-Type").rfind("application/soap+xml", 0), 0u);
        EXPECT_EQ(zadania[1].sciezka, "/wsBIR/UslugaBIRzewnPubl.svc");
    }
}

TEST(RejestrRegon, FailuresGiveAClearMessageAndNoData) {
    const std::string zlyRegon = QString::fromUtf8(SPOLKA).replace("123456785", "123456786").toStdString();
    const std::string innyNip = QString::fromUtf8(SPOLKA).replace("5260000123", "7770002903").toStdString();
    struct Przypadek {
        const char* opis;
        SerwerTestowy::Obsluga obsluga;
        std::string poczatekBledu;
    };
    const std::string nieprawidlowa = "Rejestr REGON zwrócił nieprawidłową odpowiedź.";
    const Przypadek przypadki[] = {
        {"not found", usluga(NIE_MA), "Nie znaleziono w rejestrze REGON podmiotu o numerze NIP 5260000123."},
        {"empty search result", usluga(""), "Nie znaleziono w rejestrze REGON podmiotu o numerze NIP 5260000123."},
        {"key refused", usluga(SPOLKA, RAPORT_P, ""), "Rejestr REGON nie przyjął klucza użytkownika"},
        {"result not XML", usluga("<root><dane><Regon>1"), nieprawidlowa},
        {"REGON failing its check", usluga(zlyRegon), nieprawidlowa},
        {"another NIP", usluga(innyNip), nieprawidlowa},
        {"no SOAP envelope",
         [](const SerwerTestowy::Zadanie&) { return SerwerTestowy::Odpowiedz{200, "<html>przerwa</html>", "text/html", {}}; },
         nieprawidlowa},
        {"HTTP error",
         [](const SerwerTestowy::Zadanie&) { return SerwerTestowy::Odpowiedz{500, "", "text/plain", {}}; },
         "Rejestr REGON odpowiedział błędem 500."},
        {"time-out",
         [](const SerwerTestowy::Zadanie& z) {
             return SerwerTestowy::Odpowiedz{200, odpowiedzSoap(operacja(z), "sesja"), "multipart/related", 3s};
         },
         "Rejestr REGON: Przekroczono czas oczekiwania"},
    };
    for (const auto& p : przypadki) {
        SerwerTestowy serwer;
        serwer.obsluguj(p.obsluga);
        auto u = testy::ustawienia(serwer.adres());
        u.czasOczekiwania = 300ms;
        auto w = cardkit::RejestrRegon(u).pobierz("5260000123");
        EXPECT_EQ(w->bladTekst().rfind(p.poczatekBledu, 0), 0u) << p.opis << ": " << w->bladTekst();
        EXPECT_EQ(w->bladTekst().find("klucz-testowy"), std::string::npos) << p.opis;
        EXPECT_FALSE(w->ma("nazwa")) << p.opis;
        EXPECT_FALSE(w->ma("Regon")) << p.opis;
    }
}

TEST(RejestrRegon, NoLogOutWaitAfterATimeOut) {
    SerwerTestowy serwer;
    serwer.obsluguj([](const SerwerTestowy::Zadanie& z) {
        const std::string op = operacja(z);
        return SerwerTestowy::Odpowiedz{200, odpowiedzSoap(op, op == "Zaloguj" ? "sesja" : SPOLKA), "multipart/related",
                                        op == "DaneSzukajPodmioty" ? 600ms : 0ms};
    });
    auto u = testy::ustawienia(serwer.adres());
    u.czasOczekiwania = 300ms;
    auto w = cardkit::RejestrRegon(u).pobierz("5260000123");
    EXPECT_NE(w->bladTekst().find("Przekroczono czas oczekiwania"), std::string::npos);
    std::this_thread::sleep_for(1s);  // the server has answered late and taken what came next
    std::vector<std::string> ops;
    for (const auto& z : serwer.zadania()) ops.push_back(operacja(z));
    EXPECT_EQ(ops, (std::vector<std::string>{"Zaloguj", "DaneSzukajPodmioty"}));
}

TEST(RejestrRegon, NoKeyOrBadNipNeverReachTheService) {
    SerwerTestowy serwer;
    serwer.obsluguj(usluga(SPOLKA, RAPORT_P));
    EXPECT_EQ(cardkit::RejestrRegon(testy::ustawienia(serwer.adres(), "")).pobierz("5260000123")->bladTekst(),
              cardkit::RejestrRegon::BRAK_KLUCZA);
    EXPECT_EQ(cardkit::RejestrRegon(testy::ustawienia(serwer.adres())).pobierz("5260000124")->bladTekst(),
              "Wprowadzony NIP jest nieprawidłowy.");
    EXPECT_TRUE(serwer.zadania().empty());
}

TEST(RejestrRegon, KeyIsEscapedInTheRequest) {
    SerwerTestowy serwer;
    serwer.obsluguj(usluga(SPOLKA, RAPORT_P));
    cardkit::RejestrRegon(testy::ustawienia(serwer.adres(), "a</ns:pKluczUzytkownika><x>")).pobierz("5260000123");
    ASSERT_FALSE(serwer.zadania().empty());
    EXPECT_NE(serwer.zadania()[0].tresc.find("a&lt;/ns:pKluczUzytkownika&gt;&lt;x&gt;"), std::string::npos);
}

TEST(RejestrRegon, ByNameWithTheKeyFromTheSettings) {
    testy::KonfiguracjaTymczasowa konfiguracja;
    SerwerTestowy serwer;
    serwer.obsluguj(usluga(SPOLKA, RAPORT_P));
    auto magazyn = corekit::Ustawienia::ini(cardkit::UstawieniaRejestrow::MAGAZYN, true);
    const rt::Value args[] = {rt::Value("NIP"), rt::Value("5260000123")};

    // Without a key the register says so, and asks nobody.
    magazyn->update("REGON", "Adres", serwer.adres() + "/wsBIR/UslugaBIRzewnPubl.svc");
    const rt::Value bez = rt::createByClassName("REJESTRREGON").asObject()->send("pobierz", args);
    EXPECT_EQ(bez.asObject()->send("Blad", {}).asText(), cardkit::RejestrRegon::BRAK_KLUCZA);
    EXPECT_TRUE(serwer.zadania().empty());

    magazyn->update("REGON", "Klucz", "klucz-z-ustawien");
    const rt::Value wpis = rt::createByClassName("REJESTRREGON").asObject()->send("pobierz", args);
    EXPECT_TRUE(wpis.asObject()->send("Blad", {}).isEmpty());
    EXPECT_EQ(wpis.asObject()->send("Regon", {}).asText(), "123456785");
    ASSERT_FALSE(serwer.zadania().empty());
    EXPECT_NE(serwer.zadania()[0].tresc.find("klucz-z-ustawien"), std::string::npos);
}
