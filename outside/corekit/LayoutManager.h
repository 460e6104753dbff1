// Placement helpers of the forms: the position right after a placed control, and a window
// size that fits the screen.
#pragma once

#include "gui/Kontrolka.h"

namespace corekit {

class LayoutManager {
public:
    static constexpr int Odstep = 5;
    // Right of the control, at its y, Odstep apart.
    static gui::Pos flowPos(const gui::Kontrolka& k);
    // The wanted size, its height (and width) cut to the screen's free area, never
    // below the least size.
    static gui::Size recommendedSize(gui::Size chciany, gui::Size najmniejszy);
    // The same for a non-modal window: while the main window is shown the window lives in
    // its area, so it is cut to the room there as well (never below the least size), and
    // a window that scrolls its own content then needs no second scroll bar around it.
    static gui::Size recommendedChildSize(gui::Size chciany, gui::Size najmniejszy);
};

} // namespace corekit
