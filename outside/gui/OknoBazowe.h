// A window of the system: a Qt top-level frame around a drawing area whose controls use
// form coordinates. Modal and non-modal windows, the record editor and the list window are
// built on it. Windows are created and touched on the UI thread only.
#pragma once

#include "gui/Kontrolka.h"
#include "gui/Pozycja.h"
#include "gui/Zdarzenie.h"

#include <QPointer>
#include <QSize>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class QScrollArea;

namespace gui {

class OknoBazowe {
public:
    // rozmiar is the drawing area's size in form pixels.
    OknoBazowe(Size rozmiar, std::string tytul, QWidget* rodzic = nullptr, bool modalne = false);
    virtual ~OknoBazowe();
    OknoBazowe(const OknoBazowe&) = delete;
    OknoBazowe& operator=(const OknoBazowe&) = delete;

    // Finishes the window with its current size; status() is 1 from here to destroy().
    virtual void create();
    // Shows the window and returns at once. A modal window blocks input to the others;
    // its caller waits with petlaZdarzen() (EVENTLOOP).
    virtual void show();
    void hide();
    // Ends the window: hides it, ends every loop waiting on it; status() becomes 0. The
    // controls keep their values until the object itself is deleted.
    virtual void destroy();
    int status() const { return utworzone_ && !zniszczone_ ? 1 : 0; }

    // Shows the window modal and waits until it is destroyed; 1 when the default button
    // ended it, else 0 (or what ustawWynik set).
    int showModal();
    // Dispatches events until the window is destroyed (rt::EVENTLOOP); returns wynik().
    int petlaZdarzen();
    int wynik() const { return wynik_; }
    void ustawWynik(int w) { wynik_ = w; }

    Kontrolka* drawingArea() const { return obszar_.get(); }
    Size drawingAreaCurrentSize() const;
    void setSize(Size rozmiar);                  // drawing area size
    void setPosAndSize(Pos p, Size rozmiar);     // p: lower-left corner on the screen
    void setTitle(const std::string& tytul);
    std::string title() const { return tytul_; }
    bool isModal() const { return modalne_; }
    void setModal(bool m) { modalne_ = m; }
    // The user's close box (or Esc): runs the close block when set, else zamknij().
    void zamknijJakUzytkownik();
    // Brings the window to the front (its sub-window in the main window's area, or its
    // frame) and puts the keyboard focus into it.
    void setFocus();
    // The size the window's layout asks for, in Qt pixels: the frame's size hint, so that
    // a host (an MDI area) opens it at that size.
    QSize rozmiarUkladu() const;
    // The window this one was opened from (the front window when it was shown); null when
    // none or gone.
    OknoBazowe* otwierajacy() const;
    void ustawOtwierajacy(OknoBazowe* o);
    // The host made this window the active one (the user clicked it, or code chose it).
    void oznaczJakoAktywne();

    QWidget* widget() const;
    // Lives from create() to destroy(): what EVENTLOOP waits on
    // (rt::EVENTLOOP(okno.uchwyt()) returns when the window ends).
    QObject* uchwyt() const { return uchwyt_.data(); }

    bool maxButton = false;
    Zdarzenie close;    // replaces the default close when set
    Zdarzenie resize;   // after the drawing area changed its size

    // A button marked default runs its action inside this scope, so that a destroy() in
    // it makes showModal() answer 1.
    class ZakresDomyslnego {
    public:
        explicit ZakresDomyslnego(OknoBazowe* o);
        ~ZakresDomyslnego();
    private:
        QPointer<QObject> o_;
        OknoBazowe* okno_;
    };

    // The program's main window places non-modal windows (an MDI area); without it they
    // are top-level windows.
    static void ustawGospodarza(std::function<void(OknoBazowe&)> g);
    static std::function<void(OknoBazowe&)> gospodarzOkien();
    // Hands a window over to itself: it is deleted after its destroy(). Returns it.
    static OknoBazowe* samodzielne(std::unique_ptr<OknoBazowe> okno);
    // Tests: the next modal window shown runs f once its loop runs.
    static void poPokazaniuModalnego(std::function<void(OknoBazowe&)> f);
    static std::size_t oczekujaceModalne();
    // Windows open now (created, not destroyed), oldest first.
    static std::vector<OknoBazowe*> otwarte();
    // The open window the user works in: the one shown or focused last.
    static OknoBazowe* naWierzchu();
    // After a message box or a modal window ended: the front window gets the front and
    // the focus back (at once and once more after the pending events).
    static void przywrocFront();

protected:
    // The default reaction to the close box.
    virtual void zamknij() { destroy(); }
    // Lays out the drawing area after a change of its size.
    virtual void drawingAreaResize() {}
    // Keyboard: Esc in the frame; a window may take it (return true).
    friend class OknoQt;
    friend class ObszarRysowania;
    void poZmianieObszaru();

private:
    std::unique_ptr<QDialog> dialog_;
    std::unique_ptr<Kontrolka> obszar_;
    QScrollArea* przewijanie_ = nullptr;   // the drawing area scrolls in a smaller frame
    QPointer<QObject> otwierajacy_;        // uchwyt() of the window this one came from
    OknoBazowe* otwierajacyOkno_ = nullptr;
    QPointer<QObject> uchwyt_;
    std::string tytul_;
    Size rozmiar_;
    bool modalne_ = false;
    bool utworzone_ = false;
    bool zniszczone_ = false;
    int domyslny_ = 0;
    int wynik_ = 0;
};

} // namespace gui
