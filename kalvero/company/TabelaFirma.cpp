// FIRMA is read by every library through the company objects, so its one declaration lives
// in the company library; the program's editors reach it here.
#include "kalvero/company/TabelaFirma.h"

#include "companykit/TabeleFirmy.h"

namespace kalvero {

const tbl::TableDef& TabelaFirma::definicja() { return companykit::TabelaFirma::definicja(); }

} // namespace kalvero
