// The e-invoice API wrapper kept in `oKSeF2Api`: here the state of its authorisation session,
// which the program ends at exit when the company's settings ask for it.
#pragma once

#include "runtime/Value.h"

namespace ksef {

class KSeF2Api : public rt::Object {
public:
    std::string className() const override { return "KSeF2Api"; }

    bool sesjaAktywna() const { return sesjaAktywna_; }
    void rozpocznijSesje() { sesjaAktywna_ = true; }
    // Ends the authorisation session; nothing to end when none is open.
    void terminateAuthSession() { sesjaAktywna_ = false; }

    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;

private:
    bool sesjaAktywna_ = false;
};

} // namespace ksef
