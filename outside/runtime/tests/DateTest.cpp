// Dates: Julian day arithmetic, the DBF text form, month and year helpers and the
// free-form and picture parsing of PARSUJDATE.
#include "runtime/Date.h"

#include <gtest/gtest.h>

#include <ctime>

using rt::Date;

TEST(Date, EmptyDateIsBelowEveryDateAndStaysEmpty)
{
    Date e;
    EXPECT_TRUE(e.empty());
    EXPECT_LT(e, Date(1, 1, 1));
    EXPECT_EQ(e.toString(), "");
    EXPECT_EQ(e.toIso(), "");
    EXPECT_EQ(e.toDbf(), "        ");
    EXPECT_EQ(e.dayOfWeek(), 0);
    EXPECT_TRUE(e.addDays(5).empty());
    EXPECT_TRUE(e.addMonths(1).empty());
    EXPECT_EQ(e.daysTo(Date(2025, 1, 1)), 0);
    EXPECT_TRUE(Date::fromJulianDay(0).empty());
    EXPECT_TRUE(rt::OSTATNIDZIENMIESIACA(e).empty());
}

TEST(Date, CalendarRoundTripsThroughJulianDays)
{
    // Known day numbers pin the calendar; every day of four centuries must round-trip.
    EXPECT_EQ(Date(2000, 1, 1).julianDay(), 2451545);
    EXPECT_EQ(Date(1970, 1, 1).julianDay(), 2440588);
    Date d(1900, 1, 1);
    int y = 1900, m = 1, day = 1;
    for (int i = 0; i < 146097; ++i) {
        ASSERT_EQ(d.year(), y);
        ASSERT_EQ(d.month(), m);
        ASSERT_EQ(d.day(), day);
        ASSERT_EQ(Date::fromJulianDay(d.julianDay()), d);
        d = d.addDays(1);
        static constexpr int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int monthLen = (m == 2 && Date::isLeapYear(y)) ? 29 : len[m - 1];
        if (++day > monthLen) {
            day = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
    EXPECT_EQ(d, Date(2300, 1, 1));
}

TEST(Date, ValidityAndLeapYears)
{
    struct Case {
        int y, m, d;
        bool valid;
    };
    const Case cases[] = {
        {2024, 2, 29, true}, {2025, 2, 29, false}, {1900, 2, 29, false}, {2000, 2, 29, true},
        {2025, 4, 31, false}, {2025, 12, 31, true}, {2025, 13, 1, false}, {2025, 0, 10, false},
        {2025, 1, 0, false},  {0, 1, 1, false},     {9999, 12, 31, true}, {10000, 1, 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Date::make(c.y, c.m, c.d).has_value(), c.valid) << c.y << '-' << c.m << '-' << c.d;
        EXPECT_EQ(rt::GOTOWADATA(c.y, c.m, c.d).empty(), !c.valid);
        if (!c.valid) {
            EXPECT_THROW(Date(c.y, c.m, c.d), std::invalid_argument);
        }
    }
}

TEST(Date, ArithmeticAndWeekdays)
{
    EXPECT_EQ(Date(2024, 12, 31).addDays(1), Date(2025, 1, 1));
    EXPECT_EQ(Date(2025, 3, 1).addDays(-1), Date(2025, 2, 28));
    EXPECT_EQ(Date(2025, 1, 1).daysTo(Date(2025, 12, 31)), 364);
    EXPECT_EQ(Date(2025, 3, 1).daysTo(Date(2025, 2, 1)), -28);
    EXPECT_EQ(Date(2025, 1, 6).dayOfWeek(), 1);  // Monday
    EXPECT_EQ(Date(2025, 1, 12).dayOfWeek(), 7); // Sunday
    EXPECT_EQ(Date(2000, 1, 1).dayOfWeek(), 6);  // Saturday

    struct Case {
        Date from;
        int months;
        Date expected;
    };
    const Case cases[] = {
        {Date(2025, 1, 31), 1, Date(2025, 2, 28)},  {Date(2024, 1, 31), 1, Date(2024, 2, 29)},
        {Date(2025, 3, 31), -1, Date(2025, 2, 28)}, {Date(2025, 11, 15), 3, Date(2026, 2, 15)},
        {Date(2025, 1, 15), -13, Date(2023, 12, 15)}, {Date(2024, 2, 29), 12, Date(2025, 2, 28)},
        {Date(2025, 5, 31), 0, Date(2025, 5, 31)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.from.addMonths(c.months), c.expected) << c.from.toIso() << " + " << c.months;
}

TEST(Date, TextForms)
{
    Date d(2025, 3, 7);
    EXPECT_EQ(d.toString(), "07.03.2025");
    EXPECT_EQ(d.toString('-'), "07-03-2025");
    EXPECT_EQ(d.toIso(), "2025-03-07");
    EXPECT_EQ(d.toDbf(), "20250307");
    EXPECT_EQ(Date(33, 1, 2).toDbf(), "00330102");
}

TEST(Date, DbfForm)
{
    EXPECT_EQ(Date::fromDbf("20250307"), Date(2025, 3, 7));
    for (const char* empty : {"", "        ", "00000000"}) {
        auto d = Date::fromDbf(empty);
        ASSERT_TRUE(d.has_value()) << '"' << empty << '"';
        EXPECT_TRUE(d->empty());
    }
    for (const char* bad : {"20250230", "2025030", "202503071", "2025-3-7", "2025 307", "abcdefgh"})
        EXPECT_FALSE(Date::fromDbf(bad).has_value()) << bad;
}

TEST(Date, PolishMonthNamesInTheNominativeAndTheGenitive)
{
    const struct {
        int m;
        const char* mianownik;
        const char* dopelniacz;
    } przypadki[] = {{1, "Styczeń", "stycznia"},        {2, "Luty", "lutego"},       {3, "Marzec", "marca"},
                     {5, "Maj", "maja"},                {9, "Wrzesień", "września"}, {10, "Październik", "października"},
                     {11, "Listopad", "listopada"},    {12, "Grudzień", "grudnia"}};
    for (const auto& p : przypadki) {
        EXPECT_EQ(rt::nazwaMiesiaca(p.m), p.mianownik);
        EXPECT_EQ(rt::nazwaMiesiacaDopelniacz(p.m), p.dopelniacz);
    }
    for (int zly : {0, 13, -1}) {
        EXPECT_EQ(rt::nazwaMiesiaca(zly), "");
        EXPECT_EQ(rt::nazwaMiesiacaDopelniacz(zly), "");
    }
}

TEST(Date, MonthAndYearHelpers)
{
    EXPECT_EQ(rt::PIERWSZYDZIENMIESIACA(2025, 2), Date(2025, 2, 1));
    EXPECT_EQ(rt::OSTATNIDZIENMIESIACA(2025, 2), Date(2025, 2, 28));
    EXPECT_EQ(rt::OSTATNIDZIENMIESIACA(2024, 2), Date(2024, 2, 29));
    EXPECT_EQ(rt::OSTATNIDZIENMIESIACA(2025, 4), Date(2025, 4, 30));
    EXPECT_EQ(rt::OSTATNIDZIENMIESIACA(2025, 12), Date(2025, 12, 31));
    EXPECT_EQ(rt::OSTATNIDZIENMIESIACA(Date(2024, 2, 10)), Date(2024, 2, 29));
    EXPECT_EQ(rt::PIERWSZYDZIENROKU(2025), Date(2025, 1, 1));
    EXPECT_EQ(rt::OSTATNIDZIENROKU(2025), Date(2025, 12, 31));
    EXPECT_THROW(Date::lastDayOfMonth(2025, 13), std::invalid_argument);
}

TEST(Date, TodayIsTheLocalCalendarDay)
{
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    Date today = Date::today();
    // Tolerate a midnight passing between the two readings.
    Date expected(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    EXPECT_TRUE(today == expected || today == expected.addDays(1)) << today.toIso();
}

TEST(Date, ParsujDateWithoutPicture)
{
    struct Case {
        const char* text;
        Date expected; // empty when unreadable
    };
    const Case cases[] = {
        {"2025-03-07", Date(2025, 3, 7)},
        {"20250307", Date(2025, 3, 7)},
        {"07.03.2025", Date(2025, 3, 7)},
        {"07-03-2025", Date(2025, 3, 7)},
        {"07/03/2025", Date(2025, 3, 7)},
        {"7.3.2025", Date(2025, 3, 7)},
        {"2025-3-7", Date(2025, 3, 7)},
        {" 31.12.2024 ", Date(2024, 12, 31)},
        {"2025-03-07T10:15:00", Date(2025, 3, 7)},
        {"07.03.25", Date(2025, 3, 7)},
        {"07.03.87", Date(1987, 3, 7)},
        {"", Date()},
        {"abc", Date()},
        {"30.02.2025", Date()},
        {"2025-02-30", Date()},
        {"07.03-2025", Date()},
        {"07.03.2025x", Date()},
        {"2025-03-07x", Date()},
        {"7.3", Date()},
        {"123.03.2025", Date()},
        {"2025030", Date()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::PARSUJDATE(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Date, ParsujDateByPicture)
{
    struct Case {
        const char* text;
        const char* picture;
        Date expected;
    };
    const Case cases[] = {
        {"25/03/07", "RR/MM/DD", Date(2025, 3, 7)},
        {"49/12/31", "RR/MM/DD", Date(2049, 12, 31)},
        {"50/01/01", "RR/MM/DD", Date(1950, 1, 1)},
        {"99/12/31", "YY/MM/DD", Date(1999, 12, 31)},
        {"07.03.2025", "DD.MM.RRRR", Date(2025, 3, 7)},
        {"7.3.2025", "DD.MM.RRRR", Date(2025, 3, 7)},
        {"2025-03-07", "RRRR-MM-DD", Date(2025, 3, 7)},
        {"03/07/2025", "MM/DD/YYYY", Date(2025, 3, 7)},
        {"20250307", "RRRRMMDD", Date(2025, 3, 7)},
        {"2025-03-07", "DD.MM.RRRR", Date()},  // wrong shape for the picture
        {"07.03.2025", "RR/MM/DD", Date()},
        {"25/02/30", "RR/MM/DD", Date()},       // no such day
        {"25/03/07/", "RR/MM/DD", Date()},      // something left over
        {"2025/03", "RRRR/MM/DD", Date()},      // something missing
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::PARSUJDATE(c.text, c.picture), c.expected) << c.text << " as " << c.picture;
}
