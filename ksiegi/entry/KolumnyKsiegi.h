// The book-column amounts of one entry (tax-book columns K_7 ... K_16, or the lump-sum
// rate positions) with the partner PESEL of a tax-book entry; window-free. The editor's
// column tab shows them; loading, comparing and writing the record happen here, and so do
// the year's layouts and rates the column panels are built from.
#pragma once

#include "runtime/Decimal.h"

#include <map>
#include <string>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace ksiegi {

// One row of a book layout: the KSIEGA code (tax-book column, or lump-sum rate code)
// whose amount the row holds, its caption, whether it only totals the rows above it, and
// whether it is printed with the document (real columns and total rows; not the rows that
// only carry a caption).
struct KolumnaUkladu {
    int kod = 0;
    std::string opis;
    bool suma = false;
    bool drukuj = true;
    bool operator==(const KolumnaUkladu&) const = default;
};

class KolumnyKsiegi {
public:
    // Tax-book layout kind of a year: 1 up to 2002 (representation and advertising column
    // 12), 2 from 2003, 3 from 2016, 4 from 2026.
    static int rodzajPKPiR(int rok);
    // The rows of the group a tax-book column belongs to in the year's layout: revenue
    // (7, 8) or costs (9 to 16), each with its total row (which carries the code of the
    // real column above it, captioned "Razem koszty" in the cost group); empty for 0 and
    // for columns without a breakdown (17 and above).
    static std::vector<KolumnaUkladu> ukladPKPiR(int rok, int ksiega);
    // The lump-sum rate of each position 1 to 10 (K_7 ... K_16) in the year; 0 where the
    // year has no rate in that position.
    static std::vector<rt::Decimal> stawkiRyczaltu(int rok);
    // A rate position (1..10) to the rate code an entry stores in KSIEGA, and back; the
    // codes of this suite are the positions themselves. A code of 0 or below is position 0.
    static int stawkaRyczaltuComboDoBazy(int pozycja);
    static int stawkaRyczaltuBazaDoCombo(int kod);
    // Record field of a rate position: "" for 0, K_7 ... K_16 for 1 ... 10; any other
    // position raises the run-time error "Nieprawidłowa stawka <position>".
    static std::string poleStawkiRyczaltu(int pozycja);
    // "Stawka 8.5%": the caption of a rate row.
    static std::string opisStawki(const rt::Decimal& stawka);
    // One row per non-empty rate of the year, code = the rate code of its position.
    static std::vector<KolumnaUkladu> ukladRyczaltu(int rok);

    // Book amount of a column (or rate code) for a record that stores no split: the
    // entry's whole book amount when it is booked to that code (the net total of a
    // register document, else its gross total), 0 for every other code.
    static rt::Decimal wartoscKsiegowaCalkowita(const tbl::WorkArea& rekord, int kod);
    // Book value of a column after the entry's cost percentage (%KUP, tax-book costs only):
    // the stored split, or the whole amount when there is none.
    static rt::Decimal wartoscKsiegowa(const tbl::WorkArea& rekord, int kod, bool ryczalt);
    // The amount a column shows for a record: the book value of a register work-table row
    // (field NR), the whole amount when the record stores no split (all seven tax-book
    // fields K_7, K_8, K_10, K_11, K_13, K_14, K_16, or all ten lump-sum fields, at 0),
    // else the column's own field.
    static rt::Decimal kwotaZRekordu(const tbl::WorkArea& rekord, int kod, bool ryczalt);

    explicit KolumnyKsiegi(bool ryczalt = false) : ryczalt_(ryczalt) {}

    bool ryczalt() const { return ryczalt_; }
    void ustawRyczalt(bool r) { ryczalt_ = r; }
    // The booking year whose layout kolumny() follows (the representation column K_12 of
    // the oldest tax-book layout); 0, the default, is the layout of today.
    void ustawRok(int rok) { rok_ = rok; }
    int rok() const { return rok_; }
    // The record columns this kind of book writes (and clears before writing).
    std::vector<std::string> kolumny() const;
    // Record column of a book-column code (KPiR 7 -> K_7) or of a lump-sum rate code
    // (position 1 -> K_7 ... 10 -> K_16); "" for 0 or a code without its own column.
    std::string kolumnaKodu(int kod) const;
    // The code whose amount a record column holds (K_13 -> 13; lump sum K_13 -> rate code
    // of position 7); 0 for a column of no code.
    int kodKolumny(const std::string& kolumna) const;

    void ustaw(const std::string& kolumna, const rt::Decimal& kwota);
    rt::Decimal kwota(const std::string& kolumna) const;
    void zeruj() { kwoty_.clear(); }
    // The entry moves to another column: the amount of its own column goes to the new
    // column, added to what stands there; the other columns keep theirs.
    void ZmienKsiege(int kod);
    // The entry's own column becomes the given total less the other columns.
    void ustawRazem(const rt::Decimal& kwota);
    int ksiega() const { return ksiega_; }
    // The entry's column as stored, without moving any amount (a loaded document).
    void ustawKsiege(int kod) { ksiega_ = kod; }
    // Same as ZmienKsiege (the panel's name for it).
    void przeniesKsiege(int kod) { ZmienKsiege(kod); }
    // Same as ustawRazem.
    void ustawReszte(const rt::Decimal& razem) { ustawRazem(razem); }
    // Drops the amounts of columns outside the list (record column names).
    void zostaw(const std::vector<std::string>& kolumny);
    rt::Decimal suma() const;
    bool CzyJestCoSumowac() const { return !kolumnaKodu(ksiega_).empty() || suma() != rt::Decimal(0); }

    std::string cPESEL;    // the partner a tax-book entry belongs to; always "" for lump sum
    int nRejestr = 0;      // the entry's register kind (0 none); its own column is then computed
    bool lWymusZapis = false;

    // Every column from the record (kwotaZRekordu), the register kind and, for the tax
    // book, the partner.
    void WypelnijPola(const tbl::WorkArea& rekord);
    // The book's columns become 0, then each column writes its amount; KPiR writes PESEL.
    void ZapiszZmiany(tbl::WorkArea& rekord) const;
    // Whether the amounts differ from what loading the record would show, or (tax book)
    // the partner differs but for surrounding blanks.
    bool SaZmiany(const tbl::WorkArea& rekord) const;

private:
    bool ryczalt_;
    int rok_ = 0;
    int ksiega_ = 0;
    std::map<std::string, rt::Decimal> kwoty_;
};

} // namespace ksiegi
