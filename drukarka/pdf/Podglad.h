// The preview step at the end of a pass: the window "Podgląd wydruku" on the recorded pages
// (one graphic segment per printed page). Its "Drukuj" button makes the next pass print,
// "Anuluj" makes it start with the printer choice again.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class QDialog;

namespace drukarka {

class PrzestrzenDruku;

// ps: the pass's presentation space (destroyed here); segmenty: handles of the recorded pages.
// Counting pass (mode 2 or more): shows nothing, mode 2 becomes 0, result false. Otherwise
// shows the modal window and returns true when it closes.
bool ZrobPodglad(const std::shared_ptr<PrzestrzenDruku>& ps, const std::vector<double>& papier,
                 const std::vector<int>& segmenty, int iloscSegmentow, bool zamknij = true);

// For tests and unattended runs: called with the window once it is shown, before it waits.
void ustawObserwatoraPodgladu(std::function<void(QDialog&)> obserwator);

} // namespace drukarka
