// Base of the card-file fields: one line of text with a small button that opens the
// field's chooser. Typing a different text and leaving the field, or entering a value
// through wprowadz, runs poWpisaniu; the chooser and the pick methods of the subclasses
// run their own hooks. Disabling the field disables the button too.
#pragma once

#include "gui/Kontrolka.h"

#include <string>

class QLineEdit;
class QToolButton;

namespace cardkit {

class PoleZWyborem : public gui::Kontrolka {
public:
    PoleZWyborem(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int maxDlugosc);

    std::string tekst() const;                  // as shown
    int maksymalnaDlugosc() const { return maxDlugosc_; }
    rt::Value pobierzDana() const override { return danaZTekstu(tekst()); }
    QWidget* widgetFokusu() const override;
    QToolButton* przyciskWyboru() const { return przycisk_; }

    // Opens the chooser.
    virtual void wybierz() = 0;

protected:
    // Shows the text (cut to the maximum length); it becomes the text last seen, so no
    // change is reported for it.
    void ustawTekst(const std::string& t);
    // The field's value for a text (the text itself unless a subclass reads it).
    virtual rt::Value danaZTekstu(const std::string& t) const { return t; }
    // The user left the field with another text; poprzednia is the value before.
    virtual void poWpisaniu(const rt::Value& poprzednia) = 0;
    void poZmianieUzytkownika(const rt::Value& poprzednia) override;
    gui::Size domyslnyRozmiar() const override { return gui::Size(150, 20); }

private:
    QLineEdit* edycja_;
    QToolButton* przycisk_;
    int maxDlugosc_;
    std::string ostatni_;
};

} // namespace cardkit
