// Optional printout settings.
#include "drukarka/engine/ParametryWydruku.h"

namespace drukarka {

rt::Value ParametryWydruku::WezOrientacja(const ParametryWydruku* o, rt::Value nDomyslna)
{
    return o && o->nOrientacja.isNumber() ? o->nOrientacja : nDomyslna;
}

rt::Value ParametryWydruku::WezWysokoscCzcionki(const ParametryWydruku* o, rt::Value nDomyslna)
{
    return o && o->nWysokoscCzcionki.isNumber() ? o->nWysokoscCzcionki : nDomyslna;
}

bool ParametryWydruku::WezWartosciWWieluLiniach(const ParametryWydruku* o, bool lDomyslna)
{
    return o && o->lWartosciWWieluLiniach.isLogical() ? o->lWartosciWWieluLiniach.asLogical() : lDomyslna;
}

ParametryWydruku& ParametryWydruku::Orientacja(rt::Value v)
{
    nOrientacja = std::move(v);
    return *this;
}

ParametryWydruku& ParametryWydruku::OrientacjaPozioma() { return Orientacja(2); }
ParametryWydruku& ParametryWydruku::OrientacjaPionowa() { return Orientacja(1); }

ParametryWydruku& ParametryWydruku::WysokoscCzcionki(rt::Value v)
{
    nWysokoscCzcionki = std::move(v);
    return *this;
}

ParametryWydruku& ParametryWydruku::WartosciWWieluLiniach(bool lWieleLinii)
{
    lWartosciWWieluLiniach = lWieleLinii;
    return *this;
}

} // namespace drukarka
