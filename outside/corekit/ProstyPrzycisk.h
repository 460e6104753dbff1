// Plain push button of the list windows (a month of a month bar, a small tool button):
// a button with a caption or an image whose frame can be drawn in a colour of its own to
// mark the choice it stands for. Colours are packed as 16777216 + r + 256 g + 65536 b.
#pragma once

#include "corekit/PrzyciskZIkona.h"

#include <optional>

namespace corekit {

class ProstyPrzycisk : public PrzyciskZIkona {
public:
    ProstyPrzycisk(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, const std::string& napis, int ikona = 0);

    // A packed RGB colour frames the button; no colour gives back the style's frame.
    void UstawKolorRamki(std::optional<int> kolor = std::nullopt);
    std::optional<int> kolorRamki() const { return kolorRamki_; }

private:
    std::optional<int> kolorRamki_;
};

} // namespace corekit
