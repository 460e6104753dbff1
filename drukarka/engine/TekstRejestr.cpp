// The text and date functions called by name (macro texts, outside printouts): positional
// arguments as the run time passes them, position arrays written back in place.
#include "drukarka/engine/Daty.h"
#include "drukarka/engine/Tekst.h"
#include "drukarka/engine/TekstWspolne.h"
#include "runtime/NameRegistry.h"

namespace drukarka {

namespace {

using namespace tekst::argumenty;
using Arg = std::span<const rt::Value>;

rt::Array tablica(const ObszarTekstu& o)
{
    return {wartosc(o.lewo), wartosc(o.dol), wartosc(o.prawo), wartosc(o.gora)};
}

// An area array of four numbers is merged into; any other array is filled with the box.
std::optional<ObszarTekstu> obszar(Arg a, std::size_t i)
{
    if (!jestTablica(a, i) || a[i].asArray().size() != 4) return std::nullopt;
    const rt::Array& t = a[i].asArray();
    const auto n = [&](std::size_t k) { return t[k].isNumber() ? t[k].asNumber().toDouble() : 0.0; };
    return ObszarTekstu{n(0), n(1), n(2), n(3)};
}

void zapiszObszar(Arg a, std::size_t i, const std::optional<ObszarTekstu>& o)
{
    if (jestTablica(a, i) && o) a[i].asArray() = tablica(*o);
}

// Calls f(position) and writes the position back into the caller's array.
template <class F>
auto zPozycja(Arg a, std::size_t i, F&& f)
{
    PunktDruku p = punkt(a, i);
    if constexpr (std::is_void_v<decltype(f(p))>) {
        f(p);
        zapisz(a, i, p);
        return rt::Value();
    } else {
        const auto wynik = f(p);
        zapisz(a, i, p);
        return rt::Value(wartosc(wynik));
    }
}

RT_REGISTER_FUNCTION("DECODEHASH", [](Arg a) -> rt::Value { return DECODEHASH(napis(a, 0)); });

RT_REGISTER_FUNCTION("DrukujTekst", [](Arg a) -> rt::Value {
    const bool rozmiar = jestTablica(a, 8);
    ObszarTekstu o;
    ObszarTekstu przed{BrakLiczby, 0, 0, 0};
    o = przed;
    zPozycja(a, 1, [&](PunktDruku& p) {
        DrukujTekst(przestrzen(a, 0), p, liczba(a, 2), liczba(a, 3), napis(a, 4), calkowita(a, 5, 0),
                    logiczna(a, 6, false), calkowita(a, 7, 1), rozmiar ? &o : nullptr, logiczna(a, 9, true));
    });
    if (rozmiar && std::isfinite(o.lewo)) a[8].asArray() = tablica(o);
    return {};
});

RT_REGISTER_FUNCTION("DrukujTekstAmiesci", [](Arg a) -> rt::Value {
    bool wynik = false;
    zPozycja(a, 1, [&](PunktDruku& p) {
        wynik = DrukujTekstAmiesci(przestrzen(a, 0), p, liczba(a, 2), liczba(a, 3), napis(a, 4), logiczna(a, 5, false),
                                   calkowita(a, 6, 1));
    });
    return wynik;
});

RT_REGISTER_FUNCTION("DrukujTekstA", [](Arg a) -> rt::Value {
    return zPozycja(a, 1, [&](PunktDruku& p) {
        DrukujTekstA(przestrzen(a, 0), p, liczba(a, 2), liczba(a, 3), napis(a, 4), calkowita(a, 5, 0),
                     logiczna(a, 6, false), calkowita(a, 7, 1));
    });
});

RT_REGISTER_FUNCTION("DrukujTekstAiles", [](Arg a) -> rt::Value {
    return zPozycja(a, 1, [&](PunktDruku& p) {
        DrukujTekstAiles(przestrzen(a, 0), p, liczba(a, 2), liczba(a, 3), napis(a, 4), calkowita(a, 5, 0),
                         liczba(a, 6), calkowita(a, 7, 0));
    });
});

RT_REGISTER_FUNCTION("DRUKUJTEKSTATRZY", [](Arg a) -> rt::Value {
    return zPozycja(a, 1, [&](PunktDruku& p) {
        DRUKUJTEKSTATRZY(przestrzen(a, 0), p, liczba(a, 2), liczba(a, 3), napis(a, 4), calkowita(a, 5, 0), liczba(a, 6));
    });
});

RT_REGISTER_FUNCTION("DRUKUJTEKSTADWIE", [](Arg a) -> rt::Value {
    return zPozycja(a, 1, [&](PunktDruku& p) {
        DRUKUJTEKSTADWIE(przestrzen(a, 0), p, liczba(a, 2), liczba(a, 3), napis(a, 4), calkowita(a, 5, 0), liczba(a, 6));
    });
});

RT_REGISTER_FUNCTION("DRUKUJTEKSTYDWA", [](Arg a) -> rt::Value {
    return wartosc(DRUKUJTEKSTYDWA(przestrzen(a, 0), punkt(a, 1), liczba(a, 2), liczba(a, 3), opcjaLiczba(a, 4),
                                   liczba(a, 5, 0), napis(a, 6), napis(a, 7), liczba(a, 8, 0), logiczna(a, 9, false),
                                   logiczna(a, 10, false)));
});

RT_REGISTER_FUNCTION("DrukujTekstDziel", [](Arg a) -> rt::Value {
    return zPozycja(a, 3, [&](PunktDruku& p) {
        DrukujTekstDziel(liczba(a, 0), calkowita(a, 1, 0), przestrzen(a, 2), p, liczba(a, 4), liczba(a, 5), napis(a, 6),
                         calkowita(a, 7, 0), logiczna(a, 8, false), calkowita(a, 9, 1));
    });
});

RT_REGISTER_FUNCTION("DrukujTekstAcale", [](Arg a) -> rt::Value {
    if (a.size() < 5 || !a[4].isText()) return 0;
    std::optional<ObszarTekstu> o = obszar(a, 10);
    long long maks = calkowita(a, 12, 10000000);
    const rt::Value wynik = zPozycja(a, 1, [&](PunktDruku& p) {
        return DrukujTekstAcale(przestrzen(a, 0), p, liczba(a, 2), liczba(a, 3), napis(a, 4), calkowita(a, 5, 0),
                                opcjaLiczba(a, 6), liczba(a, 7, 0), logiczna(a, 8, false), calkowita(a, 9, 1),
                                jestTablica(a, 10) ? &o : nullptr, logiczna(a, 11, true), &maks);
    });
    zapiszObszar(a, 10, o);
    return wynik;
});

RT_REGISTER_FUNCTION("DrukujTekstAcaleW", [](Arg a) -> rt::Value {
    if (a.size() < 5 || !a[4].isText()) return 0;
    return zPozycja(a, 1, [&](PunktDruku& p) {
        return DrukujTekstAcaleW(przestrzen(a, 0), p, liczba(a, 2), liczba(a, 3), napis(a, 4), calkowita(a, 5, 0),
                                 liczba(a, 6), liczba(a, 7, 0), logiczna(a, 8, false), logiczna(a, 9, false));
    });
});

RT_REGISTER_FUNCTION("DrukujTekstWielkosc", [](Arg a) -> rt::Value {
    const std::string t = a.size() > 2 && a[2].isText() ? a[2].asText() : std::string(" ");
    return wartosc(DrukujTekstWielkosc(przestrzen(a, 0), liczba(a, 1), t, logiczna(a, 3, false)));
});

RT_REGISTER_FUNCTION("DrukujTekstP", [](Arg a) -> rt::Value {
    return zPozycja(a, 1, [&](PunktDruku& p) {
        DrukujTekstP(przestrzen(a, 0), p, liczba(a, 2), liczba(a, 3), napis(a, 4));
    });
});

RT_REGISTER_FUNCTION("DRUKUJTEKSTCALYWWIELULINIACH", [](Arg a) -> rt::Value {
    if (a.size() < 5 || !a[4].isText()) return 0;
    std::optional<ObszarTekstu> o = obszar(a, 9);
    const rt::Value wynik = zPozycja(a, 1, [&](PunktDruku& p) {
        return DRUKUJTEKSTCALYWWIELULINIACH(przestrzen(a, 0), p, liczba(a, 2), liczba(a, 3), napis(a, 4),
                                            calkowita(a, 5, 0), opcjaLiczba(a, 6), liczba(a, 7, 0),
                                            logiczna(a, 8, false), jestTablica(a, 9) ? &o : nullptr,
                                            logiczna(a, 10, true), calkowita(a, 11, 10000000));
    });
    zapiszObszar(a, 9, o);
    return wynik;
});

RT_REGISTER_FUNCTION("DRUKUJTEKSTCALYWWIELULINIACHW", [](Arg a) -> rt::Value {
    if (a.size() < 5 || !a[4].isText()) return 0;
    return zPozycja(a, 1, [&](PunktDruku& p) {
        return DRUKUJTEKSTCALYWWIELULINIACHW(przestrzen(a, 0), p, liczba(a, 2), liczba(a, 3), napis(a, 4),
                                             calkowita(a, 5, 0), liczba(a, 6), liczba(a, 7, 0), logiczna(a, 8, false),
                                             logiczna(a, 9, false));
    });
});

RT_REGISTER_FUNCTION("DrukujTekstCalyOdLinii", [](Arg a) -> rt::Value {
    if (a.size() < 5 || !a[4].isText()) return 0;
    int wynik = TekstPusty;
    zPozycja(a, 1, [&](PunktDruku& p) {
        wynik = DrukujTekstCalyOdLinii(przestrzen(a, 0), p, liczba(a, 2), liczba(a, 3), napis(a, 4), liczba(a, 6),
                                       logiczna(a, 7, false), calkowita(a, 8, 0), liczba(a, 9, 0));
    });
    return wynik;
});

RT_REGISTER_FUNCTION("DRUKUJDATE", [](Arg a) -> rt::Value {
    DRUKUJDATE(liczba(a, 0), przestrzen(a, 1));
    return {};
});

} // namespace

} // namespace drukarka
