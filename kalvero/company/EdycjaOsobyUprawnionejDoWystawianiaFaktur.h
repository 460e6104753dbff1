// Editor of one person authorised to issue invoices (OSOBYF): surname and first name.
#pragma once

#include "corekit/OknoEdycji.h"

#include <string>

namespace kalvero {

class EdycjaOsobyUprawnionejDoWystawianiaFaktur : public corekit::OknoEdycji {
public:
    // rekord 0: a new person; the work area and the browser are the list's.
    EdycjaOsobyUprawnionejDoWystawianiaFaktur(const std::string& tytul, int workSpace = 0, long rekord = 0,
                                              corekit::Odswiezalny* przegladarka = nullptr);

    void TworzPola() override;
    bool SaZmiany() override;
    // False, after saying so, when the record lock is refused: nothing is written and the
    // window stays open.
    bool ZapiszZmiany() override;
    bool PolaWypelnione() override;
    void WypelnijPola() override;
};

} // namespace kalvero
