// Table STVAT: the history of VAT-rate sets. Declared with the rate service of the base
// library; the program's name for it hands that declaration on.
#pragma once

#include "basekit/TabelaSTVAT.h"

namespace kalvero {

class TabelaSTVAT {
public:
    static const tbl::TableDef& definicja() { return basekit::TabelaSTVAT::definicja(); }
};

} // namespace kalvero
