// Message dispatch of a register object.
#include "cardkit/ObiektRejestru.h"
#include "cardkit/WpisRejestru.h"

#include "runtime/NameRegistry.h"

namespace cardkit {

ObiektRejestru::ObiektRejestru(std::string klasa, Pobierz pobierz)
    : klasa_(std::move(klasa)), pobierz_(std::move(pobierz)) {}

rt::Value ObiektRejestru::send(std::string_view message, std::span<const rt::Value> args) {
    if (rt::foldName(message) == rt::foldName("pobierz")) return pobierz_(args);
    return rt::Object::send(message, args);
}

bool ObiektRejestru::hasMember(std::string_view message) const {
    return rt::foldName(message) == rt::foldName("pobierz");
}

rt::Value pobierzPoNIP(std::span<const rt::Value> a,
                       const std::function<std::shared_ptr<rt::Object>(const std::string& nip)>& szukaj)
{
    const std::string rodzaj = argumentTekst(a, 0);
    if (rt::foldName(rodzaj) != rt::foldName("NIP"))
        return std::shared_ptr<rt::Object>(WpisRejestru::blad("Nieobsługiwany rodzaj wyszukiwania: " + rodzaj));
    return szukaj(argumentTekst(a, 1));
}

} // namespace cardkit
