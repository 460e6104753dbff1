// Voivodeship chooser: the sixteen voivodeships, or any name typed (foreign regions).
#pragma once

#include "corekit/PoleZwijane.h"

namespace corekit {

class PoleWojewodztwa : public PoleZwijane {
public:
    PoleWojewodztwa(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});
    rt::Value pobierzDana() const override;   // the text in the box, trimmed
};

} // namespace corekit
