// Spin field: a whole number between a minimum and a maximum, stepped up and down by the
// user. `up` and `down` run after the user's step (arrows, keys or a typed number); a
// value set by ustawDana runs no block.
#pragma once

#include "gui/Kontrolka.h"

class QSpinBox;

namespace corekit {

class PoleObrotowe : public gui::Kontrolka {
public:
    PoleObrotowe(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});

    void Ustaw(int minimum, int maksimum);
    int minimum() const;
    int maksimum() const;

    void ustawDana(const rt::Value& v) override;  // number, kept within the bounds; NIL: the minimum
    rt::Value pobierzDana() const override;       // rt::Decimal, a whole number
    int wartosc() const;
    QWidget* widgetFokusu() const override;

    // One step as the user's arrow makes it (no step beyond the bounds).
    void krokWGore();
    void krokWDol();

    gui::Zdarzenie up;     // (new value)
    gui::Zdarzenie down;   // (new value)

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(50, 20); }
    void poZmianieUzytkownika(const rt::Value& poprzednia) override;

private:
    QSpinBox* pole_;
    int ostatnia_ = 0;     // the value the blocks last saw
};

} // namespace corekit
