// Table USTAW: the company's settings row, declared with the company settings object of the
// company library; the books' name for it hands that declaration on.
#pragma once

#include "companykit/TabelaUstaw.h"

namespace ksiegi {

class TabelaUstaw {
public:
    static const tbl::TableDef& definicja() { return companykit::TabelaUstaw::definicja(); }
};

} // namespace ksiegi
