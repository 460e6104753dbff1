// Picture element: an icon of the program's resources, by number, drawn to fit its box.
#pragma once

#include "gui/Kontrolka.h"

class QLabel;

namespace corekit {

class Rysunek : public gui::Kontrolka {
public:
    // tryb 2: the icon scaled to the box, its proportions kept; otherwise its own size.
    Rysunek(gui::Kontrolka* parent, gui::Pos pos, int ikona, int tryb = 2, gui::Size size = {});
    int ikona() const { return ikona_; }
    int tryb() const { return tryb_; }
    void ustawIkone(int ikona);

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(48, 48); }

private:
    QLabel* obraz_;
    int ikona_;
    int tryb_;
};

} // namespace corekit
