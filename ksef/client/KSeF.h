// The e-invoice module class `KSeF`: its class operations declare the module's process-wide
// variables at start and end its work at exit.
#pragma once

#include "runtime/Value.h"

namespace ksef {

class KSeF : public rt::Object {
public:
    std::string className() const override { return "KSeF"; }

    // Declares `oKSeF2Api` with a new API wrapper.
    static void inicjalizujZmienne();
    // Ends the authorisation session when oUstawieniaFirmy:KSEF_AW asks for it.
    static void zakoncz();

    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;
};

} // namespace ksef
