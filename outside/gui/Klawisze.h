// Key codes of the system and Qt keys: a character code below 256, or 65536 + a virtual
// key number (F2 = 65649, PgDn = 65570, Down = 65576); Shift adds 131072, Ctrl 524288,
// Alt 262144. The one adapter between the two.
#pragma once

#include <QKeySequence>

class QKeyEvent;

namespace gui {

class Klawisze {
public:
    static constexpr int Baza = 65536;
    static constexpr int Shift = 131072;
    static constexpr int Alt = 262144;
    static constexpr int Ctrl = 524288;

    // The Qt shortcut of a key code; an empty sequence for a code it does not know.
    static QKeySequence sekwencja(int kod);
    // The key code of a key press; 0 for a key without one (a bare modifier).
    static int kod(const QKeyEvent& e);
    static int kod(int qtKey, Qt::KeyboardModifiers mod, const QString& tekst = {});
};

} // namespace gui
