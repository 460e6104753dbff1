// The fiscal module object.
#include "fiskalizacja/core/Fiskalizacja.h"

#include "runtime/Diagnostyka.h"
#include "runtime/NameRegistry.h"

namespace fiskalizacja {

namespace {
std::shared_ptr<Fiskalizacja> gModul;   // the module keeps its object for the process
} // namespace

Fiskalizacja::Fiskalizacja() { rt::Diagnostyka::trace("Fiskalizacja: moduł utworzony"); }

std::shared_ptr<Fiskalizacja> Fiskalizacja::modul() { return gModul; }

namespace {
RT_REGISTER_CLASS("Fiskalizacja", [](std::span<const rt::Value>) -> rt::Value {
    auto o = std::make_shared<Fiskalizacja>();
    gModul = o;
    return rt::Value(std::static_pointer_cast<rt::Object>(o));
});
} // namespace

} // namespace fiskalizacja
