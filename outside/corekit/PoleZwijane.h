// Drop-down list. Items are added with addItem(text[, value]); the field's value is the
// chosen item's value, or its position (1-based) when it was added without one. Type 2
// is editable: its value is then the text in the box.
#pragma once

#include "gui/Kontrolka.h"

#include <string>
#include <vector>

class QComboBox;

namespace corekit {

class PoleZwijane : public gui::Kontrolka {
public:
    // A drop-down is given the height of its opened list: {w, 200} at y - 180 puts its
    // 20-high box on the row at y.
    PoleZwijane(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});

    void addItem(const std::string& tekst, const rt::Value& wartosc = {});
    void clear();
    int iloscPozycji() const;
    std::string tekstPozycji(int n) const;   // 1-based

    void ustawDana(const rt::Value& v) override;
    rt::Value pobierzDana() const override;
    int currentPos() const;                  // 1-based; 0 when nothing is chosen
    void ustawPozycje(int n);
    std::string tekst() const;               // the text in the box

    int type = 1;                            // 2: editable
    void ustawTyp(int t);
    void create(const rt::Value& pomoc = {}) override;
    QWidget* widgetFokusu() const override;

    gui::Zdarzenie itemSelected;             // (current value, previous value)

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(150, 200); }
    QRect dopasuj(const QRect& r) const override;
    void poZmianieUzytkownika(const rt::Value& poprzednia) override;

private:
    QComboBox* lista_;
    std::vector<rt::Value> wartosci_;
    rt::Value ostatnia_;
};

} // namespace corekit
