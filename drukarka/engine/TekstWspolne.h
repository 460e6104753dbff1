// What the text and line functions share inside the engine: the drawing target, the font
// of a text call, the check of coordinates and the trap that records a drawing failure in
// the job. Not part of the library's interface.
#pragma once

#include "drukarka/engine/Argumenty.h"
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

// The by-name argument readers, under the name the text functions use.
namespace argumenty = drukarka::argumenty;

} // namespace drukarka::tekst
