// The compact totals window "Sumy": one table with a row per month and a column per book
// column of the layout, then the closing stock-taking and the income; two check boxes
// switch between the amounts of each month, the cumulative amounts, or both.
#pragma once

#include "corekit/OknoModalne.h"
#include "ksiegi/registers/SumyKompaktowe.h"

#include <optional>
#include <vector>

namespace corekit {
class PoleZaznaczenia;
class Przegladarka;
class PrzyciskZIkona;
class StaticScalable;
}

namespace ksiegi {

class PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktowe : public corekit::OknoModalne {
public:
    // Computes with `obliczenia` (its sources as set) and builds the window, not shown yet.
    PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktowe(const OkresSum& xMiesiac, std::optional<int> nNumerEwidencji = {},
                                                      PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktoweObliczenia obliczenia = {});
    // The book view's menu: builds and runs the window until it is closed.
    static void pokaz(const OkresSum& xMiesiac, std::optional<int> nNumerEwidencji = {});

    // The browser's rows: {month index 1.., cumulative row} pairs; with both boxes ticked
    // every month row is followed by its cumulative row.
    rt::Array array() const;
    // A check box changed: never both unticked (the other one is ticked again); the rows
    // are rebuilt from the same month objects.
    void zmiana(corekit::PoleZaznaczenia* pole);
    // The value a cell of book column n shows for a row; zero shows blank (NIL).
    rt::Value kolumna(int n, const rt::Value& wiersz) const;
    rt::Value dochod(const rt::Value& wiersz) const;
    // DRUKUJSUMYKOMPAKTOWE: the month objects, the two view flags, the opening
    // stock-taking value, the register number and whether a sums line is shown.
    void drukuj();
    void drawingAreaResize() override;

    const std::vector<PodatkowaKsiegaPrzychodowIRozchodowSumaKompaktowaMiesiaca>& sumy() const { return aSumy_; }
    corekit::Przegladarka* przegladarka() const { return oPrzegladarka_; }
    corekit::PoleZaznaczenia* poszczegolnychMiesiecy() const { return oPoszczegolnychMiesiecy_; }
    corekit::PoleZaznaczenia* narastajaco() const { return oNarastajaco_; }

private:
    PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktoweObliczenia oObliczenia_;
    std::vector<PodatkowaKsiegaPrzychodowIRozchodowSumaKompaktowaMiesiaca> aSumy_;
    std::optional<int> nNumerEwidencji_;
    corekit::StaticScalable* oRamka_ = nullptr;
    corekit::PoleZaznaczenia* oPoszczegolnychMiesiecy_ = nullptr;
    corekit::PoleZaznaczenia* oNarastajaco_ = nullptr;
    corekit::Przegladarka* oPrzegladarka_ = nullptr;
    std::vector<corekit::PrzyciskZIkona*> aPrzycisk_;

    const PodatkowaKsiegaPrzychodowIRozchodowSumaKompaktowaMiesiaca* miesiac(const rt::Value& wiersz, bool& narastajaco) const;
    // Cumulative amounts on a row: the row's own mark when both views are on, else the view chosen.
    bool pokazujeNarastajaco(bool wierszNarastajaco) const;
};

} // namespace ksiegi
