// A register as the forms reach it by name: `Klasa():new()` gives one of these, and its
// `pobierz(...)` answers a WpisRejestru. The look-up itself is a C++ function.
#pragma once

#include "runtime/Value.h"

#include <functional>
#include <string>

namespace cardkit {

class ObiektRejestru : public rt::Object {
public:
    using Pobierz = std::function<rt::Value(std::span<const rt::Value>)>;
    ObiektRejestru(std::string klasa, Pobierz pobierz);

    std::string className() const override { return klasa_; }
    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;

private:
    std::string klasa_;
    Pobierz pobierz_;
};

using rt::argumentTekst;

// `pobierz("NIP", number, ...)` as the forms call it: the look-up gets the number; any
// other kind of search answers an entry holding only its error.
rt::Value pobierzPoNIP(std::span<const rt::Value> a,
                       const std::function<std::shared_ptr<rt::Object>(const std::string& nip)>& szukaj);

} // namespace cardkit
