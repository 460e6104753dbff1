// Lines, frames and filled boxes of printouts, and the ruling lines of tables that the
// print options switch on and off. Points are print units; each function overwrites the
// points it is given with device coordinates (literal points go through the overloads
// that keep nothing). Nothing is drawn while `DrukarkaPisz` is false, and then the points
// stay as given. Drawing goes to `oDruk` when it is set, otherwise to `oPS`; a failure ends
// the call without a message and is recorded in the job.
#pragma once

#include "drukarka/engine/PrzestrzenDruku.h"

namespace drukarka {

// A line in colour `nKolor`.
void DrukujLinia(PrzestrzenDruku* oPS, PunktDruku& aOd, PunktDruku& aDo, int nKolor = 1);
// The four edges of the rectangle, colour 1.
void DrukujProst(PrzestrzenDruku* oPS, PunktDruku& aOd, PunktDruku& aDo);
// A heavier frame: strips one device unit wide inside the edges, then the edges.
void DrukujProstG(PrzestrzenDruku* oPS, PunktDruku& aOd, PunktDruku& aDo);
// A box filled in `nKolor`, then its edges in colour 1.
void DrukujProstR(PrzestrzenDruku* oPS, PunktDruku& aOd, PunktDruku& aDo, int nKolor);
// A box filled in `nKolor`, without edges.
void DrukujProstW(PrzestrzenDruku* oPS, PunktDruku& aOd, PunktDruku& aDo, int nKolor);

inline void DrukujLinia(PrzestrzenDruku* oPS, const PunktDruku& aOd, const PunktDruku& aDo, int nKolor = 1)
{
    PunktDruku a = aOd, b = aDo;
    DrukujLinia(oPS, a, b, nKolor);
}
inline void DrukujProst(PrzestrzenDruku* oPS, const PunktDruku& aOd, const PunktDruku& aDo)
{
    PunktDruku a = aOd, b = aDo;
    DrukujProst(oPS, a, b);
}
inline void DrukujProstG(PrzestrzenDruku* oPS, const PunktDruku& aOd, const PunktDruku& aDo)
{
    PunktDruku a = aOd, b = aDo;
    DrukujProstG(oPS, a, b);
}
inline void DrukujProstR(PrzestrzenDruku* oPS, const PunktDruku& aOd, const PunktDruku& aDo, int nKolor)
{
    PunktDruku a = aOd, b = aDo;
    DrukujProstR(oPS, a, b, nKolor);
}
inline void DrukujProstW(PrzestrzenDruku* oPS, const PunktDruku& aOd, const PunktDruku& aDo, int nKolor)
{
    PunktDruku a = aOd, b = aDo;
    DrukujProstW(oPS, a, b, nKolor);
}

// Ruling lines, by the options `DrukarkaLiniePoziome` and `DrukarkaLiniePionowe`.
// A horizontal rule from (nX1, nY) to (nX2, nY) while horizontal rules are on, or always
// with `lZawsze`; with `lTylkoZPionowymi` not when vertical rules are switched off.
void DRUKARKALINIAPOZIOMA(PrzestrzenDruku* oPS, double nY, double nX1, double nX2, bool lZawsze = false,
                          bool lTylkoZPionowymi = false, int nKolor = 1);
// Remembers the top of a vertical rule (`DrukarkaLiniaPionowaZapamietana`), on every page.
void DRUKARKALINIAPIONOWASTART(PrzestrzenDruku* oPS, double nY);
// A vertical rule at nX from the remembered top down to nY.
void DRUKARKALINIAPIONOWAKONIEC(PrzestrzenDruku* oPS, double nY, double nX);
void DRUKARKALINIAPIONOWA(PrzestrzenDruku* oPS, double nX, double nY1, double nY2);

} // namespace drukarka
