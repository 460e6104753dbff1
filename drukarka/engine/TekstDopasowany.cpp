// Texts fitted to a width: the fit test, the line cut with "...", a fixed count of lines,
// two texts on one line and the text on one half of a divided page.
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/Tekst.h"
#include "drukarka/engine/TekstWspolne.h"
#include "drukarka/engine/TekstZawijanie.h"

#include <algorithm>

namespace drukarka {

bool DrukujTekstAmiesci(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                        const std::string& cTekst, bool lPogrubienie, int /*nKolor: not set*/)
{
    if (StanDruku::bezPogrubienia()) lPogrubienie = false;
    const std::string t = DECODEHASH(cTekst);
    bool miesci = false;
    tekst::pulapka("DrukujTekstAmiesci", [&] {
        std::shared_ptr<PowierzchniaDruku> trzymaj;
        PowierzchniaDruku& p = tekst::cel(oPS, trzymaj);
        const tekst::PoleTekstu ramka = tekst::ustawRamke(p, aPozycja, nSzerokosc, nWysokosc, lPogrubienie);
        const double w = ramka.szerokosc;
        miesci = true;
        if (w > 0 && tekst::szerokosc(p, t) > w) miesci = false;
    });
    return miesci;
}

void DrukujTekstA(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                  const std::string& cTekst, int nWyrownanie, bool lPogrubienie, int nKolor)
{
    if (!StanDruku::pisz()) return;
    if (StanDruku::bezPogrubienia()) lPogrubienie = false;
    std::string t = DECODEHASH(cTekst);
    tekst::pulapka("DrukujTekstA", [&] {
        std::shared_ptr<PowierzchniaDruku> trzymaj;
        PowierzchniaDruku& p = tekst::cel(oPS, trzymaj);
        p.GraSetColor(nKolor, -2);
        const tekst::PoleTekstu ramka = tekst::ustawRamke(p, aPozycja, nSzerokosc, nWysokosc, lPogrubienie);
        const double w = ramka.szerokosc;
        const tekst::Miara miara = [&p](const std::string& s) { return tekst::szerokosc(p, s); };
        if (w > 0 && miara(t) > w) t = tekst::przytnijZeZnakiem(t, "...", w, miara);
        const double tw = miara(t);
        if (nWyrownanie == 1) aPozycja.x += w - tw;
        else if (nWyrownanie == 2) aPozycja.x += (w - tw) / 2;
        p.GraStringAt(aPozycja, t);
    });
}

void DrukujTekstAiles(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                      const std::string& cTekst, int nWyrownanie, double nOdstep, int nIle)
{
    if (!StanDruku::pisz()) return;
    const std::string t = DECODEHASH(cTekst);
    tekst::pulapka("DrukujTekstAiles", [&] {
        std::shared_ptr<PowierzchniaDruku> trzymaj;
        PowierzchniaDruku& p = tekst::cel(oPS, trzymaj);
        p.GraSetColor(1, -2);
        const tekst::PoleTekstu ramka = tekst::ustawRamke(p, aPozycja, nSzerokosc, nWysokosc, false, {nOdstep});
        const double w = ramka.szerokosc;
        const tekst::Miara miara = [&p](const std::string& s) { return tekst::szerokosc(p, s); };
        tekst::zawinIles(t, w, nIle, miara, [&](const tekst::Wiersz& l) {
            double x = aPozycja.x;
            if (nWyrownanie == 1) x += w - l.szerokoscTekstu;
            else if (nWyrownanie == 2) x += (w - l.szerokoscTekstu) / 2;
            p.GraStringAt({x, aPozycja.y}, l.tekst);
            aPozycja.y -= wysokoscNaUrzadzenie(nOdstep);
        });
    });
}

void DRUKUJTEKSTATRZY(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                      const std::string& cTekst, int nWyrownanie, double nOdstep)
{
    DrukujTekstAiles(oPS, aPozycja, nSzerokosc, nWysokosc, cTekst, nWyrownanie, nOdstep, 3);
}

void DRUKUJTEKSTADWIE(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                      const std::string& cTekst, int nWyrownanie, double nOdstep)
{
    DrukujTekstAiles(oPS, aPozycja, nSzerokosc, nWysokosc, cTekst, nWyrownanie, nOdstep, 2);
}

double DRUKUJTEKSTYDWA(PrzestrzenDruku* oPS, const PunktDruku& aPozycja, double nSzerokosc, double nWysokosc1,
                       std::optional<double> nWysokosc2, double nPrzesuniecie, const std::string& cTekst1,
                       const std::string& cTekst2, double nWiersz, bool lPogrubienie1, bool lPogrubienie2)
{
    const double h2 = nWysokosc2.value_or(nWysokosc1);
    const std::string t1 = DECODEHASH(cTekst1);
    const std::string t2 = DECODEHASH(cTekst2);
    double d1 = DrukujTekstWielkosc(oPS, nWysokosc1, t1, lPogrubienie1);
    double d2 = DrukujTekstWielkosc(oPS, h2, t2, lPogrubienie2);
    const double suma = d1 + d2;
    const double x = aPozycja.x;
    const double y = aPozycja.y;
    if (suma > nSzerokosc) {
        if (nWiersz != 0) {
            DrukujTekst(oPS, PunktDruku{x, y}, nSzerokosc, nWysokosc1, t1, 0, lPogrubienie1);
            DrukujTekst(oPS, PunktDruku{x, y + nPrzesuniecie - nWiersz}, nSzerokosc, h2, t2, 1, lPogrubienie2);
            return nWiersz * 2;
        }
        d1 = d1 * nSzerokosc / suma;
        d2 = d2 * nSzerokosc / suma;
    }
    DrukujTekst(oPS, PunktDruku{x, y}, d1, nWysokosc1, t1, 0, lPogrubienie1);
    DrukujTekst(oPS, PunktDruku{x + nSzerokosc - d2, y + nPrzesuniecie}, d2, h2, t2, 1, lPogrubienie2);
    return nWiersz != 0 ? nWiersz : std::max(nWysokosc1, h2);
}

void DrukujTekstDziel(double nPolowa, int nTryb, PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc,
                      double nWysokosc, const std::string& cTekst, int nWyrownanie, bool lPogrubienie, int nKolor)
{
    if (!StanDruku::pisz()) return;
    // 2950 is the width of a whole page's layout that is mapped into one half.
    if (nTryb == 1 || nTryb == 2) {
        nWysokosc /= 2;
        aPozycja.x = aPozycja.x * nPolowa / 2950 + (nTryb == 2 ? 2950 - nPolowa : 0);
        nSzerokosc = nSzerokosc * nPolowa / 2950;
    }
    DrukujTekst(oPS, aPozycja, nSzerokosc, nWysokosc, cTekst, nWyrownanie, lPogrubienie, nKolor);
}

} // namespace drukarka
