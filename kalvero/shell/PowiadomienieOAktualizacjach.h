// Update reminder, a start-up notice: shown when the program has run at its version for
// longer than the interval of "Aktualizacja"/"Interwał" in the store "Ustawienia".
#pragma once

#include "kalvero/shell/OknoKreatora.h"

#include <vector>

namespace corekit {
class PoleOpisu;
class PrzyciskZIkona;
} // namespace corekit

namespace kalvero {

class PowiadomienieOAktualizacjach final : public OknoKreatora {
public:
    PowiadomienieOAktualizacjach();   // runs init: a window only when the reminder is due

    // Records the running version with today's date when it is not the stored one
    // (whether or not the reminder is due), then: is the interval over?
    static bool potrzebnaAktualizacja();
    static long long iloscDniOdAktualizacji();
    static std::string tekst(long long dni);
    // The maker's web site named in the text: "Aktualizacja"/"AdresStrony", else the default.
    static std::string adresStrony();

    void init();
    void content() override;
    void dostosuj() override;

    corekit::PoleOpisu* oTekst = nullptr;
    std::vector<corekit::PrzyciskZIkona*> aPrzycisk;   // Uaktualnij, Ustawienia, Odłóż
};

} // namespace kalvero
