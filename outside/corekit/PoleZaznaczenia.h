// Check box with its caption. Its value is logical; `selected` runs with the new state
// when the user ticks or unticks it.
#pragma once

#include "gui/Kontrolka.h"

#include <string>

class QCheckBox;

namespace corekit {

class PoleZaznaczenia : public gui::Kontrolka {
public:
    PoleZaznaczenia(gui::Kontrolka* parent, gui::Pos pos, const std::string& napis = {});
    PoleZaznaczenia(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, const std::string& napis = {});

    void ustawDana(const rt::Value& v) override;  // logical; NIL and anything else: empty test
    rt::Value pobierzDana() const override;       // logical
    bool zaznaczone() const;
    void setCaption(const std::string& tekst) override;
    std::string caption() const override;

    gui::Zdarzenie selected;   // (new state)

protected:
    void poZmianieUzytkownika(const rt::Value& poprzednia) override;

private:
    void zbuduj(const std::string& napis);
    QCheckBox* pole_ = nullptr;
};

} // namespace corekit
