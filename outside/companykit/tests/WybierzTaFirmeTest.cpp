// The company selection over a FIRMA table of two years: the row of the open year fills
// the company variables and objects; a year without a row gives a company with no data.
#include "companykit/Firma.h"
#include "companykit/UstawieniaFirmy.h"
#include "companykit/WybierzTaFirme.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

tbl::TableDef definicja(const char* nazwa, std::vector<tbl::FieldDef> pola)
{
    tbl::TableDef d;
    d.name = nazwa;
    d.fileName = std::string(nazwa) + ".dbf";
    d.folder = tbl::Folder::Year;
    d.fields = std::move(pola);
    return d;
}

class WybierzTaFirmeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        using tbl::FieldType;
        katalog = fs::temp_directory_path() / ("wybierz-" + std::to_string(::getpid()));
        fs::create_directories(katalog / "2025");
        auto& d = tbl::Dictionary::instance();
        d.setDataRoot(katalog);
        d.setYear(2025);
        // The company table as the program declares it, cut to what the selection reads
        // (no VAT_UE_KW columns, as in a newer table).
        if (!d.find("FIRMA"))
            d.declare(definicja("FIRMA", {{"ROK", FieldType::Numeric, 4, 0}, {"NAZWASKR", FieldType::Character, 40, 0},
                                          {"NAZWAPELNA", FieldType::Character, 200, 0}, {"RODZAJ_DZ", FieldType::Character, 50, 0},
                                          {"FORMA_PRAW", FieldType::Character, 1, 0}, {"RYCZALT", FieldType::Logical, 1, 0},
                                          {"WVAT", FieldType::Logical, 1, 0}, {"WVAT12", FieldType::Character, 12, 0},
                                          {"REJ_NVAT", FieldType::Logical, 1, 0}, {"VAT_KW1", FieldType::Logical, 1, 0},
                                          {"VAT_KW2", FieldType::Logical, 1, 0}, {"VAT_KW3", FieldType::Logical, 1, 0},
                                          {"VAT_KW4", FieldType::Logical, 1, 0}, {"RYCZ_KW1", FieldType::Logical, 1, 0},
                                          {"RYCZ_KW2", FieldType::Logical, 1, 0}, {"RYCZ_KW3", FieldType::Logical, 1, 0},
                                          {"RYCZ_KW4", FieldType::Logical, 1, 0}, {"TYP_NUMER", FieldType::Numeric, 1, 0}}));
        if (!d.find("WSPOLNIK"))
            d.declare(definicja("WSPOLNIK", {{"PESEL", FieldType::Character, 11, 0}}));
        auto f = tbl::openTable(*d.find("FIRMA"));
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
        auto w = tbl::openTable(*d.find("WSPOLNIK"));
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(w->append());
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
    // Columns the table does not have read as false.
    EXPECT_EQ(z.get("Vat_UE_Kw"), rt::Value(rt::Array{false, false, false, false}));
    EXPECT_EQ(z.get("Ryczalt_KW"), rt::Value(rt::Array{false, false, false, true}));
    EXPECT_EQ(z.integer("TypNumeracji"), 1);

    auto firma = z.object<companykit::Firma>("oFirma");
    ASSERT_TRUE(firma);
    EXPECT_EQ(firma->formaPrawna(), "P");
    EXPECT_EQ(firma->IloscWspolnikow(), 2);
    EXPECT_EQ(firma->send("NAZWASKR", {}), rt::Value("Nowa"));
    EXPECT_EQ(firma->send("IloscWspolnikow", {}), rt::Value(2));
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
}

} // namespace
