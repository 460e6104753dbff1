// The program's main window: a frame with a menu bar, a side panel with its splitter and a
// drawing area in which every non-modal window of the program lives. The drawing area is a
// QMdiArea: the "MDI" interface shows the windows as free frames, "TDI" as tab pages.
#pragma once

#include "corekit/CustomMenu.h"
#include "gui/Kontrolka.h"
#include "gui/OknoBazowe.h"
#include "runtime/Value.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

namespace corekit {

class GlowneOkno : public rt::Object {
public:
    static constexpr int StanZminimalizowane = 1;
    static constexpr int StanZmaksymalizowane = 2;
    static constexpr int StanNormalne = 3;

    GlowneOkno();
    ~GlowneOkno() override;
    GlowneOkno(const GlowneOkno&) = delete;
    GlowneOkno& operator=(const GlowneOkno&) = delete;

    std::string className() const override { return "GlowneOkno"; }
    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;

    // The main window of the process (the one created last and not destroyed), or null.
    static GlowneOkno* biezace();

    // Frame life: init (settings), create (the frame exists, menus built, the drawing area
    // receives the program's windows), show, Destroy (children closed, frame gone).
    void init();
    void create(bool pokaz = false);
    void show();
    void Destroy();
    int status() const { return utworzone_ && !zniszczone_ ? 1 : 0; }
    void invalidateRect();

    std::string title() const { return tytul_; }
    void setTitle(const std::string& t);

    // "MDI": free frames; "TDI": tab pages. Any other value counts as "MDI" here.
    void ustawInterfejs(const std::string& interfejs);
    bool zakladki() const;

    // Background of the drawing area.
    void ustawKolorTla(const QColor& c);
    void ustawBitmapeTla(const QPixmap& p);
    std::optional<QColor> kolorTla() const { return kolorTla_; }
    bool maBitmapeTla() const { return bitmapaTla_; }

    // The frame's client area (parent of the tool bar and the panel) and the drawing area.
    gui::Kontrolka* klient() const;
    gui::Kontrolka* drawingArea() const;
    gui::Size drawingAreaCurrentSize() const;
    gui::Pos drawingAreaCurrentPos() const;
    void drawingAreaSetPosAndSize(gui::Pos p, gui::Size s);
    void drawingAreaSetSize(gui::Size s);
    // Width of the frame's client area, form pixels.
    int szerokoscOkna() const;
    // The client area of the frame given this size (tests and the start-up use it).
    void ustawRozmiarKlienta(gui::Size s);

    // Side panel and its splitter.
    void initSplitbar(bool teraz = true);
    void createSplitBar();
    gui::Kontrolka* oPanel = nullptr;
    gui::Kontrolka* oSplitBar = nullptr;
    int nSzerokoscPanelu = 200;   // at 96 dpi, kept while the panel is hidden
    int nFrameSize = 0;
    static constexpr int SzerokoscSplitBar = 8;

    // Menus: the bar, and the Windows menu whose entries 1-4 follow the open windows.
    CustomMenu& menuBar() { return *pasekMenu_; }
    std::unique_ptr<CustomMenu> MenuOkno;
    // Built once, when the frame is created; the program's window fills its bar here.
    virtual void StworzMenu() {}

    // Child windows of the drawing area, oldest first.
    std::vector<gui::OknoBazowe*> childList() const;
    static std::string nazwaKlasy(const gui::OknoBazowe& o);
    bool jestZakladka(const gui::OknoBazowe& o) const;   // a tab page ("TDI")
    bool jestDialogiem(const gui::OknoBazowe& o) const;  // a free frame ("MDI")
    // 1 minimised, 2 maximised, 3 normal; in "TDI" the front tab is 2, the others 1.
    int stanRamki(const gui::OknoBazowe& o) const;
    void ustawStanRamki(gui::OknoBazowe& o, int stan);
    // Makes the child the application's active window and gives it the focus.
    void ustawFokusAplikacji(gui::OknoBazowe& o);
    gui::OknoBazowe* aktywne() const;
    // The largest drawing area a child window can have and still show whole in the area
    // (its frame's title bar and borders taken off), form pixels; none while the main
    // window is not shown.
    std::optional<gui::Size> miejsceNaOkno() const;

    virtual int IloscOkien();
    virtual rt::Value setInputFocus();
    void OdswiezMenu();
    void Kaskaduj();
    void ulozObokSiebie();
    void MinimalizujOkna();
    void ZamknijOkna();
    // The program's quit: ends the main loop (the run time's quit event).
    void zakoncz();
    // What zakoncz does; tests replace it. Default: posts the run time's quit event.
    static std::function<void()>& naZakonczenie();

    // Called when the frame changed size, with the drawing area's sizes before and after.
    virtual rt::Value drawingAreaResize(std::optional<gui::Size> stary, std::optional<gui::Size> nowy);
    // The base's layout: the drawing area gets the new size beside a visible panel.
    rt::Value drawingAreaResize(std::optional<gui::Size> stary, std::optional<gui::Size> nowy, gui::Size calosc);
    // Height taken above the drawing area (the program's tool bar).
    virtual int wysokoscNadObszarem() const { return 0; }

    QMainWindow* widget() const;
    QMdiArea* obszarMdi() const;

protected:
    // This window as a value for the callers by name; NIL when it is not held by a shared_ptr.
    rt::Value siebie()
    {
        auto p = weak_from_this().lock();
        return p ? rt::Value(p) : rt::Value();
    }
    // The frame is being closed by its close box.
    virtual void poZamknieciuRamki() { zakoncz(); }

private:
    friend class RamkaGlowna;
    friend class KorzenGlownego;
    friend class PodzialkaPanelu;
    void przyjmij(gui::OknoBazowe& o);
    void usun(QObject* uchwyt);
    void rozmiescKlienta();
    QMdiSubWindow* podokno(const gui::OknoBazowe& o) const;

    struct Dziecko {
        gui::OknoBazowe* okno = nullptr;
        QPointer<QObject> uchwyt;
        QPointer<QMdiSubWindow> podokno;
    };
    std::vector<Dziecko> dzieci_;
    std::unique_ptr<QMainWindow> ramka_;
    std::unique_ptr<gui::Kontrolka> klient_;
    gui::Kontrolka* obszar_ = nullptr;
    std::unique_ptr<CustomMenu> pasekMenu_;
    std::string tytul_;
    std::optional<QColor> kolorTla_;
    bool bitmapaTla_ = false;
    bool utworzone_ = false;
    bool zniszczone_ = false;
    bool rozmieszcza_ = false;
    gui::Size poprzedniObszar_;
};

} // namespace corekit
