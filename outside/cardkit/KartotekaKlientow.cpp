// Contractor cards read by scanning KLIENT: the file is small and read through its own
// handle, so the caller's work areas and selection stay as they were.
#include "cardkit/KartotekaKlientow.h"

#include "cardkit/TabeleKartotek.h"
#include "runtime/CodePage.h"

#include <algorithm>

namespace cardkit {

namespace {

using T = TabeleKartotek;

Klient czytaj(const tbl::WorkArea& a)
{
    Klient k;
    k.skrot = T::przytnij(T::tekst(a, "NAZWA_SKR"));
    k.nazwaPelna = T::tekst(a, "NAZWA_PEL");
    k.ulica = T::tekst(a, "ADRES");
    k.kod = T::tekst(a, "KOD");
    k.miasto = T::tekst(a, "MIASTO");
    k.kraj = T::przytnij(T::tekst(a, "KRAJ"));
    k.nipKod = T::przytnij(T::tekst(a, "NIP_KOD"));
    k.nip = T::przytnij(T::tekst(a, "NIP"));
    k.formaZaplaty = T::przytnij(T::tekst(a, "FORMA_P"));
    k.zdarzenie = T::tekst(a, "ZDARZENIE");
    k.tp = T::logiczne(a, "TP");
    k.kontoKs = static_cast<int>(T::liczba(a, "KONTO_KS").toInt64());
    k.waluta = T::przytnij(T::tekst(a, "WALUTA"));
    k.wlasnyTypTransakcji = T::logiczne(a, "LTYP_FAKT");
    k.typTransakcji = static_cast<int>(T::liczba(a, "TYP_FAKT").toInt64());
    k.vatNieczynny = T::logiczne(a, "VATNCZYN");
    k.blokada = T::logiczne(a, "BLOKADA");
    k.pesel = T::przytnij(T::tekst(a, "PESEL"));
    k.eori = T::przytnij(T::tekst(a, "EORI"));
    return k;
}

void wpisz(tbl::WorkArea& a, const Klient& k)
{
    T::zapisz(a, "NAZWA_SKR", T::przytnij(k.skrot));
    T::zapisz(a, "NAZWA_PEL", k.nazwaPelna);
    T::zapisz(a, "ADRES", k.ulica);
    T::zapisz(a, "KOD", k.kod);
    T::zapisz(a, "MIASTO", k.miasto);
    T::zapisz(a, "KRAJ", k.kraj);
    T::zapisz(a, "NIP_KOD", k.nipKod);
    T::zapisz(a, "NIP", k.nip);
    T::zapisz(a, "FORMA_P", k.formaZaplaty);
    T::zapisz(a, "ZDARZENIE", k.zdarzenie);
    T::zapisz(a, "TP", k.tp);
    T::zapisz(a, "KONTO_KS", k.kontoKs);
    T::zapisz(a, "WALUTA", k.waluta);
    T::zapisz(a, "LTYP_FAKT", k.wlasnyTypTransakcji);
    T::zapisz(a, "TYP_FAKT", k.typTransakcji);
    T::zapisz(a, "VATNCZYN", k.vatNieczynny);
    T::zapisz(a, "BLOKADA", k.blokada);
    T::zapisz(a, "PESEL", k.pesel);
    T::zapisz(a, "EORI", k.eori);
}

bool naKarcie(tbl::WorkArea& a, const std::string& skrot)
{
    for (; !a.eof(); a.skip())
        if (T::przytnij(T::tekst(a, "NAZWA_SKR")) == skrot)
            return true;
    return false;
}

} // namespace

std::optional<Klient> KartotekaKlientow::znajdz(const std::string& skrot)
{
    const std::string s = T::przytnij(skrot);
    if (s.empty())
        return std::nullopt;
    auto a = T::doOdczytu(T::klient());
    if (!a || !naKarcie(*a, s))
        return std::nullopt;
    return czytaj(*a);
}

std::vector<Klient> KartotekaKlientow::wszystkie()
{
    std::vector<Klient> out;
    if (auto a = T::doOdczytu(T::klient()))
        for (; !a->eof(); a->skip())
            out.push_back(czytaj(*a));
    std::stable_sort(out.begin(), out.end(),
                     [](const Klient& x, const Klient& y) { return rt::upper(x.skrot) < rt::upper(y.skrot); });
    return out;
}

void KartotekaKlientow::zapisz(const Klient& k)
{
    const std::string s = T::przytnij(k.skrot);
    if (s.empty())
        throw tbl::TableError("Karta kontrahenta bez nazwy skróconej nie może być zapisana.");
    auto a = T::doZapisu(T::klient());
    if (naKarcie(*a, s)) {
        T::zablokuj(*a);
    } else if (!a->append()) {
        throw tbl::TableError("Nie można dopisać karty kontrahenta do " + a->describe() + ".");
    }
    wpisz(*a, k);
    a->flush();
    a->recUnlock();
}

} // namespace cardkit
