// Tab group. Its size pair is kept free towards the parent's right and top edges, so the
// group fills the rest of the parent from its position ({5, 45} with {5, 5} fills a window
// but a 5-wide border and a 45-high band at the bottom). Pages are containers for controls.
#pragma once

#include "gui/Kontrolka.h"
#include "gui/Tablica.h"

#include <functional>
#include <string>
#include <vector>

class QTabWidget;

namespace corekit {

class GrupaZakladek : public gui::Kontrolka {
public:
    GrupaZakladek(gui::Kontrolka* parent, gui::Pos pos, gui::Size marginesy = {});

    // Adds a page; `znacznik`, when given, marks the tab while it answers true (pages
    // holding data the user should see).
    gui::Kontrolka* dodaj(const std::string& napis, const rt::Value& rezerwa = {},
                          std::function<bool()> znacznik = {});
    gui::Tablica<gui::Kontrolka*> zakladka;     // pages, 1-based
    void ustawAktywna(int n);
    void UstawAktywna(int n) { ustawAktywna(n); }
    int aktywna() const;                         // 1-based
    void ukryj(int n, bool u = true);            // takes the tab out of the bar, or back
    // Fits the group to its parent again (after the window changed its size).
    void dostosuj();
    // Keeps the group this high (form pixels) whatever the parent's height, so that it
    // stays below the controls above it, which keep their distance from the bottom edge;
    // 0 goes back to the free band at the top.
    void stalaWysokosc(int h);
    // Marks the tabs whose marker block answers true.
    void odswiezZnaczniki();

    void ustawDana(const rt::Value& v) override { ustawAktywna(v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 1); }
    rt::Value pobierzDana() const override { return aktywna(); }

    gui::Zdarzenie wybrana;                      // (page number) the user chose a tab

protected:
    gui::Size efektywnyRozmiar() const override;

private:
    QTabWidget* zakladki_;
    std::vector<std::string> napisy_;
    std::vector<std::function<bool()>> znaczniki_;
    std::vector<bool> ukryte_;
    int stalaWysokosc_ = 0;
};

} // namespace corekit
