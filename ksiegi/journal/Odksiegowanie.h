// Un-posting: one journal row (DZIENNIK) goes back among the entered documents (WPISY) of
// the open year, after the closed-period question, the confirmation and, when the
// document's ledger account has been set up differently since, the choice of the
// account's current settings. The journal window, the duplicate finder and the preview
// editor call it with the work area that stands on the row.
#pragma once

namespace ksiegi {

class Odksiegowanie {
public:
    // Un-posts the current row of work area `obszar`. `bezPytania` skips the per-document
    // confirmation (a caller that asked once for several marked documents); the period
    // and account questions are asked in any case. True when the document was moved to
    // WPISY; false when nothing was moved: no current row, a question answered No, the
    // section "Księgowanie dokumentów" not entered, or the move refused (reported).
    static bool odKsieguj(int obszar, bool bezPytania = false);
};

} // namespace ksiegi
