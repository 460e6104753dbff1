#include "basekit/CzlonekZmiennej.h"

#include "runtime/Zmienne.h"

namespace basekit {

rt::Value czlonekZmiennej(std::string_view zmienna, std::string_view nazwa, bool tylkoZnany)
{
    const rt::Value o = rt::Zmienne::instance().get(zmienna);
    if (!o.isObject() || !o.asObject() || (tylkoZnany && !o.asObject()->hasMember(nazwa)))
        return {};
    return o.asObject()->send(nazwa, {});
}

} // namespace basekit
