// Drop-down of the taxpayer's legal status: blank (none), "L" in liquidation, "R" in
// restructuring, "U" bankrupt, "S" estate of a deceased owner.
#pragma once

#include "corekit/PoleZwijane.h"

namespace kalvero {

class PoleStatusuPodatnika : public corekit::PoleZwijane {
public:
    // The position is lowered and the height raised by 180, room for the opened list.
    PoleStatusuPodatnika(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});
    // Creates the control, then the five items; the blank value is set last.
    void create(const rt::Value& pomoc = {}) override;
};

} // namespace kalvero
