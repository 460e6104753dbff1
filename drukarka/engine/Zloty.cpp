// The amount pictures of printouts. The integer part is grouped by threes without a limit
// on its length, so an amount too large for a nine-digit column still prints in full.
#include "drukarka/engine/Zloty.h"

#include "drukarka/engine/StanDruku.h"
#include "runtime/Error.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

namespace drukarka {

namespace {

bool bezSeparatorow() { return StanDruku::logiczna("lDrukarkaLiczbyBezSeparatorow"); }

// The non-negative value rounded to `miejsc` decimals and written into the picture,
// trimmed: no leading zeros but one before the point, groups only inside the number.
std::string obraz(const rt::Decimal& wartosc, int miejsc)
{
    const std::string t = wartosc.toString(miejsc);
    const auto kropka = t.find('.');
    const std::string calosc = t.substr(0, kropka);
    const bool grupy = !bezSeparatorow();
    std::string wynik;
    for (std::size_t i = 0; i < calosc.size(); ++i) {
        if (grupy && i > 0 && (calosc.size() - i) % 3 == 0) wynik += ' ';
        wynik += calosc[i];
    }
    if (kropka != std::string::npos) wynik += t.substr(kropka);
    return wynik;
}

int miejscaObrazu(const rt::Decimal& miejsc)
{
    if (miejsc <= rt::Decimal(0)) return 0;
    for (int n = 1; n <= 9; ++n)
        if (miejsc == rt::Decimal(n)) return n;
    return 10;
}

rt::Decimal zmienna(const char* nazwa)
{
    const auto& z = rt::Zmienne::instance();
    if (!z.exists(nazwa)) throw rt::Error(std::string("Nieznana zmienna: ") + nazwa);
    return z.number(nazwa);
}

rt::Decimal liczba(std::span<const rt::Value> a, std::size_t i, const rt::Decimal& domyslna)
{
    return i < a.size() && a[i].isNumber() ? a[i].asNumber() : domyslna;
}

} // namespace

std::string ZLOTY(const rt::Decimal& kwota)
{
    const std::string tekst = obraz(kwota.abs(), 2);
    const std::string zero = obraz(rt::Decimal(0), 2);
    if (kwota.sign() >= 0 || tekst == zero) return tekst;
    return "-" + tekst;
}

std::string ZLOTYMPP(const rt::Decimal& kwota, const rt::Decimal& miejsc)
{
    const std::string tekst = obraz(kwota.abs(), miejscaObrazu(miejsc));
    return kwota.sign() < 0 ? "-" + tekst : tekst;
}

std::string ZLOTYCENA(const rt::Decimal& kwota) { return ZLOTYMPP(kwota, zmienna("MagazynIMPP_Wydruk")); }
std::string ZLOTYILOSC(const rt::Decimal& kwota) { return ZLOTYMPP(kwota, zmienna("IloscIMPP_Wydruk")); }
std::string ZLOTYRABAT(const rt::Decimal& kwota) { return ZLOTYMPP(kwota, zmienna("RabatIMPP_Wydruk")); }
std::string ZLOTYILOSCP(const rt::Decimal& kwota) { return ZLOTYMPP(kwota, zmienna("ProdukcjaIMPP_Wydruk")); }

std::string ZLOTYILOSCMP(const rt::Decimal& kwota)
{
    rt::Decimal m = zmienna("ProdukcjaIMPP_Wydruk");
    const rt::Decimal ilosc = zmienna("IloscIMPP_Wydruk");
    if (ilosc > m) m = ilosc;
    return ZLOTYMPP(kwota, m);
}

namespace {
RT_REGISTER_FUNCTION("ZLOTY", [](std::span<const rt::Value> a) -> rt::Value {
    return ZLOTY(liczba(a, 0, 0));
});
RT_REGISTER_FUNCTION("ZLOTYMPP", [](std::span<const rt::Value> a) -> rt::Value {
    return ZLOTYMPP(liczba(a, 0, 0), liczba(a, 1, 2));
});
RT_REGISTER_FUNCTION("ZLOTYCENA", [](std::span<const rt::Value> a) -> rt::Value { return ZLOTYCENA(liczba(a, 0, 0)); });
RT_REGISTER_FUNCTION("ZLOTYILOSC", [](std::span<const rt::Value> a) -> rt::Value { return ZLOTYILOSC(liczba(a, 0, 0)); });
RT_REGISTER_FUNCTION("ZLOTYRABAT", [](std::span<const rt::Value> a) -> rt::Value { return ZLOTYRABAT(liczba(a, 0, 0)); });
RT_REGISTER_FUNCTION("ZLOTYILOSCP", [](std::span<const rt::Value> a) -> rt::Value {
    return ZLOTYILOSCP(liczba(a, 0, 0));
});
RT_REGISTER_FUNCTION("ZLOTYILOSCMP", [](std::span<const rt::Value> a) -> rt::Value {
    return ZLOTYILOSCMP(liczba(a, 0, 0));
});
} // namespace

} // namespace drukarka
