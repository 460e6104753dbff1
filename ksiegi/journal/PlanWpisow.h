// The window "Wprowadzanie dokumentów księgowych": the book documents entered for the open
// year and not yet posted (WPISY), with their columns and buttons: new, cloned and
// dropped-file documents, edit, marks, print, the "Inne" menu, delete of the current or the
// marked documents, the register shown, and posting to the journal (KsiegowanieWpisow).
//
// Use: PlanWpisow():new() by name, or init() on an instance handed to
// gui::OknoBazowe::samodzielne. init builds the window, shows it and applies the filter.
#pragma once

#include "ksiegi/journal/KsiegowanieWpisow.h"
#include "ksiegi/journal/PlanDokumentu.h"
#include "ksiegi/journal/ZmianaZaznaczonych.h"

#include "corekit/PlanZaznaczanie.h"

#include <memory>
#include <string>
#include <vector>

namespace ksiegi {

class EdycjaWpisu;

class PlanWpisow : public PlanDokumentu, public corekit::PlanZaznaczanie {
public:
    static constexpr const char* Tytul = "Wprowadzanie dokumentów księgowych";
    static constexpr const char* TytulNowego = "Nowy wprowadzany dokument";
    static constexpr const char* TytulEdycji = "Edycja wprowadzanego dokumentu";
    static constexpr const char* TytulKlonowania = "Klonowanie dokumentu";
    static constexpr const char* PytanieUsuniecia = "Czy jesteś pewien, że chcesz usunąć wybrane dokumenty?";
    static constexpr const char* BrakPlikow = "Brak plików";
    static constexpr const char* JedenPlik =
        "Nie można dodać więcej niż jeden plik jednocześnie. Wiele plików jednocześnie można dodać w oknie "
        "importowania dokumentów";
    static constexpr const char* Wydruk = "DRUKUJWPROWADZANIEDOKUMENTOW";

    PlanWpisow();
    ~PlanWpisow() override;

    using PlanDokumentu::init;
    // Builds and shows the window and applies the filter; false (nothing built) when the
    // base refused (the list is open already).
    bool init(gui::Kontrolka* rodzic = nullptr);

    // Posting (KsiegowanieWpisow): the "Księguj" action for the current row; with
    // lZaznaczone the row is one of a marked set and is posted at once.
    KsiegowanieWpisow::Raport ksieguj(bool lZaznaczone = false);
    KsiegowanieWpisow::Raport ksiegujDokumenty(const KsiegowanieWpisow::Kryterium& kryterium, bool lZaznaczone = false);
    // Opens the entry editor on a copy of the current document (saved as a new one); null
    // at the end of the list.
    EdycjaWpisu* klonuj();
    // Deletes the current document; its own question only when no row is marked.
    PlanDokumentu& usun();
    // Title and filter of the register shown, then the last row.
    PlanDokumentuZaksiegowanego& filtruj() override;
    // Files dropped on the list: exactly one opens a new document that takes it as its
    // attachment when saved. The editor, or null.
    EdycjaWpisu* utworzZPliku(const std::vector<std::string>& pliki);

    bool zaznaczony() const override { return PlanZaznaczanie::zaznaczony(); }
    // Reads the rows again, standing where it stood, when documents came into WPISY or left
    // it from elsewhere (un-posted from the journal) since the list last read them.
    void setInputFocus() override;
    void drukuj() override;
    // The "Inne" menu at the button.
    corekit::CustomMenu& inne(gui::Kontrolka* przycisk);
    ZmianaZaznaczonych& zmianaZaznaczonych() { return *zmiana_; }
    // The blocks of the two buttons for marked rows, as the buttons run them.
    corekit::PlanZaznaczanie::BlokiZaznaczonych blokiKsiegowania();
    corekit::PlanZaznaczanie::BlokiZaznaczonych blokiUsuwania();

private:
    void dodajKolumny();
    void dodajPrzyciski();
    EdycjaWpisu* zachowaj(std::unique_ptr<EdycjaWpisu> e);

    std::unique_ptr<ZmianaZaznaczonych> zmiana_;
    std::vector<std::unique_ptr<EdycjaWpisu>> edytory_;
    int obserwator_ = 0;            // the change notices of book documents
    bool wpisyZmienione_ = false;   // WPISY changed since the rows were read
    rt::Value aStawka;
    bool lZaznaczone_ = false;   // during a button for marked rows: rows were marked
};

} // namespace ksiegi
