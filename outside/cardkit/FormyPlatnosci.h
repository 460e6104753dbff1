// Payment forms (table FZAPLATY, shared by all years): which follow-up document a form
// takes, its due date and whether it settles the whole amount. Reached by name as
// `FormyPlatnosci():dokument(forma)` and `FormyPlatnosci():rozliczCalosc(forma)`.
#pragma once

#include "runtime/Date.h"

#include <optional>
#include <string>
#include <vector>

namespace cardkit {

struct FormaPlatnosci {
    std::string nazwa;
    int dokument = 0;          // 1 bank transfer, 2 cash document, 0 none
    int dni = 0;               // days from the document date to the due date
    bool rozliczCalosc = false;
};

class FormyPlatnosci {
public:
    static constexpr int PRZELEW = 1;
    static constexpr int GOTOWKA = 2;

    // The forms of the table in its order; the table's first rows while it has no file.
    static std::vector<FormaPlatnosci> wszystkie();
    // By name, blanks at both ends ignored, letter case as written.
    static std::optional<FormaPlatnosci> znajdz(const std::string& nazwa);
    // The form's own card decides; a name without a card: a name beginning with
    // "przelew" 1, with "gotówka" (or "gotowka") 2, anything else 0.
    static int dokument(const std::string& forma);
    static bool rozliczCalosc(const std::string& forma);
    // The due date the form gives for a document date; the document date itself for a
    // form without a card or without days, the empty date for an empty document date.
    static rt::Date termin(const std::string& forma, const rt::Date& dataDokumentu);
    static void zapisz(const FormaPlatnosci& f);
};

} // namespace cardkit
