// The tax book register `PodatkowaKsiegaPrzychodowIRozchodow`: the work table PKPiR of one
// company and period, one row per book entry, numbered with the book's Lp (NR) in booking
// or document-date order, the numbering carried on from the earlier months under the
// company's numbering kind (TypNumeracji). "FP" documents (from 1 October 2020, unless
// oUstawieniaFirmy:PKPIRFP) and bad-debt relief entries stay out; with
// oUstawieniaFirmy:PKPIR_NR the Lp is written back into the document's PKPIR.
// Documents that the cash method of income tax takes out of the walk (from 2025, FIRMA
// KAS_PIT) get no row here; their payment rows are not built in this class.
#pragma once

#include "ksiegi/registers/EwidencjaKsiegowa.h"

#include "runtime/Date.h"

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

    int nNumer = 0;
    std::vector<std::pair<int, bool>> aKasowyPIT;

    static std::array<int, 12> aNumerPoczatkowy;
    static bool lKontekst;
};

} // namespace ksiegi
