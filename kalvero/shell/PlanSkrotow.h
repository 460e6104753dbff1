// List of the keyboard shortcuts (table SKROTY): new, edit, delete and try a binding.
#pragma once

#include "corekit/Plan.h"

namespace kalvero {

class PlanSkrotow : public corekit::Plan {
public:
    PlanSkrotow();

    // Builds and shows the window; false when the list is open already or SKROTY could
    // not be opened (no window then).
    bool init(const rt::Value& argument = {});
    using Plan::nowy;
    void nowy();
    void edycja();
    void usun();
    // Runs the current binding's macro; an error in it is shown, the window stays.
    void Uruchom();
};

} // namespace kalvero
