// The amount formatter `ZLOTY` of the print engine: an amount as printouts and messages
// show it. The rest of the amount and date family is not built here.
#pragma once

#include "runtime/Decimal.h"

#include <string>

namespace drukarka {

// The absolute value rounded to 2 decimals with thousands groups separated by a blank
// ("1 234 567.89"), without them while the print variable `lDrukarkaLiczbyBezSeparatorow`
// is true ("1234567.89"); "-" in front of a negative amount.
std::string ZLOTY(const rt::Decimal& kwota);

} // namespace drukarka
