// What the document lists need of one book document record (WPISY, DZIENNIK or a register
// work row of the same layout) beyond the entry editor: its book value against its
// tax-book columns, the closed and suspended periods of a stored record, the VAT totals
// and dates the detail panel shows, the look-up by UID and the deletion of a document.
// Every function reads the record it is given; none opens a window.
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tbl {
class WorkArea;
}

namespace ksiegi {

class FunkcjeDokumentuKsiegowego {
public:
    // The amount the tax-book columns are to cover: the net total of a VAT-register
    // document, else its gross total.
    static rt::Decimal wartoscKsiegowa(const tbl::WorkArea& r);
    // The amount in tax-book column n: the stored split, or the whole book value in the
    // document's own column when it stores no split.
    static rt::Decimal wartoscKsiegowa(const tbl::WorkArea& r, int kolumna);
    // The row's book value differs from its columns: costs (KSIEGA 10..16) against
    // columns 10..15, revenue (7, 8) against 7 and 8, every amount rounded to grosze.
    // Only for a company keeping the tax book and not taxed at the lump-sum rate, and
    // only for rows that carry KSIEGA.
    static bool wartoscNiezgodnaZKolumnami(const tbl::WorkArea& r);

    // The stored document lies in the closed period (on or before ZAMK_DATA) by its booking
    // date or, in a VAT register, by a VAT month; or in a month of suspended activity of
    // the open year. The same rules as the entry editor's, read from the record.
    static bool dotyczyOkresuZamknietego(const tbl::WorkArea& r);
    static bool dotyczyOkresuZawieszonego(const tbl::WorkArea& r);

    // Net, VAT and gross totals over every rate group NETTO<code>/VAT<code> of the rate
    // service, the net-only groups included.
    static rt::Decimal sumaNetto(const tbl::WorkArea& r);
    static rt::Decimal sumaVat(const tbl::WorkArea& r);
    // A document outside the VAT registers has no rate amounts: its gross is BRUTTO.
    static rt::Decimal sumaBrutto(const tbl::WorkArea& r);
    static rt::Date dataSprzedazy(const tbl::WorkArea& r);
    static rt::Date dataOtrzymania(const tbl::WorkArea& r);
    // The first day of the record's VAT month in its VAT year; empty without a month.
    static rt::Date miesiacVat(const tbl::WorkArea& r);

    // The record number of the document of year `rok` with this UID in `tabela`; among
    // several, the first whose NUMER_DOK equals `numer`, else the first. 0 when none.
    // The table is one of the program's own names (letters, digits, "_"); another is refused.
    static std::uint32_t znajdzPoUID(std::string_view tabela, int rok, const std::string& uid, const std::string& numer);

    // Deletes the current record of `r` (the document of table `tabela`) under its lock and
    // notes the change of the book documents. False, after telling the user, when the
    // record is held by another user.
    static bool usunDokumentKsiegowy(tbl::WorkArea& r, const std::string& tabela);
};

} // namespace ksiegi
