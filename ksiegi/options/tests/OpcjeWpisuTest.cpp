// Entry and import options: defaults of an empty file, the exact tak/nie reading, older
// keys and their removal, the round trip through Ustawienia.ini (written to a temporary
// file and renamed), the cost-or-revenue rule with accounts from KONTA, and the class
// reached by name.
#include "ksiegi/options/OpcjeWpisu.h"

#include "companykit/tests/support/FirmaProgramu.h"
#include "corekit/IniFile.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <set>

using ksiegi::OpcjeWpisu;
using ksiegi::OpcjeWpisuTypu;

namespace {

constexpr const char* S = "ImportowanieDokumentow";

class OpcjeWpisuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        korzen = std::filesystem::temp_directory_path() /
                 ("opcje-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        std::filesystem::create_directories(korzen / "2025");
        tbl::Dictionary::instance().setDataRoot(korzen);
        tbl::Dictionary::instance().setYear(2025);
        auto& z = rt::Zmienne::instance();
        z.set("RokKsiegowy", 2025);
        z.set("KatalogKorzenia", korzen.string());
        // A company keeping the tax book, selected as the program selects it.
        firmaprogramu::wybierz();
    }
    void TearDown() override
    {
        tbl::WorkAreas::instance().closeAll();
        tbl::Dictionary::instance().setDataRoot(".");
        rt::Zmienne::instance().clear();
        std::error_code ec;
        std::filesystem::remove_all(korzen, ec);
    }

    static corekit::IniFile ini(const std::string& tekst)
    {
        corekit::IniFile f;
        f.loadText(tekst);
        return f;
    }

    void konto(int numer, int ksiega, int rejestr)
    {
        const int a = tbl::OTWORZZBIOR("KONTA");
        tbl::WorkArea& w = *tbl::WorkAreas::instance().find(a);
        ASSERT_TRUE(w.append());
        w.put("ROK", 2025);
        w.put("KONTO", numer);
        w.put("KSIEGA", ksiega);
        w.put("REJESTR", rejestr);
        w.flush();
        w.recUnlock();
        tbl::ZAMKNIJZBIOR(a);
    }

    std::filesystem::path korzen;
};

TEST_F(OpcjeWpisuTest, PlikBezSekcjiDajeWartosciDomyslne)
{
    OpcjeWpisu o;
    o.lKsiegujWiele = false;   // whatever was held before the read is replaced
    o.lVatObnizony = true;
    o.CzytajZINI(ini("[Inna]\nImportujVAT=nie\n"));
    EXPECT_TRUE(o.lKsiegujWiele);
    EXPECT_TRUE(o.lSprawdzajZawszeNIPKontrahenta);
    EXPECT_TRUE(o.lUzupelniajBrakujacyKSEF);
    EXPECT_TRUE(o.lImportujPKPIR);
    EXPECT_TRUE(o.lImportujVAT);
    EXPECT_FALSE(o.lImportujTenSamDokument);
    EXPECT_FALSE(o.lUnikajKodPL);
    EXPECT_FALSE(o.lVatObnizony.has_value());
    EXPECT_EQ(o.nJPKFAtransakcjaNiePodlega, 0);
    EXPECT_EQ(o.cJPKVATNPN0Jako, "domyslne");
    EXPECT_EQ(o.cJPKFAkursWgDnia, "poprzedzajacy date faktury lub sprzedazy");
    EXPECT_EQ(o.cDodawajKontrahentow, "");   // unlike Init's "pytaj"
    EXPECT_EQ(OpcjeWpisu().cDodawajKontrahentow, "pytaj");
    EXPECT_EQ(o.oPrzychod.nKolumna, 7);
    EXPECT_EQ(o.oPrzychod.nRejestr, 1);
    EXPECT_EQ(o.oKoszt.nKolumna, 14);
    EXPECT_EQ(o.oKoszt.nRejestr, 5);
    EXPECT_EQ(o.oKoszt.cPreferowaneKonto, "wg opcji");
    EXPECT_EQ(o.oKoszt.cTypTransakcji, "automatyczny");
}

TEST_F(OpcjeWpisuTest, TakNieCzytaneDokladnie)
{
    struct Przypadek {
        std::string linia;
        std::function<bool(const OpcjeWpisu&)> sprawdz;
    };
    const std::vector<Przypadek> przypadki{
        {"ImportujPKPIR=NIE", [](const OpcjeWpisu& o) { return o.lImportujPKPIR; }},
        {"ImportujPKPIR=nie", [](const OpcjeWpisu& o) { return !o.lImportujPKPIR; }},
        {"UnikajKodPL=TAK", [](const OpcjeWpisu& o) { return !o.lUnikajKodPL; }},
        {"UnikajKodPL=tak", [](const OpcjeWpisu& o) { return o.lUnikajKodPL; }},
        {"KsięgujWiele=nie", [](const OpcjeWpisu& o) { return !o.lKsiegujWiele; }},
        {"VatObnizony=pytaj", [](const OpcjeWpisu& o) { return !o.lVatObnizony.has_value(); }},
        {"VatObnizony=nie", [](const OpcjeWpisu& o) { return o.lVatObnizony == std::optional<bool>(false); }},
        {"VatObnizony=tak", [](const OpcjeWpisu& o) { return o.lVatObnizony == std::optional<bool>(true); }},
        {"JPKVATNPN0Jako=   ", [](const OpcjeWpisu& o) { return o.cJPKVATNPN0Jako == "domyslne"; }},
        {"JPK_FAtransakcjaNiePodlega=abc", [](const OpcjeWpisu& o) { return o.nJPKFAtransakcjaNiePodlega == 0; }},
        {"JPK_FAtransakcjaNiePodlega=12", [](const OpcjeWpisu& o) { return o.nJPKFAtransakcjaNiePodlega == 12; }},
        {"KosztDomyslnaKolumna=xyz", [](const OpcjeWpisu& o) { return o.oKoszt.nKolumna == 0; }},
        {"PrzychodPreferowaneKonto=wg ustawień kontrahenta",
         [](const OpcjeWpisu& o) { return o.oPrzychod.cPreferowaneKonto == "wg ustawień kontrahenta"; }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.linia);
        OpcjeWpisu o;
        o.CzytajZINI(ini(std::string("[") + S + "]\n" + p.linia + "\n"));
        EXPECT_TRUE(p.sprawdz(o));
    }
    // An unset answer is written back as "pytaj".
    corekit::IniFile f;
    OpcjeWpisu().ZapiszDoINI(f);
    EXPECT_EQ(f.get(S, "VatObnizony"), "pytaj");
}

TEST_F(OpcjeWpisuTest, StarszeKluczeCzytaneINastepnieUsuwane)
{
    {
        OpcjeWpisu o;
        o.CzytajZINI(ini("[ImportowanieDokumentow]\nDataKsiegowania=data dokumentu\n"
                         "KosztMiesiacKsiegowania=miesiac ksiegowy\n"));
        EXPECT_EQ(o.oKoszt.cDataKsiegowania, "miesiac ksiegowy");
        EXPECT_EQ(o.oPrzychod.cDataKsiegowania, "data dokumentu");
    }
    {
        OpcjeWpisu o;
        o.CzytajZINI(ini("[ImportowanieDokumentow]\nKosztDataKsiegowania=dzisiejsza data\n"
                         "KosztMiesiacKsiegowania=miesiac ksiegowy\n"));
        EXPECT_EQ(o.oKoszt.cDataKsiegowania, "dzisiejsza data");
    }

    corekit::IniFile f = ini("[ImportowanieDokumentow]\nDomyslnaKolumnaKosztow=13\n"
                             "OznaczenieVATZKontaKsiegowego=z dokumentu\nTypTransakcji=z kontrahenta\n"
                             "PrzychodMiesiacKsiegowania=data dokumentu\n[Inna]\nKlucz=zostaje\n");
    OpcjeWpisu o;
    o.CzytajZINI(f);
    EXPECT_EQ(o.oKoszt.nKolumna, 13);
    EXPECT_EQ(o.oPrzychod.nKolumna, 7);
    EXPECT_EQ(o.oPrzychod.cTypTransakcji, "z kontrahenta");
    EXPECT_EQ(o.oKoszt.cOznaczenieVATZKontaKsiegowego, "z dokumentu");
    o.ZapiszDoINI(f);

    std::set<std::string> oczekiwane{"KsięgujWiele", "VatObnizony", "DodawajKontrahentow",
                                     "SprawdzajZawszeNIPKontrahentaWrazZNazwaSkrocona", "UzupelniajBrakujacyKSEF",
                                     "ImportujPKPIR", "ImportujVAT", "JPKVATNPN0Jako", "JPKFAkursWgDnia",
                                     "JPK_FAtransakcjaNiePodlega", "ImportujTenSamDokument", "UnikajKodPL",
                                     "OznaczenieVATZKontaKsiegowego"};
    for (const char* typ : {"Przychod", "Koszt"})
        for (const char* k : {"KontoKsiegowe", "PreferowaneKonto", "PreferowaneKontoWazniejszeOdKontaDokumentu",
                              "OznaczenieVATZKontaKsiegowego", "DataKsiegowania", "MiesiacZaliczeniaDoVAT",
                              "DataZdarzeniaGospodarczego", "TypTransakcji", "OpisZdarzeniaGospodarczego",
                              "OpisZdarzeniaGospodarczegoZrodlo", "DomyslnaKolumna", "DomyslnyRejestr",
                              "WprowadzanieKolumny", "WprowadzanieRejestru"})
            oczekiwane.insert(std::string(typ) + k);
    const std::vector<std::string> klucze = f.keys(S);
    EXPECT_EQ(std::set<std::string>(klucze.begin(), klucze.end()), oczekiwane);
    EXPECT_EQ(klucze.size(), 12u + 1u + 2u * 14u);
    EXPECT_EQ(f.get(S, "KosztDomyslnaKolumna"), "13");
    EXPECT_EQ(f.get(S, "PrzychodDataKsiegowania"), "data dokumentu");
    EXPECT_EQ(f.get("Inna", "Klucz"), "zostaje");
}

TEST_F(OpcjeWpisuTest, ZapisDoPlikuPrzezPlikTymczasowyIZmianeNazwy)
{
    const std::filesystem::path plik = OpcjeWpisu::plikUstawien();
    EXPECT_EQ(plik, korzen / "Ustawienia.ini");
    {
        std::ofstream(plik) << "[Program]\nWersja=7\n[ImportowanieDokumentow]\nDomyslnaKolumnaKosztow=13\n";
    }
    struct stat przed {};
    ASSERT_EQ(::stat(plik.c_str(), &przed), 0);

    OpcjeWpisu o = OpcjeWpisu::wczytaj();
    o.lVatObnizony = false;
    o.cDodawajKontrahentow = "dodawaj wszystkich jako incydentalnych";
    o.oKoszt.nKontoKsiegowe = 402;
    o.oPrzychod.cOpisZdarzeniaGospodarczego = "Sprzedaż towarów";
    o.zapisz();

    // A new file took the old one's name: another inode, no temporary file left behind.
    struct stat po {};
    ASSERT_EQ(::stat(plik.c_str(), &po), 0);
    EXPECT_NE(przed.st_ino, po.st_ino);
    int pliki = 0;
    for (const auto& p : std::filesystem::directory_iterator(korzen))
        pliki += p.is_regular_file() ? 1 : 0;   // the year folder holds the company row
    EXPECT_EQ(pliki, 1);

    const OpcjeWpisu w = OpcjeWpisu::wczytaj();
    EXPECT_EQ(w.lVatObnizony, std::optional<bool>(false));
    EXPECT_EQ(w.cDodawajKontrahentow, "dodawaj wszystkich jako incydentalnych");
    EXPECT_EQ(w.oKoszt.nKontoKsiegowe, 402);
    EXPECT_EQ(w.oKoszt.nKolumna, 13);
    EXPECT_EQ(w.oPrzychod.cOpisZdarzeniaGospodarczego, "Sprzedaż towarów");
    const corekit::IniFile f(plik);
    EXPECT_EQ(f.get("Program", "Wersja"), "7");
    EXPECT_FALSE(f.find(S, "DomyslnaKolumnaKosztow").has_value());

    // A copy keeps only the remembered answer.
    const OpcjeWpisu k = w.StworzKopie();
    EXPECT_EQ(k.lVatObnizony, std::optional<bool>(false));
    EXPECT_EQ(k.oKoszt.nKontoKsiegowe, 0);
    EXPECT_EQ(k.cDodawajKontrahentow, "pytaj");
}

TEST_F(OpcjeWpisuTest, CzyKosztWedlugRejestruKolumnyIKonta)
{
    konto(201, 14, 0);   // cost column, no register
    konto(202, 7, 0);    // revenue column
    konto(203, 9, 0);    // neither: decides false, not the caller's default
    konto(204, 0, 2);    // purchase register

    struct Przypadek {
        const char* nazwa;
        std::optional<int> konto, kolumna, rejestr;
        std::optional<bool> domyslnie;
        bool pkpir, vat, kpirFirmy, oczekiwane;
    };
    constexpr auto brak = std::nullopt;
    const std::vector<Przypadek> przypadki{
        {"rejestr sprzedaży przed kolumną kosztów", brak, 14, 1, brak, true, true, true, false},
        {"kolumna 7", brak, 7, 0, brak, true, true, true, false},
        {"kolumna 9 bez domyślnej", brak, 9, 0, brak, true, true, true, false},
        {"kolumna 9 z domyślną", brak, 9, 0, true, true, true, true, true},
        {"kolumna 10", brak, 10, 0, brak, true, true, true, true},
        {"rejestr zakupów", brak, 7, 3, brak, true, true, true, true},
        {"firma bez PKPiR pomija kolumnę", brak, 14, 0, brak, true, true, false, false},
        {"bez importu VAT rejestr nie decyduje", brak, brak, 5, brak, true, false, true, false},
        {"konto z kolumną kosztów", 201, brak, brak, brak, true, true, true, true},
        {"konto z kolumną przychodów", 202, brak, brak, brak, true, true, true, false},
        {"konto bez decyzji ignoruje domyślną", 203, brak, brak, true, true, true, true, false},
        {"konto z rejestrem zakupów", 204, brak, brak, brak, true, true, true, true},
        {"konto z rejestrem bez importu VAT", 204, brak, brak, brak, true, false, true, false},
        {"konto nieznane daje domyślną", 999, brak, brak, true, true, true, true, true},
        {"kolumna konta w firmie bez PKPiR", 201, brak, brak, brak, true, true, false, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Without the tax book: the lump sum.
        firmaprogramu::wybierz({{"RYCZALT", !p.kpirFirmy}});
        OpcjeWpisu o;
        o.lImportujPKPIR = p.pkpir;
        o.lImportujVAT = p.vat;
        EXPECT_EQ(o.CzyKoszt(p.konto, p.kolumna, p.rejestr, p.domyslnie), p.oczekiwane);
    }
    // The company that returned to the tax book counts as keeping it.
    ASSERT_EQ(firmaprogramu::wybierz({{"RYCZALT", true}, {"PNS2022", true}})->get("pkpir"), rt::Value(false));
    EXPECT_TRUE(OpcjeWpisu().CzyKoszt(std::nullopt, 13, std::nullopt));
}

TEST_F(OpcjeWpisuTest, KlasaDostepnaPoNazwie)
{
    {
        std::ofstream(OpcjeWpisu::plikUstawien()) << "[ImportowanieDokumentow]\nVatObnizony=tak\nImportujVAT=nie\n";
    }
    auto& r = rt::NameRegistry::instance();
    ASSERT_TRUE(r.classExists("OPCJEWPISU"));
    ASSERT_TRUE(r.classExists("OpcjeWpisuTypu"));
    const rt::Value o = r.create("OpcjeWpisu");
    ASSERT_TRUE(o.isObject());
    EXPECT_TRUE(o.asObject()->send("lVatObnizony", {}).isNil());
    o.asObject()->send("CzytajZINI", {});
    EXPECT_EQ(o.asObject()->send("lVatObnizony", {}).asLogical(), true);
    EXPECT_EQ(o.asObject()->send("lImportujVAT", {}).asLogical(), false);
    const rt::Value args[] = {rt::Value(), rt::Value(10), rt::Value(2)};
    EXPECT_TRUE(o.asObject()->send("CzyKoszt", args).asLogical());   // VAT import off: column 10 decides
}

} // namespace
