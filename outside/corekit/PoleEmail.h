// E-mail field: an address for correspondence.
#pragma once

#include "corekit/PoleTekstowe.h"

namespace corekit {

class PoleEmail : public PoleTekstowe {
public:
    PoleEmail(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {}, int maxDlugosc = 60);
    rt::Value pobierzDana() const override;   // the text without leading and trailing blanks

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(200, 20); }
};

} // namespace corekit
