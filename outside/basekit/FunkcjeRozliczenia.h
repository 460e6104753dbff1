// The settlement functions `FunkcjeRozliczenia`: the payments of book documents kept in the
// year's table ZAPLATK.
// A payment belongs to the documents of the same year, contractor short name, number and
// document date. Payment plans, part payments and currency settlement are not built here.
#pragma once

#include <filesystem>

namespace basekit {

class FunkcjeRozliczenia {
public:
    // Enters in full, at the due date (the document date when there is none), the payment
    // of the current document of the selected work area: its paid amount WARTOSC_Z in its
    // currency. A document without a settlement kind or with nothing paid gets no payment.
    // False when ZAPLATK of the year could not be written (reported).
    static bool WprowadzZaplateDoDokumentu(int rok);
    // Removes every payment of the current document (as it is stored now). False when
    // ZAPLATK of the year could not be written (reported).
    static bool UsunZaplateDoDokumentu(int rok);

    // The folder of the year's ZAPLATK: the year folder of the tables for the open
    // accounting year (or a year <= 0), the data root's folder of that year otherwise.
    static std::filesystem::path folderRoku(int rok);
};

} // namespace basekit
