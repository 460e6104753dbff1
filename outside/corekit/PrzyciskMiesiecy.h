// Month-set button: twelve flags, January first, chosen from its menu. Its caption lists
// the chosen months in Roman numerals, runs as ranges ("I-III,VII").
#pragma once

#include "gui/Kontrolka.h"

#include <array>
#include <string>

class QToolButton;
class QMenu;

namespace corekit {

class PrzyciskMiesiecy : public gui::Kontrolka {
public:
    PrzyciskMiesiecy(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});

    // A text of up to twelve characters: "T" chooses that month, anything else not. A
    // logical chooses every month or none; NIL none.
    void ustawDana(const rt::Value& v) override;
    // The months as twelve characters "T"/"N".
    rt::Value pobierzDana() const override;
    // The months as twelve characters, `tak` for a chosen month and `nie` for the others
    // (the first argument is the type letter "C" of the form's calls).
    std::string PobierzDana(const std::string& typ, const std::string& tak, const std::string& nie) const;
    // Months from `od` (1..12) to December take the state.
    void ustawOdMiesiaca(bool stan, int od);
    bool miesiac(int n) const;                 // 1..12
    void ustawMiesiac(int n, bool stan);       // as a click on the month in the menu does
    bool jakikolwiek() const;
    std::string napis() const;                 // the caption

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(120, 20); }

private:
    void odswiezNapis();
    QToolButton* przycisk_;
    QMenu* menu_;
    std::array<bool, 12> miesiace_{};
};

} // namespace corekit
