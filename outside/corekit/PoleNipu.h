// NIP field: the tax number with an optional two-letter country code in front. Its value
// is the number without the code; pobierzKod gives the code. It can look the number up
// in public registers (classes of the registers library, called by name) and hand the
// entry found to a fill block.
#pragma once

#include "corekit/PoleTekstowe.h"

#include <string>
#include <vector>

namespace corekit {

class PoleNipu : public PoleTekstowe {
public:
    PoleNipu(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});

    // A text "PL1234567890" or "1234567890"; the code in front is split off.
    void ustawDana(const rt::Value& v) override;
    // Number and code in one call; an empty code keeps none.
    void ustawDana(const rt::Value& numer, const std::string& kod);
    rt::Value pobierzDana() const override;     // the number, without code, dashes, blanks
    std::string pobierzKod() const;
    bool brakWartosci() const;
    // A Polish number (no code or "PL") must pass the NIP check; a foreign one is taken
    // as it is. pokaz: tell the user what is wrong.
    bool waliduj(bool pokaz = false) const;

    // Arms the look-up: `blok` gets the register entry; `klasy` names the register
    // classes to ask, in order (empty: the default registers).
    void rejestrKontrahentow(rt::Block blok, std::vector<std::string> klasy = {});
    // Looks the number up; true when an entry was found and handed to the fill block.
    bool pobierzZRejestruKontrahentow();
    static const std::vector<std::string>& domyslneRejestry();

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(130, 20); }

private:
    rt::Block blokRejestru_;
    std::vector<std::string> klasy_;
};

} // namespace corekit
