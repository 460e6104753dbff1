// Editor of one owner or partner of the company (table WSPOLNIK of the open year): name,
// surname, PESEL, NIP, tax office and share.
#pragma once

#include "corekit/OknoEdycji.h"

#include <string>

namespace kalvero {

class EdycjaWspolnikow : public corekit::OknoEdycji {
public:
    // rekord: 0 a new owner, n the owner in row n.
    explicit EdycjaWspolnikow(const std::string& tytul, long rekord = 0);
    // From a list: its work area of WSPOLNIK, and the list refreshed after a save.
    EdycjaWspolnikow(const std::string& tytul, int workSpace, long rekord, corekit::Odswiezalny* przegladarka);

    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    bool ZapiszZmiany() override;

    // Slots of the form.
    static constexpr int Imie = 1, Nazwisko = 2, Pesel = 3, Nip = 4, Urzad = 5, Udzial = 6;
};

} // namespace kalvero
