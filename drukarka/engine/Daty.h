// Dates on printouts: `DTOCDRUK` writes a date in the printout date format, `DRUKUJDATE`
// puts today's date at the top right of a page.
#pragma once

#include "runtime/Date.h"

namespace drukarka { class PrzestrzenDruku; }

#include <string>

namespace drukarka {

// The date in the pattern of the print variable `DrukarkaFormatDaty` ("dd-mm-yyyy" when
// empty; "dd" day, "mm" month, "yyyy" year, "yy" two-digit year, anything else as
// written); an empty text for the empty date.
std::string DTOCDRUK(const rt::Date& data);

// While `DrukarkaDate` is true, today's date ("dd.mm.yyyy") right-aligned in a 60-unit
// band ending 35 units below `nY` across the 2100-unit portrait width.
void DRUKUJDATE(double nY, PrzestrzenDruku* oPS);

} // namespace drukarka
