// Special contractors: the contractor a program function books its documents under, one
// per purpose ("Księgowanie VAT", "Brak kontrahenta", "Kontrahent incydentalny", ...).
// Table KONTRSP keeps purpose -> short name, so a card the user renamed stays in use.
// Reached by name as `KartotekaKontrahentowSpecjalnych():pobierz(cel, utworz)`.
#pragma once

#include <string>

namespace cardkit {

class KartotekaKontrahentowSpecjalnych {
public:
    // The short name of the purpose's contractor. A purpose without a card gives "" unless
    // utworz: then its card is made (short name and full name the purpose text, the short
    // name cut to 40 characters) and noted for the purpose. An empty purpose gives "".
    static std::string pobierz(const std::string& cel, bool utworz);
};

} // namespace cardkit
