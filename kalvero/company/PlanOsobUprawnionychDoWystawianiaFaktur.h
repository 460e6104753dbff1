// List of the persons authorised to issue invoices (OSOBYF): new, edit, set the default
// issuer (FIRMA.OSOBA_FAKT) and delete. Opened by name from the menu.
#pragma once

#include "corekit/Plan.h"

#include <string>

namespace kalvero {

class PlanOsobUprawnionychDoWystawianiaFaktur : public corekit::Plan {
public:
    PlanOsobUprawnionychDoWystawianiaFaktur();

    using corekit::Plan::Init;
    // Builds and shows the list; false when the same list is open already or OSOBYF could
    // not be opened (no window then).
    bool Init(gui::Kontrolka* rodzic = nullptr);

    // Full name of the person at the current row: trimmed first name, a blank, trimmed
    // surname; empty at the end of the table.
    std::string osoba() const;

    void nowy();
    void edytuj();
    // Makes the current person the default issuer, in FIRMA and in oFirma.
    void ustaw();
    // Deletes the current person after asking; OSOBA_FAKT keeps its text.
    void usun();

private:
    tbl::WorkArea* biezacy() const;
};

} // namespace kalvero
