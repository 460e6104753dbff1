// Calendar date with the empty date that DBF tables store as eight blanks.
// The empty date compares below every real date. No time of day here.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class Date {
public:
    Date() = default;                              // the empty date
    Date(int year, int month, int day);            // throws std::invalid_argument when invalid
    static std::optional<Date> make(int year, int month, int day); // nullopt when invalid
    static Date today();

    // DBF storage form "YYYYMMDD"; eight blanks (or an empty text) is the empty date.
    // Anything else that is not a valid date gives nullopt.
    // "00000000", which some writers use, is read as the empty date too.
    static std::optional<Date> fromDbf(std::string_view text);
    std::string toDbf() const;                     // "YYYYMMDD" or eight blanks

    bool empty() const { return jdn_ == 0; }
    int year() const;
    int month() const;
    int day() const;
    int dayOfWeek() const;                         // 1 Monday .. 7 Sunday; 0 for empty

    Date addDays(int days) const;                  // empty stays empty
    Date addMonths(int months) const;              // day clamped to the month's end
    int daysTo(const Date& other) const;           // other - this, in days; 0 if either is empty

    std::strong_ordering operator<=>(const Date& o) const { return jdn_ <=> o.jdn_; }
    bool operator==(const Date& o) const { return jdn_ == o.jdn_; }

    // "dd.mm.yyyy" with the given separator; empty text for the empty date.
    std::string toString(char separator = '.') const;
    std::string toIso() const;                     // "yyyy-mm-dd"; empty text for empty

    static Date firstDayOfMonth(int year, int month);
    static Date lastDayOfMonth(int year, int month);
    static Date firstDayOfYear(int year);
    static Date lastDayOfYear(int year);
    static bool isLeapYear(int year);

    std::int32_t julianDay() const { return jdn_; }
    static Date fromJulianDay(std::int32_t jdn);

private:
    std::int32_t jdn_ = 0;                         // 0 = empty
};

// Utilkit date services.
// PARSUJDATE: "RRRR-MM-DD", "RRRRMMDD", "DD.MM.RRRR", "DD-MM-RRRR", "DD/MM/RRRR" (also
// one-digit day and month), or by picture ("RR/MM/DD", "DD.MM.RRRR", "RRRR-MM-DD", ...);
// an unreadable text gives the empty date. Two-digit years ("RR", "DD.MM.RR"):
// 00..49 are 2000..2049, 50..99 are 1950..1999. An ISO date may be followed by a time
// ("2025-03-07T10:15:00"), which is ignored.
Date PARSUJDATE(std::string_view text, std::string_view picture = {});
Date PIERWSZYDZIENMIESIACA(int year, int month);
Date OSTATNIDZIENMIESIACA(int year, int month);
Date OSTATNIDZIENMIESIACA(const Date& d);
Date PIERWSZYDZIENROKU(int year);
Date OSTATNIDZIENROKU(int year);
Date GOTOWADATA(int year, int month, int day);     // empty date when invalid

// Polish month names, month 1..12 (empty text outside): the nominative as lists show it
// ("Styczeń"), and the genitive in lower case for texts such as "Dokumenty miesiąca
// stycznia" and "Wyliczenia dla stycznia".
std::string nazwaMiesiaca(int month);
std::string nazwaMiesiacaDopelniacz(int month);

} // namespace rt
