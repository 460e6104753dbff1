// Forwarding of messages to an open editor window.
#include "transferkit/ObiektEdycji.h"

#include "runtime/NameRegistry.h"

#include <algorithm>
#include <cctype>

namespace transferkit {
namespace {

// Message names are ASCII and matched without regard to case.
std::string maleLitery(std::string_view n)
{
    std::string m(n);
    for (char& c : m)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return m;
}

} // namespace

ObiektEdycji::ObiektEdycji(std::string klasa, gui::OknoBazowe& okno, std::vector<std::string> nazwy, Obsluga obsluga)
    : klasa_(std::move(klasa)), uchwyt_(okno.uchwyt()), obsluga_(std::move(obsluga))
{
    for (const std::string& n : nazwy)
        nazwy_.push_back(maleLitery(n));
}

rt::Value ObiektEdycji::send(std::string_view message, std::span<const rt::Value> args)
{
    if (!otwarte())
        throw rt::Error("Okno " + klasa_ + " zostało już zamknięte.");
    std::string m = maleLitery(message);
    // An assignment `obj:_member := value` arrives with a leading "_".
    if (m.starts_with("_"))
        m.erase(0, 1);
    std::optional<rt::Value> wynik = obsluga_(m, args);
    if (!wynik)
        return rt::Object::send(message, args);
    if (wynik->isNil())
        return std::static_pointer_cast<rt::Object>(shared_from_this());
    return *wynik;
}

bool ObiektEdycji::hasMember(std::string_view message) const
{
    if (!otwarte())
        return false;
    std::string m = maleLitery(message);
    if (m.starts_with("_"))
        m.erase(0, 1);
    return std::find(nazwy_.begin(), nazwy_.end(), m) != nazwy_.end();
}

} // namespace transferkit
