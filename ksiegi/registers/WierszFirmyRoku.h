// The company's row of one accounting year. FIRMA lives in each year's own folder, so the
// row of another year is read from that year's table, not from the open year's.
#pragma once

#include "tables/Tables.h"

#include <functional>

namespace ksiegi {

// Calls `czytaj` with the row of `rok` and returns true; false when the year's folder has no
// FIRMA or the table no row of that year. Another year's table is never made here.
bool wierszFirmyRoku(int rok, const std::function<void(const tbl::WorkArea&)>& czytaj);

} // namespace ksiegi
