// Bank-account field: the account number and the currency of the account. The number is
// kept as typed without blanks; a Polish 26-digit number may carry "PL" in front.
#pragma once

#include "gui/Kontrolka.h"

#include <string>

class QComboBox;
class QLineEdit;

namespace corekit {

class PoleKontaBankowego : public gui::Kontrolka {
public:
    PoleKontaBankowego(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});

    void ustawDana(const rt::Value& v) override;             // the number; NIL empties
    void ustawDana(const rt::Value& konto, const std::string& waluta);
    rt::Value pobierzDana() const override { return cKonto(); }
    std::string cKonto() const;                               // without blanks
    std::string cWaluta() const;                              // "PLN" when none was chosen
    // An empty number, or a Polish one that passes the NRB check.
    bool waliduj(bool pokaz = false) const;
    QWidget* widgetFokusu() const override;

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(300, 20); }
    void poZmianieRozmiaru() override;

private:
    QLineEdit* numer_;
    QComboBox* waluta_;
    std::string ostatnia_;
};

} // namespace corekit
