// Member bag of a register answer.
#include "cardkit/WpisRejestru.h"

#include "runtime/NameRegistry.h"

namespace cardkit {

std::shared_ptr<WpisRejestru> WpisRejestru::blad(std::string tekst) {
    auto w = std::make_shared<WpisRejestru>();
    w->ustaw("Blad", std::move(tekst));
    return w;
}

rt::Value WpisRejestru::send(std::string_view message, std::span<const rt::Value> args) {
    if (!args.empty()) {  // `oWpis:_nazwa(v)` style assignment is not offered; a read only
        return rt::Object::send(message, args);
    }
    return pobierz(message);
}

bool WpisRejestru::hasMember(std::string_view message) const {
    const std::string klucz = rt::foldName(message);
    for (const auto& [n, v] : pola_)
        if (rt::foldName(n) == klucz) return true;
    return false;
}

void WpisRejestru::ustaw(std::string_view nazwa, rt::Value v) {
    const std::string klucz = rt::foldName(nazwa);
    for (auto& [n, w] : pola_)
        if (rt::foldName(n) == klucz) {
            w = std::move(v);
            return;
        }
    pola_.emplace_back(std::string(nazwa), std::move(v));
}

rt::Value WpisRejestru::pobierz(std::string_view nazwa) const {
    const std::string klucz = rt::foldName(nazwa);
    for (const auto& [n, v] : pola_)
        if (rt::foldName(n) == klucz) return v;
    return {};
}

std::string WpisRejestru::tekst(std::string_view nazwa) const {
    const rt::Value v = pobierz(nazwa);
    return v.isText() ? v.asText() : std::string{};
}

} // namespace cardkit
