// Filling an entry from code: an entry filled only through the setters and saved by the
// hidden editor equals the same entry typed into the form; every wrong value is refused,
// named by its field, and changes nothing; the by-name face of the editor.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/PoleKolumn.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/vat/PoleStawekVAT.h"
#include "ksiegi/vat/PoleUstawienVat.h"
#include "support/DaneWpisow.h"

#include "cardkit/KartotekaKlientow.h"
#include "cardkit/PlanKont.h"
#include "cardkit/PoleKlienta.h"
#include "cardkit/PoleKontaKsiegowego.h"
#include "cardkit/PoleKursu.h"
#include "cardkit/PrzyciskOznaczenSpecjalnychVAT.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleTypuTransakcji.h"
#include "formprint/Wydruki.h"
#include "corekit/PrzyciskZIkona.h"
#include "gui/Pilot.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using ksiegi::EdycjaWpisu;
using rt::Date;
using rt::Decimal;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

std::string jakoTekst(const rt::Value& v)
{
    if (v.isText())
        return v.asText();
    if (v.isNumber())
        return v.asNumber().toString();
    if (v.isDate())
        return v.asDate().toIso();
    if (v.isLogical())
        return v.asLogical() ? "T" : "F";
    return {};
}

// Every field of the current record, by name.
std::map<std::string, std::string> wiersz(const tbl::WorkArea& w)
{
    std::map<std::string, std::string> m;
    for (const tbl::FieldDef& f : w.fields())
        m[f.name] = jakoTekst(w.get(f.name));
    return m;
}

// What the editor would write now, as a record of a temporary table.
std::map<std::string, std::string> migawka(const EdycjaWpisu& e)
{
    tbl::SelectGuard wybrany;
    const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISYT);
    tbl::WorkArea& t = *tbl::WorkAreas::instance().find(n);
    t.append();
    e.dokument().zapisz(t);
    auto m = wiersz(t);
    tbl::ZAMKNIJZBIOR(n);
    m.erase("UID");
    return m;
}

class UstawieniaWpisuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);

        testy::zapiszKarty();
    }
    void TearDown() override { rt::setMessageFace(nullptr); }

    testy::KatalogDanych katalog;
    testy::ZaplatyTestowe zaplaty;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

TEST_F(UstawieniaWpisuTest, WpisZSetterowBezOknaRownyWpisanemuWFormularz)
{
    // Typed as a user does: contractor and account picked, dates typed, the net typed.
    {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        ASSERT_TRUE(dynamic_cast<cardkit::PoleKlienta&>(*e.Pole[4]).wybierzSkrot("HURTPOL"));
        ASSERT_TRUE(dynamic_cast<cardkit::PoleKontaKsiegowego&>(*e.Pole[3]).wybierzKonto(402));
        e.Pole[5]->ustawDana(std::string("FV 7/2025"));
        auto wpiszDate = [&](int n, const Date& d) {
            auto* p = e.pole<corekit::PoleDaty>(n);
            p->ustawDana(d);
            if (p->dataZmieniona)
                p->dataZmieniona(rt::Value(), rt::Value());
        };
        wpiszDate(6, Date(2025, 3, 10));
        wpiszDate(16, Date(2025, 3, 12));
        e.oPoleStawekVAT->wprowadzNetto("22", D("1000.00"));
        ASSERT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
    }
    const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY);
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    ASSERT_EQ(w.recCount(), 1u);
    w.goTo(1);
    const std::map<std::string, std::string> wpisany = wiersz(w);
    // The typed record steps aside so that the second one is not its duplicate.
    ASSERT_TRUE(w.recLock());
    w.deleteRecord();
    w.recUnlock();

    // The same entry through the setters only, in the hidden editor.
    {
        ksiegi::EdycjaWpisuDyskretnaBezKsiegowania s("Import dokumentu");
        ASSERT_TRUE(s.Init());
        s.ustawKontrahenta("HURTPOL")
            .ustawKonto(402)
            .ustawNumerDokumentu("FV 7/2025")
            .ustawDate(Date(2025, 3, 10))
            .ustawDateKsiegowania(Date(2025, 3, 12))
            // Typed in the form, the VAT dates follow the document date; the setters name them.
            .ustawDateSprzedazy(Date(2025, 3, 10))
            .ustawDateObowiazkuPodatkowego(Date(2025, 3, 10))
            .ustawDateOtrzymania(Date(2025, 3, 10))
            .ustawWalute("", true)
            .ustawOpis("  Zakup towarów handlowych ")
            .ustawKwoty({{"22", {D("1000.00"), D("230.00")}}})
            .ustawKolumnePKPiR(10)
            .ustawRejestr(5)
            .ustawFormePlatnosci("przelew");
        s.WlaczeniePol();
        EXPECT_TRUE(s.bledyUstawien().empty());
        ASSERT_TRUE(s.zapiszIZamknij()) << ::testing::PrintToString(komunikaty->texts());
    }
    ASSERT_EQ(w.recCount(), 2u);
    w.goTo(2);
    std::map<std::string, std::string> ustawiony = wiersz(w);
    EXPECT_EQ(ustawiony.at("BRUTTO"), wpisany.at("BRUTTO"));
    for (const auto& [pole, wartosc] : wpisany) {
        if (pole == "ID" || pole == "UID")
            continue;
        EXPECT_EQ(ustawiony[pole], wartosc) << pole;
    }
    EXPECT_EQ(wpisany.at("K_10"), "1000.00");
}

TEST_F(UstawieniaWpisuTest, ZlaWartoscOdrzuconaZNazwaPolaINicNieZmienia)
{
    struct Przypadek {
        const char* nazwa;
        std::function<void(EdycjaWpisu&)> ustaw;
        int pole;
        std::string nazwaPola;
    };
    const std::vector<Przypadek> przypadki{
        {"pusta data księgowania", [](EdycjaWpisu& e) { e.ustawDateKsiegowania(Date()); }, 16, "Data księgowania"},
        {"miesiąc VAT 13", [](EdycjaWpisu& e) { e.ustawMiesiacZaliczeniaDoVAT(13, "S"); }, 26, "Miesiąc zaliczenia do VAT"},
        {"nieznany rejestr", [](EdycjaWpisu& e) { e.ustawRejestr(14); }, 10, "Rejestr VAT"},
        {"nieznana kolumna", [](EdycjaWpisu& e) { e.ustawKolumnePKPiR(9); }, 2, "Kolumna PKPiR"},
        {"nieznany typ transakcji", [](EdycjaWpisu& e) { e.ustawTypTransakcji(99); }, 34, "Transakcja"},
        {"nieznana stawka VAT", [](EdycjaWpisu& e) { e.ustawKwoty({{"23", {D("100"), D("23")}}}); }, 0, "Stawki VAT"},
        {"nieznana kolumna kwot", [](EdycjaWpisu& e) { e.ustawKwoty({}, {{"K_99", D("100")}}); }, 2, "PKPiR"},
        {"ujemne konto", [](EdycjaWpisu& e) { e.ustawKonto(-402); }, 3, "Konto księgowe"},
        {"ujemny procent KUP", [](EdycjaWpisu& e) { e.ustawProcentKUP(D("-5")); }, 37, "KUP"},
        {"bez KUP ponad 100", [](EdycjaWpisu& e) { e.ustawBezKupP(D("120")); }, 37, "KUP"},
        {"odliczenie ponad 100", [](EdycjaWpisu& e) { e.ustawOdliczenieVAT(D("101")); }, 26, "Odliczenie VAT"},
        {"ujemny limit odliczenia",
         [](EdycjaWpisu& e) { e.ustawOdliczenieVAT(D("50"), D("-1"), true); }, 0, "Limit odliczenia"},
        {"zły NIP",
         [](EdycjaWpisu& e) { e.ustawDaneKontrahenta({"Inna", "", "", "", "", "PL", "5260250275"}); }, 35, "NIP"},
        {"zły kod waluty", [](EdycjaWpisu& e) { e.ustawWalute("EURO"); }, 13, "Waluta"},
        {"pusty numer", [](EdycjaWpisu& e) { e.ustawNumerDokumentu("  "); }, 5, "Numer dokumentu"},
        {"pusty kontrahent", [](EdycjaWpisu& e) { e.ustawKontrahenta(""); }, 4, "Kontrahent"},
        {"rodzaj rozrachunku 3", [](EdycjaWpisu& e) { e.ustawRodzajRozliczenia(3); }, 29, "Rodzaj rozrachunku"},
        {"zły PESEL", [](EdycjaWpisu& e) { e.ustawPESEL("44051401358"); }, 0, "PESEL"},
        {"ujemna ewidencja", [](EdycjaWpisu& e) { e.ustawNumerEwidencji(-1); }, 0, "Ewidencja"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        ksiegi::EdycjaWpisuDyskretnaBezKsiegowania e("Import dokumentu");
        ASSERT_TRUE(e.Init());
        e.ustawKontrahenta("HURTPOL")
            .ustawKonto(402)
            .ustawNumerDokumentu("FV 7/2025")
            .ustawDate(Date(2025, 3, 10))
            .ustawDateKsiegowania(Date(2025, 3, 12))
            .ustawRejestr(5)
            .ustawKolumnePKPiR(10)
            .ustawKwoty({{"22", {D("1000.00"), D("230.00")}}});
        ASSERT_TRUE(e.bledyUstawien().empty());
        const auto przed = migawka(e);
        const std::string tytul = e.title();
        p.ustaw(e);
        ASSERT_EQ(e.bledyUstawien().size(), 1u);
        const EdycjaWpisu::BladUstawienia& b = e.bledyUstawien().front();
        EXPECT_EQ(b.pole, p.pole);
        EXPECT_EQ(b.nazwaPola, p.nazwaPola);
        EXPECT_FALSE(b.komunikat.empty());
        EXPECT_EQ(migawka(e), przed);
        EXPECT_EQ(e.title(), tytul);
        // No message: the hidden editor is filled without a user.
        EXPECT_TRUE(komunikaty->texts().empty());
        e.destroy();
    }
}

TEST_F(UstawieniaWpisuTest, ZasadySetterow)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    e.ustawDateKsiegowania(Date(2024, 3, 12), true);
    ASSERT_EQ(e.rokKsiegowy(), 2024);

    // The VAT month lies in the booking year; a side sets only its own month.
    e.ustawKonto(402).ustawRejestr(5);
    const int doSprzedazy = e.miesiacZaliczeniaDoVAT("S");
    e.ustawMiesiacZaliczeniaDoVAT(12, "Z");
    EXPECT_EQ(e.miesiacZaliczeniaDoVAT("Z"), 12);
    EXPECT_EQ(e.rokZaliczeniaDoVAT("Z"), 2024);
    EXPECT_EQ(e.miesiacZaliczeniaDoVAT("S"), doSprzedazy);

    // The description loses its surrounding blanks, the remarks keep theirs.
    e.ustawOpis("  Zakup \t").ustawUwagi("  uwagi ");
    EXPECT_EQ(e.opis(), "Zakup");
    EXPECT_EQ(e.Pole[9]->pobierzDana().asText(), "  uwagi ");

    // Not counted into costs 20 %: "KUP" shows 80.
    e.ustawKolumnePKPiR(10).ustawBezKupP(D("20"));
    EXPECT_EQ(e.Pole[37]->pobierzDana().asNumber(), D("80"));

    // A locked column stays.
    e.moznaZmienicKolumnePKPiRUstaw(false);
    e.ustawKolumnePKPiR(13);
    EXPECT_EQ(e.ksiega(), 10);
    EXPECT_TRUE(e.bledyUstawien().empty());

    // Rates only for a foreign currency; an empty table number keeps the one there.
    e.ustawKurs({D("4.25"), "045/A/NBP/2024", Date(2024, 3, 7)});
    EXPECT_EQ(e.Pole[15]->pobierzDana().asNumber(), Decimal(0));
    e.ustawWalute("eur");
    EXPECT_EQ(e.waluta(), "EUR");
    e.ustawKurs({D("4.25"), "045/A/NBP/2024", Date(2024, 3, 7)});
    e.ustawKurs({D("4.30"), "", Date()});
    auto& kurs = dynamic_cast<cardkit::PoleKursu&>(*e.Pole[15]);
    EXPECT_EQ(kurs.pobierzDana().asNumber(), D("4.30"));
    EXPECT_EQ(kurs.pobierzTabele(), "045/A/NBP/2024");
    EXPECT_EQ(kurs.pobierzDateTabeli(), Date(2024, 3, 7));

    // The settlement kind by its text, read back as its number.
    e.ustawRodzajRozliczenia(std::string("Zobowiązanie"));
    EXPECT_EQ(e.rodzajRozliczenia(), 2);

    // The amount paid ticks "Rozlicz całość" only when it is the whole, non-zero amount.
    e.ustawDoZaplaty(D("0"));
    e.ustawZaplacono(D("0"));
    EXPECT_FALSE(e.rozliczCalosc());
    e.ustawDoZaplaty(D("123.00"));
    e.ustawZaplacono(D("123.00"));
    EXPECT_TRUE(e.rozliczCalosc());
    EXPECT_TRUE(e.bledyUstawien().empty());
    e.destroy();
}

TEST_F(UstawieniaWpisuTest, KwotyZapamietaneIPrzyciskWypelnij)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    e.ustawKolumnePKPiR(10).ustawRejestr(0);
    const int przyciskow = e.Przycisk.size();
    // Register 0: the rows wait.
    e.ustawKwoty({{"22", {D("100.00"), D("23.00")}}});
    EXPECT_EQ(e.stawkiVat().wiersz("22").netto, Decimal(0));
    ASSERT_NE(e.oWypelnij, nullptr);
    EXPECT_EQ(e.Przycisk.size(), przyciskow + 1);
    EXPECT_EQ(e.oWypelnij->caption(), "Wypełnij");
    // A second hand-over makes no second button.
    e.ustawKwoty({{"22", {D("100.00"), D("23.00")}}});
    EXPECT_EQ(e.Przycisk.size(), przyciskow + 1);
    // Rows remembered count as handed over even while no register takes them.
    EXPECT_TRUE(e.wpiszKwoty());
    EXPECT_EQ(e.stawkiVat().wiersz("22").netto, Decimal(0));
    // With a register the rows land, also by the button.
    e.ustawRejestr(5);
    EXPECT_EQ(e.stawkiVat().wiersz("22").netto, D("100.00"));
    EXPECT_TRUE(e.wpiszKwoty());

    // One gross amount split at the basic rate: six rows, the first with net and VAT.
    EdycjaWpisu s("Wprowadzanie sprzedaży");
    ASSERT_TRUE(s.Init());
    s.ustawRejestr(0).ustawKwote(D("123.00"), true);
    EXPECT_EQ(s.razem(), D("123.00"));
    s.ustawRejestr(1);
    EXPECT_EQ(s.stawkiVat().wiersz("22").netto, D("100.00"));
    EXPECT_EQ(s.stawkiVat().wiersz("22").vat, D("23.00"));
    e.destroy();
    s.destroy();

    // Without a register, column amounts handed over make the total (regression: the total
    // stayed 0 and the save refused a settlement of 0).
    EdycjaWpisu k("Wprowadzanie dokumentu");
    ASSERT_TRUE(k.Init());
    k.ustawKonto(401).ustawKolumnePKPiR(10).ustawRejestr(0);
    k.ustawKwoty({}, {{"K_10", D("100.00")}});
    EXPECT_EQ(k.kolumnyKsiegi().kwota("K_10"), D("100.00"));
    EXPECT_EQ(k.razem(), D("100.00"));
    k.destroy();
}

TEST_F(UstawieniaWpisuTest, EdytorWedlugNazwyKlasyWypelnianyKomunikatami)
{
    rt::Value o = rt::NameRegistry::instance().create("EdycjaWpisuDyskretnaBezKsiegowania",
                                                      std::vector<rt::Value>{rt::Value("Import")});
    ASSERT_TRUE(o.isObject());
    auto ob = o.asObject();
    auto wyslij = [&](std::string_view m, std::vector<rt::Value> a = {}) { return ob->send(m, a); };
    // Names are matched without regard to case.
    wyslij("USTAWKONTRAHENTA", {rt::Value("HURTPOL")});
    wyslij("ustawkonto", {rt::Value(402)});
    wyslij("ustawNumerDokumentu", {rt::Value("FV 9/2025")});
    wyslij("ustawDate", {rt::Value("2025-03-10")});
    wyslij("ustawDateKsiegowania", {rt::Value(Date(2025, 3, 12))});
    wyslij("ustawRejestr", {rt::Value(5)});
    wyslij("ustawKolumnePKPiR", {rt::Value(10)});
    wyslij("ustawKwoty", {rt::Value(rt::Array{rt::Value(rt::Array{rt::Value(22), rt::Value(D("500")), rt::Value(D("115"))})})});
    EXPECT_TRUE(wyslij("bledyUstawien").asArray().empty());
    EXPECT_EQ(wyslij("razem").asNumber(), D("615"));

    // Wrong values by name: named by their field, nothing changed.
    wyslij("ustawDate", {rt::Value("2025-02-30")});
    wyslij("ustawKonto", {rt::Value("czterysta")});
    wyslij("ustawRejestr", {rt::Value(42)});
    const rt::Array bledy = wyslij("bledyUstawien").asArray();
    ASSERT_EQ(bledy.size(), 3u);
    EXPECT_EQ(bledy[0].asText().rfind("Data dokumentu: ", 0), 0u);
    EXPECT_EQ(bledy[1].asText().rfind("Konto księgowe: ", 0), 0u);
    EXPECT_EQ(bledy[2].asText().rfind("Rejestr VAT: ", 0), 0u);
    EXPECT_EQ(wyslij("konto").asNumber(), Decimal(402));
    EXPECT_EQ(wyslij("rodzajRejestru").asNumber(), Decimal(5));
    EXPECT_THROW(wyslij("ustawCokolwiek"), rt::Error);

    ASSERT_TRUE(wyslij("zapiszIZamknij").asLogical()) << ::testing::PrintToString(komunikaty->texts());
    const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY);
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    ASSERT_EQ(w.recCount(), 1u);
    w.goTo(1);
    EXPECT_EQ(w.getC("NUMER_DOK").substr(0, 9), "FV 9/2025");
    EXPECT_EQ(w.getD("DATA"), Date(2025, 3, 10));
    EXPECT_EQ(w.getN("BRUTTO"), D("615"));
}

TEST_F(UstawieniaWpisuTest, WyborKontrahentaWypelniaFormularz)
{
    cardkit::Klient eksport;
    eksport.skrot = "EKSPORT";
    eksport.nazwaPelna = "Eksport GmbH";
    eksport.kod = "10115";
    eksport.miasto = "Berlin";
    eksport.kraj = "DE";
    eksport.nipKod = "DE";
    eksport.nip = "123456789";
    eksport.zdarzenie = "  Sprzedaż eksportowa ";
    eksport.wlasnyTypTransakcji = true;
    eksport.typTransakcji = 3;
    eksport.kontoKs = 402;
    cardkit::KartotekaKlientow::zapisz(eksport);
    auto klient = [](EdycjaWpisu& e) -> cardkit::PoleKlienta& { return dynamic_cast<cardkit::PoleKlienta&>(*e.Pole[4]); };
    auto typ = [](EdycjaWpisu& e) { return e.pole<corekit::PoleTypuTransakcji>(34); };

    {
        // The card's defaults: account, type, description; the address without a street
        // starts with the postal code; no payment form anywhere leaves the field.
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        e.ustawRejestr(1);
        e.Pole[30]->ustawDana(std::string("gotówka"));
        auto& tp = dynamic_cast<cardkit::PrzyciskOznaczenSpecjalnychVAT&>(*e.Pole[51]);
        tp.ustawDana("TP", true);
        ASSERT_TRUE(klient(e).wybierzSkrot("EKSPORT"));
        EXPECT_EQ(e.konto(), 402);
        ASSERT_NE(typ(e), nullptr);
        EXPECT_EQ(typ(e)->pobierzDana().asNumber(), Decimal(3));
        EXPECT_EQ(e.opis(), "Sprzedaż eksportowa");
        EXPECT_EQ(e.Pole[30]->pobierzDana().asText(), "gotówka");
        EXPECT_EQ(e.Pole[11]->pobierzDana().asText(), "Eksport GmbH");
        EXPECT_EQ(e.Pole[12]->pobierzDana().asText(), "10115 Berlin");
        EXPECT_EQ(e.nip(), "DE123456789");
        // Not a related party, an account without the mark: the mark the user set goes.
        EXPECT_FALSE(tp.pobierzDana("TP"));
        e.destroy();
    }
    {
        // Values given from outside win over the card's; "FP" keeps out of the book.
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        e.ustawRejestr(1).ustawKolumnePKPiR(7).ustawTypTransakcji(8).ustawFormePlatnosci("karta");
        e.ustawOznaczenieDokumentuVat("FP");
        ASSERT_TRUE(klient(e).wybierzSkrot("HURTPOL"));
        EXPECT_EQ(typ(e)->pobierzDana().asNumber(), Decimal(8));
        EXPECT_EQ(e.Pole[30]->pobierzDana().asText(), "karta");
        EXPECT_EQ(e.ksiega(), 0);
        EXPECT_EQ(e.Pole[50]->pobierzDana().asText(), "FP");
        e.destroy();
    }
}

TEST_F(UstawieniaWpisuTest, DrukPoOdliczeniachIPolaOpisuBR)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    e.ustawKontrahenta("HURTPOL").ustawNumerDokumentu("FV 7/2025").ustawRejestr(5).ustawKolumnePKPiR(10);
    e.ustawKwoty({{"22", {D("1000.00"), D("230.00")}}});
    for (const bool zaznaczone : {false, true}) {
        SCOPED_TRACE(zaznaczone);
        formprint::Wydruki::wyczysc();
        e.Pole[27]->ustawDana(zaznaczone);
        e.drukuj();
        ASSERT_EQ(formprint::Wydruki::zlecenia().size(), 1u);
        const formprint::ZlecenieWydruku& z = formprint::Wydruki::zlecenia().front();
        EXPECT_EQ(z.nazwa, "DRUKUJDOKUMENTWEWNETRZNY");
        ASSERT_EQ(z.dane.size(), 4u);
        // Printed with the amounts after deductions.
        EXPECT_TRUE(z.dane[1].asArray()[26].asLogical());
        EXPECT_EQ(e.Pole[27]->pobierzDana().asLogical(), zaznaczone);
    }

    // Column 17 shows the R&D description in place of the notes, and back.
    e.ustawKolumnePKPiR(17);
    e.WlaczPoleOpisuKosztowDzialalnosciBadawczoRozwojowej();
    EXPECT_TRUE(e.Pole[18]->isVisible());
    EXPECT_TRUE(e.Pole[18]->isEnabled());
    EXPECT_FALSE(e.Pole[17]->isVisible());
    e.ustawKolumnePKPiR(10);
    e.WlaczPoleOpisuKosztowDzialalnosciBadawczoRozwojowej();
    EXPECT_FALSE(e.Pole[18]->isVisible());
    EXPECT_FALSE(e.Pole[18]->isEnabled());
    EXPECT_TRUE(e.Pole[17]->isVisible());
    e.destroy();
}

} // namespace
