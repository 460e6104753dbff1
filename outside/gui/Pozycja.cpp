// The single adapter between form coordinates and Qt geometry.
#include "gui/Pozycja.h"

#include "gui/DpiScale.h"

namespace gui {

QRect Pozycja::naQt(Pos p, Size s, int wysokoscRodzica)
{
    const int w = DpiScale::Scale(s.w);
    const int h = DpiScale::Scale(s.h);
    const int x = DpiScale::Scale(p.x);
    const int y = wysokoscRodzica - DpiScale::Scale(p.y) - h;
    return QRect(x, y, w, h);
}

Pos Pozycja::zQt(const QRect& r, int wysokoscRodzica)
{
    return Pos(DpiScale::DeScale(r.x()), DpiScale::DeScale(wysokoscRodzica - r.y() - r.height()));
}

Size Pozycja::rozmiarZQt(const QRect& r)
{
    return Size(DpiScale::DeScale(r.width()), DpiScale::DeScale(r.height()));
}

} // namespace gui
