// The chooser of the card-file fields: a modal list of rows, one picked with Enter, a
// double click or "Wybierz"; "Anuluj" or the close box picks nothing. Given an editor it
// also has "Nowy" and "Popraw": after a save there the rows are read again and the saved
// row becomes the current one (it is not picked until the user picks it). Tests answer it
// through gui::Pilot::gdyModalne (the list is the window's corekit::Przegladarka).
#pragma once

#include "runtime/Value.h"

#include <functional>
#include <optional>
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
    // Opens the editor of a new row (wiersz 0, "Nowy") or of the row wiersz (1-based,
    // "Popraw") and waits for it. After a save it puts the rows read again into `wiersze`
    // and returns the saved row (1-based; 0 when the list no longer shows it); nullopt
    // when nothing was saved (the rows stay).
    using Edycja = std::function<std::optional<int>(int wiersz, rt::Array& wiersze)>;

    // wiersze: one rt::Array per row, its cells in column order. biezacy: the row to
    // stand on first (1-based, 0 the first). Returns the chosen row (1-based), 0 for none;
    // with an editor the row is one of the rows it last read.
    static int wybierz(const std::string& tytul, const std::vector<Kolumna>& kolumny, const rt::Array& wiersze,
                       int biezacy = 0, const Edycja& edycja = {});
};

} // namespace cardkit
