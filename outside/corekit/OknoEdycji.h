// Record editor, the base of every edit window. Use: construct with (title, work area or
// 0, record: 0 new, n edit, -n preview, list to refresh or null), set members, then Init():
//   TworzPola() once -> WypelnijPola() -> shown (unless lUkryj).
// OK runs Ok(): PolaWypelnione() (false: stays open) -> recAppend() for a new record ->
// ZapiszZmiany() (false: stays open, nothing counts as saved) -> the list refreshed ->
// naOK() -> closed. Anuluj and the close box never run naOK().
#pragma once

#include "corekit/Odswiezalny.h"
#include "corekit/PrzyciskZIkona.h"
#include "gui/OknoBazowe.h"
#include "gui/Tablica.h"

#include <memory>
#include <string>

namespace tbl {
class WorkArea;
}

namespace corekit {

class OknoEdycji : public gui::OknoBazowe {
public:
    OknoEdycji(const std::string& tytul, int workSpace = 0, long rekord = 0,
               Odswiezalny* przegladarka = nullptr, QWidget* rodzic = nullptr);
    ~OknoEdycji() override;

    // Builds and fills the window; false when it could not (its own table did not open).
    virtual bool Init();
    // The OK button: true when saved and closed (or when a preview closed).
    bool Ok();
    // The Anuluj button: closes without saving; asks first when SaZmiany().
    void Anuluj();
    void destroy() override;

    // Hooks of the subclass.
    virtual void TworzPola() {}
    virtual void WypelnijPola() {}
    virtual bool SaZmiany() { return false; }
    virtual bool PolaWypelnione() { return true; }
    virtual bool ZapiszZmiany() { return true; }
    // Appends the new record (locked, current); false when it could not, after telling
    // the user. Default: the work area's append.
    virtual bool recAppend();
    // After a confirmed save; default: bNaOk(record number).
    virtual void naOK();
    // Lays out the button row: Przycisk centred at the bottom, small buttons at the left.
    virtual void organizujPrzyciski();

    // Shows the text (NIEPOWODZENIE) and puts the focus into the field; returns false, so
    // that PolaWypelnione can return it.
    bool NieprawidlowePole(const std::string& tekst, int pole);
    bool NieprawidlowePole(const std::string& tekst, gui::Kontrolka* pole);

    void dodajMalyPrzycisk(gui::Kontrolka* przycisk);
    // After a saved new record the window stays open for the next one.
    void ustawWprowadzKolejny(bool l) { wprowadzKolejny_ = l; }
    bool wprowadzKolejny() const { return wprowadzKolejny_; }
    // Called during OK: the window stays open after this save, and whoever asked closes it
    // later (a follow-up editor when it ends). Otherwise: it closes after the current event.
    void delayDestroy();
    void naOk(gui::Zdarzenie blok) { bNaOk = std::move(blok); }

    bool podglad() const { return Rekord < 0; }
    Odswiezalny* przegladarka() const { return przegladarka_; }
    tbl::WorkArea* obszar() const;
    // The field in slot n as its class, null when empty or of another class.
    template <class T>
    T* pole(int n) const { return dynamic_cast<T*>(Pole.get(n)); }

    gui::Tablica<gui::Kontrolka*> Pole;       // the form's fields by slot number
    gui::Tablica<gui::Kontrolka*> Dodatek;    // extra controls
    gui::Tablica<PrzyciskZIkona*> Przycisk;   // 1 OK, 2 Anuluj, then the form's own
    gui::Size Rozmiar{640, 480};
    long Rekord = 0;
    int WorkSpace = 0;
    std::string WewnetrznyZbior;              // table opened when no work area is given
    bool lUkryj = false;                      // built but never shown (filled by code)
    bool KluczPowtarzalny = false;
    bool Poruszanie = true;
    bool MoznaWprowadzicKolejny = false;
    int PozycjaKlucza = 0;
    int PierwszePole = 0;                     // slot that gets the focus first
    gui::Zdarzenie bNaOk;                     // (record number) after a confirmed save
    gui::Zdarzenie bNaKoniec;                 // when the window ends, either way

protected:
    void zamknij() override { Anuluj(); }

private:
    void ustawNaRekordzie() const;
    Odswiezalny* przegladarka_;
    gui::Tablica<gui::Kontrolka*> malePrzyciski_;
    bool wprowadzKolejny_ = false;
    bool wlasnyZbior_ = false;
    bool wOk_ = false;
    bool odroczone_ = false;   // delayDestroy during OK
};

// Makes and initialises an editor; null when Init failed.
template <class T, class... A>
std::unique_ptr<T> otworz(A&&... args)
{
    auto e = std::make_unique<T>(std::forward<A>(args)...);
    if (!e->Init())
        return nullptr;
    return e;
}

} // namespace corekit
