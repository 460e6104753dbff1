// Where the public registers are reached: base addresses, the REGON user key and the
// time-out, from the program's settings store "Rejestry" (defaults: the public services).
#pragma once

#include <chrono>
#include <string>

namespace cardkit {

struct UstawieniaRejestrow {
    static constexpr const char* MAGAZYN = "Rejestry";
    static constexpr const char* DOMYSLNA_BIALA_LISTA = "https://wl-api.mf.gov.pl";
    static constexpr const char* DOMYSLNY_VIES = "https://ec.europa.eu/taxation_customs/vies/rest-api";
    static constexpr const char* DOMYSLNY_REGON =
        "https://wyszukiwarkaregon.stat.gov.pl/wsBIR/UslugaBIRzewnPubl.svc";
    static constexpr int DOMYSLNY_CZAS_SEKUND = 20;

    std::string adresBialejListy;   // section "BialaLista", key "Adres"
    std::string adresVIES;          // section "VIES", key "Adres"
    std::string adresREGON;         // section "REGON", key "Adres"
    std::string kluczREGON;         // section "REGON", key "Klucz": the user key; no default
    std::chrono::milliseconds czasOczekiwania{std::chrono::seconds(DOMYSLNY_CZAS_SEKUND)};
                                    // section "Ogolne", key "CzasOczekiwania" (seconds)

    // The store's values; an empty or unreadable value takes its default.
    static UstawieniaRejestrow wczytaj();
};

} // namespace cardkit
