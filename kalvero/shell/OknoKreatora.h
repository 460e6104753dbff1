// Non-modal wizard-style frame of the start-up notices: picture panel on the left, large
// heading, separator above the button row, close button at the lower right. A subclass
// fills the middle in `content` and may lay its elements out in its own `dostosuj`.
#pragma once

#include "corekit/OknoNormalne.h"

#include <optional>
#include <string>

namespace corekit {
class Napis;
class PrzyciskZIkona;
class Rysunek;
class StaticScalable;
} // namespace corekit

namespace kalvero {

class OknoKreatora : public corekit::OknoNormalne {
public:
    OknoKreatora();

    // Builds and shows the window; no heading (nullopt): the title is the heading; an
    // empty heading: no heading label at all.
    void init(const std::string& tytul, int rysunek, std::optional<std::string> naglowek = std::nullopt);
    void show() override;
    virtual void content() = 0;
    // Lays the standard elements out for the drawing area's current size.
    virtual void dostosuj();
    // The close box and the default close button both come here.
    void zamknij() override;

    corekit::Rysunek* oRysunek = nullptr;
    corekit::StaticScalable* oLinia = nullptr;
    corekit::StaticScalable* oLewyPanel = nullptr;
    corekit::Napis* oTytul = nullptr;
    corekit::PrzyciskZIkona* oPrzyciskZamknij = nullptr;

protected:
    void drawingAreaResize() override { dostosuj(); }
};

} // namespace kalvero
