// First-start dialog: asked once when there is no accounting data at all: a new company,
// the data from a backup, or leave. `showDialog` waits for the choice.
#pragma once

#include "kalvero/shell/OknoKreatoraModalne.h"

namespace corekit {
class PoleOpisu;
}

namespace kalvero {

class PierwszyStart : public OknoKreatoraModalne {
public:
    enum Wynik { NowaFirma = 1, MamArchiwum = 2, BezWyboru = 3 };

    PierwszyStart();          // builds and shows the dialog
    void init();
    void content() override;
    // 1 or 2; closing without a choice ends the program (AppQuit(1)) instead of returning.
    int showDialog();
    void zamknij() override;

    static std::string tekstPowitania(const std::string& nazwaProgramu);

    int dialogResult = BezWyboru;
    corekit::PoleOpisu* oOpis = nullptr;
};

} // namespace kalvero
