// Exact decimal: parsing, exact arithmetic, rounding half away from zero, division,
// comparison across scales and the overflow edges.
#include "runtime/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using rt::Decimal;

namespace {

Decimal D(const char* text)
{
    auto d = Decimal::parse(text);
    if (!d)
        throw std::invalid_argument(std::string("test value does not parse: ") + text);
    return *d;
}

rt::Int128 pow10(int n)
{
    rt::Int128 v = 1;
    while (n-- > 0)
        v *= 10;
    return v;
}

} // namespace

TEST(Decimal, ParseAcceptsTheCFormAndComma)
{
    struct Case {
        const char* text;
        const char* expected; // toString()
    };
    const Case cases[] = {
        {"-12.50", "-12.50"}, {" 3 ", "3"},       {".5", "0.5"},      {"1,5", "1.5"},
        {"+7", "7"},          {"-0.001", "-0.001"}, {"007.10", "7.10"}, {"\t42\n", "42"},
        {"5.", "5"},          {"-.25", "-0.25"},
        {"170141183460469231731687303715884105727", "170141183460469231731687303715884105727"},
        // Past MaxScale the digits are rounded away, half away from zero.
        {"0.123456789012345678905", "0.12345678901234567891"},
        {"-0.000000000000000000005", "-0.00000000000000000001"},
    };
    for (const auto& c : cases) {
        auto d = Decimal::parse(c.text);
        ASSERT_TRUE(d.has_value()) << c.text;
        EXPECT_EQ(d->toString(), c.expected) << c.text;
    }
}

TEST(Decimal, ParseRejectsAnythingElse)
{
    for (const char* text : {"", "   ", "abc", "1.2.3", "--1", "1,2,3", "1e5", "12a", "-", ".",
                             "+-1", "1 2", "170141183460469231731687303715884105728"})
        EXPECT_FALSE(Decimal::parse(text).has_value()) << '"' << text << '"';
}

TEST(Decimal, AddSubtractMultiplyAreExact)
{
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* expected;
    };
    const Case cases[] = {
        {"0.1", '+', "0.2", "0.3"},
        {"1.005", '+', "2", "3.005"},
        {"-1.5", '+', "1.25", "-0.25"},
        {"10", '-', "0.01", "9.99"},
        {"0.01", '-', "10", "-9.99"},
        {"1.5", '*', "1.5", "2.25"},
        {"-0.23", '*', "100", "-23.00"},
        {"123456789.12", '*', "0.23", "28395061.4976"},
        {"-2", '*', "-3.5", "7.0"},
    };
    for (const auto& c : cases) {
        Decimal a = D(c.a), b = D(c.b);
        Decimal r = c.op == '+' ? a + b : c.op == '-' ? a - b : a * b;
        EXPECT_EQ(r.toString(), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
    }
}

TEST(Decimal, TenThousandDimesMakeExactlyOneThousand)
{
    Decimal sum;
    const Decimal dime = D("0.10");
    for (int i = 0; i < 10000; ++i)
        sum += dime;
    EXPECT_EQ(sum.toString(2), "1000.00");
    EXPECT_EQ(sum, Decimal(1000));
}

TEST(Decimal, LongSumOfMixedScalesStaysExact)
{
    // 100,000 amounts with 0, 2 and 4 places: the total is known in closed form.
    Decimal sum;
    for (int i = 1; i <= 100000; ++i) {
        switch (i % 3) {
        case 0: sum += Decimal(i); break;
        case 1: sum += Decimal::fromRaw(i, 2); break;
        default: sum -= Decimal::fromRaw(i, 4); break;
        }
    }
    long long whole = 0, cents = 0, tenThousandths = 0;
    for (int i = 1; i <= 100000; ++i)
        (i % 3 == 0 ? whole : i % 3 == 1 ? cents : tenThousandths) += i;
    Decimal expected = Decimal(whole) + Decimal::fromRaw(cents, 2) - Decimal::fromRaw(tenThousandths, 4);
    EXPECT_EQ(sum, expected);
    EXPECT_EQ(sum.toString(), "1683183834.6700");
}

TEST(Decimal, RoundingHalfAwayFromZero)
{
    struct Case {
        const char* value;
        int decimals;
        const char* half;  // ZAOKRAGLIJ
        const char* down;  // ZAOKRAGLIJWDOL
        const char* up;    // ZAOKRAGLIJWGORE
    };
    const Case cases[] = {
        {"2.675", 2, "2.68", "2.67", "2.68"},
        {"-2.675", 2, "-2.68", "-2.67", "-2.68"},
        {"0.5", 0, "1", "0", "1"},
        {"-0.5", 0, "-1", "0", "-1"},
        {"2.665", 2, "2.67", "2.66", "2.67"},
        {"1.0049", 2, "1.00", "1.00", "1.01"},
        {"0.004", 2, "0.00", "0.00", "0.01"},
        {"19.999", 2, "20.00", "19.99", "20.00"},
        {"1.25", 4, "1.2500", "1.2500", "1.2500"},
        {"1234.5", -1, "1230", "1230", "1240"},
        {"1235", -1, "1240", "1230", "1240"},
        {"-1235", -2, "-1200", "-1200", "-1300"},
    };
    for (const auto& c : cases) {
        Decimal v = D(c.value);
        EXPECT_EQ(rt::ZAOKRAGLIJ(v, c.decimals).toString(std::max(c.decimals, 0)), c.half)
            << c.value << " @" << c.decimals;
        EXPECT_EQ(rt::ZAOKRAGLIJWDOL(v, c.decimals).toString(std::max(c.decimals, 0)), c.down)
            << c.value << " @" << c.decimals;
        EXPECT_EQ(rt::ZAOKRAGLIJWGORE(v, c.decimals).toString(std::max(c.decimals, 0)), c.up)
            << c.value << " @" << c.decimals;
    }
    EXPECT_EQ(rt::ZAOKRAGLIJ(D("2.675"), 2), D("2.68"));
    EXPECT_EQ(rt::ZAOKRAGLIJ(D("2.675"), 2).scale(), 2);
}

TEST(Decimal, ToStringWithDecimalsPadsAndRounds)
{
    struct Case {
        const char* value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {"2.5", 2, "2.50"},   {"-0.5", 2, "-0.50"}, {"-0.004", 2, "0.00"},
        {"3", 0, "3"},        {"1234.5678", 2, "1234.57"}, {"0.0005", 3, "0.001"},
        {"7", 3, "7.000"},    {"2.5", 0, "3"},      {"1", 22, "1.0000000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(D(c.value).toString(c.decimals), c.expected) << c.value << " @" << c.decimals;
}

TEST(Decimal, DivideRoundsHalfAwayFromZeroAtTheAskedScale)
{
    struct Case {
        const char* a;
        const char* b;
        int scale;
        const char* expected;
    };
    const Case cases[] = {
        {"10", "3", 2, "3.33"},      {"2", "3", 2, "0.67"},      {"-2", "3", 2, "-0.67"},
        {"2", "-3", 2, "-0.67"},     {"1", "8", 2, "0.13"},      {"-1", "8", 2, "-0.13"},
        {"1", "0.0003", 4, "3333.3333"}, {"100.00", "0.25", 0, "400"}, {"0.001", "1000", 2, "0.00"},
        {"0.005", "1", 2, "0.01"},   {"123.456", "0.001", 1, "123456.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(D(c.a).divide(D(c.b), c.scale).toString(), c.expected)
            << c.a << " / " << c.b << " @" << c.scale;
    EXPECT_THROW(D("1").divide(Decimal(), 2), std::domain_error);
    EXPECT_THROW(D("1").divide(D("0.00"), 2), std::domain_error);
}

TEST(Decimal, DivideWithWideIntermediates)
{
    // 10^30 / (3 * 10^19) at 10 places needs a numerator of 10^40: beyond 128 bits.
    Decimal a = Decimal::fromRaw(pow10(30), 0);
    Decimal b = Decimal::fromRaw(3 * pow10(19), 0);
    EXPECT_EQ(a.divide(b, 10).toString(), "33333333333.3333333333");
    // Tiny divisor with many places: the divisor side is scaled instead.
    Decimal tiny = Decimal::fromRaw(3, 20);
    EXPECT_EQ(Decimal(1).divide(tiny, 0).toString(), "33333333333333333333");
    // A quotient that cannot fit is an overflow, not a wrong number.
    EXPECT_THROW(Decimal::fromRaw(pow10(37), 0).divide(D("0.001"), 10), std::overflow_error);
}

TEST(Decimal, ComparisonIsByValue)
{
    EXPECT_EQ(D("1.5"), D("1.50"));
    EXPECT_EQ(D("0"), D("-0.000"));
    EXPECT_EQ(D("1.5") <=> D("1.50"), std::strong_ordering::equal);
    struct Case {
        const char* lo;
        const char* hi;
    };
    const Case ordered[] = {
        {"-1", "0.5"}, {"1.49", "1.5"}, {"-2.5", "-2.49"}, {"0.0000001", "0.001"}, {"9.99", "10"},
    };
    for (const auto& c : ordered) {
        EXPECT_LT(D(c.lo), D(c.hi)) << c.lo << " < " << c.hi;
        EXPECT_GT(D(c.hi), D(c.lo)) << c.hi << " > " << c.lo;
        EXPECT_NE(D(c.lo), D(c.hi));
    }
    // Scaling the whole number up to 20 places would overflow: the sign must still decide.
    Decimal huge = Decimal::fromRaw(pow10(30), 0);
    Decimal small = Decimal::fromRaw(1, 20);
    EXPECT_GT(huge, small);
    EXPECT_LT(-huge, small);
    EXPECT_LT(small, huge);
    EXPECT_GT(small, -huge);
}

TEST(Decimal, ProductsBeyondMaxScaleRoundAndWideProductsNormalise)
{
    // 1e-10 * 1.5e-10 = 1.5e-20 needs 21 places: rounded half away to 2e-20.
    Decimal p = D("0.0000000001") * D("0.00000000015");
    EXPECT_EQ(p.scale(), Decimal::MaxScale);
    EXPECT_EQ(p.toString(), "0.00000000000000000002");
    EXPECT_EQ((-D("0.0000000001") * D("0.00000000015")).toString(), "-0.00000000000000000002");
    // 10^10 with 20 zero decimals squared: the raw product has 61 digits, the value 21.
    Decimal big = Decimal::fromRaw(pow10(30), 20);
    EXPECT_EQ(big * big, Decimal::fromRaw(pow10(20), 0));
    // Adding at different scales where aligning would overflow drops trailing zeros first.
    Decimal wideWhole = Decimal::fromRaw(pow10(30), 0);
    EXPECT_EQ(wideWhole + Decimal::fromRaw(pow10(19), 20), D("1000000000000000000000000000000.1"));
}

TEST(Decimal, OverflowThrows)
{
    const rt::Int128 max = Decimal::parse("170141183460469231731687303715884105727")->mantissa();
    Decimal top = Decimal::fromRaw(max, 0);
    EXPECT_THROW(top + Decimal(1), std::overflow_error);
    EXPECT_THROW(-top - Decimal(2), std::overflow_error);
    EXPECT_THROW(top * Decimal(2), std::overflow_error);
    EXPECT_THROW(Decimal::fromRaw(pow10(20), 0) * Decimal::fromRaw(pow10(20), 0), std::overflow_error);
    EXPECT_THROW(Decimal::fromRaw(pow10(30), 0) + Decimal::fromRaw(1, 20), std::overflow_error);
    EXPECT_THROW(Decimal::fromRaw(pow10(19) * 100, 0).toInt64(), std::overflow_error);
    EXPECT_THROW(Decimal::fromRaw(1, Decimal::MaxScale + 1), std::invalid_argument);
    EXPECT_THROW(D("1").divide(D("3"), -1), std::invalid_argument);
}

TEST(Decimal, FromDoubleGoesThroughTheShortestText)
{
    struct Case {
        double v;
        int scale;
        const char* expected;
    };
    const Case cases[] = {
        {0.1, 2, "0.10"},  {2.675, 2, "2.68"}, {-2.675, 2, "-2.68"}, {1e-7, 8, "0.00000010"},
        {1e20, 0, "100000000000000000000"}, {-0.5, 0, "-1"}, {123.456, 1, "123.5"},
        {0.0, 3, "0.000"}, {1.5e-5, 4, "0.0000"}, {5e-5, 4, "0.0001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::fromDouble(c.v, c.scale).toString(c.scale), c.expected) << c.v;
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN(), 2), std::domain_error);
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::infinity(), 2), std::domain_error);
    EXPECT_THROW(Decimal::fromDouble(1e300, 0), std::overflow_error);
}

TEST(Decimal, WholePartsSignsAndDoubles)
{
    EXPECT_EQ(D("12.9").toInt64(), 12);
    EXPECT_EQ(D("-12.9").toInt64(), -12);
    EXPECT_EQ(D("9223372036854775807").toInt64(), std::numeric_limits<long long>::max());
    EXPECT_THROW(D("9223372036854775808").toInt64(), std::overflow_error);
    EXPECT_TRUE(D("12.000").isWhole());
    EXPECT_FALSE(D("12.001").isWhole());
    EXPECT_EQ(D("-3.2").sign(), -1);
    EXPECT_EQ(D("0.00").sign(), 0);
    EXPECT_EQ(D("-3.25").abs().toString(), "3.25");
    EXPECT_DOUBLE_EQ(D("0.1").toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(D("-1234.5678").toDouble(), -1234.5678);
}
