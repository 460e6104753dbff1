// Table browser over a work area: one row per record in the area's order and filter,
// read as the user scrolls (a large table opens at once). The current row follows the
// area's record both ways: picking a row moves the area, refreshAll stands on its record.
#pragma once

#include "corekit/Odswiezalny.h"
#include "corekit/PrzegladarkaBazowa.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace gui {
class OknoBazowe;
}

namespace corekit {

class ProstaPrzegladarka : public PrzegladarkaBazowa, public Odswiezalny {
public:
    // Over an open work area (0: the selected one); it is selected.
    ProstaPrzegladarka(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int workArea = 0);
    ProstaPrzegladarka(gui::Kontrolka* parent, gui::OknoBazowe* owner, gui::Pos pos, gui::Size size, int workArea = 0);
    // Over a table of the data dictionary (or a .dbf path), opened in a new work area
    // which stays selected; WorkSpace is 0 when it could not be opened (already reported).
    ProstaPrzegladarka(gui::Kontrolka* parent, gui::OknoBazowe* owner, gui::Pos pos, gui::Size size,
                       const std::string& tabela);

    using PrzegladarkaBazowa::addColumn;
    // A column reading a field of the current record.
    int addColumn(std::string_view pole, int szerokosc, const std::string& naglowek, char typ = 'C');
    // A column from a block (BLOKPOLA); it is called without arguments.
    int addColumn(rt::Block blok, int szerokosc, const std::string& naglowek, char typ = 'C');
    int addColumn(rt::Block blok, int szerokosc, const std::string& naglowek, const std::string& typ)
    {
        return addColumn(std::move(blok), szerokosc, naglowek, typ.empty() ? 'C' : typ[0]);
    }

    void refreshAll() override;
    void odswiezPoZapisie(std::uint32_t rekord) override;
    void skoczNaPoczatek();
    void skoczNaKoniec();
    // The record number of the current row; 0 for none.
    std::uint32_t biezacyRekord() const;

    int WorkSpace = 0;
    tbl::WorkArea* obszar() const;

protected:
    int liczbaWierszy() const override { return static_cast<int>(rekordy_.size()); }
    bool sazWiecej() const override { return !koniec_; }
    void czytajDalej() override;
    void naWierszu(int r, const std::function<void()>& f) override;
    void poWyborze(int r) override;
    int wierszZrodla() override;

private:
    void wybierzObszar() const;
    void czytaj(int ile);
    std::vector<std::uint32_t> rekordy_;
    std::unordered_map<std::uint32_t, int> wierszRekordu_;   // record number -> its row
    bool koniec_ = false;
};

} // namespace corekit
