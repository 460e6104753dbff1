// Read-only preview of a posted book document: the entry editor in its preview mode
// (nothing is written, the amounts stay as loaded). Opened by the book and register views
// with the title "Podgląd zaksięgowanego dokumentu"; registered by name.
#pragma once

#include "ksiegi/entry/EdycjaWpisu.h"

namespace ksiegi {

class EdycjaDziennika : public EdycjaWpisu {
public:
    using EdycjaWpisu::EdycjaWpisu;
    // Sets the preview flag before the editor's own defaults are applied.
    bool Init() override;
};

} // namespace ksiegi
