// The settlement kind rules of an entry: which kinds ("Należność", "Zobowiązanie") a
// document may open, from its account, book column, register and warehouse-document kind.
// Window-free; the editor feeds them from its fields and rebuilds its drop-down.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ksiegi {

inline constexpr const char* NIE_PODLEGA_ROZRACHUNKOM = "Nie podlega rozrachunkom";
inline constexpr const char* NALEZNOSC = "Należność";
inline constexpr const char* ZOBOWIAZANIE = "Zobowiązanie";

struct DaneTypuRozliczenia {
    bool jestKonto = false;               // an account is chosen
    bool niePodlegaRozliczeniu = false;
    int ksiega = 0;                       // book column, or lump-sum rate code
    bool samochod = false;                // the account collects vehicle costs
    int rejestr = 0;
    bool ryczalt = false;
    std::optional<std::string> symbol;    // warehouse-document kind, three characters
};

// 0 not subject to settlement, 1 receivable only, 2 liability only, 3 either.
int typRozliczenia(const DaneTypuRozliczenia& d);
// The drop-down's items for a type, in order.
std::vector<std::string> pozycjeRozliczenia(int typ);
// The item (1-based) chosen when the offer changes.
int pozycjaDomyslna(int typ, bool ksiegujRozrachunki);
// The kind by the item's text: 1 "Należność", 2 "Zobowiązanie", else 0.
int rodzajRozliczeniaZTekstu(const std::string& tekst);
// A kind in a "|"-separated group of three-character kinds.
bool wGrupie(const std::string& symbol, const std::string& grupa);

} // namespace ksiegi
