// Editor of one keyboard shortcut (a row of SKROTY): the key from the catalogue KLAWISZE,
// the function from FUNKCJE; a key is bound to one function at most.
#pragma once

#include "corekit/OknoEdycji.h"

namespace kalvero {

class EdycjaSkrotu : public corekit::OknoEdycji {
public:
    EdycjaSkrotu(const std::string& tytul, int workSpace, long rekord, corekit::Odswiezalny* przegladarka);

    void TworzPola() override;
    bool SaZmiany() override;
    // A refused lock is told to the user and the editor stays open with nothing written.
    bool ZapiszZmiany() override;
    bool PolaWypelnione() override;
    void WypelnijPola() override;
};

} // namespace kalvero
