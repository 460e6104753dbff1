// Array browser: one row per element of aArray (each row usually an array itself);
// nPos is the current row (1-based, 0 for none).
#pragma once

#include "corekit/Odswiezalny.h"
#include "corekit/PrzegladarkaBazowa.h"

namespace gui {
class OknoBazowe;
}

namespace corekit {

class Przegladarka : public PrzegladarkaBazowa, public Odswiezalny {
public:
    Przegladarka(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, rt::Array wiersze = {});
    Przegladarka(gui::Kontrolka* parent, gui::OknoBazowe* owner, gui::Pos pos, gui::Size size, rt::Array wiersze = {});

    using PrzegladarkaBazowa::addColumn;
    // A column showing element n (1-based) of each row.
    int addColumn(int element, int szerokosc, const std::string& naglowek, char typ = 'C');
    // A column computed from the row.
    int addColumn(std::function<rt::Value(const rt::Value& wiersz)> blok, int szerokosc,
                  const std::string& naglowek, char typ = 'C');
    // Blocks without arguments read wiersz() (nPos is set to the row they are read for).

    rt::Array aArray;
    int nPos = 0;
    // The current row's element, NIL when there is none.
    rt::Value wiersz() const;
    int nWiersze() const { return static_cast<int>(aArray.size()); }

    void ustawDana(const rt::Value& v) override;   // an array: the rows
    rt::Value pobierzDana() const override { return aArray; }
    void refreshAll() override;
    void update() { refreshAll(); }
    void odswiezPoZapisie(std::uint32_t) override { refreshAll(); }

protected:
    int liczbaWierszy() const override { return static_cast<int>(aArray.size()); }
    void naWierszu(int r, const std::function<void()>& f) override;
    void poWyborze(int r) override;
    int wierszZrodla() override { return nPos >= 1 && nPos <= nWiersze() ? nPos - 1 : -1; }
};

} // namespace corekit
