// The network version switch, reachable by name: Siec():wersjaSieciowa, Siec():new().
#include "corekit/Siec.h"

#include "runtime/CodePage.h"
#include "runtime/NameRegistry.h"

namespace corekit {

rt::Value Siec::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    if (m == "WERSJASIECIOWA" || m == "_WERSJASIECIOWA") {
        if (!args.empty() && args[0].isLogical())
            wersjaSieciowa = args[0].asLogical();
        return wersjaSieciowa;
    }
    if (m == "NEW")
        return rt::Value(shared_from_this());
    return rt::Object::send(message, args);
}

bool Siec::hasMember(std::string_view message) const
{
    const std::string m = rt::upper(message);
    return m == "WERSJASIECIOWA" || m == "_WERSJASIECIOWA" || m == "NEW";
}

namespace {
// One object stands for the class and its module singleton: the switch is a class variable.
RT_REGISTER_CLASS("Siec", []() -> std::shared_ptr<rt::Object> { return std::make_shared<Siec>(); });
} // namespace

} // namespace corekit
