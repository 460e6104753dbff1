// The import window's look-ups of contractor, account, KPiR column and VAT register, on a
// temporary data root with a small card file and chart of accounts.
#include "ksiegi/import/PlanImportowania.h"

#include "cardkit/KartotekaKlientow.h"
#include "cardkit/KartotekaKontrahentowSpecjalnych.h"
#include "cardkit/PlanKont.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

using ksiegi::OpcjeWpisu;
using ksiegi::PlanImportowania;
namespace fs = std::filesystem;

namespace {

class PlanImportowaniaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> licznik{0};
        korzen = fs::temp_directory_path() /
                 ("import-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++));
        fs::create_directories(korzen);
        tbl::Dictionary::instance().setDataRoot(korzen);
        tbl::Dictionary::instance().setYear(2025);
        rt::Zmienne::instance().set("RokKsiegowy", 2025);
        klient("HURTPOL", "Hurtpol Sp. z o.o.", "5260250274", 402);
        klient("BEZNIP", "Firma Bez Numeru", "", 0);
        klient("INNY", "Inny Hurtpol", "1111111111", 0);
        konto(401, 10, 2, 0);
        konto(402, 13, 5, 0);
        konto(701, 7, 1, 0);
    }
    void TearDown() override
    {
        tbl::WorkAreas::instance().closeAll();
        tbl::Dictionary::instance().setDataRoot(".");
        rt::Zmienne::instance().clear();
        std::error_code ec;
        fs::remove_all(korzen, ec);
    }

    static void klient(const std::string& skrot, const std::string& pelna, const std::string& nip, int kontoKs)
    {
        cardkit::Klient k;
        k.skrot = skrot;
        k.nazwaPelna = pelna;
        k.nip = nip;
        k.kontoKs = kontoKs;
        cardkit::KartotekaKlientow::zapisz(k);
    }
    static void konto(int numer, int ksiega, int rejestr, int typ)
    {
        cardkit::KontoKsiegowe k;
        k.rok = 2025;
        k.konto = numer;
        k.nazwa = "Konto " + std::to_string(numer);
        k.ksiega = ksiega;
        k.rejestr = rejestr;
        k.typTransakcji = typ;
        cardkit::PlanKont::zapisz(k);
    }

    fs::path korzen;
};

TEST_F(PlanImportowaniaTest, KontrahentPoNIPieNazwieSkroconejIPelnej)
{
    OpcjeWpisu o;
    struct Przypadek {
        bool sprawdzajNIP;
        std::string nip, skrot, pelna, oczekiwany;
    };
    for (const Przypadek& p : std::vector<Przypadek>{
             {true, "526-025-02-74", "Cokolwiek", "Cokolwiek", "HURTPOL"},      // the tax number first
             {true, "", "hurtpol", "", "HURTPOL"},                              // short name, any case
             {true, "", "", "Firma Bez Numeru", "BEZNIP"},                      // then the full name
             {true, "9999999999", "INNY", "", ""},                              // another tax number: refused
             {false, "9999999999", "INNY", "", "INNY"},                         // unless the option allows
             {true, "9999999999", "BEZNIP", "", "BEZNIP"},                      // a card without one is taken
             {true, "", "NIEZNANY", "Nieznany", ""},
         }) {
        SCOPED_TRACE(p.nip + " / " + p.skrot + " / " + p.pelna);
        o.lSprawdzajZawszeNIPKontrahenta = p.sprawdzajNIP;
        EXPECT_EQ(PlanImportowania::znajdzKontrahenta(o, p.nip, p.skrot, p.pelna), p.oczekiwany);
    }
    // Nothing to look by: the special contractor.
    const std::string brak = PlanImportowania::znajdzKontrahenta(o, "", " ", "");
    EXPECT_FALSE(brak.empty());
    EXPECT_EQ(brak, cardkit::KartotekaKontrahentowSpecjalnych::pobierz("Brak kontrahenta", false));
}

TEST_F(PlanImportowaniaTest, KontoWgOpcjiKontrahentaLubNajlepszeDopasowanie)
{
    OpcjeWpisu o;
    // The default account when it is in the plan.
    EXPECT_EQ(PlanImportowania::znajdzKonto(o, "HURTPOL", 401, 0, 0, 0, ""), 401);
    // The contractor's account first when the cost options prefer it.
    o.oKoszt.cPreferowaneKonto = "wg ustawień kontrahenta";
    EXPECT_EQ(PlanImportowania::znajdzKonto(o, "HURTPOL", 401, 0, 2, 0, "", true), 402);
    // A default account missing from the plan: the plan's account of that column and register.
    EXPECT_EQ(PlanImportowania::znajdzKonto(o, "BEZNIP", 999, 7, 1, 0, ""), 701);
    EXPECT_EQ(PlanImportowania::znajdzKonto(o, "BEZNIP", 0, 10, 2, 0, ""), 401);
    // Nothing matches: none.
    EXPECT_EQ(PlanImportowania::znajdzKonto(o, "BEZNIP", 0, 0, 0, 0, ""), 0);
}

TEST_F(PlanImportowaniaTest, KolumnaIRejestrZKonta)
{
    OpcjeWpisu o;
    ksiegi::OpcjeWpisuTypu t(true);
    int kolumna = 14, rejestr = 5;
    PlanImportowania::obsluzOpcjeWprowadzaniaKolumnyRejestr(o, t, 401, "HURTPOL", kolumna, rejestr);
    EXPECT_EQ(kolumna, 14);
    EXPECT_EQ(rejestr, 5);

    t.cWprowadzanieKolumny = "zgodne z kontem ksiegowym";
    t.cWprowadzanieRejestru = "wg konta ksiegowego kontrahenta";
    PlanImportowania::obsluzOpcjeWprowadzaniaKolumnyRejestr(o, t, 401, "HURTPOL", kolumna, rejestr);
    EXPECT_EQ(kolumna, 10);   // account 401
    EXPECT_EQ(rejestr, 5);    // HURTPOL's account 402

    // A contractor without an account leaves the register as it was.
    rejestr = 3;
    PlanImportowania::obsluzOpcjeWprowadzaniaKolumnyRejestr(o, t, 401, "BEZNIP", kolumna, rejestr);
    EXPECT_EQ(rejestr, 3);
}

} // namespace
