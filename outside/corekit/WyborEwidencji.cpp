// The register chooser dialog: a drop-down of the registers, OK and Anuluj.
#include "corekit/WyborEwidencji.h"

#include "basekit/Ewidencje.h"
#include "corekit/Napis.h"
#include "corekit/OknoModalne.h"
#include "corekit/PoleZwijane.h"
#include "corekit/PrzyciskZIkona.h"

namespace corekit {

bool WyborEwidencji::zmienPokazywana()
{
    using basekit::Ewidencje;
    OknoModalne okno(gui::Size(400, 75), "Wybierz ewidencję");
    okno.create();
    new Napis(okno.drawingArea(), gui::Pos(10, 45), "Ewidencja");
    auto* lista = new PoleZwijane(okno.drawingArea(), gui::Pos(110, 45), gui::Size(280, 200));
    lista->addItem("Wszystkie ewidencje", rt::Value(Ewidencje::WszystkieEwidencje()));
    for (const basekit::Ewidencja& e : Ewidencje::lista())
        lista->addItem(Ewidencje::pelenNumer(e.numer), rt::Value(e.numer));
    lista->create();
    lista->ustawDana(rt::Value(Ewidencje::pokazNumerEwidencji()));
    bool zmieniona = false;
    auto* ok = new PrzyciskZIkona(okno.drawingArea(), gui::Pos(95, 10), gui::Size(100, 25), "OK", 9);
    ok->create();
    ok->activate = [&] {
        const rt::Value v = lista->pobierzDana();
        const int numer = v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : Ewidencje::WszystkieEwidencje();
        zmieniona = numer != Ewidencje::pokazNumerEwidencji();
        Ewidencje::ustawPokazNumerEwidencji(numer);
        okno.destroy();
    };
    auto* anuluj = new PrzyciskZIkona(okno.drawingArea(), gui::Pos(205, 10), gui::Size(100, 25), "Anuluj", 24);
    anuluj->create();
    anuluj->activate = [&] { okno.destroy(); };
    okno.showModal();
    return zmieniona;
}

namespace {
// The register class of basekit asks this window when the user changes the register shown.
const bool zgloszony = [] {
    basekit::Ewidencje::oknoWyboru = [] { return WyborEwidencji::zmienPokazywana(); };
    return true;
}();
} // namespace

bool WyborEwidencji::CzyPowinienPokazacNumer(int numer)
{
    return basekit::Ewidencje::ewidencjeAktywne() && basekit::Ewidencje::CzyEwidencja(numer);
}

} // namespace corekit
