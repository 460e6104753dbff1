// ILN/GLN field: the location number (up to 13 digits).
#include "corekit/PoleIln.h"

namespace corekit {

PoleIln::PoleIln(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int maxDlugosc)
    : PoleTekstowe(parent, pos, size, maxDlugosc)
{
}

rt::Value PoleIln::pobierzDana() const { return rt::STRTRIM(rt::Value(tekst())); }

} // namespace corekit
