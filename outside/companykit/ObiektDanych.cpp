// Named members kept in a map under their folded names.
#include "companykit/ObiektDanych.h"

#include "runtime/NameRegistry.h"

namespace companykit {

rt::Value ObiektDanych::get(std::string_view nazwa) const
{
    auto it = wartosci_.find(rt::foldName(nazwa));
    return it == wartosci_.end() ? rt::Value() : it->second.second;
}

void ObiektDanych::set(std::string_view nazwa, rt::Value wartosc)
{
    wartosci_[rt::foldName(nazwa)] = {std::string(nazwa), std::move(wartosc)};
}

bool ObiektDanych::ma(std::string_view nazwa) const { return wartosci_.count(rt::foldName(nazwa)) > 0; }

void ObiektDanych::wyczysc() { wartosci_.clear(); }

std::vector<std::string> ObiektDanych::nazwy() const
{
    std::vector<std::string> v;
    for (const auto& [k, w] : wartosci_)
        v.push_back(w.first);
    return v;
}

rt::Value ObiektDanych::send(std::string_view message, std::span<const rt::Value> args)
{
    if (!args.empty()) {
        set(message, args[0]);
        return args[0];
    }
    if (ma(message))
        return get(message);
    return brakCzlonka(message);
}

bool ObiektDanych::hasMember(std::string_view message) const { return ma(message); }

rt::Value ObiektDanych::brakCzlonka(std::string_view nazwa) const
{
    throw rt::Error("Obiekt " + className() + " nie ma składowej " + std::string(nazwa));
}

} // namespace companykit
