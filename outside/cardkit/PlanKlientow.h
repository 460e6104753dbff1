// List of the contractor cards (KLIENT) for the menus: new, edit (also a double click) and
// delete after a question, each card in EdycjaKlienta. Made by name
// (`PlanKlientow():new()`).
#pragma once

#include "corekit/Plan.h"

#include <string>

namespace cardkit {

class PlanKlientow : public corekit::Plan {
public:
    PlanKlientow();
    ~PlanKlientow() override;

    using corekit::Plan::Init;
    // Builds and shows the list; false when it is open already or KLIENT did not open.
    bool Init(gui::Kontrolka* rodzic = nullptr);

    // The card under the cursor, after the question; false when nothing was deleted.
    bool usun();
    // The short name of the card under the cursor, "" at the end.
    std::string biezacySkrot() const;

    static constexpr const char* TYTUL = "Kontrahenci";
};

} // namespace cardkit
