// Dialog "Zmiana okresu księgowego": the accounting year and month. A change of year
// closes the open windows (after asking) and runs the program's year change by name; a
// line shows the closed period, with buttons that close a period and open it again.
#pragma once

#include "corekit/Napis.h"
#include "corekit/OknoModalne.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZwijane.h"
#include "corekit/PrzyciskZIkona.h"
#include "runtime/Date.h"
#include "runtime/Value.h"

#include <string>
#include <vector>

namespace ksiegi {

class ZmienMiesiac : public corekit::OknoModalne {
public:
    static constexpr const char* PytanieOZamknieciu =
        "Przed zmianą roku księgowego należy zamknąć wszystkie okna. Czy chcesz to zrobić teraz?";
    static constexpr const char* NicZamknietego = "Żaden okres księgowy nie jest zamknięty";

    // Builds the dialog preset from RokKsiegowy and MiesiacKsiegowy.
    ZmienMiesiac();

    // Years with a folder of their own under KatalogKorzenia, and the open year.
    static std::vector<int> dostepneLata();

    // "Załóż nowy rok": the program's new-year creation by name; true when the year was made.
    bool nowyRok();
    // OK: true when the period was changed and the dialog closed.
    bool zatwierdz();
    // "Zamknij": the closed-period dialog over this one, then the line shows what it stored.
    void zamknijOkres();
    // "Otwórz": clears the closed-period date; true when it was cleared.
    bool otworzOkres();
    // The closed-period line and which of its buttons apply.
    void odswiezZamkniety();
    // The line's text for a closed-period date (empty: nothing closed).
    static std::string tekstZamkniecia(const rt::Date& zamkniety);

    corekit::PoleZwijane* oRok = nullptr;
    corekit::PoleZwijane* oMiesiac = nullptr;
    corekit::PoleZaznaczenia* oSzybkaZmiana = nullptr;
    corekit::Napis* oZamkniety = nullptr;
    corekit::PrzyciskZIkona* oZamknijOkres = nullptr;
    corekit::PrzyciskZIkona* oOtworzOkres = nullptr;
    rt::Value bZmianaOkresu;   // a block run after a change
};

} // namespace ksiegi
