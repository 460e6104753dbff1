// Reads of book-record fields that not every year's tables carry: the VAT exchange rate
// with its table number and table date (KURSV, TABELAV, TABELA_DV) of the current record
// of the selected work area. A table without the field gives the empty value. Reached by
// name as `Pole():KURSV()`, `Pole():TABELAV()`, `Pole():TABELA_DV()`.
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <string>

namespace basekit {

class Pole {
public:
    static rt::Decimal KURSV();       // 0 when absent
    static std::string TABELAV();     // "" when absent; trailing blanks removed
    static rt::Date TABELA_DV();      // the empty date when absent
};

} // namespace basekit
