// The national e-invoice system (KSeF) as the book and sales forms ask about it: the text
// a document type puts in place of a KSeF number, whether the company sends invoices to
// KSeF, and whether the KSeF obligation applies on a date. Reached by name as
// `FunkcjeKSeF():opisWedlugTypu(typ)`, `obowiazuje(data)` and `wlaczony()`. Sending itself
// lives elsewhere.
#pragma once

#include "runtime/Date.h"

#include <string>
#include <vector>

namespace basekit {

class FunkcjeKSeF {
public:
    // The KSeF document types a book entry may carry instead of a KSeF number, in the order
    // the forms offer them: "OFF" (issued offline, number not given yet), "BFK" (invoice
    // issued outside KSeF), "DI" (a document other than an invoice).
    static const std::vector<std::string>& typy();
    // The text that stands in the KSeF number field for the type; "" for an empty or an
    // unknown type. Each text fits the 45-character number field and cannot be taken for a
    // KSeF number (those begin with the seller's NIP digits).
    static std::string opisWedlugTypu(const std::string& typ);
    // The obligation applies on the date: from the company's joining date (company setting
    // `KSEF_DATA`) when it is set, else from the statutory start of 1 February 2026. An
    // empty date: false.
    static bool obowiazuje(const rt::Date& d);
    // The company sends its invoices to KSeF (company setting `KSEF` not empty).
    static bool wlaczony();

    static rt::Date poczatekObowiazku() { return rt::Date(2026, 2, 1); }
};

} // namespace basekit
