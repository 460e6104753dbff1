// The card files on real tables in a temporary data root: contractor cards, the chart of
// accounts per year and per table, payment forms and special contractors, also as the
// by-name calls reach them.
#include "cardkit/FormyPlatnosci.h"
#include "cardkit/KartotekaKlientow.h"
#include "cardkit/KartotekaKontrahentowSpecjalnych.h"
#include "cardkit/PlanKont.h"
#include "runtime/NameRegistry.h"
#include "support/DaneKartotek.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace cardkit;

class KartotekiTest : public DaneKartotek {
protected:
    using DaneKartotek::konto;
    // An account named after its number.
    static KontoKsiegowe konto(int rok, int nr, int ksiega, int rejestr)
    {
        return konto(rok, nr, "Konto " + std::to_string(nr), ksiega, rejestr);
    }
};

TEST_F(KartotekiTest, KartaKlientaWracaZeWszystkimiPolami)
{
    Klient k;
    k.skrot = "HURTPOL";
    k.nazwaPelna = "Hurtownia Żółć Sp. z o.o.";
    k.ulica = "ul. Długa 5";
    k.kod = "00-950";
    k.miasto = "Łódź";
    k.kraj = "DE";
    k.nipKod = "DE";
    k.nip = "123456789";
    k.formaZaplaty = "przelew";
    k.zdarzenie = "Zakup towarów";
    k.tp = true;
    k.kontoKs = 202;
    k.waluta = "EUR";
    KartotekaKlientow::zapisz(k);

    const auto z = KartotekaKlientow::znajdz("  HURTPOL ");
    ASSERT_TRUE(z);
    EXPECT_EQ(z->skrot, "HURTPOL");
    EXPECT_EQ(z->nazwaPelna, "Hurtownia Żółć Sp. z o.o.");
    EXPECT_EQ(z->ulica, "ul. Długa 5");
    EXPECT_EQ(z->kod, "00-950");
    EXPECT_EQ(z->miasto, "Łódź");
    EXPECT_EQ(z->kraj, "DE");
    EXPECT_EQ(z->nipKod, "DE");
    EXPECT_EQ(z->nip, "123456789");
    EXPECT_EQ(z->formaZaplaty, "przelew");
    EXPECT_EQ(z->zdarzenie, "Zakup towarów");
    EXPECT_TRUE(z->tp);
    EXPECT_EQ(z->kontoKs, 202);
    EXPECT_EQ(z->waluta, "EUR");
}

TEST_F(KartotekiTest, ZapisTejSamejNazwyZastepujeKarteAListaJestWedlugNazwy)
{
    KartotekaKlientow::zapisz(klient("zeta", "Zeta"));
    KartotekaKlientow::zapisz(klient("Alfa", "Alfa 1"));
    KartotekaKlientow::zapisz(klient("beta", "Beta"));
    KartotekaKlientow::zapisz(klient(" Alfa ", "Alfa 2"));

    EXPECT_EQ(skroty(), (std::vector<std::string>{"Alfa", "beta", "zeta"}));
    EXPECT_EQ(KartotekaKlientow::znajdz("Alfa")->nazwaPelna, "Alfa 2");
    EXPECT_THROW(KartotekaKlientow::zapisz(klient("   ", "Bez nazwy")), tbl::TableError);
}

TEST_F(KartotekiTest, NieznanaNazwaNieMaKartyIOdczytNieTworzyPliku)
{
    EXPECT_FALSE(KartotekaKlientow::znajdz("NIKT"));
    EXPECT_TRUE(KartotekaKlientow::wszystkie().empty());
    EXPECT_FALSE(std::filesystem::exists(korzen / "Tabele" / "KLIENT.dbf"));

    KartotekaKlientow::zapisz(klient("JAN", "Jan"));
    EXPECT_FALSE(KartotekaKlientow::znajdz("NIKT"));
    EXPECT_FALSE(KartotekaKlientow::znajdz(""));
    // The short name is the whole key, not a prefix.
    EXPECT_FALSE(KartotekaKlientow::znajdz("JA"));
}

TEST_F(KartotekiTest, KontoWracaZeWszystkimiPolamiIZnacznikami)
{
    KontoKsiegowe k = konto(2025, 401, 13, 2);
    k.typTransakcji = 3;
    k.najemTyp = 2;
    k.oznVat = "MK";
    k.zdarzenie = "Paliwo";
    k.ksefTyp = "OFF";
    k.numerRej = "WA 12345";
    k.bezKupP = rt::Decimal::parse("25.5").value();
    k.bezOdlP = rt::Decimal(50);
    k.maxOdl = rt::Decimal::parse("150000.00").value();
    k.kup = true;
    k.samochod = true;
    // An unknown code has no field and is not kept; the known ones come back in the
    // control file's order.
    k.oznaczeniaSpecjalne = {"TP", "GTU_07", "NIEZNANY"};
    PlanKont::zapisz(k);

    const auto z = PlanKont::znajdz(2025, 401);
    ASSERT_TRUE(z);
    EXPECT_EQ(z->nazwa, "Konto 401");
    EXPECT_EQ(z->ksiega, 13);
    EXPECT_EQ(z->rejestr, 2);
    EXPECT_EQ(z->typTransakcji, 3);
    EXPECT_EQ(z->najemTyp, 2);
    EXPECT_EQ(z->oznVat, "MK");
    EXPECT_EQ(z->zdarzenie, "Paliwo");
    EXPECT_EQ(z->ksefTyp, "OFF");
    EXPECT_EQ(z->numerRej, "WA 12345");
    EXPECT_EQ(z->bezKupP, rt::Decimal::parse("25.5").value());
    EXPECT_EQ(z->bezOdlP, rt::Decimal(50));
    EXPECT_EQ(z->maxOdl, rt::Decimal(150000));
    EXPECT_TRUE(z->kup);
    EXPECT_TRUE(z->samochod);
    EXPECT_EQ(z->oznaczeniaSpecjalne, (std::vector<std::string>{"GTU_07", "TP"}));
    EXPECT_TRUE(PlanKont::sprawdz(2025, 401));
    EXPECT_FALSE(PlanKont::sprawdz(2025, 402));
    EXPECT_FALSE(PlanKont::znajdz(2025, 0));
}

TEST_F(KartotekiTest, KontoSzukaneWRokuIWZbiorzeKtoreNazwano)
{
    PlanKont::zapisz(konto(2025, 100, 10, 2));
    PlanKont::zapisz(konto(2024, 100, 8, 1));
    PlanKont::zapisz(konto(2025, 100, 11, 0), "KONTAK2");
    PlanKont::zapisz(konto(2025, 50, 0, 0));

    // Each year's rows lie in its own folder.
    EXPECT_TRUE(std::filesystem::exists(korzen / "2025" / "KONTA.dbf"));
    EXPECT_TRUE(std::filesystem::exists(korzen / "2024" / "KONTA.dbf"));
    EXPECT_EQ(PlanKont::znajdz(2025, 100)->ksiega, 10);
    EXPECT_EQ(PlanKont::znajdz(2024, 100)->ksiega, 8);
    EXPECT_EQ(PlanKont::znajdz(2025, 100, "KONTAK2")->ksiega, 11);
    EXPECT_EQ(PlanKont::znajdz(2025, 100, "kontak2")->ksiega, 11);
    EXPECT_FALSE(PlanKont::znajdz(2025, 50, "KONTAK2"));
    EXPECT_FALSE(PlanKont::znajdz(2023, 100));

    std::vector<int> numery;
    for (const KontoKsiegowe& k : PlanKont::wszystkie(2025))
        numery.push_back(k.konto);
    EXPECT_EQ(numery, (std::vector<int>{50, 100}));
    EXPECT_EQ(PlanKont::wszystkie(2024).size(), 1u);

    // A second save replaces the row of that year and number.
    PlanKont::zapisz(konto(2025, 100, 14, 3));
    EXPECT_EQ(PlanKont::wszystkie(2025).size(), 2u);
    EXPECT_EQ(PlanKont::znajdz(2025, 100)->ksiega, 14);
    EXPECT_EQ(PlanKont::znajdz(2024, 100)->ksiega, 8);

    EXPECT_THROW(PlanKont::znajdz(2025, 100, "WPISY"), std::invalid_argument);
    EXPECT_THROW(PlanKont::zapisz(konto(2025, 0, 0, 0)), tbl::TableError);
}

TEST_F(KartotekiTest, RodzajDokumentuFormyPlatnosci)
{
    struct Przypadek {
        const char* forma;
        int dokument;
    };
    const Przypadek przypadki[] = {
        {"przelew", 1},         {"gotówka", 2},         {" gotówka ", 2}, {"Przelew bankowy", 1},
        {"gotowka w kasie", 2}, {"karta płatnicza", 0}, {"kompensata", 0}, {"", 0},
        {"barter", 0},
    };
    auto& rejestr = rt::NameRegistry::instance();
    ASSERT_TRUE(rejestr.classExists("FormyPlatnosci"));
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(FormyPlatnosci::dokument(p.forma), p.dokument) << p.forma;
        const std::vector<rt::Value> a{rt::Value(p.forma)};
        EXPECT_EQ(rejestr.classObject("FormyPlatnosci")->send("dokument", a), rt::Value(p.dokument)) << p.forma;
    }
    // Asking created no table.
    EXPECT_FALSE(std::filesystem::exists(korzen / "Tabele" / "FZAPLATY.dbf"));

    // The form's own card decides over its name.
    FormyPlatnosci::zapisz({"przelew", 0, 7, false});
    FormyPlatnosci::zapisz({"pobranie", 2, 0, true});
    EXPECT_EQ(FormyPlatnosci::dokument("przelew"), 0);
    EXPECT_EQ(FormyPlatnosci::dokument("pobranie"), 2);
    EXPECT_EQ(FormyPlatnosci::dokument("gotówka"), 2);   // the first rows came with the table
    EXPECT_TRUE(FormyPlatnosci::rozliczCalosc("pobranie"));
}

TEST_F(KartotekiTest, TerminIRozliczenieCalosciZFormy)
{
    const rt::Date d(2025, 1, 20);
    EXPECT_EQ(FormyPlatnosci::termin("przelew", d), rt::Date(2025, 2, 3));
    EXPECT_EQ(FormyPlatnosci::termin("gotówka", d), d);
    EXPECT_EQ(FormyPlatnosci::termin("barter", d), d);
    EXPECT_TRUE(FormyPlatnosci::termin("przelew", rt::Date()).empty());
    EXPECT_TRUE(FormyPlatnosci::rozliczCalosc("gotówka"));
    EXPECT_FALSE(FormyPlatnosci::rozliczCalosc("przelew"));
    EXPECT_FALSE(FormyPlatnosci::rozliczCalosc("barter"));
}

TEST_F(KartotekiTest, KontrahentSpecjalnyPowstajeRazINaZadanie)
{
    EXPECT_EQ(KartotekaKontrahentowSpecjalnych::pobierz("Brak kontrahenta", false), "");
    EXPECT_FALSE(KartotekaKlientow::znajdz("Brak kontrahenta"));

    EXPECT_EQ(KartotekaKontrahentowSpecjalnych::pobierz("Księgowanie VAT", true), "Księgowanie VAT");
    const auto karta = KartotekaKlientow::znajdz("Księgowanie VAT");
    ASSERT_TRUE(karta);
    EXPECT_EQ(karta->nazwaPelna, "Księgowanie VAT");
    EXPECT_EQ(KartotekaKontrahentowSpecjalnych::pobierz("Księgowanie VAT", false), "Księgowanie VAT");
    EXPECT_EQ(KartotekaKontrahentowSpecjalnych::pobierz("Księgowanie VAT", true), "Księgowanie VAT");
    EXPECT_EQ(KartotekaKlientow::wszystkie().size(), 1u);

    // A purpose longer than a short name is cut to 40 characters (not bytes).
    const std::string dlugi = "Księgowanie nieodliczonego VAT od zakupów środków trwałych";
    const std::string skrot = KartotekaKontrahentowSpecjalnych::pobierz(dlugi, true);
    EXPECT_EQ(QString::fromStdString(skrot).size(), 40);
    EXPECT_EQ(KartotekaKlientow::znajdz(skrot)->nazwaPelna, dlugi);

    EXPECT_EQ(KartotekaKontrahentowSpecjalnych::pobierz("", true), "");

    const std::vector<rt::Value> a{rt::Value("Księgowanie ZUS"), rt::Value(true)};
    EXPECT_EQ(rt::NameRegistry::instance().classObject("KartotekaKontrahentowSpecjalnych")->send("pobierz", a),
              rt::Value("Księgowanie ZUS"));
    EXPECT_TRUE(KartotekaKlientow::znajdz("Księgowanie ZUS"));
}

} // namespace
