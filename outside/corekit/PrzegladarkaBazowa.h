// What the table browser and the array browser share: columns (a reader, a width in
// characters, a heading whose lines are joined by CR, a type letter), a Qt table view over
// a model that reads rows only when shown, the current row and the row blocks.
#pragma once

#include "gui/Kontrolka.h"

#include <QPixmap>

#include <functional>
#include <string>
#include <vector>

class QTableView;

namespace corekit {

class ModelPrzegladarki;

class PrzegladarkaBazowa : public gui::Kontrolka {
public:
    struct Kolumna {
        std::function<rt::Value()> blok;   // reads the row made current for it
        int szerokosc = 10;                // characters
        std::string naglowek;
        char typ = 'C';                    // C text, N number, Z amount, D date, L logical
        bool ukryta = false;
    };

    PrzegladarkaBazowa(gui::Kontrolka* parent, gui::Pos pos, gui::Size size);
    ~PrzegladarkaBazowa() override;

    // Returns the column's number (1-based).
    int addColumn(std::function<rt::Value()> blok, int szerokosc, const std::string& naglowek, char typ = 'C');
    int addColumn(std::function<rt::Value()> blok, int szerokosc, const std::string& naglowek, const std::string& typ)
    {
        return addColumn(std::move(blok), szerokosc, naglowek, typ.empty() ? 'C' : typ[0]);
    }
    int colCount() const { return static_cast<int>(kolumny_.size()); }
    void delColumn(int n);
    void hideLastColumn();
    const Kolumna& kolumna(int n) const { return kolumny_.at(static_cast<std::size_t>(n - 1)); }

    void create(const rt::Value& pomoc = {}) override;
    // Reads the rows again (the data changed).
    virtual void refreshAll();

    // The current row (1-based, in the order shown); 0 when there is none.
    int biezacyWiersz() const;
    // Picks a row (1-based) as a click does: it becomes current, ItemMarked runs.
    void wybierzWiersz(int n);
    // Enter (or a double click) on the current row: ItemSelected runs.
    void zatwierdz();
    // Rows read so far (the table browser reads on as the user scrolls).
    int iloscWierszy() const;
    // The text shown in a cell (1-based); reads the row when needed.
    std::string tekstKomorki(int wiersz, int kolumna) const;
    // The picture drawn in a cell whose value is a picture object; null otherwise.
    QPixmap obrazKomorki(int wiersz, int kolumna) const;
    QTableView* widok() const { return widok_; }

    gui::Zdarzenie ItemSelected;    // Enter or double click on a row
    // The program's look at every row selection before ItemSelected runs (the user rights
    // of the network version); false stops it. Empty: every selection runs.
    inline static std::function<bool(PrzegladarkaBazowa&)> przedWyborem;
    gui::Zdarzenie ItemMarked;      // the current row changed
    // {foreground, background} packed colours for the row made current, or NIL.
    std::function<rt::Value()> colorBlock;
    int Wiersze = 1;                // lines of the headings

protected:
    friend class ModelPrzegladarki;
    // Rows the source has read so far; whether more can be read; read more.
    virtual int liczbaWierszy() const = 0;
    virtual bool sazWiecej() const { return false; }
    virtual void czytajDalej() {}
    // Runs f with row r (0-based) made current in the source, restoring it after.
    virtual void naWierszu(int r, const std::function<void()>& f) = 0;
    // The user made row r current: the source follows.
    virtual void poWyborze(int r) = 0;
    // The row the source stands on now (0-based), -1 for none.
    virtual int wierszZrodla() = 0;

    // After refreshAll: the view stands on the source's current row.
    void ustawBiezacyZeZrodla();
    void przeladuj();
    void ustawBiezacy(int r);
    QWidget* widgetFokusu() const override;
    gui::Size domyslnyRozmiar() const override { return gui::Size(400, 200); }

private:
    void zastosujKolumny();
    QTableView* widok_;
    ModelPrzegladarki* model_;
    std::vector<Kolumna> kolumny_;
    bool ustawiaBiezacy_ = false;
    bool zrodloGotowe_ = false;   // the subclass is built and has read its rows
};

} // namespace corekit
