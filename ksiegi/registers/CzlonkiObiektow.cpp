// Member reads of the process-wide objects, NIL for whatever is missing.
#include "ksiegi/registers/CzlonkiObiektow.h"

#include "runtime/Zmienne.h"

namespace ksiegi::czlonki {

rt::Value czlonek(std::string_view zmienna, std::string_view nazwa)
{
    const rt::Value o = rt::Zmienne::instance().get(zmienna);
    if (!o.isObject() || !o.asObject() || !o.asObject()->hasMember(nazwa))
        return {};
    return o.asObject()->send(nazwa, {});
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
