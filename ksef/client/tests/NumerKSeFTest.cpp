// The KSeF number: format position by position with a real date, and what its NIP part
// says (own sale or purchase) against a given NIP or the company's.
#include "ksef/client/NumerKSeF.h"

#include "companykit/tests/support/FirmaProgramu.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>

namespace {

TEST(NumerKSeF, FormatPozycjaPoPozycji)
{
    const std::vector<std::pair<std::string, bool>> przypadki{
        {"5260250274-20260115-0A1B2C3D4E5F-AB", true},
        {"  5260250274-20260115-0a1b2c3d4e5f-ab  ", true},   // trimmed; hex in either case
        {"5260250274-20240229-0A1B2C3D4E5F-AB", true},       // leap day
        {"", false},
        {"5260250274-20260230-0A1B2C3D4E5F-AB", false},      // 30 February
        {"5260250274-20250229-0A1B2C3D4E5F-AB", false},      // not a leap year
        {"5260250274-20261301-0A1B2C3D4E5F-AB", false},      // month 13
        {"5260250274-20260100-0A1B2C3D4E5F-AB", false},      // day 0
        {"5260250274-20260115-0A1B2C3D4E5G-AB", false},      // G is no hex digit
        {"526025027A-20260115-0A1B2C3D4E5F-AB", false},      // letter in the NIP
        {"5260250274_20260115-0A1B2C3D4E5F-AB", false},      // dash replaced
        {"5260250274-20260115-0A1B2C3D4E5F-ABC", false},     // too long
        {"5260250274-20260115-0A1B2C3D4E5F-A", false},       // too short
    };
    for (const auto& [numer, dobry] : przypadki)
        EXPECT_EQ(ksef::poprawnyNumerKseF(numer), dobry) << numer;
}

TEST(NumerKSeF, SprzedazIZakupWedlugNIP)
{
    const std::string wlasny = "5260250274-20260115-0A1B2C3D4E5F-AB";
    const std::string obcy = "1234567890-20260115-0A1B2C3D4E5F-AB";
    // Without a company NIP neither is decided.
    rt::Zmienne::instance().clear();
    EXPECT_FALSE(ksef::naPodstawieNumeruStwierdzamZeJestToSprzedaz(wlasny));
    EXPECT_FALSE(ksef::naPodstawieNumeruStwierdzamZeJestToZakup(wlasny));
    // The company's NIP, written with dashes in its FIRMA row, selected as the program does.
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const std::filesystem::path korzen = katalog.path().toStdString();
    std::filesystem::create_directories(korzen / "2026");
    tbl::Dictionary::instance().setDataRoot(korzen);
    tbl::Dictionary::instance().setYear(2026);
    rt::Zmienne::instance().set("RokKsiegowy", 2026);
    firmaprogramu::wybierz({{"NIP", std::string("526-025-02-74")}});
    EXPECT_TRUE(ksef::naPodstawieNumeruStwierdzamZeJestToSprzedaz(wlasny));
    EXPECT_FALSE(ksef::naPodstawieNumeruStwierdzamZeJestToZakup(wlasny));
    EXPECT_FALSE(ksef::naPodstawieNumeruStwierdzamZeJestToSprzedaz(obcy));
    EXPECT_TRUE(ksef::naPodstawieNumeruStwierdzamZeJestToZakup(obcy));
    // A given NIP wins over the company's; a malformed number is neither.
    EXPECT_TRUE(ksef::naPodstawieNumeruStwierdzamZeJestToSprzedaz(obcy, std::string("1234567890")));
    EXPECT_FALSE(ksef::naPodstawieNumeruStwierdzamZeJestToZakup("1234567890-20260230-0A1B2C3D4E5F-AB"));
    rt::Zmienne::instance().clear();
    tbl::WorkAreas::instance().closeAll();
    tbl::Dictionary::instance().setDataRoot(".");
}

} // namespace
