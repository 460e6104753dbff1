// Amounts, prices, quantities and dates as printouts write them.
#include "drukarka/engine/Daty.h"
#include "drukarka/engine/Zloty.h"
#include "TekstRejestrator.h"

#include "runtime/Error.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

namespace {

using drukarka::ZLOTY;
using drukarka::ZLOTYMPP;

rt::Decimal D(const char* s) { return *rt::Decimal::parse(s); }

class Kwoty : public ::testing::Test {
protected:
    void SetUp() override { rt::Zmienne::instance().clear(); }
    void TearDown() override { rt::Zmienne::instance().clear(); }
};

TEST_F(Kwoty, ZlotyAndZlotyMppWriteTheirPictures)
{
    struct Przypadek {
        const char* kwota;
        int miejsc;   // Zl: ZLOTY
        const char* oczekiwany;
    };
    constexpr int Zl = 1000;
    const Przypadek przypadki[] = {
        {"0", Zl, "0.00"},
        {"0.5", Zl, "0.50"},
        {"1234567.891", Zl, "1 234 567.89"},
        {"-1500", Zl, "-1 500.00"},
        {"-0.001", Zl, "0.00"},
        {"-0.005", Zl, "-0.01"},
        {"999.5", Zl, "999.50"},
        {"999999999.99", Zl, "999 999 999.99"},
        {"1.005", Zl, "1.01"},
        {"12", 2, "12.00"},
        {"7.2", 0, "7"},
        {"7.5", 0, "8"},
        {"-7.2", -3, "-7"},
        {"1234.5678", 1, "1 234.6"},
        {"1234.5678", 3, "1 234.568"},
        {"0.123456789", 9, "0.123456789"},
        {"5", 12, "5.0000000000"},
        {"-0.0001", 2, "-0.00"},
    };
    for (const auto& p : przypadki) {
        const std::string t = p.miejsc == Zl ? ZLOTY(D(p.kwota)) : ZLOTYMPP(D(p.kwota), p.miejsc);
        EXPECT_EQ(t, p.oczekiwany) << p.kwota << " / " << p.miejsc;
    }
    // Decimals that are not whole take the ten-decimal picture.
    EXPECT_EQ(ZLOTYMPP(D("5"), D("2.5")), "5.0000000000");
    // Without a count, two decimals.
    EXPECT_EQ(ZLOTYMPP(D("3.14159")), "3.14");
}

TEST_F(Kwoty, WithoutSeparatorsTheGroupsCloseUp)
{
    rt::Zmienne::instance().set("lDrukarkaLiczbyBezSeparatorow", true);
    EXPECT_EQ(ZLOTY(D("1234567.891")), "1234567.89");
    EXPECT_EQ(ZLOTYMPP(D("-1234567.8"), 1), "-1234567.8");
    rt::Zmienne::instance().set("lDrukarkaLiczbyBezSeparatorow", false);
    EXPECT_EQ(ZLOTY(D("1234567.891")), "1 234 567.89");
}

// Regression: amounts past the nine-digit picture used to be cut; they print whole.
TEST_F(Kwoty, AmountsOfAnySizePrintWhole)
{
    EXPECT_EQ(ZLOTY(D("1000000000")), "1 000 000 000.00");
    EXPECT_EQ(ZLOTY(D("-98765432109876.555")), "-98 765 432 109 876.56");
    EXPECT_EQ(ZLOTYMPP(D("123456789012"), 0), "123 456 789 012");
    rt::Zmienne::instance().set("lDrukarkaLiczbyBezSeparatorow", true);
    EXPECT_EQ(ZLOTY(D("12345678901234567.5")), "12345678901234567.50");
}

TEST_F(Kwoty, WrappersReadTheirDecimalsOnEveryCall)
{
    auto& z = rt::Zmienne::instance();
    z.set("MagazynIMPP_Wydruk", 4);
    z.set("IloscIMPP_Wydruk", 3);
    z.set("RabatIMPP_Wydruk", 1);
    z.set("ProdukcjaIMPP_Wydruk", 2);
    EXPECT_EQ(drukarka::ZLOTYCENA(D("12.5")), "12.5000");
    EXPECT_EQ(drukarka::ZLOTYILOSC(D("12.5")), "12.500");
    EXPECT_EQ(drukarka::ZLOTYRABAT(D("12.55")), "12.6");
    EXPECT_EQ(drukarka::ZLOTYILOSCP(D("12.5")), "12.50");
    EXPECT_EQ(drukarka::ZLOTYILOSCMP(D("1")), "1.000");
    z.set("ProdukcjaIMPP_Wydruk", 4);
    EXPECT_EQ(drukarka::ZLOTYILOSCMP(D("1")), "1.0000");
    z.set("MagazynIMPP_Wydruk", 0);
    EXPECT_EQ(drukarka::ZLOTYCENA(D("12.5")), "13");
}

TEST_F(Kwoty, AWrapperWithoutItsVariableIsAnError)
{
    try {
        drukarka::ZLOTYCENA(D("1"));
        FAIL() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_STREQ(e.what(), "Nieznana zmienna: MagazynIMPP_Wydruk");
    }
    rt::Zmienne::instance().set("IloscIMPP_Wydruk", 2);
    EXPECT_THROW(drukarka::ZLOTYILOSCMP(D("1")), rt::Error);
}

TEST_F(Kwoty, TheFamilyIsCalledByName)
{
    const rt::Value a[] = {D("-1500"), 0};
    EXPECT_EQ(rt::callByName("ZLOTY", std::span(a, 1)).asText(), "-1 500.00");
    EXPECT_EQ(rt::callByName("ZLOTYMPP", a).asText(), "-1 500");
    const rt::Value d[] = {rt::Date(2025, 3, 5)};
    EXPECT_EQ(rt::callByName("DTOCDRUK", d).asText(), "05-03-2025");
}

TEST_F(Kwoty, DatesInThePrintoutFormat)
{
    auto& z = rt::Zmienne::instance();
    const rt::Date d(2025, 3, 5);
    EXPECT_EQ(drukarka::DTOCDRUK(d), "05-03-2025");
    EXPECT_EQ(drukarka::DTOCDRUK(rt::Date()), "");
    z.set("DrukarkaFormatDaty", "yyyy.mm.dd");
    EXPECT_EQ(drukarka::DTOCDRUK(d), "2025.03.05");
    z.set("DrukarkaFormatDaty", "DD/MM/YY");
    EXPECT_EQ(drukarka::DTOCDRUK(d), "05/03/25");
    EXPECT_EQ(drukarka::DTOCDRUK(rt::Date()), "");
}

TEST_F(Kwoty, ThePrintDateStandsAtTheTopRightWhenAskedFor)
{
    auto r = drukarka::test::przygotujRejestrator();
    auto& z = rt::Zmienne::instance();
    drukarka::DRUKUJDATE(2970, nullptr);
    EXPECT_TRUE(r->napisy.empty());

    z.set("DrukarkaDate", true);
    drukarka::DRUKUJDATE(2970, nullptr);
    ASSERT_EQ(r->napisy.size(), 1u);
    const auto& n = r->napisy[0];
    EXPECT_EQ(n.tekst, rt::Date::today().toString('.'));
    // Right-aligned in the 2100 width; baseline a fifth of 60 above 2970 - 95.
    EXPECT_DOUBLE_EQ(n.p.x + 10 * 20, 2100);
    EXPECT_DOUBLE_EQ(n.p.y, 2970 - 95 + 12);

    z.set("DrukarkaPisz", false);
    drukarka::DRUKUJDATE(2970, nullptr);
    EXPECT_EQ(r->napisy.size(), 1u);
}

} // namespace
