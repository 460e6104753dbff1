// The tax-book totals window "Sumy": the totals of one period on tabs (month, each month,
// cumulative, representation limit, income per month and cumulative, annual income),
// computed once when the window is made, and printed as computed.
#pragma once

#include "corekit/OknoModalne.h"
#include "ksiegi/registers/SumyKsiegi.h"

#include <functional>
#include <optional>
#include <vector>

namespace corekit {
class GrupaZakladek;
class Przegladarka;
class PrzyciskZIkona;
}

namespace ksiegi {

// The buttons of a totals window, centred in a drawing area `szerokosc` wide: "OK" (Esc)
// closes the window, "Drukuj" (F5) runs `drukuj`. Returns them in that order.
std::vector<corekit::PrzyciskZIkona*> przyciskiOknaSum(gui::OknoBazowe& okno, int szerokosc,
                                                       const std::function<void()>& drukuj);

class PodatkowaKsiegaPrzychodowIRozchodowSumy : public corekit::OknoModalne {
public:
    // Computes with `obliczenia` (its sources as set) and builds the window, not shown yet.
    PodatkowaKsiegaPrzychodowIRozchodowSumy(const OkresSum& xMiesiac, std::optional<int> nNumerEwidencji = {},
                                            PodatkowaKsiegaPrzychodowIRozchodowSumyObliczenia obliczenia = {});
    // The book view's menu: builds and runs the window until it is closed.
    static void pokaz(const OkresSum& xMiesiac, std::optional<int> nNumerEwidencji = {});

    // DRUKUJSUMY with the period as given, the seven arrays and the register number.
    void drukuj();

    const rt::Array& tablica() const { return aArray_; }
    corekit::GrupaZakladek* zakladki() const { return zakladki_; }
    // The browsers in the order of the tabs (the representation tab only for layout kind 1).
    const std::vector<corekit::Przegladarka*>& przegladarki() const { return przegladarki_; }

private:
    OkresSum xMiesiac_;
    std::optional<int> nNumerEwidencji_;
    rt::Array aArray_;
    corekit::GrupaZakladek* zakladki_ = nullptr;
    std::vector<corekit::Przegladarka*> przegladarki_;
};

// The title of the totals windows: "Sumy", followed by the register when one is shown.
std::string tytulSum(std::optional<int> nNumerEwidencji);

} // namespace ksiegi
