// Member reads of the process-wide objects, NIL for whatever is missing.
#include "ksiegi/registers/CzlonkiObiektow.h"

#include "basekit/CzlonekZmiennej.h"

namespace ksiegi::czlonki {

rt::Value czlonek(std::string_view zmienna, std::string_view nazwa)
{
    return basekit::czlonekZmiennej(zmienna, nazwa, true);
}

bool ustawiony(std::string_view zmienna, std::string_view nazwa)
{
    const rt::Value v = czlonek(zmienna, nazwa);
    return !v.isNil() && !v.isEmpty();
}

int liczba(std::string_view zmienna, std::string_view nazwa)
{
    const rt::Value v = czlonek(zmienna, nazwa);
    return v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0;
}

} // namespace ksiegi::czlonki
