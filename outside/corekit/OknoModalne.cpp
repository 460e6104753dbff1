// Modal dialog: a modal window of the generic layer.
#include "corekit/OknoModalne.h"

namespace corekit {

OknoModalne::OknoModalne(gui::Size rozmiar, const std::string& tytul, QWidget* rodzic)
    : OknoBazowe(rozmiar, tytul, rodzic, true)
{
}

} // namespace corekit
