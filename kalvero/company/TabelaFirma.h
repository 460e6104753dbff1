// Table FIRMA: the company's row per accounting year (key ROK), declared once in the
// company library (companykit::TabelaFirma).
#pragma once

#include "tables/Tables.h"

namespace kalvero {

class TabelaFirma {
public:
    static const tbl::TableDef& definicja();
};

} // namespace kalvero
