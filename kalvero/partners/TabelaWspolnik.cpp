// WSPOLNIK is read by the libraries too (the company selection counts the partners, the
// registers read their shares), so its one declaration lives in the company library.
#include "kalvero/partners/TabelaWspolnik.h"

#include "companykit/TabeleFirmy.h"

namespace kalvero {

const tbl::TableDef& TabelaWspolnik::definicja() { return companykit::TabelaWspolnik::definicja(); }

} // namespace kalvero
