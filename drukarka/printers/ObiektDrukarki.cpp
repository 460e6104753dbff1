// Messages of the printer object by name, for callers that reach it through the variable.
#include "drukarka/printers/ObiektDrukarki.h"

#include "runtime/CodePage.h"

namespace drukarka {

std::vector<std::string> ObiektDrukarki::list() const { return {}; }

int ObiektDrukarki::setDuplexMode(std::optional<int>)
{
    throw rt::Error(className() + ": brak metody setDuplexMode");
}

int ObiektDrukarki::getDuplexMode() { throw rt::Error(className() + ": brak metody getDuplexMode"); }

namespace {
std::optional<int> liczba(std::span<const rt::Value> a, std::size_t i)
{
    const rt::Value v = rt::argument(a, i);
    if (v.isNumber())
        return static_cast<int>(v.asNumber().toDouble());
    return std::nullopt;
}
} // namespace

rt::Value ObiektDrukarki::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    if (m == "CREATE") {
        create(rt::argumentTekst(args, 0));
        return shared_from_this();
    }
    if (m == "DEVNAME")
        return devName();
    if (m == "LIST") {
        rt::Array a;
        for (const auto& n : list())
            a.emplace_back(n);
        return a;
    }
    if (m == "DESTROY") {
        destroy();
        return {};
    }
    if (m == "SETORIENTATION")
        return setOrientation(liczba(args, 0));
    if (m == "SETDUPLEXMODE")
        return setDuplexMode(liczba(args, 0));
    if (m == "GETDUPLEXMODE")
        return getDuplexMode();
    if (m == "SETNUMCOPIES") {
        setNumCopies(liczba(args, 0).value_or(1));
        return {};
    }
    if (m == "PAPERSIZE") {
        rt::Array a;
        for (double v : paperSize())
            a.emplace_back(rt::Decimal::fromDouble(v, 4));
        return a;
    }
    if (m == "PRINTERSTATUS")
        return printerStatus();
    return rt::Object::send(message, args);
}

bool ObiektDrukarki::hasMember(std::string_view message) const
{
    const std::string m = rt::upper(message);
    for (const char* n : {"CREATE", "DEVNAME", "LIST", "DESTROY", "SETORIENTATION", "SETNUMCOPIES", "PAPERSIZE",
                          "PRINTERSTATUS"})
        if (m == n)
            return true;
    return rt::Object::hasMember(message);
}

} // namespace drukarka
