// Label: a line of text on a form. Its value is the text. Labels get no create().
#pragma once

#include "gui/Kontrolka.h"

#include <concepts>
#include <string>

class QLabel;

namespace corekit {

class Napis : public gui::Kontrolka {
public:
    Napis(gui::Kontrolka* parent, gui::Pos pos, const std::string& tekst);
    // wyrozniony: the text stands out (bold), as a warning mark does. Only a real bool
    // picks this form, so that a caption never goes in as the flag.
    template <class B>
        requires std::same_as<B, bool>
    Napis(gui::Kontrolka* parent, gui::Pos pos, const std::string& tekst, B wyrozniony) : Napis(parent, pos, tekst)
    {
        if (wyrozniony)
            wyroznij();
    }
    Napis(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, const std::string& tekst);

    void ustawDana(const rt::Value& v) override;     // any value, shown as text
    rt::Value pobierzDana() const override;          // the text
    void setCaption(const std::string& tekst) override;
    std::string caption() const override;
    void centruj(bool c = true);
    void wyroznij(bool w = true);                    // bold                     // text centred in its box
    void prawo(bool p = true);                       // text to the right edge

protected:
    gui::Size domyslnyRozmiar() const override;

private:
    QLabel* etykieta_;
};

} // namespace corekit
