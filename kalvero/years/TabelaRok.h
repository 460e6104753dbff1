// Table ROK: the company's accounting years, one record per year (key ROK_KS), in Tabele,
// with the year's income-tax scale. The statutory scales of the years this release knows
// are the dictionary's rows (XDLDATA); a new table starts empty and a year takes its row
// when its scale is fetched.
#pragma once

#include "tables/Tables.h"

namespace kalvero {

class TabelaRok {
public:
    static const tbl::TableDef& definicja();
};

} // namespace kalvero
