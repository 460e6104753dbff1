// Endpoint field: the company's electronic delivery address number.
#include "corekit/PoleEndpoint.h"

namespace corekit {

PoleEndpoint::PoleEndpoint(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int maxDlugosc)
    : PoleTekstowe(parent, pos, size, maxDlugosc)
{
}

rt::Value PoleEndpoint::pobierzDana() const { return rt::STRTRIM(rt::Value(tekst())); }

} // namespace corekit
