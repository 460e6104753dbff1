// The tax book's work table `PKPiR`: the book document record's fields under the same names
// and types, plus the row's ordinal number `NR` and the folder year `ROK_KS`. A new empty
// table is made on every open (a work table of the process's temporary folder).
#pragma once

#include "tables/Tables.h"

#include <string_view>

namespace ksiegi {

// A register's work table as every register starts it: the book document record's fields,
// the row number NR and the folder year ROK_KS, a new file of the process on every open.
tbl::TableDef tabelaRoboczaRejestru(std::string_view nazwa, std::string_view plik);

class TabelaKPiR {
public:
    static constexpr std::string_view NAZWA = "PKPiR";
    // Index orders: 1 the walk's numbers (NR), 2 the booking order (ROK, MIES_KS, DZIEN,
    // ID), 3 the document-date order (DATA, ID); ties keep the walk's order.
    static constexpr int PORZADEK_NUMERU = 1;
    static constexpr int PORZADEK_KSIEGOWANIA = 2;
    static constexpr int PORZADEK_DATY_DOKUMENTU = 3;
    static tbl::TableDef definicja();
};

} // namespace ksiegi
