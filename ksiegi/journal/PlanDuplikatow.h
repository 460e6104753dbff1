// The list window "Wyszukiwanie duplikatów dokumentów": suspected duplicates among the
// year's posted (DZIENNIK) and entered (WPISY) documents, listed group by group in the
// work table DUPLIKDOK, with review marks kept in each document's own ZDUPLDOK, a review
// status filter, preview, edit, delete and un-posting of a listed document.
//
// Use: make it and call init (menus open it by name, "PlanDuplikatow"); init builds, shows
// and fills it. Only the bases' column texts, row colours and look-ups by UID are used:
// the window has no detail panel and does not refresh itself on focus.
#pragma once

#include "ksiegi/journal/PlanDokumentu.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace corekit {
class CustomMenu;
class PoleZwijane;
}

namespace ksiegi {

class PlanDuplikatow : public PlanDokumentu {
public:
    static constexpr const char* TABELA = "DUPLIKDOK";
    static constexpr const char* TYTUL = "Wyszukiwanie duplikatów dokumentów";

    PlanDuplikatow();
    ~PlanDuplikatow() override;

    // Builds, shows and fills the window; false when the core list window refused (the
    // list is open already), and nothing is built then.
    bool init(gui::Kontrolka* rodzic = nullptr);

    // Rebuilds DUPLIKDOK: every document of the year, journal first, that is not listed yet
    // and not left out by DUPL_ZBDS / DUPL_ZBDZ is checked; each document with duplicates
    // appends one group. Then the list stands on its first row (naPoczatek) or on the work
    // table's record number that was current before.
    void generuj(bool naPoczatek);

    // The status drop-down: "w" all, "d" to be reviewed, "s" reviewed.
    void zmianaStatusu();
    // Copies the switch and the status into Zaznacznik[0] and Filtr[0] (a missing one keeps
    // the member) and sets the work area's filter on ZDUPLDOK, or clears it.
    void aktualizujFiltr(std::optional<bool> zaznacznik = {}, std::optional<bool> filtr = {});
    // The filter dialog "Wybierz filtr" (modal).
    void ustawFiltr();
    // Toggles the review mark of the current row's document after a question.
    void zmienStatusSprawdzenia();

    // The work table's copy of the row's document, read-only.
    corekit::OknoEdycji* podglad();
    // The row's document opened in the entry editor; the list is rebuilt when it ends.
    EdycjaWpisu* edytuj();
    // The row's document deleted after the questions; the list is rebuilt then. True when deleted.
    bool usun();
    // The "Inne" menu under the pressed button: un-posting, off for a row from WPISY.
    void inne(gui::Kontrolka* przycisk);
    // Un-posts the row's posted document; the row then shows it among the entered ones.
    void odksiegujZaksiegowany();

    void setInputFocus() override;
    void drawingAreaResize() override;

    // Review status filter: [0] on/off, and the status let through (true: reviewed).
    std::array<bool, 1> Zaznacznik{false};
    std::array<bool, 1> Filtr{false};
    corekit::PoleZwijane* oStatus = nullptr;
    // The menu of the last "Inne", kept until the next one.
    std::unique_ptr<corekit::CustomMenu> menuInne;
    // Rows appended by the last generation, and how many documents it checked.
    std::uint32_t ostatnioWierszy = 0;
    std::uint32_t ostatnioSprawdzonych = 0;

private:
    tbl::WorkArea* obszarListy() const;
    // The row's DUPL_TAB when it is one of the two book tables, else "".
    std::string tabelaWiersza() const;
    void otworzListe();
    // Cleared when the window goes, so that an editor ending later leaves it alone.
    std::shared_ptr<PlanDuplikatow*> zywy_;
};

} // namespace ksiegi
