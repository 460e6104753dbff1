// E-mail field: an address for correspondence.
#include "corekit/PoleEmail.h"

namespace corekit {

PoleEmail::PoleEmail(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int maxDlugosc)
    : PoleTekstowe(parent, pos, size, maxDlugosc)
{
}

rt::Value PoleEmail::pobierzDana() const { return rt::STRTRIM(rt::Value(tekst())); }

} // namespace corekit
