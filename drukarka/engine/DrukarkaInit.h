// Process-wide variables of the printing library, declared once at start-up with their
// defaults before any printout; callers set them and the library reads them.
#pragma once

namespace drukarka {

// DRUKARKAINIT()
void DRUKARKAINIT();

} // namespace drukarka
