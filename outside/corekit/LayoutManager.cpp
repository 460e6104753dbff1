// Screen-aware sizes; without a screen (tests) the wanted size stands.
#include "corekit/LayoutManager.h"

#include "gui/DpiScale.h"

#include <QGuiApplication>
#include <QScreen>

namespace corekit {

gui::Pos LayoutManager::flowPos(const gui::Kontrolka& k)
{
    const gui::Pos p = k.currentPos();
    return gui::Pos(p.x + k.currentSize().w + Odstep, p.y);
}

gui::Size LayoutManager::recommendedSize(gui::Size chciany, gui::Size najmniejszy)
{
    int w = chciany.w;
    int h = chciany.h;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        // Room for the frame and the title bar.
        w = std::min(w, gui::DpiScale::DeScale(r.width()) - 20);
        h = std::min(h, gui::DpiScale::DeScale(r.height()) - 60);
    }
    return gui::Size(std::max(w, najmniejszy.w), std::max(h, najmniejszy.h));
}

} // namespace corekit
