// Building a register of the tax-book layout into a new work table: the period and choices
// with the accounting year's defaults, the wait window, and the table in sole use.
#pragma once

#include "runtime/Date.h"
#include "runtime/Value.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ksiegi {

class EwidencjaKsiegowa;

struct OkresRejestru {
    rt::Date dataOd, dataDo;                       // empty: the accounting year's ends
    std::optional<int> numerEwidencji;             // empty: every numbered register
    std::optional<bool> uwzgledniajNiezaksiegowane;   // empty: the options' choice
    std::string katalogDanych;
    bool lBezOkna = false;
    int nNumerPoczatkowy = 0;

    // The defaults filled in where nothing was given.
    OkresRejestru zDomyslnymi() const;
    // The period and choices handed to a register before it is prepared.
    void ustaw(EwidencjaKsiegowa& e) const;
};

// Opens a new work table of the tax-book layout for this process alone and lets `buduj`
// fill it (given the work area and the period with its defaults), under the wait window
// `tekstOkna` unless lBezOkna. Answers the work area, selected; negative when it did not
// open (then `buduj` is not called).
int zbudujRejestrKPiR(const OkresRejestru& okres, const std::string& tekstOkna,
                      const std::function<void(int obszar, const OkresRejestru& zDomyslnymi)>& buduj);
// The same on a new work table of another dictionary name (a temporary table's layout).
int zbudujRejestr(std::string_view tabela, const OkresRejestru& okres, const std::string& tekstOkna,
                  const std::function<void(int obszar, const OkresRejestru& zDomyslnymi)>& buduj);

// The arguments of a register's `otworz` called by name: argument i (0-based) when it is
// of the type asked for, else nothing (the register's default).
namespace argumentOtworz {
rt::Date data(std::span<const rt::Value> a, std::size_t i);
std::optional<int> liczba(std::span<const rt::Value> a, std::size_t i);
std::optional<bool> logiczna(std::span<const rt::Value> a, std::size_t i);
std::string tekst(std::span<const rt::Value> a, std::size_t i);
} // namespace argumentOtworz

} // namespace ksiegi
