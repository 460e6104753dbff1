// Set-up and exit steps of the application library.
#include "appkit/KrokiAplikacji.h"

#include "runtime/Diagnostyka.h"
#include "runtime/Guard.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"

namespace appkit {

void AppErrorSys()
{
    rt::setErrorHandler([](const rt::ErrorInfo& e) {
        rt::Diagnostyka::raportujBlad(e.where, e.text);
        rt::NIEPOWODZENIE(e.where.empty() ? e.text : e.where + ": " + e.text);
    });
}

void AppDbeSys(bool) {}

void AppAppSys() {}

void AppAppExit() { rt::setErrorHandler({}); }

void SprawdzWersjePrzyUruchomieniu() { rt::Diagnostyka::trace("SprawdzWersjePrzyUruchomieniu: brak serwera uaktualnień"); }

namespace {
RT_REGISTER_FUNCTION("SprawdzWersjePrzyUruchomieniu", [](std::span<const rt::Value>) -> rt::Value {
    SprawdzWersjePrzyUruchomieniu();
    return {};
});
} // namespace

} // namespace appkit
