// Files dragged onto a control (a list): the control takes the files whose extension it
// accepts and runs its block with their paths. The main event loop hands every drag
// event to `Handle`.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QEvent;
class QMimeData;
class QObject;

namespace gui {
class Kontrolka;
}

namespace corekit {

class DragAndDrop {
public:
    using Blok = std::function<void(const std::vector<std::string>& sciezki)>;

    // Drop actions of `akcje`, as a mask.
    static constexpr int Kopiuj = 1;
    static constexpr int Przenies = 2;
    static constexpr int Lacze = 4;
    static constexpr int Wszystkie = 15;

    // From now on files dropped on the control run the block with their paths, only those
    // whose extension is one of `rozszerzenia` (compared case-insensitively, with or
    // without the dot; an empty list takes every file). A second call replaces the first.
    static void allowDrop(gui::Kontrolka* cel, int akcje, std::vector<std::string> rozszerzenia, Blok blok);
    static void disallowDrop(gui::Kontrolka* cel);

    // A drag event (enter, move, drop) for `cel`, a widget of the control or inside it:
    // true when the event was the control's (accepted or refused here) and goes no further.
    // On a drop with accepted files the block has run.
    static bool Handle(QEvent* zdarzenie, QObject* cel);

    // Local files of the dragged data whose extension passes the list, in order.
    static std::vector<std::string> pliki(const QMimeData* dane, const std::vector<std::string>& rozszerzenia);
};

} // namespace corekit
