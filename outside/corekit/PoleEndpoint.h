// Endpoint field: the company's electronic delivery address number.
#pragma once

#include "corekit/PoleTekstowe.h"

namespace corekit {

class PoleEndpoint : public PoleTekstowe {
public:
    PoleEndpoint(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {}, int maxDlugosc = 50);
    rt::Value pobierzDana() const override;   // the text without leading and trailing blanks

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(150, 20); }
};

} // namespace corekit
