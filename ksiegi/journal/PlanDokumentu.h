// Base of the lists whose rows are book documents themselves (entered documents, the
// journal, the duplicate finder, the VAT-registers view): a read-only detail panel of the
// current row above the list, column texts for the lump-sum rate, the tax-book column and
// the partner, edit and delete of the list's own record, and the row colours (mismatch,
// marked rows, grey text for documents outside the income figures).
//
// Use: init first, then the browser over the table, its row-change action wired to
// UaktualnijZbiornik, cTabela ("WPISY" or "DZIENNIK") and oOknoEdycji; then show().
#pragma once

#include "ksiegi/journal/PlanDokumentuZaksiegowanego.h"

#include "gui/Tablica.h"

#include <string>

namespace corekit {
class Napis;
class RamkaGrupujaca;
}

namespace ksiegi {

class PlanDokumentu : public PlanDokumentuZaksiegowanego {
public:
    static constexpr int SzerokoscZbiornika = 740;
    static constexpr int WysokoscZbiornika = 130;

    // The reserved height grows by the panel's height; false when the base refused.
    bool init(gui::Kontrolka* rodzic, gui::Size rozmiar, const std::string& tytul, int zarezerwowane = 10,
              const rt::Value& pomoc = {}) override;
    // Centres the panel above the list, then lets the base lay out the list.
    void drawingAreaResize() override;
    // The panel shows the current row, then the refresh check runs.
    void setInputFocus() override;
    // Fills the panel from the list's current row (blank values at the end of the table).
    PlanDokumentu& UaktualnijZbiornik();
    // Deletes the list's current document (cTabela) through the book functions; without
    // lBezPytania only after the user's yes. No period checks here: callers ask them.
    PlanDokumentu& Usun(bool lBezPytania = false, const rt::Value& drugi = {});
    // Edits the list's current record with the editor of oOknoEdycji.
    corekit::OknoEdycji* Edytuj(const std::string& tytul);

    // Column texts of the current row; empty when there is nothing to show.
    // `stawki`: the caller's rates by position (an array of numbers); NIL: the year's rates.
    std::string stawkaRyczaltu(const rt::Value& stawki = {}) const;
    std::string kolumnaKsiazki() const;
    // The partner whose PESEL the row carries ("Nazwisko Imię"), else the PESEL itself.
    std::string wspolnik() const;

    rt::Value colorBlock(const BlokKoloru& poprzedni) override;
    // Lists with row marking answer for their current row.
    virtual bool zaznaczony() const { return false; }

    static constexpr int KolorZaznaczenia = 16777216 + 51 + 256 * 122 + 65536 * 183;   // RGB (51, 122, 183)
    static constexpr int KolorSzary = 8;                                                  // palette dark grey

    corekit::RamkaGrupujaca* Zbiornik = nullptr;
    gui::Tablica<gui::Kontrolka*> PoleZbiornika;   // slots 1..16; 14 empty for a lump-sum company
    corekit::Napis* Dodatek = nullptr;

private:
    void tworzZbiornik();
};

} // namespace ksiegi
