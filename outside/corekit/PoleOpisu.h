// Multi-line text field: a description or a read-only text of many lines. Its value is
// the text; lines are kept with the CR LF ends they were given.
#pragma once

#include "gui/Kontrolka.h"

#include <string>

class QPlainTextEdit;

namespace corekit {

class PoleOpisu : public gui::Kontrolka {
public:
    // The three switches: a horizontal scroll bar (long lines stay whole; without it they
    // wrap at the field's edge), a vertical scroll bar, the text can be edited.
    PoleOpisu(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, bool przewijanieWPoziomie = false,
              bool przewijanieWPionie = true, bool edytowalne = true);

    void ustawDana(const rt::Value& v) override;
    rt::Value pobierzDana() const override;
    std::string tekst() const;
    QWidget* widgetFokusu() const override;

    void edytowalne(bool e);
    bool czyEdytowalne() const;
    void ramka(bool r);
    bool maRamke() const;

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(300, 100); }
    void poZmianieUzytkownika(const rt::Value& poprzednia) override;

private:
    QPlainTextEdit* edycja_;
    std::string tekst_;      // as given, CR LF kept
    bool zmieniany_ = false;
};

} // namespace corekit
