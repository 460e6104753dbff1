// The e-invoice API wrapper object.
#include "ksef/client/KSeF2Api.h"

#include "runtime/CodePage.h"

namespace ksef {

rt::Value KSeF2Api::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    if (m == "TERMINATEAUTHSESSION") {
        terminateAuthSession();
        return {};
    }
    if (m == "SESJAAKTYWNA")
        return sesjaAktywna_;
    return rt::Object::send(message, args);
}

bool KSeF2Api::hasMember(std::string_view message) const
{
    const std::string m = rt::upper(message);
    return m == "TERMINATEAUTHSESSION" || m == "SESJAAKTYWNA";
}

} // namespace ksef
