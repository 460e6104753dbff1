// Post code field over a text field.
#include "corekit/PoleKodu.h"

namespace corekit {

PoleKodu::PoleKodu(gui::Kontrolka* parent, gui::Pos pos, gui::Size size) : PoleTekstowe(parent, pos, size, 10) {}

rt::Value PoleKodu::pobierzDana() const { return rt::STRTRIM(rt::Value(tekst())); }

bool PoleKodu::aktualizujUrzadSkarbowy(PoleUrzeduSkarbowego*) { return false; }

} // namespace corekit
