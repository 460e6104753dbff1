// Form-like fields on the current page (PrzestrzenDruku): a caption followed by its value
// inside the rectangle of two corners, optionally framed. Corners are the caller's own
// points and are reordered in place to lower left and upper right.
#pragma once

#include "drukarka/engine/PrzestrzenDruku.h"

#include <string>

namespace drukarka {

class DrukarkaUtil {
public:
    // Where caption and value go on the line.
    struct UkladPola {
        bool tylkoWartosc = false;     // no caption: the value right-aligned over the whole width
        double podzial = 0;            // x of the split between caption and value
        bool wartoscDoPrawej = false;  // the value right-aligned in its box
    };
    // The split rule: with room, a given split is kept; otherwise it moves to the middle of
    // the inner width, and when that does not fit either, to the proportion of the texts.
    static UkladPola Uklad(const std::string& cOpis, const std::string& cWartosc, double xL, double W, double h,
                           bool lPogrubienieOpisu, double nPodzial, bool lWartoscDoPrawej);

    // Both texts on one line.
    static void ProstePole(const std::string& cOpis, const std::string& cWartosc, PunktDruku& aRog1,
                           PunktDruku& aRog2, double nRozmiar = 30, bool lPogrubienieOpisu = false,
                           bool lPogrubienieWartosci = false, double nPodzial = -1, bool lWartoscDoPrawej = false,
                           bool lRamka = false);
    // Both texts over as many lines as they need; returns the field's bottom, also written to
    // aRog1.y. With lTylkoPomiar the texts are measured, not drawn (a frame is still drawn).
    static double ProstePoleWieleLinii(const std::string& cOpis, const std::string& cWartosc, PunktDruku& aRog1,
                                       PunktDruku& aRog2, double nRozmiar = 30, bool lPogrubienieOpisu = false,
                                       bool lPogrubienieWartosci = false, double nPodzial = -1,
                                       bool lWartoscDoPrawej = false, bool lRamka = false, bool lTylkoPomiar = false);
};

} // namespace drukarka
