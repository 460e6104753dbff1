// Tool bar on a plain panel; elements keep their own widths and take the bar's height.
#include "corekit/ToolBar.h"

#include <QFrame>

namespace corekit {

namespace {

// The thin line between groups of buttons.
class SeparatorPaska : public gui::Kontrolka {
public:
    explicit SeparatorPaska(gui::Kontrolka* parent) : Kontrolka(parent, {}, gui::Size(8, ToolBar::buttonSize()))
    {
        auto* f = new QFrame;
        f->setFrameShape(QFrame::VLine);
        f->setFrameShadow(QFrame::Sunken);
        zainstaluj(f);
    }
};

} // namespace

ToolBar::ToolBar(gui::Kontrolka* parent, gui::Pos pos, gui::Size size) : Kontrolka(parent, pos, size)
{
    auto* w = new QFrame;
    w->setFrameShape(QFrame::NoFrame);
    w->setAutoFillBackground(true);
    zainstaluj(w);
}

void ToolBar::createButton(gui::Kontrolka* element, int grupa)
{
    Element e;
    e.grupa = grupa;
    if (!element) {
        e.kontrolka = new SeparatorPaska(this);
        e.separator = true;
    } else {
        e.kontrolka = element;
    }
    elementy_.push_back(e);
}

void ToolBar::rozmiesc()
{
    if (rozmieszcza_)
        return;
    rozmieszcza_ = true;
    const int h = currentSize().h;
    int x = 2;
    int poprzedniaGrupa = 0;
    for (const Element& e : elementy_) {
        if (!e.kontrolka->isVisible())
            continue;
        if (poprzedniaGrupa != 0 && e.grupa != poprzedniaGrupa)
            x += 12;
        poprzedniaGrupa = e.grupa;
        const int w = e.kontrolka->currentSize().w;
        e.kontrolka->setPosAndSize(gui::Pos(x, 0), gui::Size(w, h));
        x += w + (w > 0 ? 2 : 0);
    }
    rozmieszcza_ = false;
}

} // namespace corekit
