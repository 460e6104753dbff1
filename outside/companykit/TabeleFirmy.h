// The company tables that the company objects are made of and that every library reads:
// FIRMA (the company's row per accounting year) and WSPOLNIK (its owners and partners).
// Declared once here, below the programs and the libraries that read them.
#pragma once

#include "tables/Tables.h"

namespace companykit {

class TabelaFirma {
public:
    static const tbl::TableDef& definicja();
};

class TabelaWspolnik {
public:
    static const tbl::TableDef& definicja();
};

} // namespace companykit
