// The transaction-type questions that the settlement and currency rules of the entry
// editor ask of the warehouse functions: asked by name first; a question that class does
// not answer is decided from the codes of the transaction-type field.
#pragma once

#include "corekit/PoleTypuTransakcji.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"

#include <initializer_list>
#include <string_view>

namespace ksiegi::wpis {

inline bool typMagazynu(std::string_view pytanie, int typ, int rejestr, std::initializer_list<int> kody)
{
    if (const auto w = wywolajKlase("FunkcjeMagazynu", pytanie, {typ, rejestr}); w && w->isLogical())
        return w->asLogical();
    for (int k : kody)
        if (k == typ)
            return true;
    return false;
}

inline bool odwrotneObciazenie(int typ, int rejestr)
{
    using T = corekit::PoleTypuTransakcji;
    return typMagazynu("odwrotneObciazenie", typ, rejestr, {T::odwrotneObciazenie(), T::odwrotneObciazenieUslugi()});
}

inline bool importUslug(int typ, int rejestr)
{
    using T = corekit::PoleTypuTransakcji;
    return typMagazynu("importUslug", typ, rejestr, {T::importUslug(), T::importUslugArt28b()});
}

inline bool nabycieWewnatrzwspolnotowe(int typ, int rejestr)
{
    using T = corekit::PoleTypuTransakcji;
    return typMagazynu("WewnatrzwspolnotoweNabycieTowarow", typ, rejestr, {T::wewnatrzwspolnotoweNabycieTowarow()}) ||
           typMagazynu("wewnatrzwspolnotoweNabycieSrodkaTransportu", typ, rejestr,
                       {T::wewnatrzwspolnotoweNabycieSrodkaTransportu()}) ||
           typMagazynu("wewnatrzwspolnotoweNabyciePaliwSilnikowych", typ, rejestr,
                       {T::wewnatrzwspolnotoweNabyciePaliwSilnikowych()});
}

inline bool mechanizmPodzielonejPlatnosci(int typ)
{
    using T = corekit::PoleTypuTransakcji;
    return typMagazynu("MechanizmPodzielonejPlatnosci", typ, 0, {T::mechanizmPodzielonejPlatnosci()});
}

// The document keeps its values in the foreign currency itself (OSS, IOSS).
inline bool wartosciWWalucieObcej(int typ)
{
    const auto w = wywolajKlase("FunkcjeMagazynu", "wartosciDokumentuZapisaneWWalucieObcej", {typ});
    return w && logiczna(*w);
}

} // namespace ksiegi::wpis
