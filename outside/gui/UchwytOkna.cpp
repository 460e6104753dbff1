// Handles of windows made by name: "status" and "zamknij" for every window, the rest
// through the window class's own dispatch.
#include "gui/UchwytOkna.h"

#include "gui/OknoBazowe.h"
#include "runtime/NameRegistry.h"

#include <algorithm>

namespace gui {

UchwytOkna::UchwytOkna(std::string klasa, gui::OknoBazowe* okno, std::vector<std::string> metody, Wysylka wysylka,
                       std::shared_ptr<gui::OknoBazowe> wlasne)
    : klasa_(std::move(klasa)), okno_(okno), ramka_(okno ? okno->widget() : nullptr), wysylka_(std::move(wysylka)),
      wlasne_(std::move(wlasne))
{
    for (const std::string& m : metody)
        metody_.push_back(rt::foldName(m));
}

gui::OknoBazowe* UchwytOkna::okno() const { return ramka_ ? okno_ : nullptr; }

rt::Value UchwytOkna::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::foldName(message);
    gui::OknoBazowe* o = okno();
    if (m == "STATUS")
        return o ? o->status() : 0;
    if (m == "ZAMKNIJ" || m == "DESTROY") {
        if (o && o->status())
            o->zamknijJakUzytkownik();
        return {};
    }
    if (m == "TITLE" && !(wysylka_ && std::find(metody_.begin(), metody_.end(), m) != metody_.end()))
        return o ? rt::Value(o->title()) : rt::Value(std::string());
    if (m == "EVENTLOOP" || m == "PETLAZDARZEN")
        return o ? o->petlaZdarzen() : 0;
    if (wysylka_ && hasMember(message))
        return o ? wysylka_(message, args) : rt::Value();
    return Object::send(message, args);
}

bool UchwytOkna::hasMember(std::string_view message) const
{
    const std::string m = rt::foldName(message);
    if (m == "STATUS" || m == "ZAMKNIJ" || m == "DESTROY" || m == "TITLE" || m == "EVENTLOOP" || m == "PETLAZDARZEN")
        return true;
    return wysylka_ && std::find(metody_.begin(), metody_.end(), m) != metody_.end();
}

rt::Value oknoSamodzielne(std::string klasa, std::unique_ptr<gui::OknoBazowe> okno, std::vector<std::string> metody,
                          UchwytOkna::Wysylka wysylka)
{
    gui::OknoBazowe* o = okno.get();
    if (o->status())
        gui::OknoBazowe::samodzielne(std::move(okno));
    else
        o = nullptr;
    return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<UchwytOkna>(std::move(klasa), o, std::move(metody), std::move(wysylka))));
}

} // namespace gui
