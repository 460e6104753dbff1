// Post code field: "NN-NNN" for Polish addresses, any text for foreign ones.
#pragma once

#include "corekit/PoleTekstowe.h"

namespace corekit {

class PoleUrzeduSkarbowego;

class PoleKodu : public PoleTekstowe {
public:
    PoleKodu(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});
    rt::Value pobierzDana() const override;   // trimmed
    // Chooses the tax office for the code in the tax-office field. The program ships no
    // table of post codes and offices, so nothing is chosen; false.
    bool aktualizujUrzadSkarbowy(PoleUrzeduSkarbowego* urzad);

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(60, 20); }
};

} // namespace corekit
