// Text field: one line of text up to a maximum length. Its value is the text.
#pragma once

#include "gui/Kontrolka.h"

#include <string>

class QLineEdit;

namespace corekit {

class PoleTekstowe : public gui::Kontrolka {
public:
    // maxDlugosc 0: no limit.
    PoleTekstowe(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {}, int maxDlugosc = 0);

    void ustawDana(const rt::Value& v) override;  // text; NIL empties the field
    rt::Value pobierzDana() const override;       // the text as typed
    std::string tekst() const;
    QWidget* widgetFokusu() const override;

    void ustawMaksymalnaDlugosc(int n);
    int maksymalnaDlugosc() const { return maxDlugosc_; }
    // 2: text to the right edge; anything else: to the left.
    void align(int a);
    // The text is not readable (passwords).
    void unReadable(bool u = true);
    void setCaption(const std::string& tekst) override { ustawDana(tekst); }
    std::string caption() const override { return tekst(); }

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(150, 20); }
    void poZmianieUzytkownika(const rt::Value& poprzednia) override;

private:
    QLineEdit* edycja_;
    int maxDlugosc_ = 0;
    std::string ostatnia_;  // the value the change blocks last saw
};

} // namespace corekit
