// The lump-sum revenue record `EwidencjaPrzychodow`, as far as its row writer goes: the
// amounts of one row of the work table EP from a document's value allotted to an owner.
// The record's own build (walk, owners, rental, payments) is not here yet.
#pragma once

#include "runtime/Decimal.h"

#include <array>

namespace ksiegi {

class EwidencjaPrzychodow {
public:
    // Places 1 to 9 of an allotment are the rate indexes 1 to 9 (columns K_7 ... K_15),
    // place 10 the health-contribution amount.
    using Przydzial = std::array<rt::Decimal, 10>;

    // Writes the current row of the selected work area (an EP row): BRUTTO := the allotted
    // total to 2 places; K_7 ... K_15 and K_7_WSP ... K_15_WSP := places 1 to 9 and
    // ZDROW_WSP := place 10, each to 10 places (a column keeps its own decimals). When the
    // allotted total and the document's full value differ at 2 places the row holds only
    // part of the document, so its own amounts are cleared: REJESTR, the net and VAT
    // amounts, K_7 ... K_16 and ZDROW become 0. A field the table lacks is passed over.
    static void wartoscKsiegowa(const Przydzial& przydzial, const rt::Decimal& przydzielona,
                                const rt::Decimal& calkowita);
};

} // namespace ksiegi
