// The register of invoices whose revenue is settled by the cash method of income tax: the
// work table EFDPRMK of one company and period, one row per revenue invoice marked KAS_PIT
// (tax-book sales and other revenue, or any lump-sum rate but 0 and 5), numbered in the
// walk's order, with the date of the invoice's latest payment in ZAPLATK. The list window
// that browses it is elsewhere.
//
// Use: `otworz` builds and hands over the work table; the caller closes it.
#pragma once

#include "ksiegi/registers/EwidencjaKsiegowa.h"

#include "runtime/Date.h"
#include "tables/Tables.h"

#include <optional>
#include <string>
#include <string_view>

namespace tbl {
class EnumeratorRekordow;
}

namespace ksiegi {

class EwidencjaFakturDokumentujacychPrzychodyRozliczaneMetodaKasowa : public EwidencjaKsiegowa {
public:
    static constexpr const char* TekstOkna = "Trwa przygotowywanie ewidencji...";

    // The work table: the book document record's fields plus NR, ROK_KS and DATA_UN; a new
    // empty table on every open. Index order 1: NR.
    static constexpr std::string_view TABELA = "EFDPRMK";
    static constexpr int PORZADEK_NUMERU = 1;
    static tbl::TableDef definicja();

    // init on the work area (the selected one when 0).
    explicit EwidencjaFakturDokumentujacychPrzychodyRozliczaneMetodaKasowa(int obszar = 0);

    // Numbers from 1; the entered documents' pass carries on after the journal's rows.
    void przygotuj() override;
    // One pass over DZIENNIK or WPISY: the cash-method revenue invoices of the period and
    // register, each appended with its folder year and settlement date.
    void przegladajDokumenty(const std::string& tabela) override;
    // DATA_UN of the current record of the selected work area (the new work row): the
    // latest payment date of its invoice (NAZWA_SKR, NUMER_DOK, DATA) among the payments
    // of the enumerator's year; empty without payments. Returns the date written.
    rt::Date UzupelnijDateUregulowaniaNaleznosci(const tbl::EnumeratorRekordow& enumerator);

    // Builds the register of the period and returns its work area: selected, in index
    // order 1, on its first row; the caller closes it. Empty arguments take the defaults:
    // the year RokKsiegowy, all registers, the option of Opcje, the data root
    // KatalogKorzenia, the wait window. A work table that cannot be opened gives its
    // negative result and nothing is walked.
    static int otworz(rt::Date dataOd = {}, rt::Date dataDo = {}, std::optional<int> numerEwidencji = {},
                      std::optional<bool> uwzgledniajNiezaksiegowane = {}, const std::string& katalogDanych = {},
                      bool lBezOkna = false);

private:
    int nNumer = 1;
};

} // namespace ksiegi
