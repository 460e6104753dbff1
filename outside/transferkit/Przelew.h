// One bank transfer as the transfer editor prepares it: date, amount, title, the two
// sides and the split-payment part. An empty side is the company's own account.
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <string>

namespace transferkit {

struct Przelew {
    rt::Date data;
    rt::Decimal kwota;
    std::string tytul;
    std::string odbiorca;          // contractor's short name; empty: the company itself
    std::string zleceniodawca;     // contractor's short name; empty: the company itself
    bool podzielonaPlatnosc = false;
    rt::Decimal kwotaVAT;          // split payment: the VAT part of the amount
    std::string nip;               // split payment: the tax number named in the title

    // Why the transfer cannot be sent; empty when it can.
    std::string sprawdz() const;
};

} // namespace transferkit
