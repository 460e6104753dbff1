// Page headers.
#include "drukarka/engine/Naglowek.h"

#include "drukarka/engine/BlokFirmy.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/Tekst.h"
#include "runtime/Date.h"

#include <algorithm>

namespace drukarka {

std::string TekstStrony(int nStrona)
{
    std::string t = "Strona " + std::to_string(nStrona);
    const double maks = StanDruku::stronaMaks();
    if (maks > 0 && !StanDruku::liczenieStron())
        t += "/" + rt::STRTRIM(rt::Decimal::fromDouble(maks, 0));
    return t;
}

std::string DataNaglowka() { return rt::Date::today().toString('.'); }

bool SkroconaFirmaNaStronie(int nStrona)
{
    const int tryb = StanDruku::calkowita("DrukarkaWydrukFirmy", 0);
    return tryb == 2 || (tryb == 1 && nStrona > 1);
}

namespace {

bool bezNumeruStrony() { return StanDruku::logiczna("NieDrukujInformacjiOStronie"); }

void numerStrony(PrzestrzenDruku* oPS, int nStrona, double x, double y, double szerokosc, double wysokosc)
{
    if (!bezNumeruStrony())
        DrukujTekst(oPS, PunktDruku{x, y}, szerokosc, wysokosc, TekstStrony(nStrona), 1);
}

} // namespace

double DRUKNAGLOWEK(double nY, PrzestrzenDruku* oPS, int nStrona, int nTryb, const std::string& cTytul)
{
    const bool skrocona = SkroconaFirmaNaStronie(nStrona);
    if (nTryb == 1) {
        numerStrony(oPS, nStrona, 0, nY - 35, 2950, 35);
        return skrocona ? std::min(DrukujFirmeSkrocona(oPS, 0, nY, 1250, 50), nY - 95) : DrukujFirme(oPS, 0, nY, 1250, 50);
    }
    numerStrony(oPS, nStrona, 0, nY - 35, 2100, 35);
    const std::string tytul = rt::przytnij(cTytul);
    if (tytul.empty())
        return skrocona ? std::min(DrukujFirmeSkrocona(oPS, 0, nY, 1250, 50), nY - 95) - 20
                        : DrukujFirme(oPS, 0, nY, 1250, 50);
    DrukujTekst(oPS, PunktDruku{0, nY - 50}, 1250, 50, cTytul);
    return nY - 50;
}

double DRUKNAGLOWEKSTRONY(double nY, PrzestrzenDruku* oPS, int nStrona, int nTryb, double nSzerokosc)
{
    if (nTryb <= 0)
        return nY;
    const bool data = StanDruku::logiczna("DrukarkaDate");
    const bool skrocona = SkroconaFirmaNaStronie(nStrona);
    if (nTryb == 1 || nTryb == 2) {
        const double x = nTryb == 1 ? 0 : 2950 - nSzerokosc;
        numerStrony(oPS, nStrona, x, nY - 17, nSzerokosc, 17);
        if (data)
            DrukujTekst(oPS, PunktDruku{x, nY - 47}, nSzerokosc, 30, DataNaglowka(), 1);
        return skrocona ? std::min(DrukujFirmeSkrocona(oPS, x, nY, 1000, 40), nY - 47) - 10
                        : DrukujFirme(oPS, x, nY, 1000, 40) - 10;
    }
    numerStrony(oPS, nStrona, 0, nY - 35, 2950, 35);
    if (data)
        DrukujTekst(oPS, PunktDruku{0, nY - 95}, 2950, 60, DataNaglowka(), 1);
    return skrocona ? std::min(DrukujFirmeSkrocona(oPS, 0, nY, 1250, 50), nY - 95) : DrukujFirme(oPS, 0, nY, 1250, 50);
}

double DRUKNAGLOWEKSTRONYUPROSZCZONY(double nY, PrzestrzenDruku* oPS, int nStrona, int nTryb, double nSzerokosc)
{
    if (nTryb <= 0)
        return nY;
    const bool data = StanDruku::logiczna("DrukarkaDate");
    if (nTryb == 1 || nTryb == 2) {
        const double x = nTryb == 1 ? 0 : 2950 - nSzerokosc;
        numerStrony(oPS, nStrona, x, nY - 17, nSzerokosc, 17);
        if (data)
            DrukujTekst(oPS, PunktDruku{x, nY - 25}, nSzerokosc - 200, 25, DataNaglowka(), 1);
        return nY - 30;
    }
    numerStrony(oPS, nStrona, 0, nY - 35, 2950, 35);
    if (data)
        DrukujTekst(oPS, PunktDruku{0, nY - 45}, 2650, 45, DataNaglowka(), 1);
    return nY - 50;
}

} // namespace drukarka
