// Kalvero's main event loop: the user events other code posts (+2 pointer, +3 wait, +4 quit,
// +5 refresh a list, +7 start-up windows, +8 evaluate a block), keys handed to the keyboard
// shortcuts, the user rights of the network version on list windows' buttons and lists,
// files dropped on lists, and the short start-up thread that opens the start-up notices.
#pragma once

#include "runtime/Value.h"

#include <QObject>

#include <string>

namespace corekit {
class PrzegladarkaBazowa;
class PrzyciskZIkona;
} // namespace corekit

namespace kalvero {

class PetlaZdarzen : public QObject {
public:
    // Installs the user-event handler and the key filter on the application.
    static void zainstaluj();
    static void odinstaluj();

    // Runs the loop until the quit event; then the office information is kept, the main
    // window destroyed and `GOkno` emptied. A failure raised inside the loop (the end of the
    // program, a missing answer) reaches the caller.
    static void uruchom();

    // Half a second after it starts, posts the start-up windows event to the main window.
    static void uruchomWatekStartowy(int opoznienieMs = 500);

    // The treatment of one user event (the handler the run time calls).
    static void obsluz(int kod, const rt::Value& mp1, const rt::Value& mp2);

    // Where events for the main window go: its window handle, else the application.
    static QObject* celOknaGlownego();

    // Set while the loop runs; false once the quit event was read.
    static bool trwa();

    // The rights check of the network version before a button of a list window's button
    // frame runs, and before a list's row selection runs the action of such a button:
    // false (after the failure message) stops it. Always true in the single-user version.
    static bool aktywacjaPrzycisku(corekit::PrzyciskZIkona& przycisk);
    static bool wyborWLiscie(corekit::PrzegladarkaBazowa& lista);
    // "Wywołanie w oknie "<window>" funkcji "<caption>"", as the rights are kept.
    static std::string opisFunkcji(const std::string& nazwaOkna, const std::string& napis);

    bool eventFilter(QObject* obj, QEvent* e) override;
};

} // namespace kalvero
