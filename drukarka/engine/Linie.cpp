// Lines, frames, boxes and ruling lines.
#include "drukarka/engine/Linie.h"

#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/TekstWspolne.h"
#include "runtime/NameRegistry.h"

namespace drukarka {

namespace {

// Both points to device units, x1, y1, x2, y2 in this order; a point converted before a
// failure keeps its device value.
void naUrzadzenie(PunktDruku& aOd, PunktDruku& aDo)
{
    tekst::sprawdz(aOd.x, "x");
    tekst::sprawdz(aOd.y, "y");
    aOd = doUrzadzenia(aOd.x, aOd.y);
    tekst::sprawdz(aDo.x, "x");
    tekst::sprawdz(aDo.y, "y");
    aDo = doUrzadzenia(aDo.x, aDo.y);
}

void krawedzie(PowierzchniaDruku& p, const PunktDruku& a, const PunktDruku& b)
{
    p.GraLine({a.x, a.y}, {a.x, b.y});
    p.GraLine({a.x, a.y}, {b.x, a.y});
    p.GraLine({a.x, b.y}, {b.x, b.y});
    p.GraLine({b.x, a.y}, {b.x, b.y});
}

} // namespace

void DrukujLinia(PrzestrzenDruku* oPS, PunktDruku& aOd, PunktDruku& aDo, int nKolor)
{
    if (!StanDruku::pisz()) return;
    tekst::pulapka("DrukujLinia", [&] {
        std::shared_ptr<PowierzchniaDruku> trzymaj;
        PowierzchniaDruku& p = tekst::cel(oPS, trzymaj);
        p.GraSetColor(nKolor, nKolor);
        naUrzadzenie(aOd, aDo);
        p.GraLine(aOd, aDo);
    });
}

void DrukujProst(PrzestrzenDruku* oPS, PunktDruku& aOd, PunktDruku& aDo)
{
    if (!StanDruku::pisz()) return;
    tekst::pulapka("DrukujProst", [&] {
        std::shared_ptr<PowierzchniaDruku> trzymaj;
        PowierzchniaDruku& p = tekst::cel(oPS, trzymaj);
        p.GraSetColor(1, 1);
        naUrzadzenie(aOd, aDo);
        krawedzie(p, aOd, aDo);
    });
}

void DrukujProstG(PrzestrzenDruku* oPS, PunktDruku& aOd, PunktDruku& aDo)
{
    if (!StanDruku::pisz()) return;
    tekst::pulapka("DrukujProstG", [&] {
        std::shared_ptr<PowierzchniaDruku> trzymaj;
        PowierzchniaDruku& p = tekst::cel(oPS, trzymaj);
        p.GraSetColor(1, 1);
        naUrzadzenie(aOd, aDo);
        const double x1 = aOd.x, y1 = aOd.y, x2 = aDo.x, y2 = aDo.y;
        p.GraBox({x1, y1}, {x1 + 1, y2}, 1);
        p.GraBox({x2 - 1, y1}, {x2, y2}, 1);
        p.GraBox({x1, y1}, {x2, y1 + 1}, 1);
        p.GraBox({x1, y2 - 1}, {x2, y2}, 1);
        krawedzie(p, aOd, aDo);
    });
}

void DrukujProstR(PrzestrzenDruku* oPS, PunktDruku& aOd, PunktDruku& aDo, int nKolor)
{
    if (!StanDruku::pisz()) return;
    tekst::pulapka("DrukujProstR", [&] {
        std::shared_ptr<PowierzchniaDruku> trzymaj;
        PowierzchniaDruku& p = tekst::cel(oPS, trzymaj);
        naUrzadzenie(aOd, aDo);
        p.GraSetColor(nKolor, nKolor);
        p.GraBox(aOd, aDo, 1);
        p.GraSetColor(1, 1);
        krawedzie(p, aOd, aDo);
    });
}

void DrukujProstW(PrzestrzenDruku* oPS, PunktDruku& aOd, PunktDruku& aDo, int nKolor)
{
    if (!StanDruku::pisz()) return;
    tekst::pulapka("DrukujProstW", [&] {
        std::shared_ptr<PowierzchniaDruku> trzymaj;
        PowierzchniaDruku& p = tekst::cel(oPS, trzymaj);
        naUrzadzenie(aOd, aDo);
        p.GraSetColor(nKolor, nKolor);
        p.GraBox(aOd, aDo, 1);
    });
}

void DRUKARKALINIAPOZIOMA(PrzestrzenDruku* oPS, double nY, double nX1, double nX2, bool lZawsze,
                          bool lTylkoZPionowymi, int nKolor)
{
    if (!StanDruku::logiczna("DrukarkaLiniePoziome") && !lZawsze) return;
    // Only an explicit false of the vertical option suppresses the rule.
    const rt::Value pionowe = StanDruku::wartosc("DrukarkaLiniePionowe");
    if (lTylkoZPionowymi && pionowe.isLogical() && !pionowe.asLogical()) return;
    DrukujLinia(oPS, PunktDruku{nX1, nY}, PunktDruku{nX2, nY}, nKolor);
}

void DRUKARKALINIAPIONOWASTART(PrzestrzenDruku*, double nY)
{
    StanDruku::ustawLiczbe("DrukarkaLiniaPionowaZapamietana", nY);
}

void DRUKARKALINIAPIONOWAKONIEC(PrzestrzenDruku* oPS, double nY, double nX)
{
    if (!StanDruku::logiczna("DrukarkaLiniePionowe")) return;
    DrukujLinia(oPS, PunktDruku{nX, StanDruku::liczba("DrukarkaLiniaPionowaZapamietana")}, PunktDruku{nX, nY});
}

void DRUKARKALINIAPIONOWA(PrzestrzenDruku* oPS, double nX, double nY1, double nY2)
{
    if (!StanDruku::logiczna("DrukarkaLiniePionowe")) return;
    DrukujLinia(oPS, PunktDruku{nX, nY1}, PunktDruku{nX, nY2});
}

} // namespace drukarka

namespace drukarka {

namespace {

using namespace tekst::argumenty;
using Arg = std::span<const rt::Value>;

// Calls f(first point, second point) and writes both back into the caller's arrays.
template <class F>
rt::Value zPunktami(Arg a, F&& f)
{
    PunktDruku od = punkt(a, 1), do_ = punkt(a, 2);
    f(od, do_);
    zapisz(a, 1, od);
    zapisz(a, 2, do_);
    return {};
}

RT_REGISTER_FUNCTION("DrukujLinia", [](Arg a) -> rt::Value {
    return zPunktami(a, [&](PunktDruku& od, PunktDruku& do_) {
        DrukujLinia(przestrzen(a, 0), od, do_, calkowita(a, 3, 1));
    });
});
RT_REGISTER_FUNCTION("DrukujProst", [](Arg a) -> rt::Value {
    return zPunktami(a, [&](PunktDruku& od, PunktDruku& do_) { DrukujProst(przestrzen(a, 0), od, do_); });
});
RT_REGISTER_FUNCTION("DrukujProstG", [](Arg a) -> rt::Value {
    return zPunktami(a, [&](PunktDruku& od, PunktDruku& do_) { DrukujProstG(przestrzen(a, 0), od, do_); });
});
RT_REGISTER_FUNCTION("DrukujProstR", [](Arg a) -> rt::Value {
    return zPunktami(a, [&](PunktDruku& od, PunktDruku& do_) {
        DrukujProstR(przestrzen(a, 0), od, do_, calkowita(a, 3, 1));
    });
});
RT_REGISTER_FUNCTION("DrukujProstW", [](Arg a) -> rt::Value {
    return zPunktami(a, [&](PunktDruku& od, PunktDruku& do_) {
        DrukujProstW(przestrzen(a, 0), od, do_, calkowita(a, 3, 1));
    });
});
RT_REGISTER_FUNCTION("DRUKARKALINIAPOZIOMA", [](Arg a) -> rt::Value {
    DRUKARKALINIAPOZIOMA(przestrzen(a, 0), liczba(a, 1), liczba(a, 2), liczba(a, 3), logiczna(a, 4, false),
                         logiczna(a, 5, false), calkowita(a, 6, 1));
    return {};
});
RT_REGISTER_FUNCTION("DRUKARKALINIAPIONOWASTART", [](Arg a) -> rt::Value {
    DRUKARKALINIAPIONOWASTART(przestrzen(a, 0), liczba(a, 1, 0));
    return {};
});
RT_REGISTER_FUNCTION("DRUKARKALINIAPIONOWAKONIEC", [](Arg a) -> rt::Value {
    DRUKARKALINIAPIONOWAKONIEC(przestrzen(a, 0), liczba(a, 1), liczba(a, 2));
    return {};
});
RT_REGISTER_FUNCTION("DRUKARKALINIAPIONOWA", [](Arg a) -> rt::Value {
    DRUKARKALINIAPIONOWA(przestrzen(a, 0), liczba(a, 1), liczba(a, 2), liczba(a, 3));
    return {};
});

} // namespace

} // namespace drukarka
