// Read-only text over the whole window, one button below it.
#include "appkit/OknoInformacji.h"

#include "corekit/RamkaPrzyciskow.h"

namespace appkit {

OknoInformacji::OknoInformacji(const std::string& tytul, const std::string& tekst)
    : OknoModalne(gui::Size(480, 340), tytul)
{
    create();
    pole_ = new corekit::PoleOpisu(drawingArea(), gui::Pos(10, 45), gui::Size(460, 285), false, true, false);
    pole_->ustawDana(rt::Value(tekst));
    auto* ramka = new corekit::RamkaPrzyciskow(drawingArea(), gui::Pos(10, 8), gui::Size(460, 32));
    ramka->dodaj("OK", 9, {}, [this] { destroy(); })->setDefault();
    ramka->rozmiesc();
}

std::string OknoInformacji::tekst() const { return pole_->tekst(); }

} // namespace appkit
