// The rate of a VAT-rate slot on a day, its caption and the transitional period, read from
// the rate history of STAWKIVAT; and the two answers the rate panel needs from libraries
// that do not exist here yet (a country's rates, foreign-currency transaction types).
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ksiegi {

class StawkiVatKodow {
public:
    // Slot codes as NETTO<code>/VAT<code> spell them: "22", "07", "12", "03" are the first to
    // fourth rate of the set in force (PTU_A to PTU_D); "81" to "84" the first to fourth rate
    // of the set before it, which a transitional period still allows. Other codes: none.
    static std::optional<rt::Decimal> procent(const std::string& kod, const rt::Date& dzien);
    // The rate as a fraction (0.23); 0 for a code without a rate.
    static rt::Decimal wartoscVAT(const std::string& kod, const rt::Date& dzien);
    // The set's note beside the rate when it has one, else the percent with "%" ("23%").
    static std::string opis(const std::string& kod, const rt::Date& dzien);
    static bool okresPrzejsciowy(const rt::Date& dzien);
    // A percent as a caption writes it: no trailing zeros ("23", "7.5").
    static std::string tekstProcentu(const rt::Decimal& p);

    // The rates of a country in percent for a day, at most four are used; empty when the
    // country is empty or unknown. No rate library of countries exists yet: the default
    // knows none, and the owner or a test installs one.
    static std::function<std::vector<rt::Decimal>(const std::string& kraj, const rt::Date& dzien)> dlaKraju;
    // Whether documents of a transaction type keep their values in a foreign currency (the
    // warehouse library's answer); the default says no for every type.
    static std::function<bool(int typTransakcji)> walutaObca;
};

} // namespace ksiegi
