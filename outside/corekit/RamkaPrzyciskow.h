// Button bar of a list window: buttons added with dodaj(caption, icon, help, action) and
// laid out by rozmiesc() in rows across the bar, as many to a row as fit.
#pragma once

#include "corekit/PrzyciskZIkona.h"
#include "gui/Kontrolka.h"
#include "gui/Tablica.h"

#include <string>
#include <utility>
#include <vector>

namespace corekit {

class RamkaPrzyciskow : public gui::Kontrolka {
public:
    RamkaPrzyciskow(gui::Kontrolka* parent, gui::Pos pos = {}, gui::Size size = {});

    // help: a topic number or a hint text. The action runs on a click; while it runs,
    // nacisniety() is the button.
    PrzyciskZIkona* dodaj(const std::string& napis, int ikona, const rt::Value& pomoc, gui::Zdarzenie akcja);
    // Lays the buttons out; n > 0: at most n buttons to a row.
    void rozmiesc(int n = 0);
    // The height the bar needs for its buttons at its current width.
    int potrzebnaWysokosc() const;
    PrzyciskZIkona* nacisniety() const { return nacisniety_; }
    // The button with this caption (blanks ignored), or null.
    PrzyciskZIkona* przycisk(const std::string& napis) const;
    // The block given to dodaj for the button (its activate wraps it); empty for another.
    gui::Zdarzenie akcja(const PrzyciskZIkona* b) const;

    gui::Tablica<PrzyciskZIkona*> Przyciski;
    int dlugoscPrzycisku = 100;
    int wysokoscPrzycisku = 25;
    int odstep = 5;

protected:
    gui::Size domyslnyRozmiar() const override;
    void poZmianieRozmiaru() override { rozmiesc(naRzad_); }

private:
    int wRzedzie(int szerokosc) const;
    PrzyciskZIkona* nacisniety_ = nullptr;
    std::vector<std::pair<PrzyciskZIkona*, gui::Zdarzenie>> akcje_;
    int naRzad_ = 0;
    bool rozmieszcza_ = false;
};

} // namespace corekit
