// REGON field; the check comes from the domain basics.
#include "corekit/PoleRegonu.h"

#include "basekit/Identyfikatory.h"
#include "runtime/Messages.h"

namespace corekit {

PoleRegonu::PoleRegonu(gui::Kontrolka* parent, gui::Pos pos, gui::Size size) : PoleTekstowe(parent, pos, size, 14) {}

rt::Value PoleRegonu::pobierzDana() const { return rt::STRTRIM(rt::Value(tekst())); }

bool PoleRegonu::brakWartosci() const { return pobierzDana().asText().empty(); }

bool PoleRegonu::waliduj(bool pokaz) const
{
    if (basekit::poprawnyREGON(pobierzDana().asText()))
        return true;
    if (pokaz)
        rt::NIEPOWODZENIE("Nieprawidłowy numer REGON");
    return false;
}

} // namespace corekit
