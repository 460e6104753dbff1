// The non-modal wizard frame. It follows the options' dark mode in its left panel and
// keeps its standard elements in place as the user resizes it.
#include "kalvero/shell/OknoKreatora.h"

#include "corekit/Czcionka.h"
#include "corekit/Napis.h"
#include "corekit/PrzyciskZIkona.h"
#include "corekit/Rysunek.h"
#include "corekit/StaticScalable.h"
#include "gui/DpiScale.h"
#include "optionkit/Opcje.h"

#include <QFrame>
#include <QWidget>

namespace kalvero {

namespace {

constexpr int Szerokosc = 500;
constexpr int Wysokosc = 270;
constexpr int KolorCiemny = 16777216 + 45 + 45 * 256 + 45 * 65536;

} // namespace

OknoKreatora::OknoKreatora() : OknoNormalne(gui::Size(Szerokosc, Wysokosc), std::string()) {}

void OknoKreatora::init(const std::string& tytul, int rysunek, std::optional<std::string> naglowek)
{
    const std::string tekstNaglowka = naglowek ? *naglowek : tytul;
    setTitle(tytul);
    setSize(gui::Size(Szerokosc, Wysokosc));
    close = [this] { zamknij(); };
    create();

    oLewyPanel = new corekit::StaticScalable(drawingArea(), gui::Pos(0, 45), gui::Size(70, 230));
    oLewyPanel->setColorBG(optionkit::Opcje::biezace()->darkMode() ? KolorCiemny : 0);
    oLewyPanel->create();
    oRysunek = new corekit::Rysunek(oLewyPanel, gui::Pos(20, 170), rysunek, 2);

    if (!tekstNaglowka.empty()) {
        oTytul = new corekit::Napis(drawingArea(), gui::Pos(80, 220), gui::Size(380, 40), tekstNaglowka);
        corekit::Czcionka::ustaw(*oTytul, corekit::Czcionka::stworz({}, 36));
    }

    content();

    oLinia = new corekit::StaticScalable(drawingArea(), gui::Pos(0, 43), gui::Size(Szerokosc, 2));
    if (auto* f = qobject_cast<QFrame*>(oLinia->widget()))
        f->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    oLinia->create();

    if (!oPrzyciskZamknij) {
        oPrzyciskZamknij =
            new corekit::PrzyciskZIkona(drawingArea(), gui::Pos(390, 10), gui::Size(100, 25), "Zamknij", 24);
        oPrzyciskZamknij->activate = [this] { zamknij(); };
        oPrzyciskZamknij->create();
    }

    widget()->setMinimumSize(gui::DpiScale::Scale(Szerokosc), gui::DpiScale::Scale(Wysokosc));
    dostosuj();
    show();
}

void OknoKreatora::show()
{
    OknoNormalne::show();
    setFocus();
}

void OknoKreatora::dostosuj()
{
    const gui::Size s = drawingAreaCurrentSize();
    if (oLinia)
        oLinia->setSize(gui::Size(s.w, 2));
    if (oLewyPanel)
        oLewyPanel->setSize(gui::Size(70, s.h));
    if (oRysunek)
        oRysunek->setPos(gui::Pos(20, s.h - 103));
    if (oPrzyciskZamknij)
        oPrzyciskZamknij->setPos(gui::Pos(s.w - 110, 10));
    if (oTytul)
        oTytul->setPos(gui::Pos(80, s.h - 53));
}

void OknoKreatora::zamknij() { destroy(); }

} // namespace kalvero
