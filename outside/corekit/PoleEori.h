// EORI field: the customs registration number (up to 17 characters).
#pragma once

#include "corekit/PoleTekstowe.h"

namespace corekit {

class PoleEori : public PoleTekstowe {
public:
    PoleEori(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {}, int maxDlugosc = 17);
    rt::Value pobierzDana() const override;   // the text without leading and trailing blanks

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(120, 20); }
};

} // namespace corekit
