// Amounts, prices and quantities as printouts and messages write them: `ZLOTY` with two
// decimals and `ZLOTYMPP` with a chosen count of decimals, plus the wrappers whose count
// comes from a process-wide variable. Dates are in Daty.h.
#pragma once

#include "runtime/Decimal.h"

#include <string>

namespace drukarka {

// The absolute value rounded (half away from zero) to 2 decimals, thousands groups
// separated by one blank ("1 234 567.89"), without them while the print variable
// `lDrukarkaLiczbyBezSeparatorow` is true ("1234567.89"); "-" in front of a negative
// amount, except one that rounds to zero, which prints "0.00". Amounts of any size are
// written whole.
std::string ZLOTY(const rt::Decimal& kwota);

// The same picture with `miejsc` decimals: 0 or less none, 1 to 9 that many, any other
// value (above 9, or not whole) ten. A negative value that rounds to zero keeps its
// minus ("-0.00").
std::string ZLOTYMPP(const rt::Decimal& kwota, const rt::Decimal& miejsc = 2);

// ZLOTYMPP with the decimals of a process-wide variable, read on every call; a variable
// that was never declared raises rt::Error "Nieznana zmienna: <name>".
std::string ZLOTYCENA(const rt::Decimal& kwota);    // MagazynIMPP_Wydruk
std::string ZLOTYILOSC(const rt::Decimal& kwota);   // IloscIMPP_Wydruk
std::string ZLOTYRABAT(const rt::Decimal& kwota);   // RabatIMPP_Wydruk
std::string ZLOTYILOSCP(const rt::Decimal& kwota);  // ProdukcjaIMPP_Wydruk
// The larger of ProdukcjaIMPP_Wydruk and IloscIMPP_Wydruk.
std::string ZLOTYILOSCMP(const rt::Decimal& kwota);

} // namespace drukarka
