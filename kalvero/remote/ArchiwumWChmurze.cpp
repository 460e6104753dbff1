// Cloud archive of the company data.
#include "kalvero/remote/ArchiwumWChmurze.h"

#include "appkit/KoniecProgramu.h"
#include "runtime/CodePage.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"

namespace kalvero {

void ArchiwumWChmurze::checkOut()
{
    rt::Diagnostyka::trace("ArchiwumWChmurze:checkOut: portal archiwum niedostępny");
    rt::NIEPOWODZENIE("Niespodziewany rezultat\r\nPortal archiwum w chmurze nie jest dostępny w tej wersji programu.");
    appkit::AppQuit(1);
}

void ArchiwumWChmurze::checkIn()
{
    rt::NIEPOWODZENIE("Nie można przesłać danych do chmury. Dane pozostaną na komputerze.");
}

rt::Value ArchiwumWChmurze::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    if (m == "CHECKOUT")
        checkOut();
    if (m == "CHECKIN") {
        checkIn();
        return {};
    }
    return rt::Object::send(message, args);
}

bool ArchiwumWChmurze::hasMember(std::string_view message) const
{
    const std::string m = rt::upper(message);
    return m == "CHECKOUT" || m == "CHECKIN";
}

namespace {
RT_REGISTER_CLASS("ArchiwumWChmurze",
                  []() -> std::shared_ptr<rt::Object> { return std::make_shared<ArchiwumWChmurze>(); });
} // namespace

} // namespace kalvero
