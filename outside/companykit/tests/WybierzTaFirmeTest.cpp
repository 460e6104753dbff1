// The company selection over a FIRMA table of two years: the row of the open year fills
// the company variables and objects; a year without a row gives a company with no data.
#include "companykit/Firma.h"
#include "companykit/TabeleFirmy.h"
#include "companykit/UstawieniaFirmy.h"
#include "companykit/WybierzTaFirme.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class WybierzTaFirmeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        katalog = fs::temp_directory_path() / ("wybierz-" + std::to_string(::getpid()));
        fs::create_directories(katalog / "2025");
        auto& d = tbl::Dictionary::instance();
        d.setDataRoot(katalog);
        d.setYear(2025);
        auto f = tbl::openTable(companykit::TabelaFirma::definicja());
        auto dopisz = [&](int rok, const std::string& nazwa, bool ryczalt, const std::string& wvat12, const std::string& forma) {
            ASSERT_TRUE(f->append());
            f->put("ROK", rok);
            f->put("NAZWASKR", nazwa);
            f->put("NAZWAPELNA", nazwa + " pełna");
            f->put("RODZAJ_DZ", std::string("handel"));
            f->put("FORMA_PRAW", forma);
            f->put("RYCZALT", ryczalt);
            f->put("WVAT", true);
            f->put("WVAT12", wvat12);
            f->put("VAT_KW2", true);
            f->put("RYCZ_KW4", true);
            f->put("TYP_NUMER", 1);
            f->recUnlock();
        };
        dopisz(2024, "Stara", false, "", "F");
        dopisz(2025, "Nowa", true, "NNNTTTTTTTTT", "P");
        f.reset();
        auto w = tbl::openTable(companykit::TabelaWspolnik::definicja());
        for (const auto& [nazwisko, imie, pesel] : {std::tuple{"Kowalski", "Jan", "80010112345"},
                                                    std::tuple{"Nowak", "Anna", "85020254321"}}) {
            ASSERT_TRUE(w->append());
            w->put("NAZWISKO", std::string(nazwisko));
            w->put("IMIE", std::string(imie));
            w->put("PESEL", std::string(pesel));
            w->recUnlock();
        }
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(katalog, ec);
    }
    fs::path katalog;
};

TEST_F(WybierzTaFirmeTest, FillsVariablesAndObjectsFromTheOpenYearRow)
{
    auto& z = rt::Zmienne::instance();
    z.set("RokKsiegowy", 2025);
    z.set("oFirma", rt::Value());
    ASSERT_EQ(rt::callByName("WybierzTaFirme"), rt::Value(true));

    EXPECT_EQ(z.text("Firma"), "Nowa");
    EXPECT_EQ(z.text("FirmaPelna"), "Nowa pełna");
    EXPECT_EQ(z.text("RodzajDzialalnosci"), "handel");
    EXPECT_TRUE(z.logical("Ryczalt"));
    EXPECT_TRUE(z.logical("WVat"));
    EXPECT_FALSE(z.logical("RejestryNVat"));
    const rt::Array aWVat = z.get("aWVat").asArray();
    ASSERT_EQ(aWVat.size(), 12u);
    EXPECT_EQ(aWVat[2], rt::Value(false));
    EXPECT_EQ(aWVat[3], rt::Value(true));
    EXPECT_EQ(z.get("Vat_Kw"), rt::Value(rt::Array{false, true, false, false}));
    // Columns left blank read as false.
    EXPECT_EQ(z.get("Vat_UE_Kw"), rt::Value(rt::Array{false, false, false, false}));
    EXPECT_EQ(z.get("Ryczalt_KW"), rt::Value(rt::Array{false, false, false, true}));
    EXPECT_EQ(z.integer("TypNumeracji"), 1);

    auto firma = z.object<companykit::Firma>("oFirma");
    ASSERT_TRUE(firma);
    EXPECT_EQ(firma->formaPrawna(), "P");
    EXPECT_EQ(firma->IloscWspolnikow(), 2);
    EXPECT_EQ(firma->send("NAZWASKR", {}), rt::Value("Nowa"));
    EXPECT_EQ(firma->send("IloscWspolnikow", {}), rt::Value(2));
    // The owners as the document lists read them: aWspolnik, one object per row in order.
    const rt::Value wspolnicy = firma->send("aWspolnik", {});
    ASSERT_TRUE(wspolnicy.isArray());
    ASSERT_EQ(wspolnicy.asArray().size(), 2u);
    const auto drugi = wspolnicy.asArray()[1].asObject();
    ASSERT_TRUE(drugi);
    EXPECT_EQ(drugi->send("nazwisko", {}), rt::Value("Nowak"));
    EXPECT_EQ(drugi->send("imie", {}), rt::Value("Anna"));
    EXPECT_EQ(drugi->send("pesel", {}), rt::Value("85020254321"));
    EXPECT_THROW(firma->send("NIEMA", {}), rt::Error);
    auto ustawienia = z.object<companykit::UstawieniaFirmy>("oUstawieniaFirmy");
    ASSERT_TRUE(ustawienia);
    EXPECT_EQ(ustawienia->send("WVAT12", {}), rt::Value("NNNTTTTTTTTT"));
    EXPECT_TRUE(ustawienia->send("KSEF_AW", {}).isNil());

    // The previous year: its own row, the same objects refilled.
    z.set("RokKsiegowy", 2024);
    ASSERT_TRUE(companykit::WybierzTaFirme());
    EXPECT_EQ(z.text("Firma"), "Stara");
    EXPECT_FALSE(z.logical("Ryczalt"));
    EXPECT_EQ(z.get("aWVat"), rt::Value(rt::Array(12, rt::Value(true))));
    EXPECT_EQ(z.object<companykit::Firma>("oFirma"), firma);
    EXPECT_EQ(firma->formaPrawna(), "F");
}

TEST_F(WybierzTaFirmeTest, AYearWithoutARowGivesACompanyWithNoData)
{
    auto& z = rt::Zmienne::instance();
    z.set("RokKsiegowy", 2023);
    EXPECT_FALSE(companykit::WybierzTaFirme());
    EXPECT_EQ(z.text("Firma"), "");
    EXPECT_FALSE(z.logical("Ryczalt"));
    EXPECT_TRUE(z.logical("WVat"));
    EXPECT_TRUE(z.get("aWVat").asArray().empty());
    auto firma = z.object<companykit::Firma>("oFirma");
    ASSERT_TRUE(firma);
    EXPECT_FALSE(firma->wypelniona());
    EXPECT_EQ(firma->formaPrawna(), "");
    EXPECT_EQ(firma->IloscWspolnikow(), 0);
    EXPECT_EQ(firma->send("aWspolnik", {}), rt::Value(rt::Array{}));
}

// The form of taxation as the books read it from the company object: the tax book is the
// form in which no other is chosen; a company with no row keeps no book.
TEST_F(WybierzTaFirmeTest, TheCompanyObjectTellsTheFormOfTaxation)
{
    struct Przypadek {
        const char* nazwa;
        std::vector<const char*> zaznaczone;   // logical columns of the row set true
        int rok;
        bool pkpir, ryczalt, powrot, kasowy;
    };
    const std::vector<Przypadek> przypadki{
        {"księga", {}, 2025, true, false, false, false},
        {"księga, kasowy PIT", {"KAS_PIT"}, 2025, true, false, false, true},
        {"kasowy PIT przed 2025", {"KAS_PIT"}, 2024, true, false, false, false},
        {"ryczałt", {"RYCZALT"}, 2025, false, true, false, false},
        {"karta podatkowa", {"KARTA_POD"}, 2025, false, false, false, false},
        {"bez formy", {"BEZ_F_OPD"}, 2025, false, false, false, false},
        {"powrót na skalę", {"RYCZALT", "PNS2022"}, 2025, false, true, true, false},
    };
    auto& z = rt::Zmienne::instance();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        {
            auto f = tbl::openTable(companykit::TabelaFirma::definicja());
            for (f->goTop(); !f->eof(); f->skip())
                if (f->getN("ROK").toInt64() == p.rok) {
                    ASSERT_TRUE(f->recLock());
                    for (const char* pole : {"RYCZALT", "KARTA_POD", "BEZ_F_OPD", "PNS2022", "KAS_PIT"})
                        f->put(pole, false);
                    for (const char* pole : p.zaznaczone)
                        f->put(pole, true);
                    f->recUnlock();
                }
        }
        z.set("RokKsiegowy", p.rok);
        ASSERT_TRUE(companykit::WybierzTaFirme());
        // Read as the libraries read it: by name through the process-wide variable.
        const rt::Value o = z.get("oFirma");
        ASSERT_TRUE(o.isObject());
        auto czlonek = [&](const char* nazwa) {
            EXPECT_TRUE(o.asObject()->hasMember(nazwa)) << nazwa;
            return o.asObject()->send(nazwa, {});
        };
        EXPECT_EQ(czlonek("pkpir"), rt::Value(p.pkpir));
        EXPECT_EQ(czlonek("ryczalt"), rt::Value(p.ryczalt));
        EXPECT_EQ(czlonek("powrotNaPkpir"), rt::Value(p.powrot));
        EXPECT_EQ(czlonek("kasowyPIT"), rt::Value(p.kasowy));
        EXPECT_EQ(czlonek("KPiRwedlugDatyDokumentu"), rt::Value(false));
    }
    z.set("RokKsiegowy", 2023);
    EXPECT_FALSE(companykit::WybierzTaFirme());
    EXPECT_EQ(z.get("oFirma").asObject()->send("pkpir", {}), rt::Value(false));
}

} // namespace

namespace {

// Asking whether a month is suspended reads the column and leaves it as it was.
TEST_F(WybierzTaFirmeTest, ASuspendedMonthIsAskedWithoutWritingTheColumn)
{
    {
        auto f = tbl::openTable(companykit::TabelaFirma::definicja());
        for (f->goTop(); !f->eof(); f->skip())
            if (f->getN("ROK").toInt64() == 2025) {
                ASSERT_TRUE(f->recLock());
                f->put("ZAWIESZONA", std::string("NNTT"));
                f->recUnlock();
            }
    }
    auto& z = rt::Zmienne::instance();
    z.set("RokKsiegowy", 2025);
    ASSERT_TRUE(companykit::WybierzTaFirme());
    auto o = z.get("oFirma").asObject();
    const rt::Value luty[] = {rt::Value(2)}, marzec[] = {rt::Value(3)}, grudzien[] = {rt::Value(12)};
    EXPECT_EQ(o->send("zawieszona", luty), rt::Value(false));
    EXPECT_EQ(o->send("zawieszona", marzec), rt::Value(true));
    EXPECT_EQ(o->send("zawieszona", grudzien), rt::Value(false));
    EXPECT_EQ(o->send("ZAWIESZONA", {}), rt::Value("NNTT"));
}

} // namespace
