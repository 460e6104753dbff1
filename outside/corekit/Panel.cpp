// Panel on a QScrollArea with a fixed-size inner widget.
#include "corekit/Panel.h"

#include "gui/DpiScale.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace corekit {

Panel::Panel(gui::Kontrolka* parent, gui::Pos pos, gui::Size size) : Kontrolka(parent, pos, size)
{
    przewijanie_ = new QScrollArea;
    przewijanie_->setFrameShape(QFrame::NoFrame);
    wnetrze_ = new QWidget;
    przewijanie_->setWidget(wnetrze_);
    przewijanie_->setWidgetResizable(false);
    przewijanie_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zainstaluj(przewijanie_);
    const QRect r = przewijanie_->geometry();
    wnetrze_->resize(r.width(), r.height());
}

void Panel::arrange()
{
    int gora = 0;
    for (gui::Kontrolka* k : childList()) {
        const gui::Pos p = k->currentPos();
        gora = std::max(gora, p.y + k->currentSize().h);
    }
    wysokoscTresci_ = gora + 5;
    poZmianieRozmiaru();
}

void Panel::poZmianieRozmiaru()
{
    const QSize widok = przewijanie_->size();
    const int tresc = gui::DpiScale::Scale(wysokoscTresci_);
    const int pasek = tresc > widok.height() ? przewijanie_->verticalScrollBar()->sizeHint().width() : 0;
    const QSize nowy(std::max(1, widok.width() - pasek), std::max(widok.height(), tresc));
    if (wnetrze_->size() != nowy) {
        wnetrze_->resize(nowy);
        rozmiescDzieci();
    }
}

} // namespace corekit
