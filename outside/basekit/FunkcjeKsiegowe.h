// The book-entry functions `FunkcjeKsiegowe`: document identifiers, booking dates, moving a
// book record between tables, the notes of the current record, the change notice of
// book documents and a record's amounts in the tax-book columns. Tax reliefs are not
// built here.
// Every function works on the current record of the selected work area unless it names
// a table. Reached by name as `FunkcjeKsiegowe():newUID()` and so on.
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"
#include "runtime/Value.h"

#include <cstdint>
#include <functional>
#include <string>

namespace basekit {

class FunkcjeKsiegowe {
public:
    // A fresh identifier: a random (version 4) UUID, 36 characters, lower case.
    static std::string newUID();
    // Gives the current record a UID when its UID field is blank. The record is written
    // under its lock (taken and released here when the caller did not hold it). False when
    // the table has no UID field or the lock was refused; true when it has a UID afterwards.
    static bool uzupelnijUIDJesliBrakuje();
    // True when a document with this UID is entered (WPISY) or posted (DZIENNIK) in the
    // year's tables. A blank UID is never found.
    static bool istniejeUID(const std::string& uid);

    // The day from which a company that left the lump sum keeps the tax book again: the
    // company object's own date when it gives one, else 1 July of the company's year when
    // `oFirma:powrotNaPKPiR` is true (the switch was allowed from the second half-year);
    // the empty date otherwise.
    static rt::Date dataPowrotuNaPKPiR();
    // Booking date of the current record: ROK, MIES_KS and DZIEN, the day held within the
    // month (a blank day takes DATA when it lies in that month, else the month's last day).
    // A record without a booking month gives its DATA. `rokZastepczy` stands in for a blank
    // ROK (the year folder that an enumerator reads).
    static rt::Date dataKsiegowania(int rokZastepczy = 0);

    // Marks of the current record. A bad-debt relief entry carries ZLY_DLUG; which relief
    // it is (income tax or lump sum) follows from the register that walks it.
    static bool ulgaNaZleDlugi();
    static bool ulgaNaZleDlugiWRyczalcie();
    // The document is marked for the cash method of income tax (KAS_PIT); whether the
    // company's year uses the method is the tax book's question.
    static bool moznaZastosowacKasowyPIT();

    // The change notice: whoever writes or moves book documents calls it; views compare the
    // stamp with the one of their last refresh. Observers run on the calling thread.
    static void zmianaWDokumentachKsiegowych(const std::string& tabela = {});
    static std::uint64_t dataOstatniejModyfikacji();   // 0 until the first change
    using Obserwator = std::function<void(const std::string& tabela)>;
    static int obserwuj(Obserwator o);
    static void przestanObserwowac(int id);

    // Appends to table `cel` (a dictionary name or a .dbf path) a copy of the current
    // record of the selected work area, every field of the same name and type. `zrodlo`
    // names the source for the reader; the selected area is the source. With `zamknij`
    // the copy is released, a table opened here is closed and the source selected again;
    // without it the target stays open and selected with the copy current and locked.
    static bool copyRecord(const std::string& zrodlo, const std::string& cel, bool zamknij = true);
    // Copies as above, then deletes the source record. The source record is locked first,
    // so a refused lock moves nothing; a failed copy deletes nothing.
    static bool moveRecord(const std::string& zrodlo, const std::string& cel);

    // Memo texts of the current record of the table open under that alias (the selected
    // area when empty); "" when the table has no such field.
    static std::string NOTATKI(const std::string& tabela = {});
    static std::string OPIS_KDBR(const std::string& tabela = {});

    // Book value of the current record in a tax-book column (7 to 17): its own K_ field
    // when the record stores a split into columns, else its whole amount (the net total of
    // a VAT-register document, the gross of any other) when KSIEGA is that column, else 0.
    // Without a column: the whole book value, over the entry columns (not the sums 9, 15).
    static rt::Decimal wartoscKsiegowaCalkowita(int kolumna);
    static rt::Decimal wartoscKsiegowaCalkowita();
};

} // namespace basekit
