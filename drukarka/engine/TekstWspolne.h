// What the text and line functions share inside the engine: the drawing target, the font
// of a text call, the check of coordinates and the trap that records a drawing failure in
// the job. Not part of the library's interface.
#pragma once

#include "drukarka/engine/PrzestrzenDruku.h"
#include "runtime/Value.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <string>

namespace drukarka::tekst {

// `oDruk` when it is set, else `oPS`; throws rt::Error when there is neither. `trzymaj`
// keeps the device alive for the call.
PowierzchniaDruku& cel(PrzestrzenDruku* oPS, std::shared_ptr<PowierzchniaDruku>& trzymaj);

// The font of a text call for the device line height h: the print font, 0.9 h high,
// h / 3 wide on average.
CzcionkaDruku czcionka(double h, bool pogrubienie);

// Width in device units of the text with the font selected on the target.
double szerokosc(PowierzchniaDruku& p, const std::string& tekst);

// A coordinate or size that is not a finite number is a failure of the call.
void sprawdz(double v, const char* co);
// The text box every text function starts from: the position and sizes checked, the
// position turned into device units and raised by a fifth of the height (the baseline),
// and the font of that height set. Answers the width and height in device units.
struct PoleTekstu {
    double szerokosc = 0, wysokosc = 0;
};
PoleTekstu ustawRamke(PowierzchniaDruku& p, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                       bool lPogrubienie, std::initializer_list<double> inne = {});

// Runs the steps; a failure is recorded in the job with the function's name and the call
// goes on after the trap. False when the steps failed.
template <class Kroki>
bool pulapka(const char* funkcja, Kroki&& kroki);
void zglos(const char* funkcja, const char* przyczyna);

template <class Kroki>
bool pulapka(const char* funkcja, Kroki&& kroki)
{
    try {
        kroki();
        return true;
    } catch (const std::exception& e) {
        zglos(funkcja, e.what());
    } catch (...) {
        zglos(funkcja, "nieznany błąd");
    }
    return false;
}

// Arguments of the calls by name: a value of the wrong kind takes the default; a missing
// coordinate is not a number, so the drawing records a failure.
namespace argumenty {

inline constexpr double BrakLiczby = std::numeric_limits<double>::quiet_NaN();

inline double liczba(std::span<const rt::Value> a, std::size_t i, double domyslna = BrakLiczby)
{
    return i < a.size() && a[i].isNumber() ? a[i].asNumber().toDouble() : domyslna;
}
inline int calkowita(std::span<const rt::Value> a, std::size_t i, int domyslna)
{
    return i < a.size() && a[i].isNumber() ? static_cast<int>(a[i].asNumber().toInt64()) : domyslna;
}
inline bool logiczna(std::span<const rt::Value> a, std::size_t i, bool domyslna)
{
    return i < a.size() && a[i].isLogical() ? a[i].asLogical() : domyslna;
}
inline std::string napis(std::span<const rt::Value> a, std::size_t i)
{
    return i < a.size() && a[i].isText() ? a[i].asText() : std::string();
}
inline PrzestrzenDruku* przestrzen(std::span<const rt::Value> a, std::size_t i)
{
    return i < a.size() && a[i].isObject() ? dynamic_cast<PrzestrzenDruku*>(a[i].asObject().get()) : nullptr;
}
inline bool jestTablica(std::span<const rt::Value> a, std::size_t i) { return i < a.size() && a[i].isArray(); }
// {x, y} of an array argument.
inline PunktDruku punkt(std::span<const rt::Value> a, std::size_t i)
{
    if (!jestTablica(a, i)) return {BrakLiczby, BrakLiczby};
    const rt::Array& t = a[i].asArray();
    const auto n = [&](std::size_t k) { return k < t.size() && t[k].isNumber() ? t[k].asNumber().toDouble() : BrakLiczby; };
    return {n(0), n(1)};
}
inline rt::Value wartosc(double v) { return std::isfinite(v) ? rt::Value(rt::Decimal::fromDouble(v, 8)) : rt::Value(); }
// Writes the point back into the caller's array, as the run time's shared arrays do.
inline void zapisz(std::span<const rt::Value> a, std::size_t i, PunktDruku p)
{
    if (!jestTablica(a, i)) return;
    rt::Array& t = a[i].asArray();
    if (t.size() > 0) t[0] = wartosc(p.x);
    if (t.size() > 1) t[1] = wartosc(p.y);
}

} // namespace argumenty

} // namespace drukarka::tekst
