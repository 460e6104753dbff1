// Modal window "Okresy zwolnień": the owner's exemption periods of the year (illness
// leave "L4" with its code, other exemptions "Inny"), added, edited and deleted on a copy
// that goes back to the owner editor when the window closes.
#pragma once

#include "corekit/OknoModalne.h"
#include "corekit/Przegladarka.h"
#include "corekit/PrzyciskZIkona.h"

#include <functional>
#include <vector>

namespace corekit {
class PoleDaty;
class PoleZwijane;
} // namespace corekit

namespace kalvero {

class OknoOkresowZwolnieniaWspolnika : public corekit::OknoModalne {
public:
    using Wpisz = std::function<void(const rt::Array&)>;
    // Works on a copy of the periods; bWpisz gets the list once, when the window closes.
    // Without bWpisz the window only shows the list.
    OknoOkresowZwolnieniaWspolnika(const rt::Array& okresy, Wpisz bWpisz);

    // Builds the window and shows it (it returns at once).
    void init();
    void zamknij() override;
    void nowy();
    void edytuj();
    void usun();
    bool edytujZapisz(const rt::Value& powod, const rt::Value& od, const rt::Value& do_, const rt::Value& kod);

    // The date rule of the edit dialog: both dates into the accounting year, and the other
    // date moved so that the period never ends before it starts (ktora: 1 first, 2 last).
    static std::pair<rt::Date, rt::Date> poprawDaty(int ktora, rt::Date od, rt::Date do_, int rok);
    void dataZmieniona(int ktora, corekit::PoleDaty* od, corekit::PoleDaty* do_);
    void powodZmieniony(corekit::PoleZwijane* powod, corekit::PoleZwijane* kod);
    // The items of the "Kod" drop-down: "<Brak>" (0), then one per {code, description} of
    // the illness-code table, "003 - description" with the code as value.
    static void wypelnijKody(corekit::PoleZwijane* kod, const rt::Array& kodyChorob);

    Wpisz bWpisz;
    corekit::Przegladarka* oPrzegladarka = nullptr;
    std::vector<corekit::PrzyciskZIkona*> aPrzyciski;
    rt::Array aOkresyZwolnien;

protected:
    void tworzPola(gui::Size rozmiar);
    void organizujPrzyciski();
    void zmieniono();

private:
    void sortuj();
    bool oddane_ = false;
};

} // namespace kalvero
