// The bad-debt relief register of income tax `UlgaNaZleDlugi`: the work table PKPiR of one
// company and period with one row per relief document of the book (the record's ZLY_DLUG
// mark), numbered in the walk's order and kept in that order (no renumbering), the start
// number found as the tax book finds it. Also the two relief values of a row. The relief
// view and its window are elsewhere.
//
// Use: `otworz` builds and hands over the work table; or create the register on a PKPiR
// table, set its members and call `przygotuj`, then read the rows from the top.
#pragma once

#include "ksiegi/registers/EwidencjaKsiegowa.h"

#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <array>
#include <optional>
#include <string>

namespace tbl {
class WorkArea;
}

namespace ksiegi {

class UlgaNaZleDlugi : public EwidencjaKsiegowa {
public:
    static constexpr const char* TekstOkna = "Trwa przygotowywanie ulgi na złe długi w podatku dochodowym...";

    // init on the work area (the selected one when 0).
    explicit UlgaNaZleDlugi(int obszar = 0);

    // One pass over DZIENNIK or WPISY: the relief documents of the period and register,
    // appended under the running number; the first pass of a build finds the start number
    // when none was set, a later pass carries on after the earlier one's last row.
    void przegladajDokumenty(const std::string& tabela) override;
    // VAT_NIEODA := VAT_NIEODL on the current work row when the VAT year's first ratio is
    // not 100 and its second is exactly 100.
    UlgaNaZleDlugi& uzupelnijNieodliczonyVatRecznie();

    // Builds the register of the period and returns its work area: selected, in index
    // order 1 (the walk's numbers), on its first row; the caller closes it. Empty arguments
    // take the defaults: the year RokKsiegowy, all registers, the option of Opcje, the
    // current company, the wait window, the first number computed. A table that cannot be
    // opened gives its negative result and builds nothing.
    static int otworz(rt::Date dataOd = {}, rt::Date dataDo = {}, std::optional<int> numerEwidencji = {},
                      std::optional<bool> uwzgledniajNiezaksiegowane = {}, const std::string& katalogDanych = {},
                      bool lBezOkna = false, int nNumerPoczatkowy = 0);
    static void initClass();
    // While a context is open, the start numbers found per month are kept and reused; the
    // cache is keyed by month only (one year, one register selection, one data folder).
    static void rozpocznijKontekst();
    static void zakonczKontekst();

    // The relief values of a row (the current record of the selected area when none is
    // given), from its book columns: the liabilities in costs that increase the tax base
    // (columns 10 to 14 and 17, deductible part only) and the receivables in revenue that
    // decrease it (columns 7 and 8). A negative amount (the debt settled after the relief)
    // gives a negative value.
    static rt::Decimal wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe();
    static rt::Decimal wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe(const tbl::WorkArea& rekord);
    static rt::Decimal wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe();
    static rt::Decimal wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe(const tbl::WorkArea& rekord);

    int nNumerPoczatkowy = 0;    // first number of the build; 0: found by the first pass
    int nNumerKoncowy = 0;       // number of the last row; nNumerPoczatkowy - 1 without rows

private:
    int numerPoczatkowy(int rok, int miesiac);

    std::optional<int> nNumer_;  // running number of this build, set by its first pass

    static std::array<int, 12> aNumerPoczatkowy;
    static bool lKontekst;
};

} // namespace ksiegi
