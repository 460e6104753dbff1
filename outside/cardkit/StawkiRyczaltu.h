// The year's book layout facts both the book-column field (PoleKsiegi) and the entry's
// column amounts (ksiegi::KolumnyKsiegi) are built from: the lump-sum rate of each
// position and the tax-book layout kind. Plain functions, no widgets.
#pragma once

#include "runtime/Decimal.h"

#include <vector>

namespace cardkit::uklad {

// The lump-sum rate of each position 1 to 10 (K_7 ... K_16) in the year; 0 where the year
// has no rate in that position. rok 0: the current rates.
inline std::vector<rt::Decimal> stawkiRyczaltu(int rok)
{
    const auto d = [](const char* t) { return *rt::Decimal::parse(t); };
    // Positions K_7 ... K_16: 17, 15, 14, 12.5, 12, 10, 8.5, 5.5, 3, 2 (the ten rates of
    // 2022 on); 14% and 12% came in 2022, 17%, 15% and 2% in 2021 (20% before).
    std::vector<rt::Decimal> s{d("17"), d("15"), d("14"), d("12.5"), d("12"),
                               d("10"), d("8.5"), d("5.5"), d("3"), d("2")};
    if (rok > 0 && rok < 2022)
        s[2] = s[4] = rt::Decimal(0);
    if (rok > 0 && rok < 2021) {
        s[0] = d("20");
        s[1] = s[9] = rt::Decimal(0);
    }
    return s;
}

// Tax-book layout kind of a year: 1 up to 2002 (representation and advertising column
// 12), 2 from 2003, 3 from 2016, 4 from 2026 (and for rok 0).
inline int rodzajPKPiR(int rok)
{
    if (rok > 0 && rok <= 2002)
        return 1;
    if (rok > 0 && rok <= 2015)
        return 2;
    if (rok > 0 && rok <= 2025)
        return 3;
    return 4;
}

} // namespace cardkit::uklad
