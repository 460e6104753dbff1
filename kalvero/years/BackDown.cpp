// Restore of a backup (not available in this build).
#include "kalvero/years/BackDown.h"

#include "runtime/CodePage.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"

namespace kalvero {

void BackDown::petlaZdarzen()
{
    rt::NIEPOWODZENIE("Przywracanie kopii bezpieczeństwa nie jest dostępne w tej wersji programu.");
    if (bAnuluj.isBlock())
        bAnuluj.eval();
}

rt::Value BackDown::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    if (m == "LPYTAJCZYPRZEDPRZYWROCENIEMUTWORZYCKOPIE" || m == "_LPYTAJCZYPRZEDPRZYWROCENIEMUTWORZYCKOPIE") {
        if (!args.empty() && args[0].isLogical())
            lPytajCzyPrzedPrzywroceniemUtworzycKopie = args[0].asLogical();
        return lPytajCzyPrzedPrzywroceniemUtworzycKopie;
    }
    if (m == "BANULUJ" || m == "_BANULUJ") {
        if (!args.empty())
            bAnuluj = args[0];
        return bAnuluj;
    }
    if (m == "PETLAZDARZEN") {
        petlaZdarzen();
        return {};
    }
    return rt::Object::send(message, args);
}

bool BackDown::hasMember(std::string_view message) const
{
    const std::string m = rt::upper(message);
    return m == "LPYTAJCZYPRZEDPRZYWROCENIEMUTWORZYCKOPIE" || m == "_LPYTAJCZYPRZEDPRZYWROCENIEMUTWORZYCKOPIE" ||
           m == "BANULUJ" || m == "_BANULUJ" || m == "PETLAZDARZEN";
}

namespace {
RT_REGISTER_CLASS("BackDown", [](std::span<const rt::Value>) -> rt::Value {
    return rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<BackDown>()));
});
} // namespace

} // namespace kalvero
