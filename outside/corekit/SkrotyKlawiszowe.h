// Keyboard shortcuts of the user: the rows of table SKROTY bind a key code to a macro
// text. The main event loop hands every key to `obsluz`; a bound key runs its macro and
// is not passed on.
#pragma once

#include "runtime/Value.h"

#include <optional>
#include <string>

class QObject;

namespace corekit {

class SkrotyKlawiszowe {
public:
    // Set by the program at start-up; while false no key is taken.
    inline static bool wlaczone = false;

    // True when the service is on and a row of SKROTY has KOD equal to the key code:
    // that row's MAKRO has then been run (an error in it reported as `uruchom` does).
    static bool obsluz(int kod, const rt::Value& mp2 = {}, QObject* cel = nullptr);

    // The MAKRO bound to the key code, read from SKROTY now; nullopt when none is bound
    // (or the table does not exist yet).
    static std::optional<std::string> makro(int kod);

    // Evaluates a macro text; an error in it (syntax, unknown name, raised while running)
    // is shown as the failure "Wystąpił problem ze skrótem ("<text>"). ..." and false
    // returned; the error handling in force before is back afterwards.
    static bool uruchom(const std::string& makro);
    static std::string tekstBledu(const std::string& makro);
};

} // namespace corekit
