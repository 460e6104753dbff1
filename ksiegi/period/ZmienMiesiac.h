// Dialog "Zmiana okresu księgowego": the accounting year and month. A change of year
// closes the open windows (after asking) and runs the program's year change by name.
#pragma once

#include "corekit/OknoModalne.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZwijane.h"
#include "runtime/Value.h"

#include <vector>

namespace ksiegi {

class ZmienMiesiac : public corekit::OknoModalne {
public:
    static constexpr const char* PytanieOZamknieciu =
        "Przed zmianą roku księgowego należy zamknąć wszystkie okna. Czy chcesz to zrobić teraz?";

    // Builds the dialog preset from RokKsiegowy and MiesiacKsiegowy.
    ZmienMiesiac();

    // Years with a folder of their own under KatalogKorzenia, and the open year.
    static std::vector<int> dostepneLata();

    // "Załóż nowy rok": the program's new-year creation by name; true when the year was made.
    bool nowyRok();
    // OK: true when the period was changed and the dialog closed.
    bool zatwierdz();

    corekit::PoleZwijane* oRok = nullptr;
    corekit::PoleZwijane* oMiesiac = nullptr;
    corekit::PoleZaznaczenia* oSzybkaZmiana = nullptr;
    rt::Value bZmianaOkresu;   // a block run after a change
};

} // namespace ksiegi
