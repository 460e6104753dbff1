// Base of every list window whose rows are book documents or rows made from them (the
// entered documents, the journal, the tax-book and register views). It finds the document
// behind a row by year and UID to edit or delete it, previews the row's document read-only,
// refreshes itself on focus when the book documents changed (the change stamp of
// FunkcjeKsiegowe) or another numbered register was chosen, and colours rows whose book
// value does not match their tax-book columns.
//
// Use: a subclass calls init first, makes Przegladarka over its work area (WorkSpace), its
// buttons, and its own filtruj that rebuilds the work area and ends with this filtruj;
// then show(). The browser's colour block, when the subclass set one, keeps working under
// the mismatch colours.
#pragma once

#include "corekit/Plan.h"
#include "runtime/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ksiegi {

class EdycjaWpisu;

class PlanDokumentuZaksiegowanego : public corekit::Plan {
public:
    using BlokKoloru = std::function<rt::Value()>;

    PlanDokumentuZaksiegowanego();
    ~PlanDokumentuZaksiegowanego() override;

    // Plan's Init with the defaults of this base; false when the base refused (the list is
    // open already), and the subclass stops then. Arms the refresh check on activation.
    virtual bool init(gui::Kontrolka* rodzic, gui::Size rozmiar, const std::string& tytul, int zarezerwowane = 0,
                      const rt::Value& pomoc = {});

    // Read-only preview of the current row's record in the journal preview editor; with
    // lOdksiegowanie the preview offers un-posting. The editor, or null.
    corekit::OknoEdycji* podglad(bool lOdksiegowanie = false);
    // Plan's edytuj(title) is hidden by this one: reach it as Plan::edytuj (PlanDokumentu's
    // Edytuj does). The document behind the current row (found by year and UID in `tabela`) opened in
    // the entry editor after a question; the editor, or null when none opened.
    EdycjaWpisu* edytuj(std::string_view tabela = "DZIENNIK");
    // Deletes the document behind the current row after the period and delete questions;
    // true when deleted. The list refreshes at its next focus.
    bool usun(std::string_view tabela = "DZIENNIK");

    // On every activation of the window: refilters when another numbered register is shown
    // or the book documents changed since the last refresh, then focuses the browser.
    virtual void setInputFocus();
    // The tail of every subclass's refresh: notes the change stamp, stands on the kept row
    // (or on the last one) and refreshes the footer.
    virtual PlanDokumentuZaksiegowanego& filtruj();
    // Per row, that row current: {text colour, background}, the previous block's result, or NIL.
    virtual rt::Value colorBlock(const BlokKoloru& poprzedni);
    // Wraps the browser's colour block around colorBlock, then shows the window.
    void show() override;

    // The mismatch background: RGB (217, 83, 79), in dark mode RGB (142, 38, 29).
    static int kolorNiezgodnosci();
    // 16777216 + r + 256 g + 65536 b.
    static int rgb(int r, int g, int b) { return 16777216 + r + 256 * g + 65536 * b; }
    // The rows of the selected work area whose book value does not match their columns.
    static bool niezgodnaWartosc();

    int numerEwidencji = 0;

protected:
    // Held while a subclass rebuilds its work area: a focus that arrives meanwhile (the
    // wait window of a register build lets events through) does not start a second
    // rebuild inside the first.
    class Filtrowanie {
    public:
        explicit Filtrowanie(PlanDokumentuZaksiegowanego& p) : p_(p) { ++p_.nFiltrowanie_; }
        ~Filtrowanie() { --p_.nFiltrowanie_; }
        Filtrowanie(const Filtrowanie&) = delete;
        Filtrowanie& operator=(const Filtrowanie&) = delete;
    private:
        PlanDokumentuZaksiegowanego& p_;
    };
    bool filtrowanie() const { return nFiltrowanie_ > 0; }
    // The change stamp as of the last refresh; empty until the first one.
    std::optional<std::uint64_t> cDataOdswiezenia;
    bool lOdswiezPrzyZmianieDokumentowKsiegowych = true;

private:
    struct Dokument {
        std::uint32_t wiersz = 0;   // the list row to come back to
        std::uint32_t rekord = 0;   // the document's record in its table
        std::string numer;
    };
    // Finds the row's document; false (after any message) when there is none to act on.
    bool znajdzDokument(std::string_view tabela, bool doEdycji, Dokument& d);
    std::uint32_t nUtrzymujRekord = 0;
    bool zainstalowanyKolor_ = false;
    int nFiltrowanie_ = 0;
};

} // namespace ksiegi
