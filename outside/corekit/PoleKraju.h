// Country chooser: a country name from the official country dictionary, or any name typed.
#pragma once

#include "corekit/PoleZwijane.h"

namespace corekit {

class PoleKraju : public PoleZwijane {
public:
    PoleKraju(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});
    rt::Value pobierzDana() const override;   // the text in the box, trimmed
};

} // namespace corekit
