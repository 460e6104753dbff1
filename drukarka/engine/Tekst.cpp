// One line of text, the text escape, and what all text functions share.
#include "drukarka/engine/Tekst.h"

#include "drukarka/engine/DrukarkaStworz.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/TekstWspolne.h"
#include "drukarka/engine/ZadanieDruku.h"
#include "runtime/Error.h"

#include <algorithm>
#include <cmath>

namespace drukarka {

namespace tekst {

PowierzchniaDruku& cel(PrzestrzenDruku* oPS, std::shared_ptr<PowierzchniaDruku>& trzymaj)
{
    trzymaj = StanDruku::oDruk();
    if (trzymaj) return *trzymaj;
    if (!oPS) throw rt::Error("brak przestrzeni druku");
    return *oPS;
}

CzcionkaDruku czcionka(double h, bool pogrubienie)
{
    CzcionkaDruku f;
    f.familyName = CZCIONKAWYDRUKOW();
    f.height = 0.9 * h;
    f.width = h / 3;
    f.bold = pogrubienie;
    f.codePage = 238;
    return f;
}

double szerokosc(PowierzchniaDruku& p, const std::string& tekst)
{
    const RamkaTekstu r = p.GraQueryTextBox(tekst);
    return r[2].x - r[0].x;
}

void sprawdz(double v, const char* co)
{
    if (!std::isfinite(v)) throw rt::Error(std::string("nieprawidłowa wartość: ") + co);
}

PoleTekstu ustawRamke(PowierzchniaDruku& p, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                       bool lPogrubienie, std::initializer_list<double> inne)
{
    for (double v : {aPozycja.x, aPozycja.y, nSzerokosc, nWysokosc})
        sprawdz(v, "pozycja lub wymiar");
    for (double v : inne)
        sprawdz(v, "pozycja lub wymiar");
    aPozycja = doUrzadzenia(aPozycja.x, aPozycja.y);
    const PoleTekstu r{szerokoscNaUrzadzenie(nSzerokosc), wysokoscNaUrzadzenie(nWysokosc)};
    aPozycja.y += r.wysokosc / 5;
    p.GraSetFont(czcionka(r.wysokosc, lPogrubienie));
    return r;
}

void zglos(const char* funkcja, const char* przyczyna)
{
    ZadanieDruku::zglosBladRysowania(std::string(funkcja) + ": " + przyczyna);
}

} // namespace tekst

std::string DECODEHASH(std::string_view tekst)
{
    static constexpr std::string_view kod = "&hash;";
    std::string w;
    w.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size();) {
        if (tekst.substr(i, kod.size()) == kod) {
            w += '#';
            i += kod.size();
        } else {
            w += tekst[i++];
        }
    }
    return w;
}

void DrukujTekst(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                 const std::string& cTekst, int nWyrownanie, bool lPogrubienie, int nKolor, ObszarTekstu* aRozmiar,
                 bool lRysuj)
{
    if (StanDruku::bezPogrubienia()) lPogrubienie = false;
    if (!StanDruku::pisz() && !aRozmiar) return;
    const std::string t = DECODEHASH(cTekst);
    tekst::pulapka("DrukujTekst", [&] {
        std::shared_ptr<PowierzchniaDruku> trzymaj;
        PowierzchniaDruku& p = tekst::cel(oPS, trzymaj);
        p.GraSetColor(nKolor, -2);
        tekst::sprawdz(aPozycja.x, "x");
        tekst::sprawdz(aPozycja.y, "y");
        tekst::sprawdz(nSzerokosc, "szerokość");
        tekst::sprawdz(nWysokosc, "wysokość");
        aPozycja = doUrzadzenia(aPozycja.x, aPozycja.y);
        const double w = szerokoscNaUrzadzenie(nSzerokosc);
        const double h = wysokoscNaUrzadzenie(nWysokosc);
        const double krok = std::max(h / 60, 1.0);
        aPozycja.y += h / 5;
        CzcionkaDruku f = tekst::czcionka(h, lPogrubienie);
        p.GraSetFont(f);
        if (w > 0) {
            // Narrowing: the first pass re-selects the starting width.
            for (double c = h / 3; c >= 1; c -= krok) {
                if (tekst::szerokosc(p, t) <= w) break;
                f.width = c;
                p.GraSetFont(f);
            }
        }
        const double tw = tekst::szerokosc(p, t);
        if (nWyrownanie == 1) aPozycja.x += w - tw;
        else if (nWyrownanie == 2) aPozycja.x += (w - tw) / 2;
        if (StanDruku::pisz() && lRysuj) p.GraStringAt(aPozycja, t);
        if (aRozmiar) {
            const double t2 = tekst::szerokosc(p, t);
            const PunktDruku lewy = zUrzadzenia(aPozycja);
            *aRozmiar = {lewy.x, lewy.y, lewy.x + szerokoscZUrzadzenia(t2), lewy.y + 0.65 * nWysokosc};
        }
    });
}

} // namespace drukarka
