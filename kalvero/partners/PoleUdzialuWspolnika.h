// Panel of the owner editor with the owner's share history: a dated list ("Od", "Udział")
// that the user extends, edits and shortens, stored month by month in the owner's record.
#pragma once

#include "corekit/Przegladarka.h"
#include "corekit/StaticScalable.h"
#include "kalvero/partners/Wspolnik.h"

#include <string>
#include <vector>

namespace kalvero {

class PoleUdzialuWspolnika : public corekit::StaticScalable {
public:
    PoleUdzialuWspolnika(gui::Kontrolka* rodzic, gui::Pos pos, gui::Size size);

    void create(const rt::Value& pomoc = {}) override;
    // Rows from the current record of the selected work area (the owner's record).
    void wypelnijPola();
    // The rows of a new owner: one row, 0% from 1 January.
    void wyczysc();
    // One row: 100% from 1 January (a company of one natural person).
    void ustawDlaJednejOsoby();
    // The rows would store something other than the current record holds.
    bool saZmiany() const;
    // Writes all twenty-four month fields of the current record; the caller holds its lock.
    void zapiszZmiany() const;
    // False, after a failure message, when any share of the list lies outside 0..100.
    bool waliduj() const;

    void Nowy();
    void Edytuj();
    bool Usun();
    bool dodajNowy(const rt::Value& data, const rt::Value& udzial);
    bool edytujZapisz(const rt::Value& data, const rt::Value& udzial);

    Wspolnik::Udzialy udzial() const;
    Wspolnik::Zmiany zmiana() const;
    std::vector<Wspolnik::Zmiana> wiersze() const;

    corekit::Przegladarka* oPrzegladarka = nullptr;

private:
    void ustawWiersze(const std::vector<Wspolnik::Zmiana>& w);
    void sortuj();
    // The row dialog; zapis gets (date, share) and answers whether the dialog may close.
    void okno(const std::string& tytul, const rt::Value& data, const rt::Value& udzial, bool pierwszy,
              const std::function<bool(const rt::Value&, const rt::Value&)>& zapis);
    static int rok();
};

} // namespace kalvero
