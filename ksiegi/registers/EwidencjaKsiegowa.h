// The register engine `EwidencjaKsiegowa`: the base of every register of the books. A
// subclass walks the posted journal (and, when asked, the entered documents) and hands each
// document it accepts to `kopiuj`, which appends it to the register's work table under a
// running number and moves its non-deductible VAT into the book's cost columns.
//
// Use: create on the work table's area (`init`), set dataOd, dataDo, numerEwidencji and
// the other exported members, call `przygotuj`; the work table stays open for the caller.
// No windows and no messages here.
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tbl {
class EnumeratorRekordow;
}

namespace ksiegi {

class UkladPol;

class EwidencjaKsiegowa {
public:
    virtual ~EwidencjaKsiegowa() = default;

    // Binds the engine to a work area (the selected one when 0) and selects it; the fields
    // to copy are the table's fields less NR and ROK_KS.
    void init(int obszar = 0);
    // Appends a copy of the current record of the selected work area to the work table with
    // NR = numer; with `oblicz` splits its non-deductible VAT; runs `blok` on the new row.
    // The selection is the same afterwards.
    void kopiuj(int numer, bool oblicz = true, const std::function<void()>& blok = {});
    // ROK_KS of the selected table's current row, when the table has the field.
    void uzupelnijRokKsiegowy(int rok);
    void uzupelnijRokKsiegowy(const tbl::EnumeratorRekordow& enumerator);
    // The journal walk, then the entered documents' walk when they count.
    virtual void przygotuj();
    virtual void przegladajDokumenty(const std::string& tabela) = 0;

    // Renumbers the selected work table from `numer` in the index order. When the company
    // keeps the tax-book number in the journal (oUstawieniaFirmy:PKPIR_NR), the journal
    // record each row was copied from (found by its UID in the folder year's DZIENNIK,
    // never by the old number) gets the new number under its record lock; rows of entered
    // documents touch no journal record.
    static void przenumeruj(int porzadek, int numer);

    // The VAT year of the current record of the selected work area: ROK_VAT when set,
    // else the year of the VAT month's booking (ROK), else the year of DATA.
    static int rokVat();

    std::string katalogDanych;                        // data root; empty: the current company
    bool uwzgledniajNiezaksiegowaneDokumenty = false;
    rt::Date dataOd;
    rt::Date dataDo;
    int numerEwidencji = -1;                          // Ewidencje::WszystkieEwidencje()
    std::optional<rt::Decimal> wspSpVAT;              // ratio forced by the caller

protected:
    // The non-deductible split of the current record of the selected work area.
    void obliczBezOdliczen();
    rt::Decimal okreslWspSpVAT(int rok);
    rt::Decimal okreslWspSpVATA(int rok);
    // With ratios typed by hand for the year but the automatic one at 100 %, the current
    // record keeps its non-deductible VAT also as VAT_NIEODA.
    void zapiszNieodliczonyVatRecznie();
    // The first Lp of a month under the company's numbering kind ("TypNumeracji": 0 every
    // month from 1; 2 the number set for the month in "NumeracjaMiesiaca"; otherwise on
    // from the months before, which `zPoprzednich` counts).
    static int numerPoczatkowyWgRodzaju(int miesiac, const std::function<int()>& zPoprzednich);
    // The first Lp of a month of a register numbered on from month to month: each month
    // before is built by `wierszeMiesiaca(rok, miesiac, pierwszyNumer)`, which answers its
    // row count. Within a context (`kontekst`) the numbers found stay in `zapamietane`.
    static int numerPoczatkowyMiesiaca(int rok, int miesiac, const bool& kontekst, std::array<int, 12>& zapamietane,
                                       const std::function<int(int, int, int)>& wierszeMiesiaca);

    std::vector<std::string> aStruct;
    int nWorkSpace = 0;
    int nNumerPoczatkowy = 0;

private:
    std::vector<std::pair<int, int>> kopia_;    // prepared copy: source, target position
    const UkladPol* ukladZrodla_ = nullptr;
    int poleNumeru_ = -1;
};

// The engine over one record: the entry editor's scratch record gets its amounts after the
// non-deductible split before the document is saved.
class WirtualnyDokument : public EwidencjaKsiegowa {
public:
    explicit WirtualnyDokument(int obszar = 0) { init(obszar); }
    void obliczBezOdliczen() { EwidencjaKsiegowa::obliczBezOdliczen(); }
    void przegladajDokumenty(const std::string&) override {}
};

} // namespace ksiegi
