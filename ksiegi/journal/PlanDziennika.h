// The journal window "Ewidencja dokumentów zaksięgowanych": the posted documents (DZIENNIK)
// of the open year with their columns and buttons, the filter of up to 26 criteria, the
// two printouts, preview, clone, edit, delete, un-posting, storno and bad-debt corrections
// of the current or the marked documents, and the look-up of the warehouse document.
// The criteria are FiltrDziennika's, the summaries ZestawienieDziennika's.
//
// Use: PlanDziennika():new() by name, or init() on an instance handed to
// gui::OknoBazowe::samodzielne. init builds the window, shows it and applies the filter.
#pragma once

#include "ksiegi/journal/FiltrDziennika.h"
#include "ksiegi/journal/PlanDokumentu.h"

#include "corekit/PlanZaznaczanie.h"
#include "runtime/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace corekit {
class CustomMenu;
}

namespace ksiegi {

class OknoFiltruDziennika;
class ZmianaZaznaczonych;

class PlanDziennika : public PlanDokumentu, public corekit::PlanZaznaczanie {
public:
    static constexpr const char* Tytul = "Ewidencja dokumentów zaksięgowanych";
    static constexpr const char* Wydruk = "DRUKUJDZIENNIK";
    static constexpr const char* WydrukWgKont = "DRUKUJDOKUMENTYWGKONTKSIEGOWYCH";

    // The warehouse-document look-up of the current row of the selected work area: the
    // warehouse library's WyszukajDokumentMagazynowy():wyszukaj() by name when loaded;
    // a test or the warehouse module may set its own.
    inline static std::function<void()> wyszukiwanieDokumentuMagazynowego;

    PlanDziennika();
    ~PlanDziennika() override;

    // Builds and shows the window and applies the filter; false (nothing built) when the
    // base refused (the journal is open already).
    bool init(gui::Kontrolka* rodzic = nullptr);
    // Takes the first change stamp of the book documents, before any window exists.
    static void initClass();

    // --- Actions of the buttons -----------------------------------------------------------
    // Opens the entry editor with a copy of the current document as a new entered document.
    corekit::OknoEdycji* klonuj();
    // Edits the current posted document in place after a question.
    corekit::OknoEdycji* edytuj();
    // Deletes the current document: marked documents without their own question, the
    // closed-period question in any case. True when it went on to the deletion.
    bool usun();
    // The two printouts, handed the window with its filtered rows.
    void drukuj() override;
    void drukujWgKontKsiegowych();
    // Storno of the current document: the dialog, or with arguments the write (Storno).
    void storno(std::span<const rt::Value> argumenty = {});
    void zlyDlug();
    void wyszukajDokumentMagazynowy();
    // Search by contractor or document number from the current row on.
    void wyszukaj();
    // The first row after the current one (then from the top) whose field contains the
    // text, without regard to letter case; the list stands on it. False when none.
    bool wyszukajOd(const std::string& pole, const std::string& szukany);
    // The summaries' menu (general, by ledger accounts) at the button, for the filter in force.
    corekit::CustomMenu* zestawienieMenu(gui::Kontrolka* przycisk);
    // The "Inne" menu at the button: the bulk changes of marked documents, then the
    // journal's own printout by ledger accounts.
    corekit::CustomMenu* inne(gui::Kontrolka* przycisk);
    // Un-posts the current row of `obszar` (see Odksiegowanie).
    static bool odKsieguj(int obszar, bool bezPytania = false);

    // --- Filter ---------------------------------------------------------------------------
    // Opens the dialog "Wybierz filtr" and returns at once.
    OknoFiltruDziennika* ustawFiltr();
    // The dialog's OK: takes both arrays, builds and applies the filter.
    PlanDziennika& aktualizujFiltr(const FiltrDziennika::Zaznaczniki& zaznacznik, const FiltrDziennika::Wartosci& filtr);
    // Builds and applies the filter of the members again.
    PlanDziennika& aktualizujFiltr();
    // Title, renumbering of the tax book after a change of book documents, filter, and
    // (lSkocz) the jump to the last row.
    PlanDziennika& Filtruj(bool lSkocz = true);
    PlanDokumentuZaksiegowanego& filtruj() override { return Filtruj(true); }
    std::vector<std::string> kryterium() const { return filtr_.kryterium(); }
    std::vector<std::string> ustawionyFiltr() const { return kryterium(); }
    const FiltrDziennika& filtrDziennika() const { return filtr_; }
    // The filter in force for the query engine: "ROK={1}" and the criteria, values bound.
    const PredykatSql& filtrSql() const { return cFiltrSql; }

    // Refilters when book documents changed since the journal's last refresh.
    void setInputFocus() override;
    bool zaznaczony() const override { return PlanZaznaczanie::zaznaczony(); }

    // The "Inne" menu last shown.
    corekit::CustomMenu* menuInne() const { return menuInne_.get(); }

    // The stamp of the last change of book documents as of the last refresh of any journal
    // window of the process.
    static std::uint64_t dataOdswiezenia() { return cDataOdswiezenia; }

protected:
    void dodajDoInne(corekit::CustomMenu& menu);

private:
    void dodajKolumny();
    void dodajPrzyciski();
    void drukujWydruk(const char* nazwa, const std::string& opis);
    // Selects WorkSpace; false when the journal has no current row.
    bool naBiezacym() const;

    inline static std::uint64_t cDataOdswiezenia = 0;
    PredykatSql cFiltrSql;
    FiltrDziennika filtr_;
    rt::Value aStawka;
    std::unique_ptr<corekit::CustomMenu> menuInne_;
    std::unique_ptr<ZmianaZaznaczonych> zmiana_;
};

} // namespace ksiegi
