// A modal window that shows a read-only text with an "OK" button: the base of the
// Help-menu windows (support contact, open-source licences, privacy policy, about).
#pragma once

#include "corekit/OknoModalne.h"
#include "corekit/PoleOpisu.h"

#include <string>

namespace appkit {

class OknoInformacji : public corekit::OknoModalne {
public:
    OknoInformacji(const std::string& tytul, const std::string& tekst);
    std::string tekst() const;
    // Shows the window and waits until it closes.
    void pokaz() { showModal(); }

private:
    corekit::PoleOpisu* pole_ = nullptr;
};

} // namespace appkit
