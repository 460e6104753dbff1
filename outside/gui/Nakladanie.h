// Layout check: visible controls of one window that overlap. Tests and the road suite use
// it to catch fields covered by labels, frames or tab groups.
#pragma once

#include <QRect>

#include <string>
#include <vector>

class QWidget;

namespace gui {

class Kontrolka;
class OknoBazowe;

struct Nakladanie {
    std::string pierwsza;   // what the control shows or is called
    std::string druga;
    QRect r1;               // both in the drawing area's coordinates
    QRect r2;
};

// Pairs of visible sibling controls (at every level of the control tree) whose rectangles
// intersect. A group box that wholly holds a sibling is its frame, not an overlap.
std::vector<Nakladanie> nakladajaceKontrolki(const OknoBazowe& okno);
std::vector<Nakladanie> nakladajaceKontrolki(const Kontrolka& korzen);

// "a" / "b" lines for a failure message.
std::string opisz(const std::vector<Nakladanie>& n);

// A readable name of a control: its accessible name, else its text, else its class.
std::string nazwaKontrolki(const Kontrolka& k);

} // namespace gui
