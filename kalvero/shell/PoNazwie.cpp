// Calls by name with a clear report of a missing name.
#include "kalvero/shell/PoNazwie.h"

#include "gui/OknoBazowe.h"
#include "gui/UchwytOkna.h"
#include "runtime/Diagnostyka.h"
#include "runtime/NameRegistry.h"
#include "runtime/UserEvents.h"

#include <string>
#include <vector>

namespace kalvero {

bool PoNazwie::jest(std::string_view nazwa)
{
    return rt::NameRegistry::instance().classExists(nazwa) || rt::NameRegistry::instance().functionExists(nazwa);
}

void PoNazwie::zglosBrak(std::string_view nazwa)
{
    rt::Diagnostyka::raportujBlad("Kalvero", "Brak w programie: " + std::string(nazwa));
}

rt::Value PoNazwie::utworz(std::string_view klasa, std::initializer_list<rt::Value> args, bool zglos)
{
    if (!rt::NameRegistry::instance().classExists(klasa)) {
        if (zglos)
            zglosBrak(klasa);
        return {};
    }
    const std::vector<rt::Value> a(args);
    return rt::createByClassName(klasa, a);
}

rt::Value PoNazwie::klasowa(std::string_view klasa, std::string_view operacja, std::initializer_list<rt::Value> args,
                            bool zglos)
{
    if (!rt::NameRegistry::instance().classExists(klasa)) {
        if (zglos)
            zglosBrak(klasa);
        return {};
    }
    const std::vector<rt::Value> a(args);
    return rt::NameRegistry::instance().classObject(klasa)->send(operacja, a);
}

rt::Value PoNazwie::funkcja(std::string_view nazwa, std::initializer_list<rt::Value> args, bool zglos)
{
    if (!rt::NameRegistry::instance().functionExists(nazwa)) {
        if (zglos)
            zglosBrak(nazwa);
        return {};
    }
    const std::vector<rt::Value> a(args);
    return rt::callByName(nazwa, a);
}

rt::Value PoNazwie::wyslij(const rt::Value& obiekt, std::string_view komunikat, std::initializer_list<rt::Value> args)
{
    if (!obiekt.isObject())
        return {};
    const std::vector<rt::Value> a(args);
    return obiekt.asObject()->send(komunikat, a);
}

rt::Value PoNazwie::czlonek(const rt::Value& obiekt, std::string_view nazwa)
{
    if (!obiekt.isObject() || !obiekt.asObject()->hasMember(nazwa))
        return {};
    return obiekt.asObject()->send(nazwa, {});
}

void PoNazwie::petla(const rt::Value& okno)
{
    if (!okno.isObject())
        return;
    if (auto* o = dynamic_cast<gui::OknoBazowe*>(okno.asObject().get())) {
        o->petlaZdarzen();
        return;
    }
    if (auto* u = dynamic_cast<gui::UchwytOkna*>(okno.asObject().get())) {
        if (gui::OknoBazowe* o = u->okno())
            o->petlaZdarzen();
        return;
    }
    if (okno.asObject()->hasMember("petlaZdarzen"))
        okno.asObject()->send("petlaZdarzen", {});
}

} // namespace kalvero
