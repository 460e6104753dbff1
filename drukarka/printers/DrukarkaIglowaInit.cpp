// Text-printer variables and their defaults.
#include "drukarka/printers/DrukarkaIglowaInit.h"

#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

namespace drukarka {

void DRUKARKAIGLOWAINIT()
{
    auto& z = rt::Zmienne::instance();
    // A page of 80 columns by 66 lines (11 inches at 6 lines per inch), no margins.
    z.declare("IglowaSzerokosc", 80);
    z.declare("IglowaWysokosc", 66);
    z.declare("IglowaZageszczenie", 0);
    z.declare("IglowaSzerokoscZMarginesem", 80);
    z.declare("IglowaMarginesLewy", 0);
    z.declare("IglowaWysokoscZMarginesem", 66);
    z.declare("IglowaMarginesGorny", 0);
    z.declare("IglowaX", 0);
    z.declare("IglowaY", 0);
    z.declare("IglowaKonwertuj", true);
    z.declare("IglowaDrukarka", "LPT1");
    z.declare("IglowaProtokol", "ESC/POS");
    z.declare("IglowaBufor", "");
}

namespace {
RT_REGISTER_FUNCTION("DRUKARKAIGLOWAINIT", [](std::span<const rt::Value>) -> rt::Value {
    DRUKARKAIGLOWAINIT();
    return {};
});
} // namespace

} // namespace drukarka
