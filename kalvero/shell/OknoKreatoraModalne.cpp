// The modal wizard frame: no resize handling, the panel always in the light palette colour.
#include "kalvero/shell/OknoKreatoraModalne.h"

#include "corekit/Czcionka.h"
#include "corekit/Napis.h"
#include "corekit/PrzyciskZIkona.h"
#include "corekit/Rysunek.h"
#include "corekit/StaticScalable.h"

#include <QFrame>

namespace kalvero {

OknoKreatoraModalne::OknoKreatoraModalne() : OknoModalne(gui::Size(500, 270), std::string()) {}

void OknoKreatoraModalne::init(const std::string& tytul, int rysunek, std::optional<std::string> naglowek)
{
    const std::string tekstNaglowka = naglowek ? *naglowek : tytul;
    setTitle(tytul);
    setSize(gui::Size(500, 270));
    close = [this] { zamknij(); };
    create();

    auto* panel = new corekit::StaticScalable(drawingArea(), gui::Pos(0, 45), gui::Size(70, 230));
    panel->setColorBG(0);
    panel->create();
    new corekit::Rysunek(panel, gui::Pos(20, 170), rysunek, 2);

    auto* naglowekNapis = new corekit::Napis(drawingArea(), gui::Pos(80, 220), gui::Size(380, 40), tekstNaglowka);
    corekit::Czcionka::ustaw(*naglowekNapis, corekit::Czcionka::stworz({}, 36));

    content();

    auto* linia = new corekit::StaticScalable(drawingArea(), gui::Pos(0, 43), gui::Size(500, 2));
    if (auto* f = qobject_cast<QFrame*>(linia->widget()))
        f->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    linia->create();

    if (!oPrzyciskZamknij) {
        oPrzyciskZamknij =
            new corekit::PrzyciskZIkona(drawingArea(), gui::Pos(390, 10), gui::Size(100, 25), "Zamknij", 24);
        oPrzyciskZamknij->activate = [this] { zamknij(); };
        oPrzyciskZamknij->create();
    }
    show();
}

void OknoKreatoraModalne::show()
{
    OknoModalne::show();
    setFocus();
}

void OknoKreatoraModalne::zamknij() { destroy(); }

} // namespace kalvero
