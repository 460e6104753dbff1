// The dialog "Wybierz filtr" of the journal: one row per criterion (a check box and its
// value control) in two columns, filled from the journal's two arrays. OK hands both
// arrays, as the controls give them, to the journal's update and closes; Anuluj only
// closes. The dialog checks and filters nothing itself.
#pragma once

#include "ksiegi/journal/FiltrDziennika.h"

#include "corekit/OknoModalne.h"

#include <array>
#include <functional>

namespace corekit {
class PoleZaznaczenia;
class PrzyciskZIkona;
} // namespace corekit

namespace ksiegi {

// Steps a dialog row down by `krok`; below 40 it starts the next column (x + 410) at startY.
void PRZESUNWDOLYDLAFILTROW(int& x, int& y, int startY, int krok);

class OknoFiltruDziennika : public corekit::OknoModalne {
public:
    // The journal's aktualizujFiltr: takes the 26 switches and the 26 values.
    using Aktualizuj = std::function<void(const FiltrDziennika::Zaznaczniki&, const FiltrDziennika::Wartosci&)>;

    // Builds the window (created, not shown) with the stored switches and values.
    OknoFiltruDziennika(const FiltrDziennika::Zaznaczniki& zaznacznik, const FiltrDziennika::Wartosci& filtr,
                        Aktualizuj aktualizujFiltr, QWidget* rodzic = nullptr);

    // The journal's "Filtry": builds the dialog, shows it, puts the focus on "Kontrahent" and
    // returns at once. The window deletes itself once closed.
    static OknoFiltruDziennika* ustawFiltr(const FiltrDziennika::Zaznaczniki& zaznacznik,
                                           const FiltrDziennika::Wartosci& filtr, Aktualizuj aktualizujFiltr,
                                           QWidget* rodzic = nullptr);

    // What OK hands over: each check box and each value as its control gives it; the author
    // rows, when not shown, give false and "".
    FiltrDziennika::Zaznaczniki zaznaczniki() const;
    FiltrDziennika::Wartosci wartosci() const;

    // The check box and the value control of slot n (1 to 26); null for an absent row.
    corekit::PoleZaznaczenia* zaznacznik(int n) const;
    gui::Kontrolka* pole(int n) const;
    corekit::PrzyciskZIkona* przyciskOK() const { return przyciski_[0]; }
    corekit::PrzyciskZIkona* przyciskAnuluj() const { return przyciski_[1]; }
    int liczbaWierszy() const { return wiersze_; }

private:
    void ok();

    Aktualizuj aktualizuj_;
    std::array<corekit::PoleZaznaczenia*, FiltrDziennika::LICZBA> zaznacznik_{};
    std::array<gui::Kontrolka*, FiltrDziennika::LICZBA> pole_{};
    std::array<corekit::PrzyciskZIkona*, 2> przyciski_{};
    int wiersze_ = 0;
};

} // namespace ksiegi
