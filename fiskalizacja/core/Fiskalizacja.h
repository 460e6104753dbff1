// The fiscal module object `Fiskalizacja`, created once at start among the module objects;
// later class operations of the module rely on it having been created.
#pragma once

#include "runtime/Value.h"

namespace fiskalizacja {

class Fiskalizacja : public rt::Object {
public:
    Fiskalizacja();
    std::string className() const override { return "Fiskalizacja"; }

    // The module object of this process; null before `Fiskalizacja():new()`.
    static std::shared_ptr<Fiskalizacja> modul();
};

} // namespace fiskalizacja
