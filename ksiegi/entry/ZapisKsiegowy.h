// The book document record of WPISY, DZIENNIK and WPISYT. Declared in the platform layer
// (basekit), where the book-entry functions work on the same tables; the books library
// uses it under its own name.
#pragma once

#include "basekit/ZapisKsiegowy.h"

namespace ksiegi {

using ZapisKsiegowy = basekit::ZapisKsiegowy;

} // namespace ksiegi
