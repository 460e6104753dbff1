// Modal wizard-style frame: the same look as OknoKreatora, fixed size, the first-start
// dialogs are built on it. `show` returns at once; the caller waits on the window.
#pragma once

#include "corekit/OknoModalne.h"

#include <optional>
#include <string>

namespace corekit {
class PrzyciskZIkona;
}

namespace kalvero {

class OknoKreatoraModalne : public corekit::OknoModalne {
public:
    OknoKreatoraModalne();

    // The heading label is made even when the heading is empty.
    void init(const std::string& tytul, int rysunek, std::optional<std::string> naglowek = std::nullopt);
    void show() override;
    virtual void content() = 0;
    void zamknij() override;

    corekit::PrzyciskZIkona* oPrzyciskZamknij = nullptr;
};

} // namespace kalvero
