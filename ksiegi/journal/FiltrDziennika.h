// The journal's filter criteria: the 26 slots that the filter dialog edits, the typed
// condition they make (a test of a DZIENNIK record for DBF files, an SQL predicate with
// bound values for the query engine), the lines describing the filter in force and the
// yearly renumbering of tax-book positions that the journal's refresh runs. The window
// itself (title, change stamp, browser) lives in the journal browser.
#pragma once

#include "runtime/Value.h"
#include "tables/Tables.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ksiegi {

// One test of a journal field. Values typed by the user stay values: the SQL side binds
// them as parameters and the DBF side compares them in C++; neither pastes them into text.
struct WarunekPola {
    enum class Test {
        Rowne,          // number, date or logical equal to `wartosc`
        NieMniejsze,    // date or number >= `wartosc`
        NieWieksze,     // date or number <= `wartosc`
        TekstRowny,     // text: equal, trimmed and without regard to letter case
        TekstRozny,     // text: not equal, the same way
        TekstZawiera,   // text: contains `wartosc` (empty contains everything), the same way
        Zakres,         // number: od <= field (% modul when modul > 0) < doNie
    };
    std::string pole;
    Test test = Test::Rowne;
    rt::Value wartosc;        // text tests: already trimmed and upper-cased
    bool bezKresek = false;   // text tests on the field with every "-" removed (NIP)
    int modul = 0;
    long long od = 0;
    long long doNie = 0;
};

// The SQL side: a predicate to follow WHERE, its placeholders {n} numbered from the first
// number asked for, and the values they take, in order.
struct PredykatSql {
    std::string tekst;
    std::vector<rt::Value> wartosci;
};

// The journal's filter: all conditions must hold. The SQL side adds the year clause, since
// the journal table on a server holds every year; the DBF journal lies in the year's folder.
class WarunekDziennika {
public:
    std::vector<WarunekPola> warunki;
    int rok = 0;

    bool bezWarunkow() const { return warunki.empty(); }
    // The DBF side: does the current record of the area pass.
    bool pasuje(const tbl::WorkArea& rekord) const;
    // The SQL side, starting with "ROK={n}" where n is `pierwszyNumer`, so that a caller may
    // put its own values before these.
    PredykatSql predykat(int pierwszyNumer = 1) const;
    // Installs the test as the area's filter, or clears the filter when there is no condition.
    void zastosuj(tbl::WorkArea& obszar) const;
    // The LIKE pattern for "contains": % and _ (and the escape itself and [) match themselves.
    static std::string wzorzecZawiera(const std::string& tekst);
};

class FiltrDziennika {
public:
    static constexpr std::size_t LICZBA = 26;
    // Slot n (1 to 26) is element n - 1.
    using Zaznaczniki = std::array<bool, LICZBA>;
    using Wartosci = std::array<rt::Value, LICZBA>;

    // Every criterion off; the values of a fresh journal window for RokKsiegowy and
    // MiesiacKsiegowy.
    FiltrDziennika();
    // The values a fresh window holds: month 1, book 1, register 1, VAT month 1, account 1,
    // mask "", texts "", the document dates from the first to the last day of the month,
    // transaction 1, bad debt true, settlement 1, health false, VAT year as text.
    static Wartosci wartosciPoczatkowe(int rok, int miesiac);

    Zaznaczniki Zaznacznik{};
    Wartosci Filtr;

    // The dialog's OK: takes both arrays as given, then builds the condition from them.
    const WarunekDziennika& aktualizuj(const Zaznaczniki& zaznacznik, const Wartosci& filtr, int numerEwidencji);
    // A refresh: builds the condition from the members again (with RokKsiegowy of now).
    const WarunekDziennika& aktualizuj(int numerEwidencji);
    const WarunekDziennika& warunek() const { return warunek_; }

    // The condition of the switched-on criteria for the register view `numerEwidencji`
    // (basekit::Ewidencje: all, none or one register) and the year. The values are
    // prepared on a copy; the arrays given are not changed.
    static WarunekDziennika zbuduj(const Zaznaczniki& zaznacznik, const Wartosci& filtr, int numerEwidencji, int rok);

    // One line for each switched-on criterion, in slot order; empty when none is on.
    std::vector<std::string> kryterium() const;
    static std::vector<std::string> kryterium(const Zaznaczniki& zaznacznik, const Wartosci& filtr);

    // Renumbers the tax-book positions that the journal keeps (PKPIR) month by month for the
    // whole of RokKsiegowy, under a wait window, when the company keeps them in the journal
    // (oUstawieniaFirmy:PKPIR_NR) and is not taxed by lump sum. True when it ran.
    static bool przeliczNumeracjeKsiegi(int numerEwidencji);

private:
    WarunekDziennika warunek_;
};

} // namespace ksiegi
