// Positions and sizes as the forms write them (pixels at 96 dpi, {x, y} from the lower-left
// corner of the parent, y upwards) and the one conversion to Qt's top-left geometry.
#pragma once

#include <QRect>

namespace gui {

// A position {x, y}; a default-constructed one means "no position given".
struct Pos {
    int x = 0;
    int y = 0;
    bool dana = false;
    Pos() = default;
    Pos(int px, int py) : x(px), y(py), dana(true) {}
    bool operator==(const Pos& o) const { return x == o.x && y == o.y && dana == o.dana; }
};

// A size {w, h}; a default-constructed one means "the control's own size".
struct Size {
    int w = 0;
    int h = 0;
    bool dany = false;
    Size() = default;
    Size(int pw, int ph) : w(pw), h(ph), dany(true) {}
    bool operator==(const Size& o) const { return w == o.w && h == o.h && dany == o.dany; }
};

class Pozycja {
public:
    // Form coordinates (unscaled) to a Qt rectangle inside a parent `wysokoscRodzica`
    // Qt pixels high: x' = Scale(x), y' = parentHeight - Scale(y) - Scale(h).
    static QRect naQt(Pos p, Size s, int wysokoscRodzica);
    // The reverse: a Qt rectangle back to the form position of its lower-left corner.
    static Pos zQt(const QRect& r, int wysokoscRodzica);
    static Size rozmiarZQt(const QRect& r);
};

} // namespace gui
