// The duplicate check of book documents: which documents of the year's entries (WPISY) or
// journal (DZIENNIK) repeat the one being edited. Its rule: the same document number
// (blanks at both ends and letter case ignored) together with the same contractor short
// name or the same NIP (country prefix "PL" when none, separators ignored). The record
// being edited is left out. The date, full name and total only describe the document.
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <memory>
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

    // The year's search over stored records (the duplicate finder): uzpelnijZDB names a
    // document of the year's DZIENNIK or WPISY by its record number, sprawdz() then fills
    // aDuplikaty from both tables of that year, the document itself included (first the
    // journal, then the entries, each in record order), or leaves it empty when no other
    // document repeats it. The rule is the editor's. The first uzpelnijZDB reads both
    // tables once into an index by document number, so one checker serves a whole walk
    // in about n log n; it is a snapshot: make a new checker after the tables change.
    struct Duplikat {
        int rok = 0;
        std::string tabela;   // "DZIENNIK" or "WPISY"
        long rekord = 0;
        std::string uid;
    };
    // False when the record is not a live document of that table (sprawdz then finds nothing).
    bool uzpelnijZDB(int rok, const std::string& tabela, long rekord);
    std::vector<Duplikat> aDuplikaty;

private:
    struct Indeks;
    void sprawdzWIndeksie();
    std::shared_ptr<Indeks> indeks_;
    long pozycjaWIndeksie_ = -1;   // the document named by uzpelnijZDB; -1 for the editor's form
};

} // namespace basekit
