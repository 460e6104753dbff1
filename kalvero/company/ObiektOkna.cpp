// Window handle for calls by name; a window that has ended answers status 0 and nothing
// else touches it.
#include "kalvero/company/ObiektOkna.h"

#include "runtime/NameRegistry.h"

namespace kalvero {

ObiektOkna::ObiektOkna(gui::OknoBazowe* okno, std::string klasa)
    : okno_(okno), uchwyt_(okno ? okno->uchwyt() : nullptr), klasa_(std::move(klasa))
{
}

gui::OknoBazowe* ObiektOkna::okno() const { return uchwyt_ ? okno_ : nullptr; }

rt::Value ObiektOkna::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::foldName(message);
    gui::OknoBazowe* o = okno();
    if (m == "STATUS")
        return o ? o->status() : 0;
    if (m == "TITLE")
        return o ? rt::Value(o->title()) : rt::Value(std::string());
    if (m == "DESTROY") {
        if (o)
            o->destroy();
        return {};
    }
    if (m == "EVENTLOOP" || m == "PETLAZDARZEN")
        return o ? o->petlaZdarzen() : 0;
    return rt::Object::send(message, args);
}

bool ObiektOkna::hasMember(std::string_view message) const
{
    const std::string m = rt::foldName(message);
    return m == "STATUS" || m == "TITLE" || m == "DESTROY" || m == "EVENTLOOP" || m == "PETLAZDARZEN";
}

} // namespace kalvero
