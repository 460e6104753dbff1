// Quit with an exit code.
#include "appkit/KoniecProgramu.h"

#include <string>

namespace appkit {

KoniecProgramu::KoniecProgramu(int kod)
    : rt::FatalError("Koniec programu z kodem " + std::to_string(kod)), kod_(kod) {}

void AppQuit(int kod) { throw KoniecProgramu(kod); }

} // namespace appkit
