// Company blocks: the company row of the open year, the address and numbers lines, the
// block heights, and the caller's work areas left alone.
#include "drukarka/engine/BlokFirmy.h"

#include "WydrukTestowy.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

using namespace drukarka;

namespace {

struct Firma {
    int rok = 2025;
    std::string nazwa = "Sklep Ogrodniczy";
    std::string nip = "123-456-32-18";
    std::string regon = "123456789";
    std::string ulica = "Polna", nrDomu = "10", nrLokalu = "5", miejscowosc = "Lipno", kod = "87-600", poczta;
};

class BlokFirmyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& s = tbl::Dictionary::instance();
        s.setDataRoot(katalog.sciezka());
        s.setYear(2025);
        rt::Zmienne::instance().set("RokKsiegowy", 2025);
    }
    void TearDown() override
    {
        tbl::Dictionary::instance().setDataRoot(".");
        rt::Zmienne::instance().set("RokKsiegowy", rt::Value());
    }

    void zapiszFirmy(const std::vector<Firma>& firmy)
    {
        auto a = tbl::openTable(companykit::TabelaFirma::definicja());
        for (const auto& f : firmy) {
            ASSERT_TRUE(a->append());
            a->put("ROK", f.rok);
            a->put("NAZWAPELNA", f.nazwa);
            a->put("NIP", f.nip);
            a->put("REGON", f.regon);
            a->put("ULICA", f.ulica);
            a->put("NRDOMU", f.nrDomu);
            a->put("NRLOKALU", f.nrLokalu);
            a->put("MIEJSCOWOS", f.miejscowosc);
            a->put("KOD", f.kod);
            a->put("POCZTA", f.poczta);
        }
        a->flush();
    }
    void zapiszWspolnika(const std::string& pesel)
    {
        auto a = tbl::openTable(companykit::TabelaWspolnik::definicja());
        ASSERT_TRUE(a->append());
        a->put("NAZWISKO", "Kowalski");
        a->put("PESEL", pesel);
        a->flush();
    }

    drukarkatest::KatalogTestowy katalog;
    rt::ZachowajZmienne zachowaj{"RokKsiegowy"};
};

} // namespace

// Regression: the block printed whichever company row came first in FIRMA, which holds a
// row per accounting year.
TEST_F(BlokFirmyTest, DrukujeWierszOtwartegoRoku)
{
    Firma stara;
    stara.rok = 2024;
    stara.nazwa = "Stara Nazwa";
    stara.miejscowosc = "Toruń";
    Firma nowa;
    nowa.nazwa = "Nowa Nazwa";
    zapiszFirmy({stara, nowa});

    drukarkatest::StronaTestowa strona;
    DrukujFirme(strona.ps.get(), 0, 2960, 1250, 50);
    EXPECT_TRUE(strona.jestNapis("Nowa Nazwa")) << strona.teksty();
    EXPECT_TRUE(strona.jestNapis("87-600 Lipno, Polna 10/5"));
    EXPECT_EQ(strona.teksty().find("Stara"), std::string::npos);
    EXPECT_EQ(DRUKADRESFIRMY(), "87-600 Lipno, Polna 10/5");

    // Another open year gets its own row; a year without a row gets no block.
    rt::Zmienne::instance().set("RokKsiegowy", 2024);
    ASSERT_TRUE(WczytajDaneFirmy());
    EXPECT_EQ(WczytajDaneFirmy()->nazwaPelna, "Stara Nazwa");
    rt::Zmienne::instance().set("RokKsiegowy", 2023);
    EXPECT_FALSE(WczytajDaneFirmy());
}

TEST_F(BlokFirmyTest, WysokosciBlokowIKolejnoscLinii)
{
    zapiszFirmy({Firma{}});
    drukarkatest::StronaTestowa strona;
    EXPECT_DOUBLE_EQ(DrukujFirme(strona.ps.get(), 0, 2960, 1250, 50), 2770);
    EXPECT_DOUBLE_EQ(DRUKUJFIRMEST(strona.ps.get(), 0, 2960, 1250, 50), 2790);
    EXPECT_DOUBLE_EQ(DrukujFirmeSkrocona(strona.ps.get(), 0, 2960, 1250, 50), 2870);
    EXPECT_DOUBLE_EQ(DrukujFirme(strona.ps.get(), 0, 2960, 1250, 50, {}, false), 2820);
    // Lines one under the other, 50 apart, from 20 below the top.
    const auto napisy = strona.napisy();
    ASSERT_GE(napisy.size(), 3u);
    EXPECT_EQ(napisy[0].first, "Sklep Ogrodniczy");
    EXPECT_EQ(napisy[1].first, "87-600 Lipno, Polna 10/5");
    EXPECT_EQ(napisy[2].first, "NIP: 123-456-32-18     REGON: 123456789");
    EXPECT_DOUBLE_EQ(napisy[0].second - napisy[1].second, 50);
    EXPECT_DOUBLE_EQ(napisy[1].second - napisy[2].second, 50);
    EXPECT_TRUE(strona.jestNapis("NIP : 123-456-32-18     REGON : 123456789"));
}

TEST_F(BlokFirmyTest, NazwaZKratkaWJednejLubWieluLiniach)
{
    Firma f;
    f.nazwa = "Sklep Ogrodniczy#Hurtownia";
    zapiszFirmy({f});
    drukarkatest::StronaTestowa strona;
    const double jedna = DrukujFirme(strona.ps.get(), 0, 2960, 1250, 50);
    EXPECT_TRUE(strona.jestNapis("Sklep Ogrodniczy Hurtownia"));
    const double dwie = DrukujFirme(strona.ps.get(), 0, 2960, 1250, 50, {}, true, true);
    EXPECT_DOUBLE_EQ(jedna - dwie, 50);
    EXPECT_TRUE(strona.jestNapis("Hurtownia"));
}

TEST_F(BlokFirmyTest, LiniaNumerowIPeselWlasciciela)
{
    struct Przypadek {
        const char* nazwa;
        std::string nip, regon;
        std::optional<std::string> pesel;
        bool st;
        std::string oczekiwana;
    };
    const std::vector<Przypadek> przypadki = {
        {"oba numery", "123-456-32-18", "123456789", std::nullopt, false, "NIP: 123-456-32-18     REGON: 123456789"},
        {"sam REGON", "", "123456789", std::nullopt, false, "REGON: 123456789"},
        {"żadnego", "", "", std::nullopt, false, ""},
        {"PESEL właściciela", "850-101-234-5", "", "85010123456", false, "PESEL: 85010123456"},
        {"inny PESEL", "123-456-32-18", "", "85010123456", false, "NIP: 123-456-32-18"},
        {"ST bez PESEL", "850-101-234-5", "1", "85010123456", true, "NIP : 850-101-234-5     REGON : 1"},
        {"ST sam REGON", "", "123456789", std::nullopt, true, "REGON : 123456789"},
    };
    for (const auto& p : przypadki) {
        DaneFirmy f;
        f.nip = p.nip;
        f.regon = p.regon;
        EXPECT_EQ(NumeryFirmy(f, p.st, p.pesel), p.oczekiwana) << p.nazwa;
    }

    // Through the tables: the owner's PESEL holds the first ten digits of the NIP.
    Firma firma;
    firma.nip = "850-101-234-5";
    firma.regon = "";
    zapiszFirmy({firma});
    zapiszWspolnika("85010123456");
    drukarkatest::StronaTestowa strona;
    DrukujFirme(strona.ps.get(), 0, 2960, 1250, 50);
    DRUKUJFIRMEST(strona.ps.get(), 0, 2960, 1250, 50);
    EXPECT_TRUE(strona.jestNapis("PESEL: 85010123456")) << strona.teksty();
    EXPECT_TRUE(strona.jestNapis("NIP : 850-101-234-5"));
}

TEST_F(BlokFirmyTest, LiniaAdresu)
{
    struct Przypadek {
        Firma f;
        std::string adres, adresDruku;
    };
    Firma wies;
    wies.miejscowosc = "Zalesie";
    wies.poczta = "Lipno";
    wies.ulica = "";
    wies.nrDomu = "7";
    wies.nrLokalu = "";
    Firma bezUlicy;
    bezUlicy.ulica = "";
    bezUlicy.nrLokalu = "";
    const std::vector<Przypadek> przypadki = {
        {Firma{}, "87-600 Lipno, Polna 10/5", "87-600 Lipno, Polna 10/5"},
        {wies, "Zalesie 7, 87-600 Lipno", "87-600 Zalesie,  7"},
        {bezUlicy, "87-600 Lipno 10", "87-600 Lipno,  10"},
    };
    for (const auto& p : przypadki) {
        DaneFirmy d;
        d.kod = p.f.kod;
        d.miejscowosc = p.f.miejscowosc;
        d.poczta = p.f.poczta;
        d.ulica = p.f.ulica;
        d.nrDomu = p.f.nrDomu;
        d.nrLokalu = p.f.nrLokalu;
        EXPECT_EQ(AdresFirmy(d), p.adres);
    }
    zapiszFirmy({bezUlicy});
    EXPECT_EQ(DRUKADRESFIRMY(), "87-600 Lipno,  10");
}

TEST_F(BlokFirmyTest, BezTabeliFirmyNicNieRysujeIObszarRoboczyZostaje)
{
    drukarkatest::StronaTestowa strona;
    EXPECT_DOUBLE_EQ(DrukujFirme(strona.ps.get(), 0, 2960, 1250, 50), 2960);
    EXPECT_DOUBLE_EQ(DrukujFirmeSkrocona(strona.ps.get(), 0, 2000, 1250, 50), 2000);
    EXPECT_TRUE(strona.strona().pusta());
    EXPECT_EQ(DRUKADRESFIRMY(), "");

    // The caller's selected work area stays selected.
    zapiszFirmy({Firma{}});
    auto inna = tbl::openTable(companykit::TabelaWspolnik::definicja());
    const int obszar = tbl::WorkAreas::instance().add(std::move(inna), "MOJ");
    tbl::WorkAreas::instance().select(obszar);
    DrukujFirme(strona.ps.get(), 0, 2960, 1250, 50);
    EXPECT_EQ(DRUKADRESFIRMY(), "87-600 Lipno, Polna 10/5");
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), obszar);
    tbl::WorkAreas::instance().close(obszar);
}
