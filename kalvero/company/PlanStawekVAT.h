// List of the VAT-rate sets (STVAT): new, edit and delete a set. It opens only after every
// other window and table of the program has been closed, since new rates concern them all.
#pragma once

#include "corekit/Plan.h"

namespace kalvero {

class PlanStawekVAT : public corekit::Plan {
public:
    PlanStawekVAT();

    using corekit::Plan::Init;
    // Builds and shows the list; false when the user kept the other windows open, when the
    // list is open already or when STVAT could not be opened (no window then).
    bool Init(gui::Kontrolka* rodzic = nullptr);
    // Deletes the set under the cursor, never the last one, and lets the VAT-rate service
    // read the sets again.
    void Usun();
};

} // namespace kalvero
