// The printer object `Drukarka` (created once, again on request), the choice between the
// extended device and the run time's printer, the print font, and the per-printout reset.
#pragma once

#include <string>

namespace drukarka {

// Creates the printer object when it is missing or a recreation is requested. A printer
// that cannot be created is reported (diagnostics log and the critical-error message) and
// leaves no printer: `Drukarka` is nil and `DrukarkaZainicjalizowana` false, so the next
// printout tries again; printing to PDF and the program go on.
void DrukarkaStworz();
// DrukarkaKorzystajZPrinter := the printer-driver option is 0 or 2.
void USTALDRUKARKAKORZYSTAJZPRINTER();
// The font name of printouts ("Arial" when none is set; a "name,size" option keeps the name).
std::string CZCIONKAWYDRUKOW();
// With the reset option: one copy and all pages before the printout.
void ZRESETUJDOWYBORUDRUKARKI();

inline constexpr const char* TekstBrakDrukarki =
    "Proszę sprawdzić dostępność drukarki i ponownie uruchomić program. Drukarka może być niepodłączona lub "
    "nieudostępniona.";

} // namespace drukarka
