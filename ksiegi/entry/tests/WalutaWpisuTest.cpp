// Foreign currency of an entry: the previous working day's NBP rate fetched from a local
// server for a new currency or date and copied to the VAT rate; the home currency without
// rates; the VAT rate shown only when it differs, with the compact "Rozlicz całość" box;
// the amount to pay converted into the VAT row its document type calls for, or into the
// total without a VAT panel, rounded to grosze.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "support/DaneWpisow.h"

#include "basekit/Kursy.h"
#include "cardkit/PoleKursu.h"
#include "cardkit/UstawieniaKursow.h"
#include "gui/Pilot.h"
#include "ksiegi/vat/PoleStawekVAT.h"
#include "net/SerwerTestowy.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

using ksiegi::EdycjaWpisu;
using rt::Date;
using rt::Decimal;
using namespace std::chrono_literals;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

// Easter 2024: the last table before Tuesday 2 April is of Friday 29 March.
const char* const EUR_SERIA =
    R"({"table":"A","currency":"euro","code":"EUR","rates":[)"
    R"({"no":"062/A/NBP/2024","effectiveDate":"2024-03-28","mid":4.3130},)"
    R"({"no":"063/A/NBP/2024","effectiveDate":"2024-03-29","mid":4.3009}]})";

class WalutaWpisuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        const std::string adres = serwer.adres() + "/api";
        basekit::Kursy::ustawZrodloUstawien([adres] { return basekit::Kursy::Ustawienia{adres, 5s}; });
        basekit::Kursy::wyczyscPamiec();
    }
    void TearDown() override
    {
        rt::setMessageFace(nullptr);
        basekit::Kursy::ustawZrodloUstawien(&cardkit::UstawieniaKursow::wczytaj);
        basekit::Kursy::wyczyscPamiec();
    }

    // A settlement in euro: account, register, transaction type, kind and rates.
    static void wEuro(EdycjaWpisu& e, int rejestr, int typ, const Decimal& kurs, const Decimal& kursVat)
    {
        e.ustawKonto(700).ustawTypTransakcji(typ).ustawRejestr(rejestr).ustawKolumnePKPiR(0);
        e.ustawDate(Date(2025, 3, 10)).ustawDateZdarzeniaGospodarczego(Date(2025, 3, 10));
        e.WlaczeniePol();
        e.ustawRodzajRozliczenia(rejestr == 1 ? 1 : 2);
        e.zmianaRozliczenia();
        e.ustawWalute("EUR");
        e.ustawKurs({kurs, "045/A/NBP/2025", Date(2025, 3, 7)});
        e.ustawKursVAT({kursVat, "045/A/NBP/2025", Date(2025, 3, 7)});
        e.zmianaWaluty(false);
    }
    static cardkit::PoleKursu& kurs(EdycjaWpisu& e, int n) { return dynamic_cast<cardkit::PoleKursu&>(*e.Pole[n]); }

    testy::KatalogDanych katalog;
    testy::ZaplatyTestowe zaplaty;
    net::SerwerTestowy serwer;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

} // namespace

TEST_F(WalutaWpisuTest, KursZDniaPoprzedzajacegoDlaWalutyIDaty)
{
    serwer.odpowiadaj({200, EUR_SERIA});
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    e.ustawDate(Date(2024, 4, 2)).ustawDateZdarzeniaGospodarczego(Date(2024, 4, 2));
    e.Pole[13]->ustawDana(std::string("EUR"));
    e.zmianaWaluty(true);
    ASSERT_FALSE(serwer.zadania().empty());
    EXPECT_NE(serwer.zadania().back().sciezka.find("/A/EUR/"), std::string::npos) << serwer.zadania().back().sciezka;
    EXPECT_EQ(e.kurs(), D("4.3009"));
    EXPECT_EQ(kurs(e, 15).pobierzTabele(), "063/A/NBP/2024");
    EXPECT_EQ(kurs(e, 15).pobierzDateTabeli(), Date(2024, 3, 29));
    // The VAT rate takes rate, table and date over, and stays hidden while equal.
    EXPECT_EQ(e.kursVAT(), D("4.3009"));
    EXPECT_EQ(e.kursVATTabela(), "063/A/NBP/2024");
    EXPECT_EQ(e.kursVatDataTabeli(), Date(2024, 3, 29));
    EXPECT_TRUE(e.Pole[14]->isVisible());
    EXPECT_TRUE(e.Pole[15]->isVisible());
    EXPECT_FALSE(e.Pole[56]->isVisible());
    EXPECT_FALSE(e.Pole[57]->isVisible());

    // A new event date fetches the rate anew for the day before it.
    e.ustawDateZdarzeniaGospodarczego(Date(2024, 3, 29));
    e.zmianaDatyZdarzeniaGospodarczego();
    EXPECT_EQ(e.kurs(), D("4.3130"));
    EXPECT_EQ(e.kursVATTabela(), "062/A/NBP/2024");

    // Leaving the field with the home currency: no rates, nothing shown, nothing asked.
    const std::size_t zadan = serwer.zadania().size();
    e.Pole[13]->ustawDana(std::string("PLN"));
    e.zmianaWaluty(false);
    EXPECT_EQ(e.kurs(), Decimal(0));
    EXPECT_EQ(e.kursVAT(), Decimal(0));
    for (int n : {14, 15, 56, 57})
        EXPECT_FALSE(e.Pole[n]->isVisible()) << n;
    // Choosing it from the list fetches (the home currency's rate is 1) and hides the same.
    e.zmianaWaluty(true);
    EXPECT_EQ(e.kurs(), Decimal(1));
    for (int n : {14, 15, 56, 57})
        EXPECT_FALSE(e.Pole[n]->isVisible()) << n;
    EXPECT_EQ(serwer.zadania().size(), zadan);
    EXPECT_TRUE(komunikaty->texts().empty()) << ::testing::PrintToString(komunikaty->texts());
    e.destroy();
}

TEST_F(WalutaWpisuTest, KursVATPokazanyGdyInnyZeZwartymPolemRozliczCalosc)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    wEuro(e, 2, 9, D("4.2500"), D("4.2600"));
    gui::Kontrolka& calosc = *e.Pole[33];
    EXPECT_TRUE(e.Pole[57]->isVisible());
    EXPECT_EQ(calosc.currentPos().x, 120);
    EXPECT_EQ(calosc.caption(), "");
    EXPECT_EQ(calosc.currentSize().w, 15);

    e.ustawKursVAT({D("4.2500"), "045/A/NBP/2025", Date(2025, 3, 7)});
    e.zmianaWaluty(false);
    EXPECT_FALSE(e.Pole[57]->isVisible());
    EXPECT_EQ(calosc.currentPos().x, 260);
    EXPECT_EQ(calosc.caption(), "Rozlicz całość");
    EXPECT_GT(calosc.currentSize().w, 15);

    // While hidden the VAT rate follows every change of the rate.
    kurs(e, 15).ustaw(D("4.3000"), "046/A/NBP/2025", Date(2025, 3, 8));
    e.zmianaKursu();
    EXPECT_EQ(e.kursVAT(), D("4.3000"));
    EXPECT_EQ(e.kursVATTabela(), "046/A/NBP/2025");

    // A company that keeps a separate VAT rate shows it even when equal.
    katalog.ustawienia->set("KURSVAT", std::string("T"));
    e.zmianaWaluty(false);
    EXPECT_TRUE(e.Pole[57]->isVisible());
    e.destroy();
}

TEST_F(WalutaWpisuTest, KwotaPrzeliczonaDoWierszaStawkiWedlugTypuDokumentu)
{
    struct Przypadek {
        const char* opis;
        int rejestr, typ;
        bool brutto;
        const char* kod;
        const char* miejsce;
    };
    const std::vector<Przypadek> przypadki{
        {"zakup importu usług", 2, 9, false, "22", "suma kwot netto"},
        {"zakup krajowy", 2, 0, true, "22", "suma kwot brutto"},
        {"WDT", 1, 1, false, "0", "kwota 0%"},
        {"eksport", 1, 3, false, "0", "kwota 0%"},
        {"odwrotne obciążenie", 1, 8, false, "-2", "kwota nie podlega"},
        {"sprzedaż zwolniona", 1, 24, false, "-1", "kwota zwolniona"},
    };
    for (const Przypadek& p : przypadki) {
        EdycjaWpisu e("Wprowadzanie dokumentu");
        ASSERT_TRUE(e.Init());
        wEuro(e, p.rejestr, p.typ, D("4.1000"), D("4.3009"));
        ASSERT_EQ(e.typTransakcji(), p.typ) << p.opis;
        bool brutto = !p.brutto;
        std::optional<int> kod;
        std::string miejsce;
        e.UstalMiejsceKwotyPrzeliczonejZWaluty(brutto, kod, miejsce);
        EXPECT_EQ(miejsce, p.miejsce) << p.opis;
        EXPECT_EQ(brutto, p.brutto) << p.opis;

        ASSERT_TRUE(e.Pole[36]->isEnabled()) << p.opis;
        // 123.45 EUR at the VAT rate 4.3009 is 530.946105: 530.95 after rounding.
        e.Pole[36]->ustawDana(D("123.45"));
        EXPECT_FALSE(e.przeliczKwoteWWalucie());
        const ksiegi::PoleStawekVAT& panel = *e.oPoleStawekVAT;
        const Decimal wWierszu = p.brutto ? panel.PobierzBrutto(p.kod) : panel.PobierzNetto(p.kod);
        EXPECT_EQ(wWierszu, D("530.95")) << p.opis;
        if (p.brutto) {
            EXPECT_EQ(panel.PobierzBrutto(), D("530.95")) << p.opis;
        } else {
            EXPECT_EQ(panel.PobierzNetto(), D("530.95")) << p.opis << ": other rows keep no net";
        }
        // The total follows the rows (the sums are recomputed after the conversion).
        EXPECT_EQ(e.razem(), e.stawkiVat().RazemBrutto()) << p.opis;
        EXPECT_EQ(e.ostatniaPodpowiedz, "Wartość została przeliczona na podstawie kwoty do zapłaty oraz kursu");
        // The typed amount to pay stays: it is in euro, not the computed value.
        e.zmianaDoZaplaty();
        EXPECT_EQ(e.doZaplaty(), D("123.45")) << p.opis;
        e.destroy();
    }
}

TEST_F(WalutaWpisuTest, BezPaneluVATKwotaWRazemPoZwyklymKursie)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    wEuro(e, 0, 0, D("4.1000"), D("4.3009"));
    ASSERT_TRUE(e.Pole[36]->isEnabled());
    struct Przypadek {
        const char* kwota;
        const char* razem;
    };
    // 33.33 x 4.1 = 136.653 -> 136.65; 0.01 x 4.1 = 0.041 -> 0.04; 10.125 rounds half up.
    for (const Przypadek& p : std::vector<Przypadek>{{"100.00", "410.00"}, {"33.33", "136.65"}, {"0.01", "0.04"}}) {
        e.Pole[36]->ustawDana(D(p.kwota));
        e.zmianaDoZaplaty();
        EXPECT_EQ(e.razem(), D(p.razem)) << p.kwota;
    }
    kurs(e, 15).ustaw(D("4.0500"), "046/A/NBP/2025", Date(2025, 3, 8));
    e.Pole[36]->ustawDana(D("2.50"));
    e.zmianaKursu();
    EXPECT_EQ(e.razem(), D("10.13"));   // 10.125 half away from zero
    e.destroy();
}

TEST_F(WalutaWpisuTest, KwotaDoZaplatyWpisywanaTylkoWWalucieObcej)
{
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    e.ustawKonto(700).ustawRejestr(0).ustawKolumnePKPiR(0);
    e.ustawKwote(D("100.00"));
    e.WlaczeniePol();
    EXPECT_FALSE(e.moznaZmienicWartoscRozrachunku(std::nullopt, std::string("")));
    EXPECT_FALSE(e.moznaZmienicWartoscRozrachunku(std::nullopt, std::string("PLN")));
    EXPECT_TRUE(e.moznaZmienicWartoscRozrachunku(std::nullopt, std::string("EUR")));
    e.nDoZaplatyWPU = D("80.00");
    EXPECT_TRUE(e.moznaZmienicWartoscRozrachunku(std::nullopt, std::string("PLN")));
    // A typed amount equal to the computed value is dropped on the way.
    e.nDoZaplatyWPU = D("100.00");
    EXPECT_FALSE(e.moznaZmienicWartoscRozrachunku(std::nullopt, std::string("PLN")));
    EXPECT_FALSE(e.nDoZaplatyWPU.has_value());
    e.destroy();
}

TEST_F(WalutaWpisuTest, WartosciWWalucieBezPrzeliczenia)
{
    // The warehouse functions say that this document keeps its values in the currency.
    auto& r = rt::NameRegistry::instance();
    r.unregister("FunkcjeMagazynu");
    r.registerClassObject("FunkcjeMagazynu", [] {
        auto k = std::make_shared<rt::ClassObject>("FunkcjeMagazynu", [](std::span<const rt::Value>) { return rt::Value(); });
        k->addClassMethod("wartosciDokumentuZapisaneWWalucieObcej", [](std::span<const rt::Value>) { return rt::Value(true); });
        return std::static_pointer_cast<rt::Object>(k);
    });
    struct Przywroc {
        ~Przywroc() { rt::NameRegistry::instance().unregister("FunkcjeMagazynu"); }
    } przywroc;
    EdycjaWpisu e("Wprowadzanie dokumentu");
    ASSERT_TRUE(e.Init());
    wEuro(e, 1, 0, D("4.1000"), D("4.3009"));
    // The VAT rate is not kept apart, and the amount to pay follows the rows.
    EXPECT_FALSE(e.Pole[57]->isVisible());
    EXPECT_FALSE(e.Pole[36]->isEnabled());
    EXPECT_FALSE(e.moznaZmienicWartoscRozrachunku(std::nullopt, std::string("EUR")));
    // A typed amount goes in unconverted as the gross amount of the basic rate.
    e.ustawDoZaplaty(D("123.45"));
    e.zmianaWaluty(false);
    ASSERT_TRUE(e.Pole[36]->isEnabled());
    e.zmianaDoZaplaty();
    EXPECT_EQ(e.oPoleStawekVAT->PobierzBrutto("22"), D("123.45"));
    // The amount to pay now equals the computed value (the rows' gross): no longer kept.
    EXPECT_FALSE(e.nDoZaplatyWPU.has_value());
    e.destroy();
}
