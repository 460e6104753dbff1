// Small helpers the card editors (EdycjaKlienta, EdycjaKonta) and the card lists
// (PlanKlientow, PlanKontKsiegowych) share: a field's trimmed text, the accounting year, the
// form's values, the record written or deleted under its lock, the list's own work area.
#pragma once

#include "runtime/Value.h"

#include <functional>
#include <string>
#include <vector>

namespace corekit {
class OknoEdycji;
}
namespace gui {
class Kontrolka;
}
namespace tbl {
class WorkArea;
}

namespace cardkit {

// The field's text with the blanks around cut off; "" for no field or a value not text.
std::string tekstPola(const gui::Kontrolka* k);

// rok when above 0, else the accounting year (process variable RokKsiegowy, else the
// dictionary's year).
int rokKsiegowy(int rok);

// The values of the form's slots 1..liczbaPol (an empty slot: nil).
std::vector<rt::Value> stanPol(const corekit::OknoEdycji& okno, int liczbaPol);

// Writes the editor's current record: its work area selected, the record locked (unless
// locked already; a refusal shows `zajety`), `wpisz` run and the record flushed, then
// unlocked. An exception from `wpisz` unlocks and shows `niezapisany` followed by its text.
// false when nothing was saved.
bool zapiszPodBlokada(corekit::OknoEdycji& okno, const std::string& zajety, const std::string& niezapisany,
                      const std::function<void(tbl::WorkArea&)>& wpisz);

// The work area numbered workSpace, null for 0 or one not open.
tbl::WorkArea* obszarListy(int workSpace);
// Closes the work area numbered workSpace when it is open.
void zamknijObszar(int workSpace);
// Deletes the current record under its lock (a refusal shows `zajety` and returns false),
// then moves to the next record, the last one when it was the last.
bool usunBiezacy(tbl::WorkArea& a, const std::string& zajety);

} // namespace cardkit
