// REGON field: 9 or 14 digits, checked by its own check digit.
#pragma once

#include "corekit/PoleTekstowe.h"

namespace corekit {

class PoleRegonu : public PoleTekstowe {
public:
    PoleRegonu(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});
    rt::Value pobierzDana() const override;   // the digits as typed, trimmed
    bool brakWartosci() const;
    // pokaz: tell the user what is wrong.
    bool waliduj(bool pokaz = false) const;
};

} // namespace corekit
