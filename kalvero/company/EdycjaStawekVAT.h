// Editor of one set of VAT rates in STVAT: its date (first day of a month, fixed once
// saved), the transition flag, five rates with notes beside four of them.
#pragma once

#include "corekit/OknoEdycji.h"

#include <string>

namespace kalvero {

class EdycjaStawekVAT : public corekit::OknoEdycji {
public:
    // rekord 0: a new set; the work area is the list's (0: the editor opens STVAT itself).
    EdycjaStawekVAT(const std::string& tytul, int workSpace = 0, long rekord = 0,
                    corekit::Odswiezalny* przegladarka = nullptr);

    void TworzPola() override;
    bool SaZmiany() override;
    // False, after saying so, when the set's record lock is refused: nothing is written.
    bool ZapiszZmiany() override;
    bool PolaWypelnione() override;
    void WypelnijPola() override;
    // The condition that finds the set by its date: "DATA = <date>".
    std::string IstniejeKluczSQL() const;
    // A new set gets the next free ID.
    bool recAppend() override;
};

} // namespace kalvero
