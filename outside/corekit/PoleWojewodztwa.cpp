// Voivodeship chooser: the sixteen voivodeships, or any name typed (foreign regions).
#include "corekit/PoleWojewodztwa.h"

namespace corekit {

PoleWojewodztwa::PoleWojewodztwa(gui::Kontrolka* parent, gui::Pos pos, gui::Size size) : PoleZwijane(parent, pos, size)
{
    ustawTyp(2);
    for (const char* w : {"dolnośląskie", "kujawsko-pomorskie", "lubelskie", "lubuskie", "łódzkie", "małopolskie",
                          "mazowieckie", "opolskie", "podkarpackie", "podlaskie", "pomorskie", "śląskie",
                          "świętokrzyskie", "warmińsko-mazurskie", "wielkopolskie", "zachodniopomorskie"})
        addItem(w, std::string(w));
}

rt::Value PoleWojewodztwa::pobierzDana() const { return rt::STRTRIM(rt::Value(tekst())); }

} // namespace corekit
