// Table WSPOLNIK: one row per owner or partner of the company, in the year's folder.
#pragma once

#include "tables/Tables.h"

namespace kalvero {

class TabelaWspolnik {
public:
    static const tbl::TableDef& definicja();
};

} // namespace kalvero
