// Editor of one entry of the sales record ESPRZED: the day, its undocumented and documented
// revenue, remarks and, for a company with numbered registers, the register (its designation
// follows the window title). Dates outside the open accounting year are refused.
#pragma once

#include "corekit/OknoEdycji.h"
#include "corekit/PoleZwijane.h"

#include <optional>
#include <string>

namespace ksiegi {

// The register chooser: "brak" (0) and the company's numbered registers, shown by their
// full designation; its value is the register number. Starts on the program's current
// register.
class PoleNumeruEwidencji : public corekit::PoleZwijane {
public:
    // `zBrakiem`: "brak" (no register, 0) may be chosen.
    PoleNumeruEwidencji(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, bool zBrakiem = true);
    void create(const rt::Value& pomoc = {}) override;
    // The chosen register, 0 for none.
    int numer() const;

private:
    bool zBrakiem_;
};

class EdycjaSprzedazy : public corekit::OknoEdycji {
public:
    static constexpr const char* BladRoku = "Sprzedaż można wprowadzić jedynie w obecnym roku księgowym";

    // rekord 0: a new entry appended on save; workSpace 0: the editor opens ESPRZED itself.
    EdycjaSprzedazy(const std::string& tytul, int workSpace = 0, long rekord = 0,
                    corekit::Odswiezalny* przegladarka = nullptr);

    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    // False, after saying so, when another user holds the row: nothing is written.
    bool ZapiszZmiany() override;
    // The title after a register change: the caller's title, with " [designation]" while a
    // register is chosen.
    void zmianaNumeruEwidencji();

    // The chosen register: the chooser's value when the company keeps numbered registers,
    // else 0.
    int numerEwidencji() const;

private:
    std::optional<std::string> cTitle;
};

} // namespace ksiegi
