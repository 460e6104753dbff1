// Process-wide variables of the text printer (ESC codes on LPT, ESC/POS receipt printers),
// declared once at start-up with their defaults.
#pragma once

namespace drukarka {

// DRUKARKAIGLOWAINIT()
void DRUKARKAIGLOWAINIT();

} // namespace drukarka
