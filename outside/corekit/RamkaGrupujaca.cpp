// Group frame on a QGroupBox.
#include "corekit/RamkaGrupujaca.h"

#include <QGroupBox>

namespace corekit {

RamkaGrupujaca::RamkaGrupujaca(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, const std::string& napis)
    : Kontrolka(parent, pos, size)
{
    ramka_ = new QGroupBox(gui::qs(napis));
    zainstaluj(ramka_);
}

void RamkaGrupujaca::setCaption(const std::string& tekst) { ramka_->setTitle(gui::qs(tekst)); }

std::string RamkaGrupujaca::caption() const { return gui::ss(ramka_->title()); }

} // namespace corekit
