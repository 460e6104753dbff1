// The number of an internal proof (DW): a year, a month (0 when the company numbers its
// proofs per year) and a sequence number, its text form "DW nnnnn/MM/RRRR" or
// "DW nnnnn/RRRR" and the reading of such a text. The free-number look-ups and the tables
// are in NumeracjaDowodowWewnetrznych.
#pragma once

#include <optional>
#include <string>

namespace ksiegi {

struct NumerDowodu {
    int rok = 0;
    int miesiac = 0;     // 0 with numbering per year
    int numer = 0;
    bool operator==(const NumerDowodu&) const = default;
};

class NumerDowoduWewnetrznego {
public:
    static constexpr const char* PREFIKS = "DW ";
    static constexpr const char* PREFIKS_PELNY = "Dowód wewnętrzny nr ";

    // Strips "Dowód wewnętrzny nr " or "DW " and reads "n/MM/RRRR" or "n/RRRR"; nullopt
    // without a prefix, with an empty or non-numeric part, or a month outside 1..12.
    static std::optional<NumerDowodu> parsuj(const std::string& tekst);
    // "nnnnn/MM/RRRR" when the company numbers its proofs per month, else "nnnnn/RRRR".
    static std::string format();
    // The company setting sposobNumeracjiDowodowWewnetrznych is 1 (numbering per month).
    static bool formatZawieraMiesiac();
    // The full number text; with lPrefiks it starts with "DW " and reads back through
    // parsuj to the same triple.
    static std::string pelenNumer(const NumerDowodu& n, bool lPrefiks = true);
};

} // namespace ksiegi
