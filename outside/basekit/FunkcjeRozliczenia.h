// The settlement functions `FunkcjeRozliczenia`: the payments of book documents kept in the
// year's table ZAPLATK.
// A payment belongs to the documents of the same year, contractor short name, number and
// document date. Payment plans are not built here.
#pragma once

#include "runtime/Decimal.h"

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

    // On the current record of the selected work area.
    // The settlement value in the document's currency: the stored amount to pay WARTOSC_R,
    // else (nothing stored) the gross of a home-currency document; 0 for a foreign one.
    static rt::Decimal wartoscRozrachunkuWWalucie();
    // The same in the home currency: converted at the document's rate KURS, to the grosz.
    static rt::Decimal wartoscRozrachunku();
    // What is still unpaid of the record, in the home currency. The document's payments in
    // ZAPLATK of its year (ROK) count in its currency (home-currency payments of a foreign
    // document at its rate; payments in a third currency do not count) and fill the
    // document's records in file order of the record's table, this record after those
    // before it. Never beyond the record's value, never below 0 (of the value's sign).
    static rt::Decimal doZaplaty();
};

} // namespace basekit
