// Print variables and their defaults.
#include "drukarka/engine/DrukarkaInit.h"

#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

namespace drukarka {

void DRUKARKAINIT()
{
    auto& z = rt::Zmienne::instance();
    // Every printout goes to a PDF file instead of the printer while set.
    z.declare("WymusWydrukDoPlikuPDF", false);
}

namespace {
RT_REGISTER_FUNCTION("DRUKARKAINIT", [](std::span<const rt::Value>) -> rt::Value {
    DRUKARKAINIT();
    return {};
});
} // namespace

} // namespace drukarka
