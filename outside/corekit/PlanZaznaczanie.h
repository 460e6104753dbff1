// Row marks of a list window (a Plan): rows are marked by record identity (the record
// number of the list's work area; on the SQL back end the row's ID), so marks survive a
// refresh, a re-sort and a filter change. Leaves the look of a marked row to the window.
//
// Use: a list class takes Plan (or a subclass) first and PlanZaznaczanie second; the marks
// work once the window's WorkSpace and Przegladarka are set. A class whose other base also
// has a virtual zaznaczony() (PlanDokumentu) overrides it once, calling this one.
#pragma once

#include "runtime/Value.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace corekit {

class Plan;
class PrzyciskZIkona;

class PlanZaznaczanie {
public:
    // The four blocks of a button for marked rows.
    struct BlokiZaznaczonych {
        std::function<bool()> pytanie;   // asked once when rows are marked; empty: go on
        std::function<void()> przed;     // before the first row
        std::function<void()> kazdy;     // each marked row, current; none marked: the current row
        std::function<void()> po;        // after the last row
    };

    virtual ~PlanZaznaczanie() = default;

    // Marks (stan false: unmarks) the current row; nothing at the end of the list.
    void Zaznacz(bool stan = true);
    // Switches the mark of the current row.
    void ZmienZaznaczenie();
    // Is the current row marked.
    virtual bool zaznaczony() const;
    // Marked rows still in the list (deleted rows and rows outside the filter do not count).
    bool przynajmniejJedenZaznaczony() const;
    int iloscZaznaczonych() const;
    // Runs blok for every marked row of the list, in the list's order, with that row current
    // in the work area (selected); a row gone meanwhile is skipped. Afterwards the row
    // current before stands again when it is still there. odswiez: the blocks wrote, so the
    // list is read again and the marks of rows no longer in the table are dropped.
    // Answers the number of rows visited.
    int dlaKazdegoZaznaczonegoRekordu(const std::function<void()>& blok, bool odswiez = false);

    // Record identities of the marked rows still in the list, in the list's order.
    std::vector<std::int64_t> zaznaczoneRekordy() const;
    bool zaznaczonyRekord(std::int64_t rekord) const { return znaczniki_.count(rekord) > 0; }
    void zaznaczRekord(std::int64_t rekord, bool stan = true);
    void wyczyscZaznaczenia();

    // Adds to the window's button bar a button for marked rows: with rows marked, pytanie
    // once, then przed, kazdy per marked row, po; with none marked, przed, kazdy once for the
    // current row (nothing at the end of the list), po. The list is read again after it.
    PrzyciskZIkona* dodajDlaZaznaczonych(const std::string& napis, int ikona, const rt::Value& pomoc,
                                         BlokiZaznaczonych bloki);
    // What a click on such a button does.
    void wykonajDlaZaznaczonych(const BlokiZaznaczonych& bloki);

    // Filter state of the list: switches of its criteria and their values, slot by slot.
    std::vector<bool> Zaznacznik;
    std::vector<rt::Value> Filtr;

protected:
    // The window that carries the marks: this object seen as a Plan.
    virtual Plan* planZaznaczania() const;
    // Repaints the list's rows after a change of marks.
    virtual void poZmianieZaznaczen();

private:
    tbl::WorkArea* obszarZaznaczen() const;
    std::set<std::int64_t> znaczniki_;
};

} // namespace corekit
