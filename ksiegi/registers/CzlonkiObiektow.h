// Reading members of the process-wide objects (oFirma, oUstawieniaFirmy, Opcje) that the
// registers consult: a missing object or member reads as NIL, so a company that never set
// an option reads it as empty.
#pragma once

#include "runtime/Value.h"

#include <string_view>

namespace ksiegi::czlonki {

rt::Value czlonek(std::string_view zmienna, std::string_view nazwa);
// The member is not empty (true, a number not 0, a non-blank text).
bool ustawiony(std::string_view zmienna, std::string_view nazwa);
int liczba(std::string_view zmienna, std::string_view nazwa);

} // namespace ksiegi::czlonki
