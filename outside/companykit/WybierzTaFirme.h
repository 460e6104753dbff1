// The company selection: reads the company's row of the open accounting year
// (`RokKsiegowy`) from table FIRMA and fills the company objects `oFirma` and
// `oUstawieniaFirmy` (then the company's settings row of `USTAW`) and the company
// variables (`Firma`, `FirmaPelna`, `RodzajDzialalnosci`, `Ryczalt`, `WVat`, `aWVat`,
// `RejestryNVat`, `Vat_Kw`, `Vat_UE_Kw`, `Ryczalt_KW`, `TypNumeracji`).
// Registered by name as `WybierzTaFirme`.
#pragma once

namespace companykit {

// True when the year has a company row; otherwise the objects and variables get the
// values of a company with no data.
bool WybierzTaFirme();

} // namespace companykit
