// Number field: Ustaw(digits, decimals) sets how many digits it takes before and after
// the decimal separator. Its value is an exact rt::Decimal read from the text; an empty
// field has no number (NIL), unless zero is shown as empty (ukryjZero).
#pragma once

#include "gui/Kontrolka.h"
#include "runtime/Decimal.h"

#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace corekit {

class PoleLiczby : public gui::Kontrolka {
public:
    PoleLiczby(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});

    // cyfry before the separator, miejsca after it; ujemne: a minus sign is allowed.
    void Ustaw(int cyfry, int miejsca, bool ujemne = true);
    int cyfry() const { return cyfry_; }
    int miejsca() const { return miejsca_; }

    void ustawDana(const rt::Value& v) override;  // number; NIL or "" empties the field
    rt::Value pobierzDana() const override;       // rt::Decimal, or NIL when empty
    // The number, 0 when the field is empty or unreadable.
    rt::Decimal liczba() const;
    // The number read from the text, nullopt when empty or unreadable.
    std::optional<rt::Decimal> odczytaj() const;
    std::string tekst() const;

    void ukryjZero(bool u = true);
    void setSymbol(const std::string& symbol);    // unit shown after the number ("zł", "%")
    void align(int a);                            // 2 right (the default), else left
    QWidget* widgetFokusu() const override;

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(100, 20); }
    void poZmianieUzytkownika(const rt::Value& poprzednia) override;

private:
    void ustawWalidator();
    QString sformatuj(const rt::Decimal& d) const;

    QWidget* ramka_;
    QLineEdit* edycja_;
    QLabel* symbol_;
    int cyfry_ = 10;
    int miejsca_ = 0;
    bool ujemne_ = true;
    bool ukryjZero_ = false;
    rt::Value ostatnia_;
};

} // namespace corekit
