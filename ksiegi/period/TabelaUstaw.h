// Table USTAW: the company's settings row, one per company in the shared tables, read and
// written by the company settings object `oUstawieniaFirmy`.
#pragma once

#include "tables/Tables.h"

namespace ksiegi {

class TabelaUstaw {
public:
    static const tbl::TableDef& definicja();
};

} // namespace ksiegi
