// The frame colour goes into the button's own style sheet, nothing else of it changes.
#include "corekit/ProstyPrzycisk.h"

#include <QWidget>

namespace corekit {

ProstyPrzycisk::ProstyPrzycisk(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, const std::string& napis, int ikona)
    : PrzyciskZIkona(parent, pos, size, napis, ikona)
{
}

void ProstyPrzycisk::UstawKolorRamki(std::optional<int> kolor)
{
    // Only packed RGB values frame the button; a palette number is not a frame colour.
    if (kolor && *kolor < 16777216)
        kolor.reset();
    kolorRamki_ = kolor;
    if (QWidget* w = widget()) {
        if (!kolor) {
            w->setStyleSheet(QString());
            return;
        }
        const int rgb = *kolor - 16777216;
        w->setStyleSheet(QStringLiteral("QPushButton { border: 2px solid rgb(%1, %2, %3); }")
                             .arg(rgb & 0xFF)
                             .arg((rgb >> 8) & 0xFF)
                             .arg((rgb >> 16) & 0xFF));
    }
}

} // namespace corekit
