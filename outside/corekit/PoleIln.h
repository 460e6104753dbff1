// ILN/GLN field: the location number (up to 13 digits).
#pragma once

#include "corekit/PoleTekstowe.h"

namespace corekit {

class PoleIln : public PoleTekstowe {
public:
    PoleIln(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {}, int maxDlugosc = 13);
    rt::Value pobierzDana() const override;   // the text without leading and trailing blanks

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(120, 20); }
};

} // namespace corekit
