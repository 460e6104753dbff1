// The control protocol shared by every field, button, label, panel and browser: placement
// in form coordinates, value in and out as rt::Value, enable/disable/show/hide, event blocks.
// A control is made with `new` on a parent control, which owns it (as Qt parents do).
#pragma once

#include "gui/Pozycja.h"
#include "gui/Zdarzenie.h"
#include "runtime/Value.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string_view>
#include <string>
#include <vector>

namespace gui {

class OknoBazowe;

class Kontrolka {
public:
    // parent must not be null; pos {} = no position yet ({0, 0}), size {} = the control's
    // own default size.
    explicit Kontrolka(Kontrolka* parent, Pos pos = {}, Size size = {});
    virtual ~Kontrolka();
    Kontrolka(const Kontrolka&) = delete;
    Kontrolka& operator=(const Kontrolka&) = delete;

    // Finishes the control: a number is a help topic (kept in helpLink), a text a hint
    // shown as its tool tip. Controls work before create too; labels never get one.
    virtual void create(const rt::Value& pomoc = {});
    bool utworzona() const { return utworzona_; }

    // The value: each control documents the type it takes and gives.
    virtual void ustawDana(const rt::Value& v);
    virtual rt::Value pobierzDana() const;
    // Enters a value as the user would: sets it, then runs the change blocks when the
    // value differs from the previous one. Tests drive forms through it.
    virtual void wprowadz(const rt::Value& v);

    virtual void enable();
    virtual void disable();          // keeps the value
    bool isEnabled() const { return wlaczona_; }
    virtual void show();
    virtual void hide();
    bool isVisible() const { return !ukryta_; }   // own state, whatever the parents are

    void setPos(Pos p, bool odswiez = true);
    Pos currentPos() const { return pos_; }
    void setSize(Size s, bool odswiez = true);
    Size currentSize() const;
    void setPosAndSize(Pos p, Size s, bool odswiez = true);

    virtual void setCaption(const std::string& tekst);
    virtual std::string caption() const;
    void setFocus();
    bool hasFocus() const;
    // The name screen readers and the road suite know the control by: the caption of a
    // button or check box, else the label made just before the field (two stacked labels
    // read as one), else the caption of the group frame it sits in. Set when the control is
    // installed and again at create(); a name given with setAccessibleName stays.
    void nadajNazweDostepna();
    std::string nazwaDostepna() const;
    void ustawTabStop(bool t);
    void wymagane(bool w = true);
    bool czyWymagane() const { return wymagane_; }
    void invalidateRect();
    void setColorBG(int kolor);       // 16777216 + r + 256g + 65536b, or a palette index

    // Removes the control from its parent and deletes it (and its children).
    void destroy();

    Kontrolka* parent() const { return parent_; }
    OknoBazowe* okno() const;
    std::vector<Kontrolka*> childList() const;
    QWidget* widget() const { return widget_; }
    // The inner widget that takes the focus and the keys (the edit line of a field).
    virtual QWidget* widgetFokusu() const { return widget_; }

    // Label that follows this field: hidden and shown with it.
    Kontrolka* oNapis = nullptr;
    void link(Kontrolka* napis) { oNapis = napis; }
    rt::Value cargo;
    rt::Value helpLink;
    bool tabStop = true;

    Zdarzenie bZmiana;          // (previous value, current value) after a change by the user
    Zdarzenie killInputFocus;   // the field lost the focus
    Zdarzenie keyBoard;         // (key code) a key pressed in the field
    Zdarzenie resize;           // the control changed its size

protected:
    // Root of a window's control tree (a drawing area) or a container-managed page.
    explicit Kontrolka(QWidget* gotowy, OknoBazowe* okno);
    Kontrolka(Kontrolka* parent, QWidget* zarzadzany);

    // Adopts the control's Qt widget as a child of the parent's container and places it.
    void zainstaluj(QWidget* w);
    // Gives a field the text of its label as accessible name (see Kontrolka.cpp).
    void nazwijZEtykiety();
    // Where the Qt widgets of this control's children go.
    virtual QWidget* kontenerDzieci() const { return widget_; }
    // The widget the parent creates children's widgets in.
    QWidget* rodzicWidget() const;
    // Size used when none was given, in form pixels.
    virtual Size domyslnyRozmiar() const;
    // The size the control is laid out with: the given one, else the default.
    virtual Size efektywnyRozmiar() const;
    Size podanyRozmiar() const { return size_; }
    // The Qt rectangle computed from the form rectangle; a drop-down keeps its top and
    // shows only its box.
    virtual QRect dopasuj(const QRect& r) const { return r; }
    void zastosujGeometrie();
    void rozmiescDzieci();
    virtual void poZmianieRozmiaru() {}
    // Runs bZmiana(previous, current) and the control's own change blocks.
    virtual void poZmianieUzytkownika(const rt::Value& poprzednia);
    void sledzFokus(QWidget* w);
    // True while the control is being deleted: Qt may still signal from its widgets, and
    // the subclass's members are gone by then.
    bool niszczona() const { return niszczona_; }
    // A Qt signal's block: nothing while the control is being deleted; errors as
    // gui::zSygnalu treats them.
    void zSygnalu(std::string_view gdzie, const std::function<void()>& fn) const;
    bool zarzadzanaGeometria_ = false;

private:
    friend class StrazKontrolki;
    void odlacz(Kontrolka* k);
    void naZdarzenieFokusu();

    Kontrolka* parent_ = nullptr;
    OknoBazowe* okno_ = nullptr;
    QPointer<QWidget> widget_;
    std::vector<std::unique_ptr<Kontrolka>> dzieci_;
    std::unique_ptr<QObject> straz_;
    Pos pos_;
    Size size_;
    bool utworzona_ = false;
    bool wlaczona_ = true;
    bool ukryta_ = false;
    bool wymagane_ = false;
    bool niszczona_ = false;
    bool nazwaWlasna_ = false;   // the accessible name was set by gui, not by the form
    rt::Value dana_;
};

// Text between Qt and the system: both UTF-8.
QString qs(const std::string& s);
std::string ss(const QString& s);

} // namespace gui
