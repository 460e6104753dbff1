// Editor of one owner or partner of the company (table WSPOLNIK of the open year): on its
// first tab name, surname, PESEL, NIP and tax office; on its second the share history of
// the year (field 128); the exemption periods behind the button "Okresy zwolnienia".
#pragma once

#include "corekit/GrupaZakladek.h"
#include "corekit/OknoEdycji.h"
#include "corekit/PrzyciskZIkona.h"
#include "runtime/Value.h"

#include <memory>
#include <string>

namespace kalvero {

class OknoOkresowZwolnieniaWspolnika;
class PoleUdzialuWspolnika;

class EdycjaWspolnikow : public corekit::OknoEdycji {
public:
    // `EdycjaWspolnikow():new(title, work area, record, browser, allow adding)`: the work
    // area of WSPOLNIK or 0 (the editor opens the table itself), the record or 0 for a new
    // owner, the list refreshed after a save or null; lDodawanie gives the form its own
    // "Nowy" button.
    EdycjaWspolnikow(const std::string& tytul, int workSpace = 0, long rekord = 0,
                     corekit::Odswiezalny* przegladarka = nullptr, bool lDodawanie = true);
    ~EdycjaWspolnikow() override;

    void TworzPola() override;
    void WypelnijPola() override;
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    // Writes the record under its lock (field 128 and OKR_ZWOL inside it), then reloads the
    // company and runs the share-sum check; a refused lock saves nothing.
    bool ZapiszZmiany() override;

    // The button "Okresy zwolnienia": the exemption periods window on the editor's list.
    void OtworzOkresyZwolnienia();
    // Takes the list back from the window and shows the count on the button.
    void WprowadzOkresyZwolnienia(const rt::Array& okresy);
    // Saves the form, then prints the owner's card (DRUKUJWSPOLNIKA). False when nothing
    // was printed: a new owner not saved yet, or a save that failed.
    bool Drukuj();
    // The button "Nowy": the editor of a new owner (from the list: the list's own).
    void NowyWspolnik();

    // The number of natural persons the company will have once this owner is saved.
    int iloscOsobFizycznych() const;
    bool dodawanie() const { return lDodawanie_; }
    PoleUdzialuWspolnika* poleUdzialu() const;
    OknoOkresowZwolnieniaWspolnika* oknoOkresow() const { return oknoOkresow_.get(); }

    // Slots of the form.
    static constexpr int Imie = 1, Nazwisko = 2, Pesel = 3, Nip = 4, Urzad = 5, UdzialyWspolnika = 128;
    static constexpr const char* OKRESY_ZWOLNIENIA = "Okresy zwolnienia";

    corekit::GrupaZakladek* oGrupaZakladek = nullptr;
    corekit::PrzyciskZIkona* oOkresyZwolnienia = nullptr;
    corekit::PrzyciskZIkona* oNowy = nullptr;
    rt::Array aOkresyZwolnienia;

private:
    void ustawNapisOkresow();
    bool lDodawanie_;
    std::unique_ptr<OknoOkresowZwolnieniaWspolnika> oknoOkresow_;
};

} // namespace kalvero
