// Optional settings handed to a printout routine: page orientation, font height and whether
// values may run over several lines. Every setting may be left unset (NIL); the routine
// reads each through a getter that falls back to its own default.
#pragma once

#include "runtime/Value.h"

namespace drukarka {

class ParametryWydruku {
public:
    rt::Value nOrientacja;              // 1 portrait, 2 landscape
    rt::Value nWysokoscCzcionki;        // print units
    rt::Value lWartosciWWieluLiniach;

    // The setting when the object is given and the member has the right kind (a number,
    // a number, a logical); the default otherwise.
    static rt::Value WezOrientacja(const ParametryWydruku* oParametry, rt::Value nDomyslna = {});
    static rt::Value WezWysokoscCzcionki(const ParametryWydruku* oParametry, rt::Value nDomyslna = {});
    static bool WezWartosciWWieluLiniach(const ParametryWydruku* oParametry, bool lDomyslna = false);

    // Setters store what they are given, unchecked, and chain.
    ParametryWydruku& Orientacja(rt::Value v);
    ParametryWydruku& OrientacjaPozioma();
    ParametryWydruku& OrientacjaPionowa();
    ParametryWydruku& WysokoscCzcionki(rt::Value v);
    ParametryWydruku& WartosciWWieluLiniach(bool lWieleLinii = true);
    ParametryWydruku& Init() { return *this; }
};

} // namespace drukarka
