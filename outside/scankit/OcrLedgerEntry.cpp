// Named values of a recognised document; names compare without regard to case.
#include "scankit/OcrLedgerEntry.h"

#include "runtime/NameRegistry.h"

#include <algorithm>

namespace scankit {

void OcrLedgerEntry::ustaw(std::string_view nazwa, rt::Value wartosc)
{
    const std::string k = rt::foldName(nazwa);
    auto it = std::find_if(pola_.begin(), pola_.end(), [&k](const auto& p) { return p.first == k; });
    if (it != pola_.end())
        it->second = std::move(wartosc);
    else
        pola_.emplace_back(k, std::move(wartosc));
}

bool OcrLedgerEntry::isFieldDefined(std::string_view nazwa) const
{
    const std::string k = rt::foldName(nazwa);
    return std::any_of(pola_.begin(), pola_.end(), [&k](const auto& p) { return p.first == k; });
}

rt::Value OcrLedgerEntry::getNoIVar(std::string_view nazwa) const
{
    const std::string k = rt::foldName(nazwa);
    for (const auto& [n, v] : pola_)
        if (n == k)
            return v;
    return {};
}

rt::Value OcrLedgerEntry::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::foldName(message);
    const std::string nazwa = !args.empty() && args[0].isText() ? args[0].asText() : std::string();
    if (m == rt::foldName("isFieldDefined"))
        return isFieldDefined(nazwa);
    if (m == rt::foldName("getNoIVar"))
        return getNoIVar(nazwa);
    if (isFieldDefined(message))
        return getNoIVar(message);
    return rt::Object::send(message, args);
}

bool OcrLedgerEntry::hasMember(std::string_view message) const
{
    const std::string m = rt::foldName(message);
    return m == rt::foldName("isFieldDefined") || m == rt::foldName("getNoIVar") || isFieldDefined(message);
}

} // namespace scankit
