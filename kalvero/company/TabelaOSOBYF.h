// Table OSOBYF: the persons who may issue the company's sales invoices, declared once here.
#pragma once

#include "tables/Tables.h"

namespace kalvero {

class TabelaOSOBYF {
public:
    static const tbl::TableDef& definicja();
};

} // namespace kalvero
