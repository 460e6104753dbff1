// Tax-book totals: the monthly, cumulative and annual totals and income of the year's tax
// book for every book layout, with the representation limit and the stock-taking values;
// window-free. Also the common ground of the compact totals and the annual income: the
// period argument, the source of the work table and a record's amount in a book column.
// The totals window and its printout are elsewhere.
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"
#include "runtime/Value.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace ksiegi {

// Period argument of the totals: a month 1 to 12 of the accounting year (from 1 January to
// its last day), or a pair of dates; the chosen month is the month itself or the month of
// the second date.
struct OkresSum {
    OkresSum(int miesiac) : miesiac(miesiac) {}                             // NOLINT(implicit)
    OkresSum(const rt::Date& od, const rt::Date& do_) : od(od), doDnia(do_) {}
    int miesiac = 0;
    rt::Date od, doDnia;
    bool zakres() const { return !doDnia.empty(); }
    // The chosen month; throws rt::Error when it is not 1 to 12.
    int wybranyMiesiac() const;
    // First and last day summed, in the year `rok`.
    rt::Date poczatek(int rok) const;
    rt::Date koniec(int rok) const;
    // The argument as the printouts and the company object take it: a number or {od, do}.
    rt::Value wartosc() const;
};

// Builds the year's tax-book work table (PKPiR) for the dates and register and returns its
// work area, selected and on its first record; the totals close it.
using ZrodloKsiegi = std::function<int(const rt::Date& od, const rt::Date& doDnia, std::optional<int> numerEwidencji)>;
// The layout kind 1 to 4 of a period.
using RodzajKsiegi = std::function<int(const OkresSum&)>;

namespace sumy {
// The tax-book register's otworz with only these three arguments; throws rt::Error when it
// gives no work table.
int otworzKsiege(const rt::Date& od, const rt::Date& doDnia, std::optional<int> numerEwidencji);
// Builds the year's book (through `zrodlo`, else otworzKsiege) and hands each row booked
// between `od` and `doDnia` with its booking date to `wiersz`; the work table is closed on
// every way out. Throws rt::Error when no book could be built.
void przejdzKsiege(const std::function<int(const rt::Date&, const rt::Date&, std::optional<int>)>& zrodlo, int rok,
                   std::optional<int> numerEwidencji, const rt::Date& od, const rt::Date& doDnia,
                   const std::function<void(const tbl::WorkArea&, const rt::Date&)>& wiersz);
// oFirma:PobierzRodzajPKPiR when the company object answers it, else the kind of the
// accounting year's layout.
int rodzajKsiegi(const OkresSum& okres);
// The record's amount in book column 7 to 17: the column's field when the record stores a
// split over the columns, else its whole book amount in its own column (KSIEGA); a cost
// column keeps only the deductible part (BEZKUP_P). Columns 9 and 15 are sums the totals
// compute themselves.
rt::Decimal wartoscKsiegowa(const tbl::WorkArea& rekord, int kolumna);
// Booking date of the current record of the selected area (ROK_KS stands in for ROK).
rt::Date dataKsiegowania(const tbl::WorkArea& rekord);
// Name of month i from the process-wide MiesiacE, else the built-in names.
std::string nazwaMiesiaca(int i);
// Number of tax-book rows of a layout kind: 10 for kinds 1 and 2, 11 otherwise.
int liczbaWierszy(int rodzaj);
} // namespace sumy

struct WierszSumy {
    std::string opis;
    rt::Decimal kwota;
};
namespace sumy {
// The annual-income lines of a layout kind (1; 2 and 3; 4), amounts 0; none for another kind.
std::vector<WierszSumy> wierszeRoczne(int rodzaj);
} // namespace sumy
// A month's row: the month name and the amounts of tax-book rows 1 to N (kwoty[r - 1]).
struct SumaMiesiaca {
    std::string miesiac;
    std::vector<rt::Decimal> kwoty;
};
struct DochodMiesiaca {
    std::string miesiac;
    rt::Decimal przychod, koszty, dochod;
};

// Use: new object, optionally set the sources, przygotuj(month, register); then read the
// members or the returned seven-element array. Each przygotuj rebuilds every member.
class PodatkowaKsiegaPrzychodowIRozchodowSumyObliczenia {
public:
    std::vector<WierszSumy> aSumaMiesiaca;
    std::vector<SumaMiesiaca> aSumaPoszczegolnychMiesiecy;
    std::vector<SumaMiesiaca> aSumaNarastajaco;
    std::vector<WierszSumy> aKosztyReprezentacjiIReklamy;
    std::vector<DochodMiesiaca> aDochodBiezaco;
    std::vector<DochodMiesiaca> aDochodNarastajaco;
    std::vector<WierszSumy> aDochodRoczny;
    rt::Decimal nWartoscSpisuZNaturyNaPoczatekRokuPodatkowego;
    rt::Decimal nWartoscSpisuZNaturyNaKoniecRokuPodatkowego;
    rt::Decimal nRazemKosztyUzyskaniaPrzychodu;
    rt::Decimal nDochodOsiagniety;

    // Where the work table comes from (empty: the tax-book register), the layout kind
    // (empty: sumy::rodzajKsiegi) and the year folder of INWENT (empty: the accounting year's).
    ZrodloKsiegi zrodlo;
    RodzajKsiegi rodzaj;
    std::filesystem::path katalogInwentaryzacji;

    // The seven arrays {aSumaMiesiaca, aSumaPoszczegolnychMiesiecy, aSumaNarastajaco,
    // aKosztyReprezentacjiIReklamy, aDochodBiezaco, aDochodNarastajaco, aDochodRoczny}.
    rt::Array przygotuj(const OkresSum& okres, std::optional<int> numerEwidencji = {});
    // The same arrays from the members, as the printout takes them.
    rt::Array tablica() const;
    int rodzajPKPiR() const { return rodzaj_; }

private:
    int rodzaj_ = 0;
};

} // namespace ksiegi
