// Page headers: the page number ("Strona 3" or, once the job has counted its pages,
// "Strona 3/12"), the date and the company block or a title, drawn from the top of a band
// down; each returns the y below the header.
#pragma once

#include "drukarka/engine/PrzestrzenDruku.h"

#include <string>

namespace drukarka {

// "Strona n", with "/total" when the counting pass found a total and this pass is not
// the counting one.
std::string TekstStrony(int nStrona);
// Today's date as the header prints it.
std::string DataNaglowka();
// The short company block is wanted on this page (DrukarkaWydrukFirmy 2, or 1 after page 1).
bool SkroconaFirmaNaStronie(int nStrona);

// nTryb 1 landscape, other portrait; in portrait a non-blank title replaces the company block.
double DRUKNAGLOWEK(double nY, PrzestrzenDruku* oPS, int nStrona, int nTryb, const std::string& cTytul = {});
// nTryb <= 0 nothing, 1 band at the left, 2 band at the right of a landscape page (both
// nSzerokosc wide), other the full landscape header.
double DRUKNAGLOWEKSTRONY(double nY, PrzestrzenDruku* oPS, int nStrona, int nTryb, double nSzerokosc = 0);
// The same without a company block, the date beside the page number.
double DRUKNAGLOWEKSTRONYUPROSZCZONY(double nY, PrzestrzenDruku* oPS, int nStrona, int nTryb, double nSzerokosc = 0);

} // namespace drukarka
