// The network version switch of the programs (`Siec():wersjaSieciowa`): on when the program
// works against the application server's data instead of its own folder.
#pragma once

#include "runtime/Value.h"

namespace corekit {

class Siec : public rt::Object {
public:
    std::string className() const override { return "Siec"; }

    // Process-wide, as the class variable it stands for.
    inline static bool wersjaSieciowa = false;

    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;
};

} // namespace corekit
