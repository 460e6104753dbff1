// Typed readers and writers of the print variables over rt::Zmienne.
#include "drukarka/engine/StanDruku.h"

#include "drukarka/engine/DrukarkaStworz.h"
#include "drukarka/engine/PrzestrzenDruku.h"
#include "runtime/Zmienne.h"

#include <cmath>

namespace drukarka {

namespace {
rt::Zmienne& z() { return rt::Zmienne::instance(); }
} // namespace

rt::Value StanDruku::wartosc(std::string_view nazwa) { return z().get(nazwa); }
void StanDruku::ustaw(std::string_view nazwa, rt::Value v) { z().set(nazwa, std::move(v)); }

bool StanDruku::logiczna(std::string_view nazwa) { return z().logical(nazwa); }

double StanDruku::liczba(std::string_view nazwa, double domyslna)
{
    const rt::Value v = z().get(nazwa);
    return v.isNumber() ? v.asNumber().toDouble() : domyslna;
}

int StanDruku::calkowita(std::string_view nazwa, int domyslna)
{
    const rt::Value v = z().get(nazwa);
    return v.isNumber() ? static_cast<int>(std::lround(v.asNumber().toDouble())) : domyslna;
}

bool StanDruku::jestLiczba(std::string_view nazwa) { return z().get(nazwa).isNumber(); }

std::string StanDruku::tekst(std::string_view nazwa)
{
    const rt::Value v = z().get(nazwa);
    return v.isText() ? v.asText() : std::string();
}

std::vector<double> StanDruku::liczby(std::string_view nazwa)
{
    std::vector<double> wynik;
    const rt::Value v = z().get(nazwa);
    if (!v.isArray())
        return wynik;
    for (const auto& e : v.asArray())
        wynik.push_back(e.isNumber() ? e.asNumber().toDouble() : 0.0);
    return wynik;
}

namespace {
// Whole numbers stay whole; others are kept to 8 decimals.
rt::Value wartoscLiczby(double v)
{
    if (v == std::trunc(v) && std::fabs(v) < 1e15)
        return rt::Value(static_cast<long long>(v));
    return rt::Value(rt::Decimal::fromDouble(v, 8));
}
} // namespace

void StanDruku::ustawLiczbe(std::string_view nazwa, double v) { z().set(nazwa, wartoscLiczby(v)); }

void StanDruku::ustawLiczby(std::string_view nazwa, const std::vector<double>& v)
{
    rt::Array a;
    for (double e : v)
        a.emplace_back(wartoscLiczby(e));
    z().set(nazwa, std::move(a));
}

bool StanDruku::pisz() { return logiczna("DrukarkaPisz"); }
int StanDruku::trybDrukowania() { return calkowita("DrukarkaTrybDrukowania", 0); }
bool StanDruku::trybPodgladu()
{
    const int t = trybDrukowania();
    return t == 1 || t == 3;
}
bool StanDruku::podglad() { return trybPodgladu() && z().get("oDrukPDF").isNil(); }
bool StanDruku::drukPDF() { return logiczna("lDrukPDF"); }
bool StanDruku::liczenieStron() { return logiczna("StronaMaksLiczTeraz"); }
double StanDruku::stronaMaks() { return liczba("StronaMaks", 0); }
bool StanDruku::drukRozpoczety() { return logiczna("lDrukRozpoczety"); }

PoleDruku StanDruku::pole()
{
    PoleDruku p;
    p.X = liczba("DrukarkaX");
    p.Y = liczba("DrukarkaY");
    p.WX = liczba("DrukarkaWX");
    p.WY = liczba("DrukarkaWY");
    p.PX = liczba("DrukarkaPX");
    p.PY = liczba("DrukarkaPY");
    return p;
}

void StanDruku::ustawPole(const PoleDruku& p)
{
    ustawLiczbe("DrukarkaX", p.X);
    ustawLiczbe("DrukarkaY", p.Y);
    ustawLiczbe("DrukarkaWX", p.WX);
    ustawLiczbe("DrukarkaWY", p.WY);
    ustawLiczbe("DrukarkaPX", p.PX);
    ustawLiczbe("DrukarkaPY", p.PY);
}

int StanDruku::orientacja() { return calkowita("DrukarkaOrientacja", 1) == 2 ? 2 : 1; }

std::vector<double> StanDruku::aktualneMarginesy()
{
    auto m = liczby("DrukarkaAktualneMarginesy");
    m.resize(4, 0.0);
    return m;
}

std::shared_ptr<PrzestrzenDruku> StanDruku::przestrzen() { return z().object<PrzestrzenDruku>("PrzestrzenDruku"); }
std::shared_ptr<PowierzchniaDruku> StanDruku::oDruk() { return z().object<PowierzchniaDruku>("oDruk"); }
std::shared_ptr<PowierzchniaDruku> StanDruku::oDrukPDF() { return z().object<PowierzchniaDruku>("oDrukPDF"); }

bool StanDruku::bezPogrubienia()
{
    const rt::Value app = z().get("oApp");
    if (!app.isObject())
        return false;
    const auto& o = app.asObject();
    if (!o->hasMember("firma_id"))
        return false;
    try {
        const rt::Value id = o->send("firma_id", {});
        return id.isNumber() && !id.asNumber().isZero();
    } catch (const rt::Error&) {
        return false;
    }
}

std::string StanDruku::czcionkaWydrukow() { return CZCIONKAWYDRUKOW(); }

} // namespace drukarka
