// The print area: from the device's paper size, the margins, the portrait width cap and the
// two-sheet layout to the six variables that map print units to device units.
#pragma once

#include <optional>
#include <vector>

namespace drukarka {

inline constexpr const char* TekstNaDwochStronach =
    "Wybrana została funkcja wydruku na dwóch stronach.\r\n\r\nProgram umożliwia wydruk na dwóch stronach tylko w "
    "przypadku wyboru pionowej orientacji papieru";

// aPoleWydruku: {paper width, paper height, left, bottom, right, top}, changed in place to
// {width, height, 0, 0, printable width (capped), printable height}. nWysokoscStrony is not
// used: the page height follows from the area's shape. lBezOgraniczen without a value takes
// the option lDrukarkaZawszeDopasujDoSzerokosciStrony. True when the two-sheet layout applies:
// each page is then sent as two sheets, the second with what lies beyond the first.
bool PRZYGOTUJPOLEWYDRUKU(std::vector<double>& aPoleWydruku, int nOrientacja, double nSzerokoscStrony,
                          std::optional<double> nWysokoscStrony = {}, bool lMoznaNaDwoch = false,
                          std::optional<bool> lBezOgraniczen = {}, bool lBezMarginesow = false);

} // namespace drukarka
