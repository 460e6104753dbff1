// Panel on a QFrame; clicks on its free area reach lbClick.
#include "corekit/StaticScalable.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>

namespace corekit {

namespace {

class RamkaPanelu : public QFrame {
public:
    explicit RamkaPanelu(StaticScalable* p) : p_(p) {}
protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            p_->lbClick();
        QFrame::mousePressEvent(e);
    }
private:
    StaticScalable* p_;
};

} // namespace

StaticScalable::StaticScalable(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : Kontrolka(parent, pos, size)
{
    zbuduj();
}

StaticScalable::StaticScalable(gui::Kontrolka* parent, const void*, gui::Pos pos, gui::Size size)
    : Kontrolka(parent, pos, size)
{
    zbuduj();
}

void StaticScalable::zbuduj()
{
    zainstaluj(new RamkaPanelu(this));
}

void StaticScalable::lockUpdate(bool l)
{
    widget()->setUpdatesEnabled(!l);
}

} // namespace corekit
