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

// One row of a book layout: the KSIEGA code (tax-book column, or lump-sum rate position)
// whose amount the row holds, its caption, and whether it only totals the rows above it.
struct KolumnaUkladu {
    int kod = 0;
    std::string opis;
    bool suma = false;
    bool operator==(const KolumnaUkladu&) const = default;
};

class KolumnyKsiegi {
public:
    // Tax-book layout kind of a year: 1 up to 2002 (representation and advertising column
    // 12), 2 from 2003, 3 from 2016 (research and development column 17), 4 from 2026.
    static int rodzajPKPiR(int rok);
    // The rows of the group a tax-book column belongs to in the year's layout: revenue
    // (7, 8) or costs (9 to 16), each ending its typed columns with a total row; empty for
    // 0 and for columns without a breakdown (17 and above).
    static std::vector<KolumnaUkladu> ukladPKPiR(int rok, int ksiega);
    // The lump-sum rate of each position 1 to 10 (K_7 ... K_16) in the year; 0 where the
    // year has no rate in that position.
    static std::vector<rt::Decimal> stawkiRyczaltu(int rok);
    // One row per rate of the year ("Stawka 8.5%"), code = position.
    static std::vector<KolumnaUkladu> ukladRyczaltu(int rok);


    explicit KolumnyKsiegi(bool ryczalt = false) : ryczalt_(ryczalt) {}

    bool ryczalt() const { return ryczalt_; }
    void ustawRyczalt(bool r) { ryczalt_ = r; }
    // The booking year whose layout kolumny() follows (the representation column K_12 of
    // the oldest tax-book layout); 0, the default, is the layout of today.
    void ustawRok(int rok) { rok_ = rok; }
    int rok() const { return rok_; }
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
    // The entry's column as stored, without moving any amount (a loaded document).
    void ustawKsiege(int kod) { ksiega_ = kod; }
    // The panel's way of changing the column: only the entry's own column moves, into the
    // new column (the other columns keep their amounts).
    void przeniesKsiege(int kod);
    // The entry's own column becomes the total less the other columns.
    void ustawReszte(const rt::Decimal& razem);
    // Drops the amounts of columns outside the list (record column names).
    void zostaw(const std::vector<std::string>& kolumny);
    rt::Decimal suma() const;
    bool CzyJestCoSumowac() const { return !kolumnaKodu(ksiega_).empty() || suma() != rt::Decimal(0); }

    std::string cPESEL;    // the partner a tax-book cost belongs to; always "" for lump sum

    void WypelnijPola(const tbl::WorkArea& rekord);
    // The book's columns become 0, then each column writes its amount; KPiR writes PESEL.
    void ZapiszZmiany(tbl::WorkArea& rekord) const;
    bool SaZmiany(const tbl::WorkArea& rekord) const;

private:
    bool ryczalt_;
    int rok_ = 0;
    int ksiega_ = 0;
    std::map<std::string, rt::Decimal> kwoty_;
};

} // namespace ksiegi
