// Company data from the public registers: a register entry copied into the company form's
// slots, and the quick-start dialog asking the REGON register served on 127.0.0.1.
#include "kalvero/company/DaneZRejestrow.h"

#include "cardkit/UstawieniaRejestrow.h"
#include "cardkit/WpisRejestru.h"
#include "corekit/OknoEdycji.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleKodu.h"
#include "corekit/PoleMikrorachunku.h"
#include "corekit/PoleNipu.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleUrzeduSkarbowego.h"
#include "corekit/PoleZwijane.h"
#include "corekit/Ustawienia.h"
#include "gui/Pilot.h"
#include "net/SerwerTestowy.h"
#include "runtime/Messages.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

using namespace std::chrono_literals;
using net::SerwerTestowy;

namespace {

// The company form's slots that the register data reaches, with the controls the company
// form puts there.
class FormularzFirmy : public corekit::OknoEdycji {
public:
    FormularzFirmy() : corekit::OknoEdycji("Tworzenie nowej firmy", 0, 0) {
        gui::Kontrolka* o = drawingArea();
        Pole.nowa(233);
        Pole[1] = new corekit::PoleTekstowe(o, {110, 400}, {300, 20}, 40);
        Pole[2] = new corekit::PoleTekstowe(o, {110, 370}, {530, 20}, 200);
        Pole[3] = new corekit::PoleNipu(o, {110, 340});
        Pole[4] = new corekit::PoleTekstowe(o, {350, 340}, {130, 20});
        Pole[5] = new corekit::PoleUrzeduSkarbowego(o, {110, 310}, {510, 20});
        for (int n : {8, 9, 10, 11, 12, 13, 14, 15, 17, 30, 43})
            Pole[n] = new corekit::PoleTekstowe(o, {10, 10 * n}, {200, 20}, 60);
        Pole[16] = new corekit::PoleKodu(o, {370, 160});
        Pole[21] = new corekit::PoleMikrorachunku(o, {110, 280}, {530, 20});
        auto* forma = new corekit::PoleZwijane(o, {510, 220}, {130, 200});
        forma->addItem("osoba fizyczna", "F");
        forma->addItem("osoba nie fizyczna", "P");
        Pole[23] = forma;
        Pole[29] = new corekit::PoleDaty(o, {530, 250});
        for (gui::Kontrolka* k : Pole)
            if (k) k->create();
        forma->ustawDana("F");
    }
    std::string t(int n) const {
        const rt::Value v = Pole[n]->pobierzDana();
        return v.isText() ? v.asText() : v.toDisplay();
    }
};

std::shared_ptr<cardkit::WpisRejestru> wpis(std::map<std::string, rt::Value> czlonki) {
    auto w = std::make_shared<cardkit::WpisRejestru>();
    for (auto& [n, v] : czlonki) w->ustaw(n, v);
    return w;
}

rt::Value jakoWartosc(std::shared_ptr<cardkit::WpisRejestru> w) { return std::shared_ptr<rt::Object>(std::move(w)); }

class DaneZRejestrowTest : public ::testing::Test {
protected:
    void SetUp() override {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        ::setenv("XDG_CONFIG_HOME", katalog.path().toStdString().c_str(), 1);
        corekit::Ustawienia::przywrocDomyslne();
    }
    void TearDown() override {
        corekit::Ustawienia::przywrocDomyslne();
        rt::setMessageFace(nullptr);
    }
    QTemporaryDir katalog;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

} // namespace

TEST_F(DaneZRejestrowTest, FullEntryFillsItsSlots) {
    FormularzFirmy f;
    kalvero::DaneZRejestrow d(f);
    d.wypelnijZRejestruKontrahentow(jakoWartosc(wpis({
        {"nazwa", "PRZEDSIĘBIORSTWO TESTOWE SPÓŁKA Z O.O."}, {"nazwaSkrocona", "TESTOWE"},
        {"NIP", "5260000123"}, {"Regon", "123456785"}, {"Adres", "ul. Długa 5/12"},
        {"KodPocztowy", "00-001"}, {"Miejscowosc", "Warszawa"}, {"Kraj", "Polska"},
        {"Wojewodztwo", "mazowieckie"}, {"Powiat", "m. st. Warszawa"}, {"Gmina", "Śródmieście"},
        {"DataRozpoczeciaDzialalnosci", "2015-03-02"}, {"Email", "biuro@example.pl"},
        {"Telefon", "221234567"}, {"formaPrawna", "P"}})));
    const std::map<int, std::string> oczekiwane = {
        {1, "TESTOWE"}, {2, "PRZEDSIĘBIORSTWO TESTOWE SPÓŁKA Z O.O."}, {3, "5260000123"}, {4, "123456785"},
        {8, "Polska"}, {9, "mazowieckie"}, {10, "m. st. Warszawa"}, {11, "Śródmieście"}, {12, "Długa"},
        {13, "5"}, {14, "12"}, {15, "Warszawa"}, {16, "00-001"}, {17, "Warszawa"}, {23, "P"},
        {30, "221234567"}, {43, "biuro@example.pl"},
        {21, corekit::PoleMikrorachunku::zNIP("5260000123")}};
    for (const auto& [n, t] : oczekiwane) EXPECT_EQ(f.t(n), t) << "Pole[" << n << "]";
    EXPECT_EQ(f.t(21).size(), 26u);
    EXPECT_EQ(f.Pole[29]->pobierzDana().asDate(), rt::Date(2015, 3, 2));
}

TEST_F(DaneZRejestrowTest, AddressSplit) {
    struct Przypadek {
        const char* adres;
        const char* ulica;
        const char* dom;    // "=" : left as it was
        const char* lokal;
    };
    const Przypadek przypadki[] = {
        {"ul. Długa 5/12", "Długa", "5", "12"},
        {"UL. Długa 5", "Długa", "5", "="},
        {"Rynek 10A", "Rynek", "10A", "="},
        {"Aleja Róż", "Aleja Róż", "=", "="},
        {"Krakowska/7", "Krakowska", "=", "7"},
        {"ul.Krótka 3", "Krótka", "3", "="},
        // Both cuts at "/" keep their blanks: the blank before "/" then ends the street.
        {"Plac Wolności 1 / 2a", "Plac Wolności 1 ", "=", " 2a"},
        {"Osiedle Słoneczne B", "Osiedle Słoneczne B", "=", "="},
    };
    for (const auto& p : przypadki) {
        FormularzFirmy f;
        f.Pole[13]->ustawDana("stary dom");
        f.Pole[14]->ustawDana("stary lokal");
        kalvero::DaneZRejestrow(f).wypelnijZRejestruKontrahentow(jakoWartosc(wpis({{"Adres", p.adres}})));
        EXPECT_EQ(f.t(12), p.ulica) << p.adres;
        EXPECT_EQ(f.t(13), std::string(p.dom) == "=" ? "stary dom" : p.dom) << p.adres;
        EXPECT_EQ(f.t(14), std::string(p.lokal) == "=" ? "stary lokal" : p.lokal) << p.adres;
    }
}

TEST_F(DaneZRejestrowTest, WhatTheFormAlreadyHoldsStays) {
    FormularzFirmy f;
    f.Pole[1]->ustawDana("Firma1");  // the short name preset for a new company
    f.Pole[30]->ustawDana("600 100 200");
    f.Pole[43]->ustawDana("ja@example.pl");
    f.Pole[29]->ustawDana(rt::Date(2020, 1, 1));
    f.Pole[12]->ustawDana("Stara");
    kalvero::DaneZRejestrow(f).wypelnijZRejestruKontrahentow(jakoWartosc(wpis({
        {"nazwa", "NOWA NAZWA"}, {"nazwaSkrocona", "NOWA"}, {"Email", "biuro@example.pl"}, {"Telefon", "221234567"}})));
    EXPECT_EQ(f.t(1), "Firma1");
    EXPECT_EQ(f.t(2), "NOWA NAZWA");
    EXPECT_EQ(f.t(30), "600 100 200");
    EXPECT_EQ(f.t(43), "ja@example.pl");
    EXPECT_EQ(f.t(12), "Stara");                            // no address in the entry
    EXPECT_TRUE(f.Pole[29]->pobierzDana().asDate().empty());  // no start date: emptied
    EXPECT_EQ(f.t(23), "F");
}

TEST_F(DaneZRejestrowTest, ShortNameOnlyWithAFullNameAndCutToTheFieldInCharacters) {
    {
        FormularzFirmy f;
        kalvero::DaneZRejestrow(f).wypelnijZRejestruKontrahentow(jakoWartosc(wpis({{"nazwaSkrocona", "BEZ NAZWY"}})));
        EXPECT_EQ(f.t(1), "");
    }
    FormularzFirmy f;
    const std::string dluga = "ŁÓDZKIE ZAKŁADY ŻEGLUGI ŚRÓDLĄDOWEJ I ŁĄCZNOŚCI SPÓŁKA";
    kalvero::DaneZRejestrow(f).wypelnijZRejestruKontrahentow(
        jakoWartosc(wpis({{"nazwa", dluga}, {"nazwaSkrocona", dluga}})));
    EXPECT_EQ(f.t(1), QString::fromStdString(dluga).left(40).toStdString());
    EXPECT_EQ(QString::fromStdString(f.t(1)).size(), 40);
}

namespace {

std::string escape(const std::string& xml) { return QString::fromStdString(xml).toHtmlEscaped().toStdString(); }

std::string operacja(const SerwerTestowy::Zadanie& z) {
    const std::string znacznik = "IUslugaBIRzewnPubl/";
    const auto p = z.tresc.find(znacznik);
    if (p == std::string::npos) return {};
    return z.tresc.substr(p + znacznik.size(), z.tresc.find('<', p) - p - znacznik.size());
}

// BIR 1.1 as the REGON register answers: `szukaj` is the search result for every NIP.
SerwerTestowy::Obsluga usluga(std::string szukaj, std::chrono::milliseconds opoznienie = {}) {
    return [=](const SerwerTestowy::Zadanie& z) {
        const std::string op = operacja(z);
        const std::string wynik = op == "Zaloguj" ? "sesja" : op == "DaneSzukajPodmioty" ? szukaj : "";
        return SerwerTestowy::Odpowiedz{
            200,
            "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body><" + op +
                "Response xmlns=\"http://CIS/BIR/PUBL/2014/07\"><" + op + "Result>" + escape(wynik) + "</" + op +
                "Result></" + op + "Response></s:Body></s:Envelope>",
            "application/soap+xml", op == "DaneSzukajPodmioty" ? opoznienie : std::chrono::milliseconds{}};
    };
}

const char* FIRMA = "<root><dane><Regon>123456785</Regon><Nip>5260000123</Nip><Nazwa>PRZEDSIĘBIORSTWO TESTOWE</Nazwa>"
                    "<Wojewodztwo>MAZOWIECKIE</Wojewodztwo><Powiat>m. st. Warszawa</Powiat><Gmina>Śródmieście</Gmina>"
                    "<Miejscowosc>Warszawa</Miejscowosc><KodPocztowy>00-001</KodPocztowy><Ulica>ul. Długa</Ulica>"
                    "<NrNieruchomosci>5</NrNieruchomosci><NrLokalu>12</NrLokalu><Typ>P</Typ></dane></root>";

void ustawRejestr(const SerwerTestowy& serwer, int sekundy = 5) {
    auto m = corekit::Ustawienia::ini(cardkit::UstawieniaRejestrow::MAGAZYN, true);
    m->update("REGON", "Adres", serwer.adres() + "/wsBIR/UslugaBIRzewnPubl.svc");
    m->update("REGON", "Klucz", "klucz-testowy");
    m->update("Ogolne", "CzasOczekiwania", std::to_string(sekundy));
}

// The form's state that a failed quick start must leave as it was.
std::vector<std::string> stan(const FormularzFirmy& f) {
    std::vector<std::string> s;
    for (int n : {1, 2, 3, 4, 8, 12, 13, 14, 15, 16, 17, 21, 23, 29}) s.push_back(f.Pole[n]->pobierzDana().toDisplay());
    return s;
}

} // namespace

TEST_F(DaneZRejestrowTest, QuickStartFillsTheFormChecksVatThenCloses) {
    SerwerTestowy serwer;
    serwer.obsluguj(usluga(FIRMA));
    ustawRejestr(serwer);
    FormularzFirmy f;
    f.Pole[1]->ustawDana("Firma1");
    f.Pole[8]->ustawDana("Polska");
    kalvero::DaneZRejestrow d(f);
    std::vector<std::string> slad;
    gui::OknoBazowe* dialog = nullptr;
    d.sprawdzWVat = [&](const std::string& nip) {
        // The entry is already on the form and the dialog still open.
        slad.push_back("sprawdzWVat " + nip + " " + f.t(2) + (dialog && dialog->status() == 1 ? " otwarte" : ""));
    };
    bool pokazane = false;
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& okno) {
        pokazane = true;
        dialog = &okno;
        EXPECT_EQ(okno.title(), "Tworzenie nowej firmy");
        EXPECT_EQ(gui::Pilot::przyciski(okno), (std::vector<std::string>{"OK", "Pomiń"}));
        auto* nip = gui::Pilot::znajdz<corekit::PoleNipu>(okno);
        ASSERT_NE(nip, nullptr);
        gui::Pilot::wpisz(*nip, "526-000-01-23");
        gui::Pilot::nacisnij(okno, "OK");
        EXPECT_EQ(okno.status(), 0);
    });
    d.szybkiStart();
    EXPECT_TRUE(pokazane);
    EXPECT_EQ(slad, (std::vector<std::string>{"sprawdzWVat 5260000123 PRZEDSIĘBIORSTWO TESTOWE otwarte"}));
    EXPECT_EQ(f.t(1), "Firma1");
    EXPECT_EQ(f.t(3), "5260000123");
    EXPECT_EQ(f.t(4), "123456785");
    EXPECT_EQ(f.t(12), "Długa");
    EXPECT_EQ(f.t(14), "12");
    EXPECT_EQ(f.t(17), "Warszawa");
    EXPECT_EQ(f.t(23), "P");
    EXPECT_TRUE(komunikaty->recorded().empty());
}

TEST_F(DaneZRejestrowTest, QuickStartFailuresKeepTheDialogOpenAndTheFormUnchanged) {
    struct Przypadek {
        const char* opis;
        const char* nip;
        SerwerTestowy::Obsluga obsluga;
        std::size_t zadan;  // requests the register should have received
    };
    const Przypadek przypadki[] = {
        {"unknown number", "5260000123",
         usluga("<root><dane><ErrorCode>4</ErrorCode><ErrorMessagePl>Nie znaleziono podmiotu.</ErrorMessagePl>"
                "</dane></root>"),
         3},
        {"malformed answer", "5260000123",
         [](const SerwerTestowy::Zadanie&) { return SerwerTestowy::Odpowiedz{200, "<html>przerwa</html>", "text/html", {}}; },
         1},
        {"time-out", "5260000123", usluga(FIRMA, 3s), 2},
        {"wrong check digit", "5260000124", usluga(FIRMA), 0},
    };
    for (const auto& p : przypadki) {
        SerwerTestowy serwer;
        serwer.obsluguj(p.obsluga);
        ustawRejestr(serwer, 1);
        FormularzFirmy f;
        f.Pole[1]->ustawDana("Firma1");
        f.Pole[8]->ustawDana("Polska");
        f.Pole[29]->ustawDana(rt::Date(2020, 1, 1));
        const auto przed = stan(f);
        kalvero::DaneZRejestrow d(f);
        int sprawdzen = 0;
        d.sprawdzWVat = [&](const std::string&) { ++sprawdzen; };
        bool otwarte = false;
        gui::Pilot::gdyModalne([&](gui::OknoBazowe& okno) {
            gui::Pilot::wpisz(*gui::Pilot::znajdz<corekit::PoleNipu>(okno), p.nip);
            gui::Pilot::nacisnij(okno, "OK");
            otwarte = okno.status() == 1;  // still there for another number
        });
        d.szybkiStart();
        EXPECT_TRUE(otwarte) << p.opis;
        EXPECT_EQ(sprawdzen, 0) << p.opis;
        EXPECT_EQ(stan(f), przed) << p.opis;
        EXPECT_EQ(serwer.zadania().size(), p.zadan) << p.opis;
    }
}

TEST_F(DaneZRejestrowTest, SkipClosesWithoutAnyLookUp) {
    SerwerTestowy serwer;
    serwer.obsluguj(usluga(FIRMA));
    ustawRejestr(serwer);
    FormularzFirmy f;
    f.Pole[1]->ustawDana("Firma1");
    const auto przed = stan(f);
    kalvero::DaneZRejestrow d(f);
    int sprawdzen = 0;
    d.sprawdzWVat = [&](const std::string&) { ++sprawdzen; };
    bool zamkniete = false;
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& okno) {
        gui::Pilot::wpisz(*gui::Pilot::znajdz<corekit::PoleNipu>(okno), "5260000123");
        gui::Pilot::nacisnij(okno, "Pomiń");
        zamkniete = okno.status() == 0;
    });
    d.szybkiStart();
    EXPECT_TRUE(zamkniete);
    EXPECT_EQ(sprawdzen, 0);
    EXPECT_EQ(stan(f), przed);
    EXPECT_TRUE(serwer.zadania().empty());
}
