// Messages of the printer object by name, for callers that reach it through the variable.
#include "drukarka/printers/ObiektDrukarki.h"

#include "drukarka/engine/Argumenty.h"
#include "runtime/CodePage.h"

#include <utility>

namespace drukarka {

std::vector<std::string> ObiektDrukarki::list() const { return {}; }

int ObiektDrukarki::setDuplexMode(std::optional<int>)
{
    throw rt::Error(className() + ": brak metody setDuplexMode");
}

int ObiektDrukarki::getDuplexMode() { throw rt::Error(className() + ": brak metody getDuplexMode"); }

std::vector<double> ObiektDrukarki::arkusz(double szerokoscMm, double wysokoscMm, int orientacja)
{
    double w = szerokoscMm * 10;
    double h = wysokoscMm * 10;
    if (orientacja == 2)
        std::swap(w, h);
    return {w, h, 0, 0, w, h};
}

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
        return setOrientation(argumenty::opcjaCalkowita(args, 0));
    if (m == "SETDUPLEXMODE")
        return setDuplexMode(argumenty::opcjaCalkowita(args, 0));
    if (m == "GETDUPLEXMODE")
        return getDuplexMode();
    if (m == "SETNUMCOPIES") {
        setNumCopies(argumenty::opcjaCalkowita(args, 0).value_or(1));
        return {};
    }
    if (m == "PAPERSIZE")
        return argumenty::tablicaLiczb(paperSize(), 4);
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
