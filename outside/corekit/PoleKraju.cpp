// Country chooser: a country name from the official country dictionary, or any name typed.
#include "corekit/PoleKraju.h"

#include "corekit/SlownikKrajow.h"

namespace corekit {

PoleKraju::PoleKraju(gui::Kontrolka* parent, gui::Pos pos, gui::Size size) : PoleZwijane(parent, pos, size)
{
    ustawTyp(2);
    for (const SlownikKrajow::Kraj& k : SlownikKrajow::lista())
        addItem(k.nazwa, std::string(k.nazwa));
}

rt::Value PoleKraju::pobierzDana() const { return rt::STRTRIM(rt::Value(tekst())); }

} // namespace corekit
