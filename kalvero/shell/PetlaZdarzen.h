// Kalvero's main event loop: the user events other code posts (+2 pointer, +3 wait, +4 quit,
// +5 refresh a list, +7 start-up windows, +8 evaluate a block), keys handed to the keyboard
// shortcuts, and the short start-up thread that opens the start-up notices.
#pragma once

#include "runtime/Value.h"

#include <QObject>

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

    bool eventFilter(QObject* obj, QEvent* e) override;
};

} // namespace kalvero
