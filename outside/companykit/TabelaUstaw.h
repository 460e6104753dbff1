// Table USTAW: the company's settings row, one per company in the shared tables, read and
// written by the company settings object `oUstawieniaFirmy`; declared here beside it.
#pragma once

#include "tables/Tables.h"

namespace companykit {

class TabelaUstaw {
public:
    static const tbl::TableDef& definicja();
};

} // namespace companykit
