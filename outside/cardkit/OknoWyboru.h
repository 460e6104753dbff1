// The chooser of the card-file fields: a modal list of rows, one picked with Enter, a
// double click or "Wybierz"; "Anuluj" or the close box picks nothing. Tests answer it
// through gui::Pilot::gdyModalne (the list is the window's corekit::Przegladarka).
#pragma once

#include "runtime/Value.h"

#include <string>
#include <vector>

namespace cardkit {

class OknoWyboru {
public:
    struct Kolumna {
        std::string naglowek;
        int szerokosc = 10;    // characters
        char typ = 'C';
    };
    // wiersze: one rt::Array per row, its cells in column order. biezacy: the row to
    // stand on first (1-based, 0 the first). Returns the chosen row (1-based), 0 for none.
    static int wybierz(const std::string& tytul, const std::vector<Kolumna>& kolumny, const rt::Array& wiersze,
                       int biezacy = 0);
};

} // namespace cardkit
