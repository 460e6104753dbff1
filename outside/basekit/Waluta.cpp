// Currency code rules and the class operations reached by name.
#include "basekit/Waluta.h"

#include "runtime/NameRegistry.h"

#include <cctype>

namespace basekit {

std::string Waluta::normalizuj(std::string_view kod)
{
    std::string w;
    for (unsigned char c : kod)
        if (!std::isspace(c))
            w.push_back(static_cast<char>(std::toupper(c)));
    return w;
}

bool Waluta::krajowa(std::string_view kod)
{
    const std::string k = normalizuj(kod);
    return k.empty() || k == KRAJOWA;
}

bool Waluta::poprawnyKod(std::string_view kod)
{
    const std::string k = normalizuj(kod);
    if (k.size() != 3)
        return false;
    for (unsigned char c : k)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

namespace {

std::string kodZArgumentow(std::span<const rt::Value> a)
{
    return !a.empty() && a[0].isText() ? a[0].asText() : std::string();
}

RT_REGISTER_CLASS("Waluta", std::function<std::shared_ptr<rt::Object>()>([] {
                      auto k = std::make_shared<rt::ClassObject>("Waluta", [](std::span<const rt::Value>) -> rt::Value {
                          throw rt::Error("Klasa Waluta ma tylko operacje klasy.");
                      });
                      k->addClassMethod("krajowa", [](std::span<const rt::Value> a) -> rt::Value {
                          return Waluta::krajowa(kodZArgumentow(a));
                      });
                      k->addClassMethod("obca", [](std::span<const rt::Value> a) -> rt::Value {
                          return Waluta::obca(kodZArgumentow(a));
                      });
                      return std::static_pointer_cast<rt::Object>(k);
                  }));

} // namespace

} // namespace basekit
