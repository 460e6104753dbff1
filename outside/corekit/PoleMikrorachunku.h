// Tax micro-account field: 26 digits. Given a NIP it derives the account: check digits,
// the central bank's number 10100071, "222", the identifier type 2 (NIP), the NIP and
// "00".
#pragma once

#include "corekit/PoleTekstowe.h"

#include <string>

namespace corekit {

class PoleMikrorachunku : public PoleTekstowe {
public:
    PoleMikrorachunku(gui::Kontrolka* parent, gui::Pos pos, gui::Size size = {});
    void ustawDana(const rt::Value& v) override;
    // An account (kept when not empty) and the NIP it belongs to: with no account the
    // field derives it from the NIP; with neither it is emptied.
    void ustawDana(const rt::Value& mikrorachunek, const rt::Value& nip);
    rt::Value pobierzDana() const override;    // 26 digits or ""
    // The micro-account of a Polish NIP; "" when the NIP is not valid.
    static std::string zNIP(const std::string& nip);
};

} // namespace corekit
