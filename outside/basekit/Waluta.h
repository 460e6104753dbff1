// Currency codes as the forms see them: a blank code or "PLN" is the home currency, any
// other code a foreign one. Reached by name as `Waluta():krajowa(code)` and `Waluta():obca(code)`.
#pragma once

#include <string>
#include <string_view>

namespace basekit {

class Waluta {
public:
    static constexpr const char* KRAJOWA = "PLN";

    // The code without blanks, in capitals ("usd " -> "USD").
    static std::string normalizuj(std::string_view kod);
    // A blank code (the form's "no currency") or "PLN".
    static bool krajowa(std::string_view kod);
    static bool obca(std::string_view kod) { return !krajowa(kod); }
    // Three Latin letters, the form of an ISO 4217 code; the rate service takes no other.
    static bool poprawnyKod(std::string_view kod);
};

} // namespace basekit
