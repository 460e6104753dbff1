// Drives windows without a display, for the tests of every window of the suite: creates
// the application once, presses buttons by caption, enters values as the user would,
// answers modal windows. Run tests with QT_QPA_PLATFORM=offscreen.
#pragma once

#include "gui/Kontrolka.h"
#include "gui/OknoBazowe.h"

#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QApplication;

namespace gui {

class Pilot {
public:
    // The process's QApplication, created on first use (offscreen when no platform is set).
    static QApplication& aplikacja();
    // Runs the pending events until none is left (STABLEEVENTS for tests).
    static void obsluzZdarzenia();

    // The visible button of the window whose caption (blanks and "&" ignored) is `napis`;
    // throws rt::Error when there is none.
    static QAbstractButton* przycisk(const OknoBazowe& okno, const std::string& napis);
    // Presses it as the user would; a disabled button throws rt::Error.
    static void nacisnij(const OknoBazowe& okno, const std::string& napis);
    // Captions of the window's visible buttons, in creation order.
    static std::vector<std::string> przyciski(const OknoBazowe& okno);

    // Enters a value into a field as the user would (change blocks run).
    static void wpisz(Kontrolka& k, const rt::Value& v);
    // The close box of the frame.
    static void zamknij(OknoBazowe& okno);

    // The next modal window shown runs f inside its loop; when f leaves it open, it is
    // destroyed, so the caller's loop always ends.
    static void gdyModalne(std::function<void(OknoBazowe&)> f);

    // Every control under k (depth first), k excluded.
    static std::vector<Kontrolka*> wszystkie(Kontrolka& k);
    // The first control of type T under the window's drawing area for which p is true.
    template <class T>
    static T* znajdz(const OknoBazowe& okno, std::function<bool(T&)> p = {})
    {
        for (Kontrolka* k : wszystkie(*okno.drawingArea()))
            if (auto* t = dynamic_cast<T*>(k); t && (!p || p(*t)))
                return t;
        return nullptr;
    }
};

} // namespace gui
