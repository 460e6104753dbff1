// Functions the program reaches by name whose modules are not part of this version: the
// user is told so instead of meeting "Nieznana funkcja".
#include "runtime/NameRegistry.h"

namespace kalvero {

namespace {

// The warehouse module: the tool bar's warehouse button and the bar-code reader.
RT_MARK_UNAVAILABLE("ZmienMagazyn", "Zmiana domyślnego magazynu");
RT_MARK_UNAVAILABLE("NOWYDOKUMENTMAGAZYNU", "Dokumenty magazynowe z czytnika kodów kreskowych");

} // namespace

} // namespace kalvero
