// The annual income window `DochodRoczny`: the eleven lines of the annual income statement
// from January to a month, computed once when the window is made, shown and printed.
#pragma once

#include "corekit/OknoModalne.h"
#include "ksiegi/registers/DochodRoczny.h"

#include <optional>

namespace corekit {
class Przegladarka;
}

namespace ksiegi {

class DochodRoczny : public corekit::OknoModalne {
public:
    // Computes with `obliczenia` (its sources as set; the current accounting year unless
    // it was given one) and builds the window; show it with showModal().
    DochodRoczny(int nMiesiac, std::optional<int> nNumerEwidencji = {}, DochodRocznyObliczenia obliczenia = {});
    // The tax-book view's button: builds and runs the window until it is closed.
    static void pokaz(int nMiesiac, std::optional<int> nNumerEwidencji = {});

    const std::vector<WierszSumy>& wiersze() const { return aDochodRoczny_; }
    corekit::Przegladarka* przegladarka() const { return oPrzegladarka_; }
    // Sends the rows as shown to the printout DrukujDochodRoczny.
    void drukuj();

private:
    int nMiesiac_;
    std::vector<WierszSumy> aDochodRoczny_;
    corekit::Przegladarka* oPrzegladarka_ = nullptr;
};

} // namespace ksiegi
