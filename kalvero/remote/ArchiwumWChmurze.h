// Cloud-archived data (switch -c): the company archive is taken from the vendor's portal
// into DaneLokalne at start and sent back at exit. The portal's service is not part of
// this build, so the check-out ends the start as an unexpected answer of the portal would,
// and a check-in keeps the data on the computer.
#pragma once

#include "runtime/Value.h"

namespace kalvero {

class ArchiwumWChmurze : public rt::Object {
public:
    std::string className() const override { return "ArchiwumWChmurze"; }

    // Reports "Niespodziewany rezultat" and ends the program with exit code 1.
    [[noreturn]] static void checkOut();
    // Reports "Nie można przesłać danych do chmury. Dane pozostaną na komputerze.".
    static void checkIn();

    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;
};

} // namespace kalvero
