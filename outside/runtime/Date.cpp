// Calendar dates as Julian day numbers (0 is the empty date), the DBF text form and the
// date helpers of the utility library.
#include "Date.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <stdexcept>

namespace rt {

namespace {

// Years outside this range are not dates the program stores (DBF keeps four digits).
constexpr int MinYear = 1;
constexpr int MaxYear = 9999;

// Two-digit years: 00..49 are 2000..2049, 50..99 are 1950..1999.
int expandYear(int yy) { return yy < 50 ? 2000 + yy : 1900 + yy; }

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && Date::isLeapYear(year))
        return 29;
    return days[month - 1];
}

bool valid(int year, int month, int day)
{
    return year >= MinYear && year <= MaxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

// Proleptic Gregorian calendar to Julian day number (integer arithmetic only).
std::int32_t toJdn(int y, int m, int d)
{
    int a = (14 - m) / 12;
    int yy = y + 4800 - a;
    int mm = m + 12 * a - 3;
    return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

struct Ymd {
    int y = 0, m = 0, d = 0;
};

Ymd fromJdn(std::int32_t jdn)
{
    if (jdn == 0)
        return {};
    int a = jdn + 32044;
    int b = (4 * a + 3) / 146097;
    int c = a - 146097 * b / 4;
    int d = (4 * c + 3) / 1461;
    int e = c - 1461 * d / 4;
    int m = (5 * e + 2) / 153;
    Ymd r;
    r.d = e - (153 * m + 2) / 5 + 1;
    r.m = m + 3 - 12 * (m / 10);
    r.y = 100 * b + d - 4800 + m / 10;
    return r;
}

std::string twoDigits(int v)
{
    return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

std::string fourDigits(int v)
{
    return twoDigits(v / 100) + twoDigits(v % 100);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' ||
                          s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Reads between minDigits and maxDigits digits at `pos`.
bool readNumber(std::string_view s, std::size_t& pos, int minDigits, int maxDigits, int& out)
{
    int n = 0, v = 0;
    while (pos < s.size() && n < maxDigits && isDigit(s[pos])) {
        v = v * 10 + (s[pos] - '0');
        ++pos;
        ++n;
    }
    out = v;
    return n >= minDigits;
}

Date makeOrEmpty(int y, int m, int d)
{
    auto r = Date::make(y, m, d);
    return r ? *r : Date();
}

// Texts without a picture: "RRRR-MM-DD", "RRRRMMDD", "DD.MM.RRRR", "DD-MM-RRRR",
// "DD/MM/RRRR"; day and month may have one digit, "DD.MM.RR" takes the century rule.
Date parseFree(std::string_view s)
{
    if (s.size() == 8 && std::all_of(s.begin(), s.end(), isDigit))
        return makeOrEmpty((s[0] - '0') * 1000 + (s[1] - '0') * 100 + (s[2] - '0') * 10 +
                               (s[3] - '0'),
                           (s[4] - '0') * 10 + (s[5] - '0'), (s[6] - '0') * 10 + (s[7] - '0'));

    std::size_t pos = 0;
    int a = 0, b = 0, c = 0;
    std::size_t startA = pos;
    if (!readNumber(s, pos, 1, 4, a))
        return {};
    std::size_t lenA = pos - startA;
    if (pos >= s.size())
        return {};
    char sep = s[pos];
    if (sep != '-' && sep != '.' && sep != '/')
        return {};
    ++pos;
    if (!readNumber(s, pos, 1, 2, b) || pos >= s.size() || s[pos] != sep)
        return {};
    ++pos;
    std::size_t startC = pos;
    if (!readNumber(s, pos, 1, 4, c))
        return {};
    std::size_t lenC = pos - startC;

    if (lenA == 4) {
        // Year first; a time of day may follow an ISO date ("2025-03-01T10:00:00").
        if (pos < s.size() && s[pos] != 'T' && s[pos] != ' ')
            return {};
        if (lenC > 2)
            return {};
        return makeOrEmpty(a, b, c);
    }
    if (pos != s.size() || lenA > 2)
        return {};
    if (lenC == 4)
        return makeOrEmpty(c, b, a);
    if (lenC == 2)
        return makeOrEmpty(expandYear(c), b, a);
    return {};
}

// A picture names its parts with RRRR/YYYY, RR/YY, MM and DD; any other character
// must appear as written. Day and month may have one digit where a separator follows.
Date parsePicture(std::string_view s, std::string_view picture)
{
    int y = -1, m = -1, d = -1;
    std::size_t pos = 0;
    std::size_t i = 0;
    auto upperAt = [&](std::size_t k) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(picture[k])));
    };
    auto runLength = [&](char ch) {
        std::size_t n = 0;
        while (i + n < picture.size() && upperAt(i + n) == ch)
            ++n;
        return n;
    };
    while (i < picture.size()) {
        char p = upperAt(i);
        if (p == 'R' || p == 'Y') {
            std::size_t n = runLength(p);
            int v = 0;
            if (n == 4) {
                if (!readNumber(s, pos, 4, 4, v))
                    return {};
                y = v;
            } else if (n == 2) {
                if (!readNumber(s, pos, 2, 2, v))
                    return {};
                y = expandYear(v);
            } else {
                return {};
            }
            i += n;
        } else if (p == 'M' || p == 'D') {
            std::size_t n = runLength(p);
            if (n != 2)
                return {};
            int v = 0;
            // One digit is enough when the next character is not a digit.
            if (!readNumber(s, pos, 1, 2, v))
                return {};
            (p == 'M' ? m : d) = v;
            i += n;
        } else {
            if (pos >= s.size() || s[pos] != picture[i])
                return {};
            ++pos;
            ++i;
        }
    }
    if (pos != s.size() || y < 0 || m < 0 || d < 0)
        return {};
    return makeOrEmpty(y, m, d);
}

} // namespace

Date::Date(int year, int month, int day)
{
    if (!valid(year, month, day))
        throw std::invalid_argument("Nieprawidłowa data: " + std::to_string(year) + "-" +
                                    std::to_string(month) + "-" + std::to_string(day));
    jdn_ = toJdn(year, month, day);
}

std::optional<Date> Date::make(int year, int month, int day)
{
    if (!valid(year, month, day))
        return std::nullopt;
    return Date(year, month, day);
}

Date Date::today()
{
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::optional<Date> Date::fromDbf(std::string_view text)
{
    if (text.empty() || text.find_first_not_of(' ') == std::string_view::npos)
        return Date();
    // Some writers store the empty date as zeros.
    if (text == "00000000")
        return Date();
    if (text.size() != 8 || !std::all_of(text.begin(), text.end(), isDigit))
        return std::nullopt;
    auto num = [&](std::size_t from, std::size_t len) {
        int v = 0;
        for (std::size_t k = from; k < from + len; ++k)
            v = v * 10 + (text[k] - '0');
        return v;
    };
    return make(num(0, 4), num(4, 2), num(6, 2));
}

std::string Date::toDbf() const
{
    if (empty())
        return std::string(8, ' ');
    return fourDigits(year()) + twoDigits(month()) + twoDigits(day());
}

int Date::year() const { return fromJdn(jdn_).y; }
int Date::month() const { return fromJdn(jdn_).m; }
int Date::day() const { return fromJdn(jdn_).d; }

int Date::dayOfWeek() const
{
    if (empty())
        return 0;
    return jdn_ % 7 + 1; // JDN 0 fell on a Monday
}

Date Date::addDays(int days) const
{
    if (empty())
        return {};
    return fromJulianDay(jdn_ + days);
}

Date Date::addMonths(int months) const
{
    if (empty())
        return {};
    Ymd d = fromJdn(jdn_);
    int index = d.y * 12 + (d.m - 1) + months;
    int y = index / 12;
    int m = index % 12 + 1;
    if (y < MinYear || y > MaxYear)
        throw std::out_of_range("Data poza zakresem lat 1..9999");
    int day = std::min(d.d, daysInMonth(y, m));
    return Date(y, m, day);
}

int Date::daysTo(const Date& other) const
{
    // With an empty date on either side there is no distance.
    if (empty() || other.empty())
        return 0;
    return other.jdn_ - jdn_;
}

std::string Date::toString(char separator) const
{
    if (empty())
        return {};
    Ymd d = fromJdn(jdn_);
    return twoDigits(d.d) + separator + twoDigits(d.m) + separator + fourDigits(d.y);
}

std::string Date::toIso() const
{
    if (empty())
        return {};
    Ymd d = fromJdn(jdn_);
    return fourDigits(d.y) + "-" + twoDigits(d.m) + "-" + twoDigits(d.d);
}

Date Date::firstDayOfMonth(int year, int month) { return Date(year, month, 1); }

Date Date::lastDayOfMonth(int year, int month)
{
    if (month < 1 || month > 12)
        throw std::invalid_argument("Nieprawidłowy miesiąc: " + std::to_string(month));
    return Date(year, month, daysInMonth(year, month));
}

Date Date::firstDayOfYear(int year) { return Date(year, 1, 1); }
Date Date::lastDayOfYear(int year) { return Date(year, 12, 31); }

bool Date::isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

Date Date::fromJulianDay(std::int32_t jdn)
{
    if (jdn == 0)
        return {};
    Ymd d = fromJdn(jdn);
    if (d.y < MinYear || d.y > MaxYear)
        throw std::out_of_range("Data poza zakresem lat 1..9999");
    Date r;
    r.jdn_ = jdn;
    return r;
}

Date PARSUJDATE(std::string_view text, std::string_view picture)
{
    text = trimBlanks(text);
    if (text.empty())
        return {};
    picture = trimBlanks(picture);
    return picture.empty() ? parseFree(text) : parsePicture(text, picture);
}

Date PIERWSZYDZIENMIESIACA(int year, int month) { return Date::firstDayOfMonth(year, month); }
Date OSTATNIDZIENMIESIACA(int year, int month) { return Date::lastDayOfMonth(year, month); }

Date OSTATNIDZIENMIESIACA(const Date& d)
{
    if (d.empty())
        return {};
    return Date::lastDayOfMonth(d.year(), d.month());
}

Date PIERWSZYDZIENROKU(int year) { return Date::firstDayOfYear(year); }
Date OSTATNIDZIENROKU(int year) { return Date::lastDayOfYear(year); }

Date GOTOWADATA(int year, int month, int day) { return makeOrEmpty(year, month, day); }

std::string nazwaMiesiaca(int month) {
    static const char* const n[] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień",    "Maj",      "Czerwiec",
                                    "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
    return month >= 1 && month <= 12 ? n[month - 1] : std::string();
}

std::string nazwaMiesiacaDopelniacz(int month) {
    static const char* const n[] = {"stycznia", "lutego",   "marca",    "kwietnia",     "maja",      "czerwca",
                                    "lipca",    "sierpnia", "września", "października", "listopada", "grudnia"};
    return month >= 1 && month <= 12 ? n[month - 1] : std::string();
}

} // namespace rt
