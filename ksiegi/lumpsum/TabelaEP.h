// The lump-sum revenue record's work table `EP`: the book document record's fields under
// the same names and types, plus the row number `NR`, the folder year `ROK_KS` and the
// row owner's part of each rate column and of the health-contribution amount. A new empty
// table is made on every open (a work table of the process's temporary folder).
#pragma once

#include "tables/Tables.h"

#include <string_view>

namespace ksiegi {

class TabelaEP {
public:
    static constexpr std::string_view NAZWA = "EP";
    // Index orders: 1 the rows' numbers (NR, the order shown), 2 the document-date order
    // (DATA, ID) in which the rows are renumbered when the company dates revenue by a
    // document date; ties keep the numbers' order.
    static constexpr int PORZADEK_NUMERU = 1;
    static constexpr int PORZADEK_DATY = 2;
    static tbl::TableDef definicja();
};

} // namespace ksiegi
