// The text functions of the print engine: one line (`DrukujTekst`), texts fitted to a width
// (cut with "...", a fixed count of lines, two texts on one line, half a divided page),
// wrapped and measured texts, and texts with line breaks of their own that may continue on
// the next page. Positions and sizes are print units (y upward); every function that takes
// a position overwrites it with what the function leaves there (device coordinates, or for
// the multi-line functions the print-unit position below the text). Pass a fresh point, or
// a literal {x, y}, which goes through the overloads that keep nothing.
// Drawing goes to `oDruk` when it is set, otherwise to `oPS`; nothing is drawn while
// `DrukarkaPisz` is false, but measuring, heights and areas are the same on every pass.
// A drawing failure ends the call without a message and is recorded in the job
// (ZadanieDruku::zglosBladRysowania), which reports it at its end.
// Texts are UTF-8; "&hash;" stands for "#" in every text.
#pragma once

#include "drukarka/engine/PrzestrzenDruku.h"

#include <optional>
#include <string>
#include <string_view>

namespace drukarka {

// Box of a text in print units.
struct ObszarTekstu {
    double lewo = 0;    // aligned start of the text
    double dol = 0;     // baseline
    double prawo = 0;
    double gora = 0;    // baseline + 0.65 of the line height
};

std::string DECODEHASH(std::string_view tekst);

// One line in the box of `nSzerokosc` from the position's x, baseline a fifth of the line
// height above its y; the font is narrowed step by step until the text fits (a width of 0
// or less: no narrowing). nWyrownanie 1 right, 2 centred, other left. With `aRozmiar` the
// text's box is handed back, also on a page that is not printed; `lRysuj` false measures only.
void DrukujTekst(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                 const std::string& cTekst, int nWyrownanie = 0, bool lPogrubienie = false, int nKolor = 1,
                 ObszarTekstu* aRozmiar = nullptr, bool lRysuj = true);

// Does the text fit the width (always true for a width of 0 or less). Measures on every page.
bool DrukujTekstAmiesci(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                        const std::string& cTekst, bool lPogrubienie = false, int nKolor = 1);
// One line, cut with "..." when too wide.
void DrukujTekstA(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                  const std::string& cTekst, int nWyrownanie = 0, bool lPogrubienie = false, int nKolor = 1);
// `nIle` lines `nOdstep` apart: a line too wide ends with "-" and the next one goes on at
// the next character; the last ends with "..." when text remains. Regular, colour 1.
void DrukujTekstAiles(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                      const std::string& cTekst, int nWyrownanie, double nOdstep, int nIle);
void DRUKUJTEKSTATRZY(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                      const std::string& cTekst, int nWyrownanie, double nOdstep);
void DRUKUJTEKSTADWIE(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                      const std::string& cTekst, int nWyrownanie, double nOdstep);
// Two texts at the left and right ends of one line, sharing the width in proportion to
// their lengths; with `nWiersz` not 0 and too little room the second goes `nWiersz` lower.
// Returns the height used. The position is left as it was.
double DRUKUJTEKSTYDWA(PrzestrzenDruku* oPS, const PunktDruku& aPozycja, double nSzerokosc, double nWysokosc1,
                       std::optional<double> nWysokosc2 = {}, double nPrzesuniecie = 0,
                       const std::string& cTekst1 = "", const std::string& cTekst2 = "", double nWiersz = 0,
                       bool lPogrubienie1 = false, bool lPogrubienie2 = false);
// DrukujTekst on one half of a page divided in two: x from 0 to 2950 maps into the half of
// width `nPolowa`; nTryb 1 left, 2 right (half the line height), other no division.
void DrukujTekstDziel(double nPolowa, int nTryb, PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc,
                      double nWysokosc, const std::string& cTekst, int nWyrownanie = 0, bool lPogrubienie = false,
                      int nKolor = 1);

// The whole text wrapped within the width (later lines `nSzerokoscKolejnych` when not 0),
// `nInterlinia` apart (default the height); nWyrownanie 3 right-aligns to the later lines'
// width. `aObszar` collects the box of all lines: an empty optional is replaced by the
// first line's box, a box grows to cover every line. `nMaksLinii` (default 10000000) is
// reduced by the lines placed. Returns lines placed × nInterlinia.
double DrukujTekstAcale(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                        const std::string& cTekst, int nWyrownanie = 0, std::optional<double> nInterlinia = {},
                        double nSzerokoscKolejnych = 0, bool lPogrubienie = false, int nKolor = 1,
                        std::optional<ObszarTekstu>* aObszar = nullptr, bool lRysuj = true,
                        long long* nMaksLinii = nullptr);
// The height DrukujTekstAcale would use, or with `lSzerokosc` the widest line in device units.
double DrukujTekstAcaleW(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                         const std::string& cTekst, int nWyrownanie, double nInterlinia,
                         double nSzerokoscKolejnych = 0, bool lPogrubienie = false, bool lSzerokosc = false);
// Width of the text in print units at the line height (0 after a failure).
double DrukujTekstWielkosc(PrzestrzenDruku* oPS, double nWysokosc, const std::string& cTekst,
                           bool lPogrubienie = false);
// One line without narrowing; a text wider than the width ends at the width's right edge.
void DrukujTekstP(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                  const std::string& cTekst);

// A text with line breaks of its own: every piece between control characters is wrapped
// with DrukujTekstAcale (CR LF advances one line, a lone CR returns to the line above).
// Returns the height used and moves the position's y down by it (print units). On a page
// that is not printed and without `aObszar` it only measures.
double DRUKUJTEKSTCALYWWIELULINIACH(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc,
                                    double nWysokosc, const std::string& cTekst, int nWyrownanie = 0,
                                    std::optional<double> nInterlinia = {}, double nSzerokoscKolejnych = 0,
                                    bool lPogrubienie = false, std::optional<ObszarTekstu>* aObszar = nullptr,
                                    bool lRysuj = true, long long nMaksLinii = 10000000);
double DRUKUJTEKSTCALYWWIELULINIACHW(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc,
                                     double nWysokosc, const std::string& cTekst, int nWyrownanie,
                                     double nInterlinia, double nSzerokoscKolejnych = 0, bool lPogrubienie = false,
                                     bool lSzerokosc = false);

// Results of DrukujTekstCalyOdLinii besides "finished" (a positive count).
inline constexpr int TekstPusty = 0;      // empty text, or stopped by a drawing failure
// Word wrapping from line `nOdLinii` (lines counted from 0) down to `nDolnaGranica`.
// Negative -n: line n is the first not printed; start a new page and call again with
// nOdLinii n and the same text, width, height and bold flag. Positive: finished. 0: the
// text is empty, or a drawing failure stopped the text (recorded in the job): never
// "finished" after a failure, and never an endless run of new pages.
int DrukujTekstCalyOdLinii(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                           const std::string& cTekst, double nInterlinia, bool lPogrubienie = false,
                           int nOdLinii = 0, double nDolnaGranica = 0);

// Overloads for a position whose overwritten value the caller does not need.
inline void DrukujTekst(PrzestrzenDruku* oPS, const PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                        const std::string& cTekst, int nWyrownanie = 0, bool lPogrubienie = false, int nKolor = 1,
                        ObszarTekstu* aRozmiar = nullptr, bool lRysuj = true)
{
    PunktDruku p = aPozycja;
    DrukujTekst(oPS, p, nSzerokosc, nWysokosc, cTekst, nWyrownanie, lPogrubienie, nKolor, aRozmiar, lRysuj);
}
inline bool DrukujTekstAmiesci(PrzestrzenDruku* oPS, const PunktDruku& aPozycja, double nSzerokosc,
                               double nWysokosc, const std::string& cTekst, bool lPogrubienie = false,
                               int nKolor = 1)
{
    PunktDruku p = aPozycja;
    return DrukujTekstAmiesci(oPS, p, nSzerokosc, nWysokosc, cTekst, lPogrubienie, nKolor);
}
inline void DrukujTekstA(PrzestrzenDruku* oPS, const PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                         const std::string& cTekst, int nWyrownanie = 0, bool lPogrubienie = false, int nKolor = 1)
{
    PunktDruku p = aPozycja;
    DrukujTekstA(oPS, p, nSzerokosc, nWysokosc, cTekst, nWyrownanie, lPogrubienie, nKolor);
}
inline void DrukujTekstAiles(PrzestrzenDruku* oPS, const PunktDruku& aPozycja, double nSzerokosc,
                             double nWysokosc, const std::string& cTekst, int nWyrownanie, double nOdstep, int nIle)
{
    PunktDruku p = aPozycja;
    DrukujTekstAiles(oPS, p, nSzerokosc, nWysokosc, cTekst, nWyrownanie, nOdstep, nIle);
}
inline void DrukujTekstDziel(double nPolowa, int nTryb, PrzestrzenDruku* oPS, const PunktDruku& aPozycja,
                             double nSzerokosc, double nWysokosc, const std::string& cTekst, int nWyrownanie = 0,
                             bool lPogrubienie = false, int nKolor = 1)
{
    PunktDruku p = aPozycja;
    DrukujTekstDziel(nPolowa, nTryb, oPS, p, nSzerokosc, nWysokosc, cTekst, nWyrownanie, lPogrubienie, nKolor);
}
inline double DrukujTekstAcale(PrzestrzenDruku* oPS, const PunktDruku& aPozycja, double nSzerokosc,
                               double nWysokosc, const std::string& cTekst, int nWyrownanie = 0,
                               std::optional<double> nInterlinia = {}, double nSzerokoscKolejnych = 0,
                               bool lPogrubienie = false, int nKolor = 1,
                               std::optional<ObszarTekstu>* aObszar = nullptr, bool lRysuj = true,
                               long long* nMaksLinii = nullptr)
{
    PunktDruku p = aPozycja;
    return DrukujTekstAcale(oPS, p, nSzerokosc, nWysokosc, cTekst, nWyrownanie, nInterlinia, nSzerokoscKolejnych,
                            lPogrubienie, nKolor, aObszar, lRysuj, nMaksLinii);
}
inline double DrukujTekstAcaleW(PrzestrzenDruku* oPS, const PunktDruku& aPozycja, double nSzerokosc,
                                double nWysokosc, const std::string& cTekst, int nWyrownanie, double nInterlinia,
                                double nSzerokoscKolejnych = 0, bool lPogrubienie = false, bool lSzerokosc = false)
{
    PunktDruku p = aPozycja;
    return DrukujTekstAcaleW(oPS, p, nSzerokosc, nWysokosc, cTekst, nWyrownanie, nInterlinia, nSzerokoscKolejnych,
                             lPogrubienie, lSzerokosc);
}
inline void DrukujTekstP(PrzestrzenDruku* oPS, const PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                         const std::string& cTekst)
{
    PunktDruku p = aPozycja;
    DrukujTekstP(oPS, p, nSzerokosc, nWysokosc, cTekst);
}

} // namespace drukarka
