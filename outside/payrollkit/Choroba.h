// Illness codes of the payroll library (`CHOROBA`): the three-digit ZUS codes of benefits
// and breaks in contributions that concern illness, each with its description. Only codes
// confirmed in public sources are listed; the table is not the whole ZUS code list.
#pragma once

#include "runtime/Value.h"

#include <string>
#include <vector>

namespace payrollkit {

class Choroba {
public:
    struct Kod {
        int kod;
        std::string opis;
    };
    // The table in ascending code order.
    static const std::vector<Kod>& kody();
    // The class member `aKodyChorob`: an array of {code (number), description (text)}.
    static rt::Array aKodyChorob();
    // The description of a code; empty when the table has no such code.
    static std::string opis(int kod);
};

} // namespace payrollkit
