// Picture on a QLabel; picture numbers map to theme icons through the program's icon table.
#include "corekit/Rysunek.h"

#include "corekit/BitmapaIkony.h"
#include "gui/DpiScale.h"

#include <QLabel>

namespace corekit {

Rysunek::Rysunek(gui::Kontrolka* parent, gui::Pos pos, int ikona, int tryb, gui::Size size)
    : Kontrolka(parent, pos, size), ikona_(ikona), tryb_(tryb)
{
    obraz_ = new QLabel;
    obraz_->setAlignment(Qt::AlignCenter);
    zainstaluj(obraz_);
    ustawIkone(ikona);
}

void Rysunek::ustawIkone(int ikona)
{
    ikona_ = ikona;
    const QIcon i = BitmapaIkony::ikona(ikona, BitmapaIkony::Rodzaj::Rysunek);
    const int bok = gui::DpiScale::Scale(tryb_ == 2 ? 32 : 48);
    obraz_->setPixmap(i.isNull() ? QPixmap() : i.pixmap(bok, bok));
}

} // namespace corekit
