// Arguments of the engine's calls by name (macro texts, outside printouts): positional, a
// value of the wrong kind takes the default; a missing coordinate is not a number, so the
// drawing records a failure. Not part of the library's interface.
#pragma once

#include "drukarka/engine/PrzestrzenDruku.h"
#include "runtime/Value.h"

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace drukarka::argumenty {

inline constexpr double BrakLiczby = std::numeric_limits<double>::quiet_NaN();

inline double liczba(std::span<const rt::Value> a, std::size_t i, double domyslna = BrakLiczby)
{
    return i < a.size() && a[i].isNumber() ? a[i].asNumber().toDouble() : domyslna;
}
inline int calkowita(std::span<const rt::Value> a, std::size_t i, int domyslna)
{
    return i < a.size() && a[i].isNumber() ? static_cast<int>(a[i].asNumber().toInt64()) : domyslna;
}
inline std::optional<int> opcjaCalkowita(std::span<const rt::Value> a, std::size_t i)
{
    if (i < a.size() && a[i].isNumber())
        return static_cast<int>(a[i].asNumber().toInt64());
    return std::nullopt;
}
inline bool logiczna(std::span<const rt::Value> a, std::size_t i, bool domyslna)
{
    return i < a.size() && a[i].isLogical() ? a[i].asLogical() : domyslna;
}
// A value of the right kind, or nothing, for calls that tell a missing argument apart.
inline std::optional<double> opcjaLiczba(std::span<const rt::Value> a, std::size_t i)
{
    if (i < a.size() && a[i].isNumber())
        return a[i].asNumber().toDouble();
    return std::nullopt;
}
inline std::optional<bool> opcjaLogiczna(std::span<const rt::Value> a, std::size_t i)
{
    if (i < a.size() && a[i].isLogical())
        return a[i].asLogical();
    return std::nullopt;
}
inline std::optional<std::string> opcjaNapis(std::span<const rt::Value> a, std::size_t i)
{
    if (i < a.size() && a[i].isText())
        return a[i].asText();
    return std::nullopt;
}
inline std::string napis(std::span<const rt::Value> a, std::size_t i) { return rt::argumentTekst(a, i); }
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
// Numbers given back to the caller, such as a paper-size array, to `miejsc` decimals.
inline rt::Array tablicaLiczb(const std::vector<double>& v, int miejsc)
{
    rt::Array a;
    for (double e : v)
        a.emplace_back(rt::Decimal::fromDouble(e, miejsc));
    return a;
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

} // namespace drukarka::argumenty
