// Table STVAT: the history of VAT-rate sets, one record per set valid from the first day of
// a month; declared once here with the statutory sets it starts with.
#pragma once

#include "tables/Tables.h"

namespace kalvero {

class TabelaSTVAT {
public:
    static const tbl::TableDef& definicja();
};

} // namespace kalvero
