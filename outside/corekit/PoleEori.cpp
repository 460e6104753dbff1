// EORI field: the customs registration number (up to 17 characters).
#include "corekit/PoleEori.h"

namespace corekit {

PoleEori::PoleEori(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int maxDlugosc)
    : PoleTekstowe(parent, pos, size, maxDlugosc)
{
}

rt::Value PoleEori::pobierzDana() const { return rt::STRTRIM(rt::Value(tekst())); }

} // namespace corekit
