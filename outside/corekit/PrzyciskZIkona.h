// Push button with a caption and an icon number (9 OK, 24 Anuluj, 4 print, ...). Its
// `activate` block runs on a click, on its keyboard shortcut, and on Enter when it is the
// window's default button.
#pragma once

#include "gui/Kontrolka.h"

#include <functional>
#include <string>

class QPushButton;
class QShortcut;

namespace corekit {

class PrzyciskZIkona : public gui::Kontrolka {
public:
    PrzyciskZIkona(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, const std::string& napis, int ikona = 0);

    void setCaption(const std::string& tekst) override;
    std::string caption() const override;
    void ustawDana(const rt::Value& v) override { setCaption(v.isText() ? v.asText() : v.toDisplay()); }
    rt::Value pobierzDana() const override { return caption(); }
    int ikona() const { return ikona_; }
    void ustawIkone(int ikona);

    // The window's default button: Enter presses it, and a showModal() that it ends
    // answers 1. Without an activate block it ends the window itself.
    void setDefault(bool d = true);
    bool isDefault() const { return domyslny_; }
    void setCancel(bool c = true) { anuluj_ = c; }
    bool isCancel() const { return anuluj_; }

    // Key code of the system (65536 + virtual key, e.g. F2 = 65649); 0 removes it.
    void ustawSkrotKlawiszowy(int kod);
    void skrotKlawiszowy(int kod) { ustawSkrotKlawiszowy(kod); }
    int kodSkrotu() const { return skrot_; }

    // Presses the button as a click does (nothing when disabled or hidden).
    void nacisnij();

    gui::Zdarzenie activate;

    // The program's look at every activation before its block runs (the user rights of the
    // network version); false stops the activation. Empty: every activation runs.
    inline static std::function<bool(PrzyciskZIkona&)> przedAktywacja;

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(100, 25); }

private:
    void poKliknieciu();
    QPushButton* przycisk_;
    QShortcut* skrotQt_ = nullptr;
    int ikona_ = 0;
    int skrot_ = 0;
    bool domyslny_ = false;
    bool anuluj_ = false;
};

} // namespace corekit
