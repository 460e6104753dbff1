// Amount field: a number field with two decimals and a unit after it ("zł" unless the
// form names another, such as "%").
#pragma once

#include "corekit/PoleLiczby.h"

namespace corekit {

class PoleZlotowki : public PoleLiczby {
public:
    PoleZlotowki(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {}, const std::string& symbol = "zł");
};

} // namespace corekit
