// Table ROK: the company's accounting years, one record per year (key ROK_KS), in Tabele,
// with the year's income-tax scale. The statutory scales of the years this release knows
// are the dictionary's rows (XDLDATA); a new table starts empty and a year takes its row
// when its scale is fetched. Declared here, below the programs and the books library, so
// that the year editor of the program and the scale panel of the books read one declaration.
#pragma once

#include "tables/Tables.h"

#include <vector>

namespace companykit {

class TabelaRok {
public:
    static const tbl::TableDef& definicja();

    // The built-in rows, one per year, as (field, value) pairs with the fields ROK_KS,
    // ULGA_POD, PROG_POD1-3, STAWKA1-4, PROG_RUP1-4, ILOSC_PR and KW_ZM_POD. Source: art. 27
    // ust. 1 of the Polish personal income tax act (ustawa o podatku dochodowym od osób
    // fizycznych) as in force from 2022 (Dz.U. 2021 poz. 2105): 12 % up to 120 000 zł
    // less 3 600 zł, above it 10 800 zł + 32 % of the excess; tax-free amount 30 000 zł.
    static std::vector<tbl::Row> wierszeWbudowane();
};

} // namespace companykit
