// Screen-aware sizes; without a screen (tests) the wanted size stands.
#include "corekit/LayoutManager.h"

#include "corekit/GlowneOkno.h"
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

gui::Size LayoutManager::recommendedChildSize(gui::Size chciany, gui::Size najmniejszy)
{
    gui::Size s = recommendedSize(chciany, najmniejszy);
    const GlowneOkno* g = GlowneOkno::biezace();
    if (!g || !gui::OknoBazowe::gospodarzOkien())
        return s;
    if (const auto miejsce = g->miejsceNaOkno()) {
        s.w = std::max(std::min(s.w, miejsce->w), najmniejszy.w);
        s.h = std::max(std::min(s.h, miejsce->h), najmniejszy.h);
    }
    return s;
}

} // namespace corekit
