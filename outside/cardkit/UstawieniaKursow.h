// Where the exchange rates are fetched from: the program's settings store "Kursy",
// section "NBP", keys "Adres" (default the public NBP web API) and "CzasOczekiwania"
// (seconds). Installed as the rate client's settings when this library loads.
#pragma once

#include "basekit/Kursy.h"

namespace cardkit {

struct UstawieniaKursow {
    static constexpr const char* MAGAZYN = "Kursy";
    static constexpr const char* SEKCJA = "NBP";

    // The store's values; an empty or unreadable value takes its default.
    static basekit::Kursy::Ustawienia wczytaj();
};

} // namespace cardkit
