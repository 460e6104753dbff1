// The printer choice at the start of a printout pass and the printer status check, in the
// least form the engine needs: the choice dialog itself is not built yet, so the choice
// always applies at once (as with the option lWyborDrukarkiPomin), and forced or automatic
// PDF output skips it as it does with the dialog.
#pragma once

#include "runtime/Value.h"

namespace drukarka {

inline constexpr const char* PytanieCzyRozpoczac = "Czy jesteś pewien, że chcesz rozpocząć wydruk?";

// True when printing (or the preview) was chosen; false when the printer could not be
// prepared or the status question was answered no: the caller then prints nothing.
bool WyborDrukarki(const rt::Value& nic = {}, bool bezPodgladu = false);
// True at once with an extended device or PDF output; otherwise asks the printer for its
// status and, on a problem, asks whether to start anyway.
bool DrukarkaDziala();

} // namespace drukarka
