// The book-column amounts of one entry (tax-book columns K_7 ... K_16, or the lump-sum
// rate positions) with the partner PESEL of a tax-book cost; window-free. The editor's
// column tab shows them; loading, comparing and writing the record happen here.
#pragma once

#include "runtime/Decimal.h"

#include <map>
#include <string>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace ksiegi {

class KolumnyKsiegi {
public:
    explicit KolumnyKsiegi(bool ryczalt = false) : ryczalt_(ryczalt) {}

    bool ryczalt() const { return ryczalt_; }
    void ustawRyczalt(bool r) { ryczalt_ = r; }
    // The record columns this kind of book writes (and clears before writing).
    std::vector<std::string> kolumny() const;
    // Record column of a book-column code (KPiR 7 -> K_7) or of a lump-sum rate position
    // (1 -> K_7 ... 10 -> K_16); "" for 0 or a code without its own column.
    std::string kolumnaKodu(int kod) const;

    void ustaw(const std::string& kolumna, const rt::Decimal& kwota);
    rt::Decimal kwota(const std::string& kolumna) const;
    void zeruj() { kwoty_.clear(); }
    // The entry's amount goes to the chosen column: ZmienKsiege moves what stands in the
    // panel, ustawRazem puts a single total there.
    void ZmienKsiege(int kod);
    void ustawRazem(const rt::Decimal& kwota);
    int ksiega() const { return ksiega_; }
    rt::Decimal suma() const;
    bool CzyJestCoSumowac() const { return !kolumnaKodu(ksiega_).empty() || suma() != rt::Decimal(0); }

    std::string cPESEL;    // the partner a tax-book cost belongs to; always "" for lump sum

    void WypelnijPola(const tbl::WorkArea& rekord);
    // The book's columns become 0, then each column writes its amount; KPiR writes PESEL.
    void ZapiszZmiany(tbl::WorkArea& rekord) const;
    bool SaZmiany(const tbl::WorkArea& rekord) const;

private:
    bool ryczalt_;
    int ksiega_ = 0;
    std::map<std::string, rt::Decimal> kwoty_;
};

} // namespace ksiegi
