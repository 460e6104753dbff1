// The tax book register `PodatkowaKsiegaPrzychodowIRozchodow`: the work table PKPiR of one
// company and period, one row per book entry, numbered with the book's Lp (NR) in booking
// or document-date order, the numbering carried on from the earlier months under the
// company's numbering kind (TypNumeracji). "FP" documents (from 1 October 2020, unless
// oUstawieniaFirmy:PKPIRFP) and bad-debt relief entries stay out; with
// oUstawieniaFirmy:PKPIR_NR the Lp is written back into the document's PKPIR.
// Under the cash method of income tax (from 2025, FIRMA KAS_PIT) a settled document gets no
// row of its own: each of its payments (ZAPLATK) becomes a row with the payment's share of
// the document's amounts, dated on the payment day, and revenue still unpaid on the 730th
// day after the document date is booked on that day.
#pragma once

#include "ksiegi/registers/EwidencjaKsiegowa.h"

#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ksiegi {

class PodatkowaKsiegaPrzychodowIRozchodow : public EwidencjaKsiegowa {
public:
    static constexpr const char* TekstOkna = "Trwa przygotowywanie Podatkowej Księgi Przychodów i Rozchodów...";

    // init on the work area (the selected one when 0).
    explicit PodatkowaKsiegaPrzychodowIRozchodow(int obszar = 0);

    void przygotuj() override;
    void przegladajDokumenty(const std::string& tabela) override;
    // VAT_NIEODA := VAT_NIEODL on the current work row when the year's ratio applies and the
    // company books the non-deducted VAT by hand.
    PodatkowaKsiegaPrzychodowIRozchodow& uzupelnijNieodliczonyVatRecznie();
    // Some year of the company with data uses the method (1 = cash method, 0 = not).
    bool metodaJestUzywana(int metoda);
    // Books the cash-method payments of the period (ZAPLATK, by the later of the payment
    // and document dates): one row per document record, payment day and currency.
    void przegladajZaplaty();
    // Books `nKwota` (home currency) paid on `dData` as a new row: a copy of the document
    // record current in the selected area, cut to the payment's share. Nothing outside the
    // period. The selection and the record's position are the same afterwards.
    void zaplata(int nRok, const std::string& cNazwaSkr, const std::string& cNumerDok, const rt::Date& dDataDok,
                 const rt::Date& dData, const rt::Decimal& nKwota);

    // A document's payments: {booking date, home-currency amount}, the one being booked last.
    struct Wplata {
        rt::Date data;
        rt::Decimal kwota;
    };
    using ListaWplat = std::vector<Wplata>;

    // Builds the book of the period and returns its work area: selected, in the book's
    // order, on its first row; the caller closes it. Empty arguments take the defaults:
    // the year RokKsiegowy, all registers, the option of Opcje, the current company, the
    // wait window, the first number computed.
    static int otworz(rt::Date dataOd = {}, rt::Date dataDo = {}, std::optional<int> numerEwidencji = {},
                      std::optional<bool> uwzgledniajNiezaksiegowane = {}, const std::string& katalogDanych = {},
                      bool lBezOkna = false, int nNumerPoczatkowy = 0);
    static void initClass();
    static void rozpocznijKontekst();
    static void zakonczKontekst();

    int nNumerPoczatkowy = 0;    // first Lp of the build; 0: computed by przygotuj
    int nNumerKoncowy = 0;       // Lp of the last row of the build

protected:
    // 1 when the cash method of income tax applies to the date's year, else 0.
    int metoda(const rt::Date& data);

private:
    int numerPoczatkowy(int rok, int miesiac);
    // Net and VAT of payment k (1-based) of the list in a rate group of the current record,
    // rounding carried on through the groups before it; with `bezNP` the not-subject group
    // is left out and the base is the gross less it.
    std::pair<rt::Decimal, rt::Decimal> obliczUdzial(const std::string& stawka, const ListaWplat& lista, std::size_t k,
                                                     const rt::Date& data, bool bezNP);
    // Amount of payment k in a book column of the current record, rounding carried on.
    rt::Decimal obliczUdzialPKPiR(int kolumna, const ListaWplat& lista, std::size_t k);
    // The current record of a document takes part in the cash method of this book.
    bool wMetodzieKasowej();
    // The earlier payments of the document (booked before `dData`) that fall to the current
    // record: the payments fill the document's records in file order.
    ListaWplat wczesniejszeWplatyRekordu(int nRok, const rt::Date& dData);

    std::vector<std::string> aStawki;
    std::vector<int> aKolumny;
    int nNumer = 0;
    std::vector<std::pair<int, bool>> aKasowyPIT;

    static std::array<int, 12> aNumerPoczatkowy;
    static bool lKontekst;
};

} // namespace ksiegi
