// Orientation, duplex, copies and paper size.
#include "drukarka/engine/OrientacjaDrukarki.h"

#include "drukarka/engine/Argumenty.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/printers/ObiektDrukarki.h"
#include "runtime/Guard.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

namespace drukarka {

namespace {

std::shared_ptr<ObiektDrukarki> drukarka() { return rt::Zmienne::instance().object<ObiektDrukarki>("Drukarka"); }

// One message to the printer under its own trap: a missing printer counts as a failure.
template <class F> bool doDrukarki(F&& wiadomosc)
{
    return rt::guardedQuiet([&] {
        auto d = drukarka();
        if (!d)
            throw rt::Error("Brak drukarki.");
        wiadomosc(*d);
    });
}

} // namespace

void DRUKARKAUSTALORIENTACJEPREFEROWANA(int nOrientacja)
{
    StanDruku::ustaw("DrukarkaOrientacjaPreferowana", nOrientacja);
    if (StanDruku::logiczna("lDrukarkaOrientacjaKorzystajZAutomatycznej"))
        StanDruku::ustaw("DrukarkaOrientacja", nOrientacja);
}

void DrukarkaSetOrientation(int nOrientacja)
{
    StanDruku::ustaw("DrukarkaOrientacjaPreferowana", nOrientacja);
    StanDruku::ustaw("DrukarkaOrientacja", nOrientacja);
    doDrukarki([&](ObiektDrukarki& d) { d.setOrientation(nOrientacja); });
}

int DrukarkaGetOrientation()
{
    if (StanDruku::logiczna("lDrukarkaOrientacjaKorzystajZAutomatycznej"))
        StanDruku::ustaw("DrukarkaOrientacja", StanDruku::wartosc("DrukarkaOrientacjaPreferowana"));
    int n = StanDruku::calkowita("DrukarkaOrientacja", 1);
    if (StanDruku::drukPDF())
        return n;
    if (StanDruku::logiczna("lOrientacjaZDrukarki")) {
        doDrukarki([&](ObiektDrukarki& d) { n = d.setOrientation(std::nullopt); });
        return n == 2 ? 2 : 1;
    }
    doDrukarki([&](ObiektDrukarki& d) { d.setOrientation(n); });
    return n;
}

void DrukarkaSetDuplex(int nDupleks)
{
    if (StanDruku::logiczna("lDupleksZDrukarki"))
        return;
    StanDruku::ustaw("DrukarkaDupleks", nDupleks);
    doDrukarki([&](ObiektDrukarki& d) { d.setDuplexMode(nDupleks); });
    doDrukarki([&](ObiektDrukarki& d) { StanDruku::ustaw("DrukarkaDupleks", d.getDuplexMode()); });
}

int DrukarkaGetDuplex()
{
    int n = StanDruku::calkowita("DrukarkaDupleks", 1);
    if (StanDruku::drukPDF())
        return n;
    if (StanDruku::logiczna("lDupleksZDrukarki")) {
        doDrukarki([&](ObiektDrukarki& d) { n = d.setDuplexMode(std::nullopt); });
        return n >= 1 && n <= 3 ? n : 1;
    }
    doDrukarki([&](ObiektDrukarki& d) { d.setDuplexMode(n); });
    return n;
}

int DrukarkaGetLiczbaKopii()
{
    const int n = StanDruku::jestLiczba("DrukarkaLiczbaKopii") ? StanDruku::calkowita("DrukarkaLiczbaKopii") : 1;
    doDrukarki([&](ObiektDrukarki& d) { d.setNumCopies(n); });
    return n;
}

std::vector<double> DRUKARKAPAPERSIZE()
{
    if (StanDruku::drukPDF()) {
        if (DrukarkaGetOrientation() == 1)
            return {2110, 2960, 0, 0, 2110, 2960};
        return {2960, 2110, 0, 0, 2960, 2110};
    }
    auto d = drukarka();
    if (!d)
        throw rt::Error("Brak drukarki: nie można ustalić wielkości papieru.");
    return d->paperSize();
}

namespace {
RT_REGISTER_FUNCTION("DRUKARKAUSTALORIENTACJEPREFEROWANA", [](std::span<const rt::Value> a) -> rt::Value {
    DRUKARKAUSTALORIENTACJEPREFEROWANA(argumenty::calkowita(a, 0, 1));
    return {};
});
RT_REGISTER_FUNCTION("DrukarkaSetOrientation", [](std::span<const rt::Value> a) -> rt::Value {
    DrukarkaSetOrientation(argumenty::calkowita(a, 0, 1));
    return {};
});
RT_REGISTER_FUNCTION("DrukarkaGetOrientation", [](std::span<const rt::Value>) -> rt::Value {
    return DrukarkaGetOrientation();
});
RT_REGISTER_FUNCTION("DRUKARKAPAPERSIZE", [](std::span<const rt::Value>) -> rt::Value {
    return argumenty::tablicaLiczb(DRUKARKAPAPERSIZE(), 4);
});
} // namespace

} // namespace drukarka
