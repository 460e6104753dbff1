// The duplicate check of book documents: which documents of the year's entries (WPISY) or
// journal (DZIENNIK) repeat the one being edited. Its rule: the same document number
// (blanks at both ends and letter case ignored) together with the same contractor short
// name or the same NIP (country prefix "PL" when none, separators ignored). The record
// being edited is left out. The date, full name and total only describe the document.
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <string>
#include <vector>

namespace basekit {

class SprawdzDuplikat {
public:
    // Filled by the caller, then sprawdz().
    int nRok = 0;                      // the accounting year whose table is searched
    std::string cTabela = "WPISY";     // "WPISY" or "DZIENNIK"
    long nRekord = 0;                  // the edited record; 0 for a new document
    std::string cNumerDokumentu;
    rt::Date dDataDokumentu;
    std::string cKontrahent;           // short name
    std::string cKontrahentNazwaPelna;
    std::string cNIP;
    std::string cNIPKod;
    rt::Decimal nRazem;

    // Searches the table; another table name, an empty document number, or neither
    // contractor nor NIP finds nothing. Returns aPowtorzony.
    const std::vector<std::string>& sprawdz();
    // One text per repeating document: "Dokument <number> z dnia <date>, kontrahent
    // <short name>, kwota <total> (<table>, rekord <n>)".
    std::vector<std::string> aPowtorzony;
};

} // namespace basekit
