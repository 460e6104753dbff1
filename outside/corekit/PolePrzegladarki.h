// Look-up field over a catalogue table: the user types or picks a value of the table's
// first listed column; `Rekord` holds the pair (shown value, second column) of that row.
#pragma once

#include "gui/Kontrolka.h"

#include <string>
#include <vector>

class QComboBox;

namespace corekit {

class PolePrzegladarki : public gui::Kontrolka {
public:
    // kolumny: the table's fields, the first one shown, typed and listed, the second
    // carried in Rekord (never shown). tytuly and szerokosci are taken for the callers'
    // sake: the drop-down lists the first column alone.
    PolePrzegladarki(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, const std::string& tabela,
                     std::vector<std::string> kolumny, std::vector<std::string> tytuly = {},
                     std::vector<int> szerokosci = {});

    // Reads the catalogue's rows into the list (again); a table that cannot be read
    // leaves the list empty, the field still takes typed text.
    void create(const rt::Value& pomoc = {}) override;
    void wczytaj();

    // The value is the shown text. Setting it finds the catalogue row whose first column
    // equals it (blanks at either end ignored), so that Rekord follows.
    void ustawDana(const rt::Value& v) override;
    rt::Value pobierzDana() const override;
    std::string tekst() const;
    QWidget* widgetFokusu() const override;

    // Rows of the catalogue as read: {first column, second column}.
    const std::vector<rt::Array>& wiersze() const { return wiersze_; }

    // (shown value, second column) of the row last chosen or set; the second element is
    // the starting value when no row matches.
    rt::Array Rekord;

protected:
    gui::Size domyslnyRozmiar() const override { return gui::Size(150, 20); }
    void poZmianieUzytkownika(const rt::Value& poprzednia) override;

private:
    void dopasujRekord();
    QComboBox* lista_;
    std::string tabela_;
    std::vector<std::string> kolumny_;
    std::vector<rt::Array> wiersze_;
    rt::Value pusty_;            // the second element's value when no row matches
    std::string ostatnia_;
    bool wczytana_ = false;
};

} // namespace corekit
