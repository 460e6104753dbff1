// One cash document as the cash editor prepares it: KP (cash in) or KW (cash out), its
// amount, date, number, contractor and remarks.
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <string>

namespace transferkit {

struct DokumentKasowy {
    std::string symbol;            // "KP" or "KW"
    rt::Decimal kwota;
    rt::Date data;
    std::string numerDokumentu;
    std::string kontrahent;        // short name; may be empty
    std::string uwagi;

    // Why the document cannot be entered; empty when it can.
    std::string sprawdz() const;
};

} // namespace transferkit
