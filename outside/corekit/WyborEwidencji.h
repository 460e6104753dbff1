// The choice of the numbered register the books show (`Ewidencje:zmienPokazywana`), and
// whether a register's number belongs in a window title. The register list itself is
// basekit's Ewidencje.
#pragma once

namespace corekit {

class WyborEwidencji {
public:
    // A modal choice among "Wszystkie ewidencje" and the company's registers; OK makes the
    // chosen one the register shown. True when the shown register changed.
    static bool zmienPokazywana();
    // Registers are in use and the number is one of them (not "none" or "all").
    static bool CzyPowinienPokazacNumer(int numer);
};

} // namespace corekit
