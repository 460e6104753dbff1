// Settlement kind rules. The warehouse kinds are tested as three-character substrings of
// their group text, so "FA " never matches "FA+".
#include "ksiegi/entry/RegulyRozliczenia.h"

namespace ksiegi {

bool wGrupie(const std::string& symbol, const std::string& grupa)
{
    return symbol.size() == 3 && grupa.find(symbol) != std::string::npos;
}

int typRozliczenia(const DaneTypuRozliczenia& d)
{
    if (!d.jestKonto || d.niePodlegaRozliczeniu)
        return 0;
    const int k = d.ksiega;
    const bool s = d.samochod;
    const bool koszt = (k >= 10 && k <= 16) || k == 17;
    if (d.symbol) {
        const std::string& sym = *d.symbol;
        if (s)
            return 0;
        if (wGrupie(sym, "WZ |WZ+|KWZ|FA |FA+|KFA|RA |KRA|FZ |KFZ|PA |KPA")) {
            if (k == 0 || k == 7 || k == 8 || d.ryczalt)
                return 1;
            if (k == 16)
                return 3;
        }
        if (wGrupie(sym, "PZ |KPZ|RR |KRR") && (k == 0 || koszt))
            return 2;
        if (wGrupie(sym, "FW |KFW") && (k == 0 || koszt))
            return 3;
        return 0;
    }
    if (d.ryczalt) {
        if (d.rejestr == 0)
            return k != 0 ? 1 : 3;
        return d.rejestr == 1 ? 1 : 2;
    }
    if (!s) {
        if (k == 7 || k == 8)
            return 1;
        if (k == 0)
            return d.rejestr == 0 ? 3 : d.rejestr == 1 ? 1 : 2;
    }
    if (s || koszt)
        return 2;
    return 0;
}

std::vector<std::string> pozycjeRozliczenia(int typ)
{
    switch (typ) {
    case 1:
        return {NIE_PODLEGA_ROZRACHUNKOM, NALEZNOSC};
    case 2:
        return {NIE_PODLEGA_ROZRACHUNKOM, ZOBOWIAZANIE};
    case 3:
        return {NIE_PODLEGA_ROZRACHUNKOM, NALEZNOSC, ZOBOWIAZANIE};
    default:
        return {NIE_PODLEGA_ROZRACHUNKOM};
    }
}

int pozycjaDomyslna(int typ, bool ksiegujRozrachunki)
{
    if (!ksiegujRozrachunki)
        return 1;
    return (typ == 1 || typ == 2) ? 2 : 1;
}

int rodzajRozliczeniaZTekstu(const std::string& tekst)
{
    if (tekst == NALEZNOSC)
        return 1;
    if (tekst == ZOBOWIAZANIE)
        return 2;
    return 0;
}

} // namespace ksiegi
