// Non-modal window: a window of the generic layer without modality.
#include "corekit/OknoNormalne.h"

namespace corekit {

OknoNormalne::OknoNormalne(gui::Size rozmiar, const std::string& tytul, QWidget* rodzic)
    : OknoBazowe(rozmiar, tytul, rodzic, false)
{
}

} // namespace corekit
