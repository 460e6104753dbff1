// Tool bar of the main window: a row of buttons, labels and separators in groups. Group 1
// runs from the left edge; every other group follows after a gap, in order of addition.
#pragma once

#include "gui/Kontrolka.h"

#include <vector>

namespace corekit {

class ToolBar : public gui::Kontrolka {
public:
    // The height of the bar and of its buttons, in form pixels.
    static int buttonSize() { return nButtonSize; }
    inline static int nButtonSize = 32;

    ToolBar(gui::Kontrolka* parent, gui::Pos pos, gui::Size size);

    // Adds an element made on this bar (its parent is the bar); nullptr adds a separator.
    void createButton(gui::Kontrolka* element, int grupa);
    // Lays the visible elements out again (the run time's `resize` of the bar).
    void rozmiesc();

    struct Element {
        gui::Kontrolka* kontrolka = nullptr;
        int grupa = 1;
        bool separator = false;
    };
    const std::vector<Element>& elementy() const { return elementy_; }

protected:
    void poZmianieRozmiaru() override { rozmiesc(); }

private:
    std::vector<Element> elementy_;
    bool rozmieszcza_ = false;
};

} // namespace corekit
