// The automatic account and description of an entry posted from a warehouse document, the
// focus after them, the duplicate check against the year's tables, which VAT sides matter,
// and the service name that follows the event description.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/vat/PoleStawekVAT.h"
#include "ksiegi/vat/PoleUstawienVat.h"
#include "support/DaneWpisow.h"

#include "basekit/SprawdzDuplikat.h"
#include "corekit/PoleTekstowe.h"
#include "gui/Pilot.h"
#include "runtime/NameRegistry.h"

#include <gtest/gtest.h>

#include <functional>

using ksiegi::EdycjaWpisu;
using rt::Date;
using rt::Decimal;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

// Automatic-posting rules of the basics library, as a stand-in: one rule for invoices
// ("FA ") of HURTPOL. Registered for the life of the object.
class RegulyTestowe {
public:
    RegulyTestowe()
    {
        auto& r = rt::NameRegistry::instance();
        r.unregister("KsiegowanieAutomatyczne");
        r.registerClassObject("KsiegowanieAutomatyczne", [] {
            auto k = std::make_shared<rt::ClassObject>("KsiegowanieAutomatyczne",
                                                       [](std::span<const rt::Value>) -> rt::Value { return {}; });
            auto regula = [](rt::Value wynik) {
                return [wynik](std::span<const rt::Value> a) -> rt::Value {
                    const bool pasuje = a.size() == 2 && a[0].isText() && a[0].asText() == "FA " && a[1].isText() &&
                                        a[1].asText() == "HURTPOL";
                    return pasuje ? wynik : rt::Value();
                };
            };
            k->addClassMethod("ksiegowanie", regula(rt::Value(701)));
            k->addClassMethod("rozrachunki", regula(rt::Value(201)));
            k->addClassMethod("opisZdarzenia", regula(rt::Value("  Sprzedaż towarów  ")));
            return std::static_pointer_cast<rt::Object>(k);
        });
    }
    ~RegulyTestowe() { rt::NameRegistry::instance().unregister("KsiegowanieAutomatyczne"); }
};

class AutomatyczneWpisuTest : public testy::WpisTest {
protected:
    // A stored purchase invoice of HURTPOL (record 1 of WPISY).
    void zapiszFakture(const std::string& numer)
    {
        ksiegi::EdycjaWpisuDyskretnaBezKsiegowania s("Import dokumentu");
        ASSERT_TRUE(s.Init());
        s.ustawKontrahenta("HURTPOL")
            .ustawDaneKontrahenta({"Hurtpol Sp. z o.o.", "ul. Długa 5", "00-001", "Warszawa", "", "PL", "5260250274"})
            .ustawKonto(401)
            .ustawNumerDokumentu(numer)
            .ustawDate(Date(2025, 3, 10))
            .ustawDateKsiegowania(Date(2025, 3, 12))
            .ustawRejestr(5)
            .ustawKolumnePKPiR(10)
            .ustawKwoty({{"22", {D("1000.00"), D("230.00")}}});
        s.WlaczeniePol();
        ASSERT_TRUE(s.zapiszIZamknij()) << ::testing::PrintToString(komunikaty->texts());
    }

    testy::KatalogDanych katalog;
    testy::ZaplatyTestowe zaplaty;
};

TEST_F(AutomatyczneWpisuTest, KontoIOpisWedlugRegul)
{
    RegulyTestowe reguly;
    struct Przypadek {
        const char* nazwa;
        std::string symbol;
        bool tylkoRozliczenie;
        std::string wpisanyOpis;
        std::function<void(EdycjaWpisu&)> akcja;
        int konto;
        std::string opis;
    };
    const std::vector<Przypadek> przypadki{
        {"reguła księgowania", "FA ", false, "", [](EdycjaWpisu& e) { e.ustawKontoKsiegoweAutomatycznie(); }, 701, ""},
        {"tylko rozrachunek: konto rozrachunków", "FA ", true, "",
         [](EdycjaWpisu& e) { e.ustawKontoKsiegoweAutomatycznie(); }, 201, ""},
        {"bez reguły konto zostaje", "RA ", false, "", [](EdycjaWpisu& e) { e.ustawKontoKsiegoweAutomatycznie(); }, 300, ""},
        {"opis z reguły zastępuje wpisany", "FA ", false, "Mój opis",
         [](EdycjaWpisu& e) { e.ustawOpisAutomatyczny(); }, 300, "Sprzedaż towarów"},
        {"bez reguły opis zostaje", "RA ", false, "Mój opis", [](EdycjaWpisu& e) { e.ustawOpisAutomatyczny(); }, 300,
         "Mój opis"},
        {"gdy go nie ma: wpisany zostaje", "FA ", false, "Mój opis",
         [](EdycjaWpisu& e) { e.ustawOpisAutomatycznyGdyGoNieMa("Zastępczy"); }, 300, "Mój opis"},
        {"gdy go nie ma: z reguły", "FA ", false, "",
         [](EdycjaWpisu& e) { e.ustawOpisAutomatycznyGdyGoNieMa("Zastępczy"); }, 300, "Sprzedaż towarów"},
        {"gdy go nie ma i brak reguły: zastępczy", "RA ", false, "",
         [](EdycjaWpisu& e) { e.ustawOpisAutomatycznyGdyGoNieMa("  Zastępczy "); }, 300, "Zastępczy"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        e.ustawKontrahenta("HURTPOL").ustawKonto(300);
        e.Pole[8]->ustawDana(p.wpisanyOpis);
        e.cSymbol = p.symbol;
        e.tylkoRozliczenie = p.tylkoRozliczenie;
        p.akcja(e);
        EXPECT_EQ(e.konto(), p.konto);
        EXPECT_EQ(e.opis(), p.opis);
        e.destroy();
    }
    // Without the rules' class nothing changes.
    rt::NameRegistry::instance().unregister("KsiegowanieAutomatyczne");
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    e.ustawKontrahenta("HURTPOL").ustawKonto(300);
    e.cSymbol = "FA ";
    e.ustawKontoKsiegoweAutomatycznie().ustawOpisAutomatyczny();
    EXPECT_EQ(e.konto(), 300);
    EXPECT_EQ(e.opis(), "");
    e.destroy();
}

TEST_F(AutomatyczneWpisuTest, FokusNaPierwszePustePole)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    e.show();
    gui::Pilot::obsluzZdarzenia();
    e.autoFocusPoKoncieIOpisie();
    gui::Pilot::obsluzZdarzenia();
    EXPECT_TRUE(e.Pole[3]->hasFocus());
    e.ustawKonto(401).autoFocusPoKoncieIOpisie();
    gui::Pilot::obsluzZdarzenia();
    EXPECT_TRUE(e.Pole[8]->hasFocus());
    e.ustawOpis("Zakup").autoFocusPoKoncieIOpisie();
    gui::Pilot::obsluzZdarzenia();
    EXPECT_TRUE(e.Przycisk.get(1)->hasFocus());
    e.destroy();
}

TEST_F(AutomatyczneWpisuTest, DuplikatTenSamNumerIKontrahentLubNIP)
{
    zapiszFakture("FZ 12/03/2025");
    struct Przypadek {
        const char* nazwa;
        std::string kontrahent;
        std::string nip;
        std::string numer;
        bool powtorzony;
    };
    const std::vector<Przypadek> przypadki{
        {"ten sam numer i kontrahent", "HURTPOL", "", "FZ 12/03/2025", true},
        {"numer z innymi odstępami i literami", "HURTPOL", "", " fz 12/03/2025 ", true},
        {"inny kontrahent, ten sam NIP", "HURTPOL2", "526-025-02-74", "FZ 12/03/2025", true},
        {"inny kontrahent i NIP", "INNY", "1234563218", "FZ 12/03/2025", false},
        {"inny numer", "HURTPOL", "", "FZ 13/03/2025", false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        e.ustawKontrahenta(p.kontrahent).ustawNumerDokumentu(p.numer);
        if (!p.nip.empty())
            e.ustawDaneKontrahenta({"Ktoś", "", "", "", "", "PL", p.nip});
        const std::vector<std::string> d = e.wpisPowtorzony();
        ASSERT_EQ(d.size(), p.powtorzony ? 1u : 0u);
        if (p.powtorzony) {
            EXPECT_NE(d.front().find("FZ 12/03/2025"), std::string::npos) << d.front();
        }
        e.destroy();
    }
    // The stored document itself is not its own duplicate.
    const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISY);
    tbl::WorkAreas::instance().find(n)->goTo(1);
    EdycjaWpisu e("Edycja dokumentu", n, 1);
    ASSERT_TRUE(e.Init());
    EXPECT_TRUE(e.wpisPowtorzony().empty());
    e.destroy();

    // The journal is searched only when asked for; the entries table holds the document.
    basekit::SprawdzDuplikat s;
    s.nRok = 2025;
    s.cNumerDokumentu = "FZ 12/03/2025";
    s.cKontrahent = "HURTPOL";
    s.cTabela = "DZIENNIK";
    EXPECT_TRUE(s.sprawdz().empty());
    s.cTabela = "WPISY";
    EXPECT_EQ(s.sprawdz().size(), 1u);
    s.nRekord = 1;
    EXPECT_TRUE(s.sprawdz().empty());
}

TEST_F(AutomatyczneWpisuTest, IstotneStronyVAT)
{
    // No register: the VAT dates panel is hidden, also in a hidden editor.
    ksiegi::EdycjaWpisuDyskretnaBezKsiegowania u("Import dokumentu");
    ASSERT_TRUE(u.Init());
    u.ustawRejestr(0);
    u.oPoleUstawienVat->show();
    u.podswietlIstotnePola();
    EXPECT_FALSE(u.oPoleUstawienVat->isVisible());
    // A hidden editor with a register: both sides matter.
    u.ustawRejestr(5);
    u.oPoleUstawienVat->lSprzedaz = false;
    u.podswietlIstotnePola();
    EXPECT_TRUE(u.oPoleUstawienVat->lSprzedaz);
    EXPECT_TRUE(u.oPoleUstawienVat->lZakup);
    u.destroy();

    // A shown editor hands over type, register and the VAT date; a sales register adds
    // the sale side.
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    ASSERT_GT(e.WorkSpace, 0);
    e.ustawRejestr(1).ustawDateSprzedazy(Date(2025, 3, 5)).ustawDateObowiazkuPodatkowego(Date(2025, 3, 6));
    e.oPoleUstawienVat->lSprzedaz = false;
    e.podswietlIstotnePola();
    ASSERT_EQ(e.aKluczeIstotnychPol.size(), 3u);
    EXPECT_EQ(e.aKluczeIstotnychPol[0].first, "TYP_FAKT");
    EXPECT_EQ(e.aKluczeIstotnychPol[1].first, "REJESTR");
    EXPECT_EQ(e.aKluczeIstotnychPol[1].second.asNumber(), Decimal(1));
    EXPECT_EQ(e.aKluczeIstotnychPol[2].first, "DATA_OTRZ");
    const Date wybrana = !e.dataOtrzymania().empty()   ? e.dataOtrzymania()
                         : !e.dataSprzedazy().empty() ? e.dataSprzedazy()
                                                      : e.dataObowiazkuPodatkowego();
    EXPECT_EQ(e.aKluczeIstotnychPol[2].second.asDate(), wybrana);
    EXPECT_TRUE(e.oPoleUstawienVat->lSprzedaz);
    e.destroy();
}

TEST_F(AutomatyczneWpisuTest, NazwaUslugiIdzieZaOpisem)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    corekit::PoleTekstowe* usluga = e.oPoleUstawienVat->oNazwaUslugi;
    ASSERT_NE(usluga, nullptr);
    usluga->enable();
    struct Przypadek {
        const char* nazwa;
        std::string usluga, poprzedni, nowy, wynik;
    };
    const std::vector<Przypadek> przypadki{
        {"pusta nazwa", "", "Stary", "Nowy", "Nowy"},
        {"równa staremu opisowi poza odstępami", " Stary ", "Stary  ", "Nowy", "Nowy"},
        {"wpisana przez użytkownika", "Moja usługa", "Stary", "Nowy", "Moja usługa"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        usluga->ustawDana(p.usluga);
        e.zmianaOpisuZdarzeniaGospodarczego(p.poprzedni, p.nowy);
        EXPECT_EQ(usluga->pobierzDana().asText(), p.wynik);
    }
    // Typed into the description field: the reaction comes from the field's change.
    e.Pole[8]->ustawDana(std::string("Usługa transportowa"));
    usluga->ustawDana(std::string("Usługa transportowa"));
    gui::Pilot::wpisz(*e.Pole[8], rt::Value("Usługa magazynowa"));
    EXPECT_EQ(usluga->pobierzDana().asText(), "Usługa magazynowa");
    // A disabled service name is never touched.
    usluga->ustawDana(std::string());
    usluga->disable();
    e.zmianaOpisuZdarzeniaGospodarczego("", "Nowy");
    EXPECT_EQ(usluga->pobierzDana().asText(), "");
    e.destroy();
}

} // namespace
