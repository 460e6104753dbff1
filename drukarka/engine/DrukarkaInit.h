// Process-wide variables of the printing library, declared once at start-up with their
// defaults before any printout; callers set them and the library reads them.
#pragma once

namespace drukarka {

// DRUKARKAINIT(): sets every print variable to its default, whether it existed or not;
// NazwaWydruku is "Wydruk programu " + NazwaProgramu, which the host declares first.
void DRUKARKAINIT();

} // namespace drukarka
