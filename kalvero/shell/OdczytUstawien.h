// How the start-up notices read their settings texts: a number at the start of a text,
// a date in the program's date format, and today's date written back in that format.
#pragma once

#include "runtime/Date.h"

#include <string>
#include <string_view>

namespace kalvero {

class OdczytUstawien {
public:
    // The whole number at the start of the text (blanks and a sign allowed before it);
    // 0 when the text does not begin with one.
    static long long liczba(std::string_view tekst);
    // A reminder interval in days: the leading number, 0 standing for 30.
    static long long interwal(std::string_view tekst);
    // The date of a text; the empty date when it is empty or cannot be read.
    static rt::Date data(std::string_view tekst);
    // Day, month and four-digit year with the options' date separator.
    static std::string tekstDaty(const rt::Date& d);
    // The running program's version number (the application object's).
    static std::string numerWersji();
};

} // namespace kalvero
