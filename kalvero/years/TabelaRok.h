// Table ROK: the company's accounting years with the year's income-tax scale. Declared in
// the company library (companykit), where the books library's scale panel reads it too;
// the program uses it under its own name.
#pragma once

#include "companykit/TabelaRok.h"

namespace kalvero {

using TabelaRok = companykit::TabelaRok;

} // namespace kalvero
