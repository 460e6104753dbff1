// VAT register drop-down of the book entry: 0 outside the VAT registers, 1 the sales
// register, 2 to 13 the purchase kinds (fixed assets / other purchases / passenger cars,
// each tied to taxed, taxed-and-exempt or exempt activity). The offered registers follow
// the form's value blocks; a value set from outside is always shown, offered or not, so a
// loaded document never changes its register by being opened.
#pragma once

#include "corekit/PoleZwijane.h"

#include <functional>
#include <string>
#include <vector>

namespace corekit {

class PoleRejestru : public PoleZwijane {
public:
    static constexpr int BRAK = 0;
    static constexpr int SPRZEDAZ = 1;

    PoleRejestru(gui::Kontrolka* parent, gui::Pos pos, gui::Size size);

    void create(const rt::Value& pomoc = {}) override;
    // A number 0..13; NIL, another type or a number outside the range give 0. Re-evaluates
    // the value blocks first, so the offer matches the form at that moment.
    void ustawDana(const rt::Value& v) override;
    rt::Value pobierzDana() const override;     // number; 0 when nothing is chosen
    // Re-evaluates the value blocks and rebuilds the offered registers; the value stays.
    void odswiez();
    // The registers in the list now, ascending.
    std::vector<int> oferowane() const;

    // The rule behind the offer, without a window: a revenue column (KPiR 7 or 8, or any
    // lump-sum rate) offers none and sales; a cost column (KPiR 10..16) none and the
    // purchase kinds; no column every register. The car kinds (8..13) only for a car
    // account (`samochod`).
    static std::vector<int> dostepne(int ksiega, bool ryczalt, bool samochod);

    static std::string nazwa(int rejestr);         // "" outside 0..13
    static std::string opis(int rejestr) { return nazwa(rejestr); }
    static int liczbaRejestrow() { return 13; }
    // Register kinds as the VAT rules ask about them.
    static bool dostawaTowarowIUslug(int r) { return r == SPRZEDAZ; }
    static bool nabycie(int r) { return r >= 2 && r <= 13; }
    static bool nabycieSrodkowTrwalych(int r) { return r >= 2 && r <= 4; }
    static bool nabycieTowarowIUslugPozostalych(int r) { return r >= 5 && r <= 7; }
    static bool nabycieSamochodow(int r) { return r >= 8 && r <= 13; }
    static bool nabycieZwiazaneZCzynnosciamiOpodatkowanymi(int r) { return nabycie(r) && (r - 2) % 3 == 0; }
    static bool nabycieZwiazaneZCzynnosciamiOpodatkowanymiIZwolnionymi(int r) { return nabycie(r) && (r - 2) % 3 == 1; }
    static bool nabycieZwiazaneZCzynnosciamiZwolnionymi(int r) { return nabycie(r) && (r - 2) % 3 == 2; }
    // The record condition selecting the register: "REJESTR==n", or with `sql` "REJESTR = n".
    static std::string filtr(int rejestr, bool sql = false);

    // Value blocks of the form (each may stay empty): the book column or lump-sum rate
    // code, the lump-sum flag, the document symbol, the car-account flag, the register the
    // chosen account implies (always offered), whether the register may be changed (false:
    // only the current register is offered).
    std::function<rt::Value()> bKsiega, bRyczalt, bSymbol, bSamochod, bRejestr, bMoznaZmienicRodzajRejestru;

    gui::Zdarzenie zmianaRodzajuRejestru;          // after the user changed the register

protected:
    void poZmianieUzytkownika(const rt::Value& poprzednia) override;

private:
    void zbuduj(int wartosc);
    std::vector<int> oferowane_;
};

} // namespace corekit
