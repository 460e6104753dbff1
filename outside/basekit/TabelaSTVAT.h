// Table STVAT: the history of VAT-rate sets, one record per set valid from the first day of
// a month; declared once here, below the program and the libraries that read it, with the
// statutory sets it starts with.
#pragma once

#include "tables/Tables.h"

namespace basekit {

class TabelaSTVAT {
public:
    static const tbl::TableDef& definicja();
};

} // namespace basekit
