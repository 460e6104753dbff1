// Date field of three parts, Pole[1] day, Pole[2] month, Pole[3] year, each settable and
// disableable on its own. Its value is an rt::Date; all parts blank is the empty date.
#pragma once

#include "gui/Kontrolka.h"
#include "gui/Tablica.h"
#include "runtime/Date.h"

class QLineEdit;

namespace corekit {

// One part of a date: a number of 2 or 4 digits; NIL when blank.
class CzescDaty : public gui::Kontrolka {
public:
    CzescDaty(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int cyfry);
    void ustawDana(const rt::Value& v) override;   // number; NIL or 0 blanks it
    rt::Value pobierzDana() const override;        // number, NIL when blank
    int liczba() const;                            // 0 when blank
    QWidget* widgetFokusu() const override;
    QLineEdit* edycja() const { return edycja_; }
private:
    QLineEdit* edycja_;
    int cyfry_;
};

class PoleDaty : public gui::Kontrolka {
public:
    PoleDaty(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});

    void ustawDana(const rt::Value& v) override;   // rt::Date (empty allowed); NIL empties
    rt::Value pobierzDana() const override;        // rt::Date; empty when blank or invalid
    rt::Date data() const;
    // All parts blank (when that is allowed) or a real date.
    bool czyPoprawna() const;
    bool czyPusta() const;
    void mozeBycPuste(bool m = true) { mozeBycPuste_ = m; }
    bool mozeBycPusteUstawione() const { return mozeBycPuste_; }
    QWidget* widgetFokusu() const override;
    // A month field: the day part and its dot are hidden and month and year fill the
    // width; the day kept is the one last set (the first of the month by default).
    void tylkoMiesiacIRok();

    gui::Tablica<CzescDaty*> Pole;                 // 1 day, 2 month, 3 year
    gui::Zdarzenie dataZmieniona;                  // (new date, previous date)

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(96, 20); }
    void poZmianieUzytkownika(const rt::Value& poprzednia) override;
    void poZmianieRozmiaru() override;

private:
    void rozmiescCzesci();
    bool bezDnia_ = false;
    bool mozeBycPuste_ = true;
    rt::Value ostatnia_;
};

} // namespace corekit
