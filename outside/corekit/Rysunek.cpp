// Picture on a QLabel; the program has no bitmaps of its own, so icon numbers map to the
// style's standard icons and an unknown one leaves the box empty.
#include "corekit/Rysunek.h"

#include "gui/DpiScale.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>

namespace corekit {

namespace {

QIcon ikonaRysunku(int n)
{
    QStyle* s = QApplication::style();
    if (!s)
        return {};
    switch (n) {
    case 25: return s->standardIcon(QStyle::SP_DriveHDIcon);
    case 82: return s->standardIcon(QStyle::SP_DesktopIcon);
    case 105: return s->standardIcon(QStyle::SP_MessageBoxInformation);
    case 126: return s->standardIcon(QStyle::SP_BrowserReload);
    default: return {};
    }
}

} // namespace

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
    const QIcon i = ikonaRysunku(ikona);
    const int bok = gui::DpiScale::Scale(tryb_ == 2 ? 32 : 48);
    obraz_->setPixmap(i.isNull() ? QPixmap() : i.pixmap(bok, bok));
}

} // namespace corekit
