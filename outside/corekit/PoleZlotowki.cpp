// Amount field defaults: eight digits, two decimals, negative amounts allowed.
#include "corekit/PoleZlotowki.h"

namespace corekit {

PoleZlotowki::PoleZlotowki(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, const std::string& symbol)
    : PoleLiczby(parent, pos, size)
{
    Ustaw(8, 2, true);
    setSymbol(symbol);
}

} // namespace corekit
