// Backup reminder, a start-up notice: shown when no backup was recorded within the
// interval of "Archiwum"/"Interwał" in the store "Ustawienia".
#pragma once

#include "kalvero/shell/OknoKreatora.h"
#include "runtime/Date.h"

#include <optional>
#include <vector>

namespace corekit {
class PoleOpisu;
class PrzyciskZIkona;
} // namespace corekit

namespace kalvero {

class PowiadomienieOArchiwum final : public OknoKreatora {
public:
    PowiadomienieOArchiwum();   // runs init: a window only when the reminder is due

    static bool potrzebneArchiwum();
    // The last backup: "Archiwum"/"Ostatnie" of the store, or the options object's
    // `ArchiwumOstatnie` when that is later; the empty date when neither is known.
    static rt::Date dataArchiwum();
    // Days since the last backup; none when no usable date is known or it is over 1000.
    static std::optional<long long> iloscDniOdArchiwum();
    static std::string tekst(std::optional<long long> dni);

    void init();
    void content() override;
    void dostosuj() override;

    corekit::PoleOpisu* oTekst = nullptr;
    std::vector<corekit::PrzyciskZIkona*> aPrzycisk;   // Ustawienia, Wykonaj kopię
};

} // namespace kalvero
