// Table FUNKCJE: the catalogue of functions that the tool bar and the keyboard shortcuts
// run as macro texts (FUNKCJA name and key, MAKRO, IMAGE bitmap number, WARUNEK condition).
#pragma once

#include "tables/Tables.h"

namespace kalvero {

class TabelaFunkcje {
public:
    static const tbl::TableDef& definicja();
    // The rows a new data folder starts with.
    static const std::vector<tbl::Row>& wiersze();
};

} // namespace kalvero
