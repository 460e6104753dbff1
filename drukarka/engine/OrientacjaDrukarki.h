// Orientation, duplex, copies and paper size kept in step between the print variables and
// the printer object. Messages to the printer run under a local trap: a failing printer or
// one without the method leaves the value as it was, with no message.
#pragma once

#include <vector>

namespace drukarka {

void DRUKARKAUSTALORIENTACJEPREFEROWANA(int nOrientacja);
void DrukarkaSetOrientation(int nOrientacja);
int DrukarkaGetOrientation();
void DrukarkaSetDuplex(int nDupleks);
int DrukarkaGetDuplex();
int DrukarkaGetLiczbaKopii();
// {paper width, paper height, left, bottom, right, top}: fixed A4 sizes for PDF output,
// the printer's otherwise (a printer failure reaches the caller).
std::vector<double> DRUKARKAPAPERSIZE();

} // namespace drukarka
