// Numbers kept in texts: the leading number of a stored value, the digits of an identifier.
#pragma once

#include "runtime/Decimal.h"
#include "runtime/Value.h"

#include <cctype>
#include <string>
#include <string_view>

namespace rt {

// The number a text begins with (sign, digits, decimal point), as VAL reads it: "2025 r."
// is 2025, a text that does not begin with a number is 0.
inline Decimal liczbaZTekstu(std::string_view tekst)
{
    const std::string t = przytnijBiale(tekst);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == '.'))
        ++i;
    const auto d = Decimal::parse(t.substr(0, i));
    return d ? *d : Decimal(0);
}

// The digits of a text alone: "PL 526-025-02-74" gives "5260250274".
inline std::string tylkoCyfry(std::string_view tekst)
{
    std::string c;
    for (const char z : tekst)
        if (std::isdigit(static_cast<unsigned char>(z)))
            c += z;
    return c;
}

} // namespace rt
