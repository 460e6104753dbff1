// Settlement section of the entry editor: the kind offered per account, register and
// column; the form of payment taken from the creator, the contractor or the company; the
// due date; "Rozlicz całość" and the paid amount; the amount to pay typed by the user;
// the settlement value of reverse-charge documents around the company's VAT cut-off date;
// the settlement-only mode.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "support/DaneWpisow.h"

#include "cardkit/FormyPlatnosci.h"
#include "cardkit/KartotekaKlientow.h"
#include "cardkit/PoleKlienta.h"
#include "cardkit/PoleKontaKsiegowego.h"
#include "gui/Pilot.h"
#include "ksiegi/vat/PoleUstawienVat.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

using ksiegi::EdycjaWpisu;
using rt::Date;
using rt::Decimal;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

class RozliczenieWpisuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        katalog.ustawienia->set("KZAPLATA", std::string("gotówka"));
        cardkit::FormyPlatnosci::zapisz({"przelew 14", cardkit::FormyPlatnosci::PRZELEW, 14, false});
        cardkit::FormyPlatnosci::zapisz({"przelew 7", cardkit::FormyPlatnosci::PRZELEW, 7, false});
        cardkit::FormyPlatnosci::zapisz({"karta", 0, 0, true});

        cardkit::Klient hurtpol;
        hurtpol.skrot = "HURTPOL";
        hurtpol.nazwaPelna = "Hurtpol Sp. z o.o.";
        hurtpol.nipKod = "PL";
        hurtpol.nip = "5260250274";
        hurtpol.formaZaplaty = "przelew 14";
        cardkit::KartotekaKlientow::zapisz(hurtpol);
        cardkit::Klient bezFormy = hurtpol;
        bezFormy.skrot = "BEZFORMY";
        bezFormy.formaZaplaty.clear();
        cardkit::KartotekaKlientow::zapisz(bezFormy);
    }
    void TearDown() override { rt::setMessageFace(nullptr); }

    // A document outside the VAT registers on an account that may open either kind, with
    // a total of `kwota`, document date 10 March 2025.
    static void dokumentBezRejestru(EdycjaWpisu& e, const Decimal& kwota = D("100.00"))
    {
        e.ustawKonto(700).ustawRejestr(0).ustawKolumnePKPiR(0);
        e.ustawDate(Date(2025, 3, 10)).ustawDateZdarzeniaGospodarczego(Date(2025, 3, 10));
        e.ustawOpis("Usługa");
        e.ustawKwote(kwota);
        e.WlaczeniePol();
    }
    static std::string tekst(EdycjaWpisu& e, int n) { return e.Pole[n]->pobierzDana().isText() ? e.Pole[n]->pobierzDana().asText() : std::string(); }
    static Decimal kwota(EdycjaWpisu& e, int n)
    {
        const rt::Value v = e.Pole[n]->pobierzDana();
        return v.isNumber() ? v.asNumber() : Decimal(0);
    }
    static Date data(EdycjaWpisu& e, int n) { return e.Pole[n]->pobierzDana().asDate(); }
    static bool zaznaczone(EdycjaWpisu& e, int n) { return e.Pole[n]->pobierzDana().isLogical() && e.Pole[n]->pobierzDana().asLogical(); }

    testy::KatalogDanych katalog;
    testy::ZaplatyTestowe zaplaty;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

} // namespace

TEST_F(RozliczenieWpisuTest, RodzajOferowanyIWstepnieWybranyWedlugKontaRejestruIKolumny)
{
    struct Przypadek {
        int konto, rejestr, ksiega;
        std::vector<std::string> oferta;
        int wybrany;
    };
    const std::vector<Przypadek> przypadki{
        {0, 0, 0, {"Nie podlega rozrachunkom"}, 0},
        {700, 0, 0, {"Nie podlega rozrachunkom", "Należność", "Zobowiązanie"}, 0},
        {700, 1, 0, {"Nie podlega rozrachunkom", "Należność"}, 1},
        {700, 2, 0, {"Nie podlega rozrachunkom", "Zobowiązanie"}, 2},
        {700, 0, 7, {"Nie podlega rozrachunkom", "Należność"}, 1},
        {700, 0, 13, {"Nie podlega rozrachunkom", "Zobowiązanie"}, 2},
    };
    for (const Przypadek& p : przypadki) {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        e.ustawKonto(p.konto).ustawRejestr(p.rejestr).ustawKolumnePKPiR(p.ksiega);
        e.WlaczeniePol();
        EXPECT_EQ(e.pozycjeRozliczeniaWOfercie(), p.oferta) << p.konto << "/" << p.rejestr << "/" << p.ksiega;
        EXPECT_EQ(e.rodzajRozliczenia(), p.wybrany) << p.konto << "/" << p.rejestr << "/" << p.ksiega;
        e.destroy();
    }
    // Posting callers keep a document out of settlements.
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    e.niePodlegaRozliczeniuUstaw();
    e.ustawKonto(700).ustawRejestr(2).ustawKolumnePKPiR(0);
    e.WlaczeniePol();
    EXPECT_EQ(e.pozycjeRozliczeniaWOfercie(), (std::vector<std::string>{"Nie podlega rozrachunkom"}));
    e.destroy();
}

TEST_F(RozliczenieWpisuTest, FormaPlatnosciTworcyKontrahentaLubFirmy)
{
    struct Przypadek {
        const char* opis;
        std::string formaTworcy, kontrahent, wPolu, oczekiwana;
    };
    const std::vector<Przypadek> przypadki{
        {"twórca wygrywa", "karta", "HURTPOL", "", "karta"},
        {"forma kontrahenta", "", "HURTPOL", "", "przelew 14"},
        {"kontrahent bez formy: firmy", "", "BEZFORMY", "", "gotówka"},
        {"bez kontrahenta: firmy", "", "", "", "gotówka"},
        {"wpisana zostaje", "", "HURTPOL", "przelew 7", "przelew 7"},
        {"wpisana zostaje bez formy kontrahenta", "", "BEZFORMY", "przelew 7", "przelew 7"},
    };
    for (const Przypadek& p : przypadki) {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        if (!p.kontrahent.empty()) {
            ASSERT_TRUE(dynamic_cast<cardkit::PoleKlienta&>(*e.Pole[4]).wybierzSkrot(p.kontrahent));
        }
        dokumentBezRejestru(e);
        if (!p.formaTworcy.empty())
            e.ustawFormePlatnosci(p.formaTworcy);
        else if (!p.wPolu.empty())
            e.Pole[30]->ustawDana(p.wPolu);
        e.ustawRodzajRozliczenia(1);
        e.zmianaRozliczenia();
        EXPECT_EQ(tekst(e, 30), p.oczekiwana) << p.opis;
        for (int n : {30, 31, 32, 33, 13})
            EXPECT_TRUE(e.Pole[n]->isEnabled()) << p.opis << " pole " << n;
        e.destroy();
    }
}

TEST_F(RozliczenieWpisuTest, BrakRozrachunkuCzysciSekcjeIZostawiaTermin)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    dokumentBezRejestru(e);
    e.ustawRodzajRozliczenia(2);
    e.zmianaRozliczenia();
    e.Pole[13]->ustawDana(std::string("EUR"));
    e.Pole[31]->ustawDana(Date(2025, 4, 1));
    e.Pole[32]->ustawDana(D("40.00"));
    e.Pole[33]->ustawDana(true);
    e.ustawDoZaplaty(D("90.00"));

    e.ustawRodzajRozliczenia(0);
    e.zmianaRozliczenia();
    EXPECT_EQ(tekst(e, 30), "");
    EXPECT_EQ(tekst(e, 13), "");
    EXPECT_EQ(kwota(e, 32), Decimal(0));
    EXPECT_EQ(kwota(e, 36), Decimal(0));
    EXPECT_FALSE(zaznaczone(e, 33));
    EXPECT_EQ(data(e, 31), Date(2025, 4, 1));
    EXPECT_FALSE(e.nDoZaplatyWPU.has_value());
    for (int n : {30, 31, 32, 33, 36, 13})
        EXPECT_FALSE(e.Pole[n]->isEnabled()) << "pole " << n;
    e.destroy();
}

TEST_F(RozliczenieWpisuTest, TerminPlatnosciTworcyAzDoWyboruFormy)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    dokumentBezRejestru(e);
    e.ustawFormePlatnosci("przelew 14").ustawTerminZaplaty(Date(2025, 3, 31));
    e.ustawRodzajRozliczenia(1);
    e.zmianaRozliczenia();
    EXPECT_EQ(data(e, 31), Date(2025, 3, 31));
    // The user picks a form: the due date follows the document date.
    e.Pole[30]->ustawDana(std::string("przelew 7"));
    e.zmianaFormyPlatnosci(true);
    EXPECT_EQ(data(e, 31), Date(2025, 3, 17));
    e.destroy();

    // Without a creator's due date a change of the event date computes it anew, replacing
    // a typed one, and sets the creator's form back.
    EdycjaWpisu f("Wprowadzanie dokumentu");
    ASSERT_TRUE(f.Init());
    dokumentBezRejestru(f);
    f.ustawFormePlatnosci("przelew 14");
    f.ustawRodzajRozliczenia(1);
    f.zmianaRozliczenia();
    EXPECT_EQ(data(f, 31), Date(2025, 3, 24));
    f.Pole[31]->ustawDana(Date(2025, 5, 5));
    f.Pole[30]->ustawDana(std::string("przelew 7"));
    f.ustawDateZdarzeniaGospodarczego(Date(2025, 3, 11));
    f.zmianaDatyZdarzeniaGospodarczego();
    EXPECT_EQ(tekst(f, 30), "przelew 14");
    EXPECT_EQ(data(f, 31), Date(2025, 3, 24));
    f.destroy();
}

TEST_F(RozliczenieWpisuTest, RozliczCaloscZKwotyTworcyIZFormy)
{
    struct Przypadek {
        const char* opis;
        std::optional<Decimal> zaplaconoTworcy;
        std::string forma;
        bool calosc;
        Decimal zaplacono;
    };
    const std::vector<Przypadek> przypadki{
        // The creator's paid amount covers the whole: ticked, whatever the form says.
        {"całość od twórcy", D("100.00"), "przelew 14", true, D("100.00")},
        {"część od twórcy", D("30.00"), "karta", false, D("30.00")},
        {"zero od twórcy", D("0"), "karta", false, D("0")},
    };
    for (const Przypadek& p : przypadki) {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        dokumentBezRejestru(e);
        e.ustawFormePlatnosci(p.forma);
        e.nWartoscZaplaty = p.zaplaconoTworcy;
        e.ustawRodzajRozliczenia(1);
        e.zmianaRozliczenia();
        EXPECT_EQ(e.doZaplaty(), D("100.00")) << p.opis;
        EXPECT_EQ(zaznaczone(e, 33), p.calosc) << p.opis;
        EXPECT_EQ(kwota(e, 32), p.zaplacono) << p.opis;
        // The warehouse posting takes the state from the form, unless the creator's amount
        // already covers the whole.
        e.zmianaFormyPlatnosci(false, true);
        EXPECT_EQ(zaznaczone(e, 33), p.calosc || p.forma == "karta") << p.opis;
        e.destroy();
    }

    // A form that settles in full, chosen by the user, ticks the box and pays the whole.
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    dokumentBezRejestru(e);
    e.ustawRodzajRozliczenia(1);
    e.zmianaRozliczenia();
    e.Pole[30]->ustawDana(std::string("karta"));
    e.zmianaFormyPlatnosci(true);
    EXPECT_TRUE(zaznaczone(e, 33));
    EXPECT_EQ(kwota(e, 32), D("100.00"));
    // The total changes: the paid amount follows while the box is ticked.
    e.ustawKwote(D("120.00"));
    EXPECT_EQ(e.doZaplaty(), D("120.00"));
    EXPECT_EQ(kwota(e, 32), D("120.00"));
    // Ticking locks the paid amount; clearing it with the whole paid sets it to 0.
    e.zmianaRozliczCalosc();
    EXPECT_FALSE(e.Pole[32]->isEnabled());
    e.Pole[33]->ustawDana(false);
    e.zmianaRozliczCalosc();
    EXPECT_TRUE(e.Pole[32]->isEnabled());
    EXPECT_EQ(kwota(e, 32), Decimal(0));
    // A part paid stays when the box is cleared.
    e.Pole[32]->ustawDana(D("50.00"));
    e.Pole[33]->ustawDana(false);
    e.zmianaRozliczCalosc();
    EXPECT_EQ(kwota(e, 32), D("50.00"));
    e.destroy();
}

TEST_F(RozliczenieWpisuTest, KwotaDoZaplatyWpisanaTrwaDopokiRoznaOdWyliczonej)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    dokumentBezRejestru(e);
    e.ustawRodzajRozliczenia(2);
    e.zmianaRozliczenia();
    // A home-currency settlement value is not typed.
    EXPECT_FALSE(e.Pole[36]->isEnabled());
    EXPECT_EQ(e.doZaplaty(), D("100.00"));

    e.ustawDoZaplaty(D("80.00"));
    e.zmianaDoZaplaty();
    ASSERT_TRUE(e.nDoZaplatyWPU.has_value());
    EXPECT_EQ(*e.nDoZaplatyWPU, D("80.00"));
    e.zmianaRozliczenia();
    EXPECT_TRUE(e.Pole[36]->isEnabled());
    EXPECT_EQ(e.doZaplaty(), D("80.00"));

    for (const char* rowna : {"100.00", "0"}) {
        e.ustawDoZaplaty(D(rowna));
        e.zmianaDoZaplaty();
        EXPECT_FALSE(e.nDoZaplatyWPU.has_value()) << rowna;
    }
    // Forgotten: leaving the currency field closes it again and it follows the amounts.
    e.zmianaWaluty(false);
    EXPECT_FALSE(e.Pole[36]->isEnabled());
    e.ustawKwote(D("150.00"));
    EXPECT_EQ(e.doZaplaty(), D("150.00"));
    // A value imposed by the creator wins over the computed one.
    e.ustawWartoscRozrachunku(D("99.00"));
    EXPECT_EQ(e.wartoscRozrachunku(), D("99.00"));
    EXPECT_EQ(e.wartoscRozrachunkuWyliczona(), D("150.00"));
    e.destroy();
}

TEST_F(RozliczenieWpisuTest, VatWRozrachunkuDoDniaGranicznego)
{
    katalog.firma->set("vatPodlegaRozrachunkowi", true);
    katalog.firma->set("vatPodlegaRozrachunkowiDoDnia", Date(2025, 3, 10));
    struct Przypadek {
        Date data;
        int typ;
        Decimal wartosc;
    };
    const std::vector<Przypadek> przypadki{
        {Date(2025, 3, 10), 8, D("1230.00")},   // on the cut-off day: the total
        {Date(2025, 3, 11), 8, D("1000.00")},   // reverse charge after it: the net
        {Date(2025, 3, 11), 9, D("1000.00")},   // import of services: the net
        {Date(2025, 3, 11), 2, D("1000.00")},   // intra-Community acquisition: the net
        {Date(2025, 3, 11), 0, D("1230.00")},   // domestic: the total
    };
    for (const Przypadek& p : przypadki) {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        e.ustawKonto(700).ustawTypTransakcji(p.typ).ustawRejestr(2).ustawKolumnePKPiR(0);
        e.ustawDate(p.data);
        e.ustawKwoty({{"22", {D("1000.00"), D("230.00")}}});
        e.WlaczeniePol();
        ASSERT_EQ(e.typTransakcji(), p.typ);
        EXPECT_EQ(e.razem(), D("1230.00"));
        EXPECT_EQ(e.wartoscRozrachunkuWyliczona(), p.wartosc) << p.data.toString() << " typ " << p.typ;
        e.destroy();
    }
}

TEST_F(RozliczenieWpisuTest, TylkoRozliczenieTytulIFiltrKont)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    e.tylkoRozliczenieUstaw();
    EXPECT_EQ(e.title(), "Wprowadzanie rozrachunku");
    EXPECT_FALSE(e.moznaZmienicRodzajRejestru);
    EXPECT_FALSE(e.moznaZmienicKolumnePKPiR);
    EXPECT_TRUE(dynamic_cast<cardkit::PoleKontaKsiegowego&>(*e.Pole[3]).czyTylkoRozrachunki());
    e.ustawNumerDokumentu("FV 12/2025");
    e.tylkoRozliczenieUstaw();
    EXPECT_EQ(e.title(), "Wprowadzanie rozrachunku do dokumentu FV 12/2025");
    e.destroy();
}

TEST_F(RozliczenieWpisuTest, OkresVatStronyRozpoznajeTylkoWielkieLitery)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    e.ustawKonto(700).ustawRejestr(2).ustawKolumnePKPiR(0);
    e.ustawDate(Date(2025, 3, 10));
    e.WlaczeniePol();
    e.ustawMiesiacZaliczeniaDoVAT(Date(2025, 3, 10));
    ASSERT_NE(e.oPoleUstawienVat, nullptr);
    EXPECT_EQ(e.miesiacZaliczeniaDoVAT("O"), 3);
    EXPECT_EQ(e.rokZaliczeniaDoVAT("Z"), 2025);
    EXPECT_EQ(e.miesiacZaliczeniaDoVAT("d"), e.oPoleUstawienVat->pobierzMiesiac());
    EXPECT_EQ(e.dataZaliczeniaDoVat("O"), Date(2025, 3, 1));
    e.destroy();
}
