// What an editor refreshes after a save: the list window or browser it was opened from.
#pragma once

#include <cstdint>

namespace corekit {

class Odswiezalny {
public:
    virtual ~Odswiezalny() = default;
    // The record `rekord` of the list's work area was just written (appended or changed);
    // the list rereads its rows and stands on it.
    virtual void odswiezPoZapisie(std::uint32_t rekord) = 0;
};

} // namespace corekit
