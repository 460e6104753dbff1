// Typed access to the print variables: the process-wide named variables (rt::Zmienne) that
// the engine, the host programs and outside printouts read and set by name. Names are
// looked up without regard to case; the readers here never throw on a missing variable or
// a value of the wrong kind, they give the stated fallback instead.
#pragma once

#include "runtime/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace drukarka {

class PrzestrzenDruku;
class PowierzchniaDruku;

// The six print-area variables: DrukarkaX, DrukarkaY (device offsets, stored negated),
// DrukarkaWX, DrukarkaWY (device size of the area), DrukarkaPX, DrukarkaPY (logical page).
struct PoleDruku {
    double X = 0;
    double Y = 0;
    double WX = 0;
    double WY = 0;
    double PX = 0;
    double PY = 0;
};

class StanDruku {
public:
    // Generic access.
    static rt::Value wartosc(std::string_view nazwa);              // NIL when missing
    static void ustaw(std::string_view nazwa, rt::Value v);
    static bool logiczna(std::string_view nazwa);                  // only a logical true is true
    static double liczba(std::string_view nazwa, double domyslna = 0);  // non-number: domyslna
    static int calkowita(std::string_view nazwa, int domyslna = 0);
    static bool jestLiczba(std::string_view nazwa);
    static std::string tekst(std::string_view nazwa);              // non-text: ""
    static std::vector<double> liczby(std::string_view nazwa);     // array of numbers; others 0
    static void ustawLiczbe(std::string_view nazwa, double v);     // kept to 8 decimals
    static void ustawLiczby(std::string_view nazwa, const std::vector<double>& v);  // a new array

    // Job and page state.
    static bool pisz();                 // DrukarkaPisz: the current page is printed
    static int trybDrukowania();        // DrukarkaTrybDrukowania: 0, 1, 2, 3 or -1
    static bool trybPodgladu();         // mode 1 or 3
    static bool podglad();              // mode 1 or 3 and no PDF device (oDrukPDF nil)
    static bool drukPDF();              // lDrukPDF
    static bool liczenieStron();        // StronaMaksLiczTeraz: this is the counting pass
    static double stronaMaks();         // StronaMaks: the counted page total
    static bool drukRozpoczety();       // lDrukRozpoczety

    // Print area (mapping of print units to device units).
    static PoleDruku pole();
    static void ustawPole(const PoleDruku& p);

    // Orientation in force (1 portrait, 2 landscape); margins (top, right, bottom, left).
    static int orientacja();
    static std::vector<double> aktualneMarginesy();

    // Devices. Drawing goes to `oDruk` when it is set, otherwise to `PrzestrzenDruku`.
    static std::shared_ptr<PrzestrzenDruku> przestrzen();     // PrzestrzenDruku, or null
    static std::shared_ptr<PowierzchniaDruku> oDruk();        // oDruk, or null
    static std::shared_ptr<PowierzchniaDruku> oDrukPDF();     // oDrukPDF, or null

    // The host's application object asks for texts without bold (oApp:firma_id not 0).
    static bool bezPogrubienia();
    // The font name of printouts (CZCIONKAWYDRUKOW).
    static std::string czcionkaWydrukow();
};

} // namespace drukarka
