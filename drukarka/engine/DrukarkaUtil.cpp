// Boxed caption-and-value fields.
#include "drukarka/engine/DrukarkaUtil.h"

#include "drukarka/engine/Linie.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/Tekst.h"

#include <utility>

namespace drukarka {

namespace {

struct Geometria {
    double xL, W, y1;
};

Geometria uporzadkuj(PunktDruku& aRog1, PunktDruku& aRog2, double h, bool lRamka)
{
    if (aRog1.x > aRog2.x)
        std::swap(aRog1.x, aRog2.x);
    if (aRog1.y > aRog2.y)
        std::swap(aRog1.y, aRog2.y);
    const double xL = lRamka ? aRog1.x + 0.4 * h : aRog1.x;
    const double W = lRamka ? aRog2.x - xL - 0.8 * h : aRog2.x - xL;
    return {xL, W, aRog2.y - h};
}

} // namespace

DrukarkaUtil::UkladPola DrukarkaUtil::Uklad(const std::string& cOpis, const std::string& cWartosc, double xL, double W,
                                            double h, bool lPogrubienieOpisu, double nPodzial, bool lWartoscDoPrawej)
{
    UkladPola u;
    if (rt::przytnij(cOpis).empty()) {
        u.tylkoWartosc = true;
        u.podzial = xL;
        u.wartoscDoPrawej = true;
        return u;
    }
    PrzestrzenDruku* ps = StanDruku::przestrzen().get();
    const double wO = DrukujTekstWielkosc(ps, h, cOpis, lPogrubienieOpisu);
    const double wC = DrukujTekstWielkosc(ps, h, cOpis + cWartosc, lPogrubienieOpisu);
    u.wartoscDoPrawej = lWartoscDoPrawej;
    if (lWartoscDoPrawej && wC <= W) {
        u.podzial = nPodzial;
        return u;
    }
    if (nPodzial < xL + wO) {
        nPodzial = xL + W / 2;
        if ((nPodzial < xL + wO || nPodzial > xL + W - (wC - wO)) && wC > 0)
            nPodzial = xL + W * wO / wC;
    }
    u.podzial = nPodzial;
    return u;
}

void DrukarkaUtil::ProstePole(const std::string& cOpis, const std::string& cWartosc, PunktDruku& aRog1,
                              PunktDruku& aRog2, double h, bool lPogrubienieOpisu, bool lPogrubienieWartosci,
                              double nPodzial, bool lWartoscDoPrawej, bool lRamka)
{
    const Geometria g = uporzadkuj(aRog1, aRog2, h, lRamka);
    PrzestrzenDruku* ps = StanDruku::przestrzen().get();
    if (lRamka)
        DrukujProst(ps, PunktDruku(aRog1), PunktDruku(aRog2));
    const UkladPola u = Uklad(cOpis, cWartosc, g.xL, g.W, h, lPogrubienieOpisu, nPodzial, lWartoscDoPrawej);
    if (u.tylkoWartosc) {
        DrukujTekst(ps, PunktDruku{g.xL, g.y1}, g.W, h, rt::przytnij(cWartosc), 1, lPogrubienieWartosci);
        return;
    }
    DrukujTekst(ps, PunktDruku{g.xL, g.y1}, u.podzial - g.xL, h, rt::przytnij(cOpis), 0, lPogrubienieOpisu);
    DrukujTekst(ps, PunktDruku{u.podzial, g.y1}, g.W - (u.podzial - g.xL), h, rt::przytnij(cWartosc),
                u.wartoscDoPrawej ? 1 : 0, lPogrubienieWartosci);
}

double DrukarkaUtil::ProstePoleWieleLinii(const std::string& cOpis, const std::string& cWartosc, PunktDruku& aRog1,
                                          PunktDruku& aRog2, double h, bool lPogrubienieOpisu,
                                          bool lPogrubienieWartosci, double nPodzial, bool lWartoscDoPrawej,
                                          bool lRamka, bool lTylkoPomiar)
{
    const Geometria g = uporzadkuj(aRog1, aRog2, h, lRamka);
    PrzestrzenDruku* ps = StanDruku::przestrzen().get();
    const UkladPola u = Uklad(cOpis, cWartosc, g.xL, g.W, h, lPogrubienieOpisu, nPodzial, lWartoscDoPrawej);
    auto tekst = [&](double x, double szerokosc, const std::string& t, int wyrownanie, bool pogrubienie) {
        PunktDruku p{x, g.y1};
        return DRUKUJTEKSTCALYWWIELULINIACH(ps, p, szerokosc, h, rt::przytnij(t), wyrownanie, h, 0, pogrubienie,
                                            nullptr, !lTylkoPomiar);
    };
    double y;
    if (u.tylkoWartosc) {
        y = g.y1 - tekst(g.xL, g.W, cWartosc, 1, lPogrubienieWartosci);
    } else {
        const double rO = tekst(g.xL, u.podzial - g.xL, cOpis, 0, lPogrubienieOpisu);
        const double rW = tekst(u.podzial, g.W - (u.podzial - g.xL), cWartosc, u.wartoscDoPrawej ? 1 : 0,
                                lPogrubienieWartosci);
        y = std::min(g.y1 - rO, g.y1 - rW);
    }
    aRog1.y = y;
    if (lRamka) {
        aRog1.y = y - 0.4 * h;
        DrukujProst(ps, PunktDruku(aRog1), PunktDruku(aRog2));
    }
    return aRog1.y;
}

} // namespace drukarka
