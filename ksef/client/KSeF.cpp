// The e-invoice module class.
#include "ksef/client/KSeF.h"

#include "ksef/client/KSeF2Api.h"
#include "runtime/CodePage.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

namespace ksef {

void KSeF::inicjalizujZmienne()
{
    rt::Zmienne::instance().declare("oKSeF2Api",
                                    rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<KSeF2Api>())));
}

void KSeF::zakoncz()
{
    auto& z = rt::Zmienne::instance();
    const rt::Value ustawienia = z.get("oUstawieniaFirmy");
    if (!ustawienia.isObject() || !ustawienia.asObject()->hasMember("KSEF_AW"))
        return;
    const rt::Value aw = ustawienia.asObject()->send("KSEF_AW", {});
    const rt::Value api = z.get("oKSeF2Api");
    if (aw.isLogical() && aw.asLogical() && api.isObject())
        api.asObject()->send("terminateAuthSession", {});
}

rt::Value KSeF::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    if (m == "INICJALIZUJZMIENNE")
        inicjalizujZmienne();
    else if (m == "ZAKONCZ")
        zakoncz();
    else
        return rt::Object::send(message, args);
    return {};
}

bool KSeF::hasMember(std::string_view message) const
{
    const std::string m = rt::upper(message);
    return m == "INICJALIZUJZMIENNE" || m == "ZAKONCZ";
}

namespace {
RT_REGISTER_CLASS("KSeF", []() -> std::shared_ptr<rt::Object> { return std::make_shared<KSeF>(); });
} // namespace

} // namespace ksef
