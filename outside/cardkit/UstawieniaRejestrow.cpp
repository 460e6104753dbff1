// Reads the registers' settings store.
#include "cardkit/UstawieniaRejestrow.h"

#include "corekit/Ustawienia.h"

#include <charconv>

namespace cardkit {
namespace {

std::string bezKoncowegoUkosnika(std::string a) {
    while (!a.empty() && a.back() == '/') a.pop_back();
    return a;
}

} // namespace

UstawieniaRejestrow UstawieniaRejestrow::wczytaj() {
    UstawieniaRejestrow u;
    auto m = corekit::Ustawienia::ini(MAGAZYN, true);
    auto albo = [&](const char* sekcja, const char* klucz, const char* domyslna) {
        std::string v = m->get(sekcja, klucz);
        return bezKoncowegoUkosnika(v.empty() ? std::string(domyslna) : v);
    };
    u.adresBialejListy = albo("BialaLista", "Adres", DOMYSLNA_BIALA_LISTA);
    u.adresVIES = albo("VIES", "Adres", DOMYSLNY_VIES);
    u.adresREGON = albo("REGON", "Adres", DOMYSLNY_REGON);
    u.kluczREGON = m->get("REGON", "Klucz");
    const std::string czas = m->get("Ogolne", "CzasOczekiwania");
    int sekundy = 0;
    if (auto [p, ec] = std::from_chars(czas.data(), czas.data() + czas.size(), sekundy);
        ec == std::errc{} && p == czas.data() + czas.size() && sekundy > 0)
        u.czasOczekiwania = std::chrono::seconds(sekundy);
    return u;
}

} // namespace cardkit
