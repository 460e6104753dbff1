// Reads the rates' settings store and hands the reader to the rate client, which sits
// below the settings stores and cannot read them itself.
#include "cardkit/UstawieniaKursow.h"

#include "corekit/Ustawienia.h"

#include <charconv>

namespace cardkit {

basekit::Kursy::Ustawienia UstawieniaKursow::wczytaj()
{
    basekit::Kursy::Ustawienia u;
    auto m = corekit::Ustawienia::ini(MAGAZYN, true);
    if (std::string adres = m->get(SEKCJA, "Adres"); !adres.empty())
        u.adres = adres;
    const std::string czas = m->get(SEKCJA, "CzasOczekiwania");
    int sekundy = 0;
    if (auto [p, ec] = std::from_chars(czas.data(), czas.data() + czas.size(), sekundy);
        ec == std::errc{} && p == czas.data() + czas.size() && sekundy > 0)
        u.czasOczekiwania = std::chrono::seconds(sekundy);
    return u;
}

namespace {

const bool zainstalowane = [] {
    basekit::Kursy::ustawZrodloUstawien(&UstawieniaKursow::wczytaj);
    return true;
}();

} // namespace

} // namespace cardkit
