// Print area and coordinates.
#include "drukarka/engine/PoleWydruku.h"

#include "drukarka/engine/Argumenty.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/StronaDruku.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"

namespace drukarka {

bool PRZYGOTUJPOLEWYDRUKU(std::vector<double>& a, int nOrientacja, double nSzerokoscStrony, std::optional<double>,
                          bool lMoznaNaDwoch, std::optional<bool> lBezOgraniczen, bool lBezMarginesow)
{
    a.resize(6, 0.0);
    ustawUkladNaDwoch({});
    const bool bezOgraniczen = lBezOgraniczen.value_or(StanDruku::logiczna("lDrukarkaZawszeDopasujDoSzerokosciStrony"));

    a[4] -= a[2];
    a[2] = 0;
    a[5] -= a[3];
    a[3] = 0;
    StanDruku::ustawLiczbe("DrukarkaPapierX", a[4]);
    StanDruku::ustawLiczbe("DrukarkaPapierY", a[5]);
    StanDruku::ustawLiczbe("DrukarkaMnoznikSkali", 1.0);

    if (nOrientacja == 1 && a[4] > 2100) {
        if (!bezOgraniczen)
            a[4] = 2100;
        else
            StanDruku::ustawLiczbe("DrukarkaMnoznikSkali", 2100.0 / a[4]);
    }

    const bool pdf = StanDruku::drukPDF();
    std::vector<double> opcja = StanDruku::liczby(pdf ? "DrukarkaMarginesPDF" : "DrukarkaMargines");
    opcja.resize(4, 0.0);
    StanDruku::ustawLiczby("DrukarkaAktualneMarginesy", opcja);
    const std::vector<double> M = lBezMarginesow ? std::vector<double>{0, 0, 0, 0} : opcja;

    const double W = a[4];
    const double H = a[5];
    PoleDruku p;
    bool naDwoch = false;
    if (!StanDruku::trybPodgladu() && nOrientacja == 2 && StanDruku::logiczna("DrukarkaNaDwoch") && lMoznaNaDwoch) {
        if (W < 2500) {
            naDwoch = true;
            p.WX = W * 2 - 60 - (M[1] + M[3]) * 2;
            p.WY = H - 60 - (M[0] + M[2]) * 2;
            ustawUkladNaDwoch({true, W, M[3], M[1]});
        } else {
            rt::POWIADOMIENIE(TekstNaDwochStronach);
        }
    }
    if (!naDwoch) {
        p.WX = W - 61 - M[1] - M[3];
        p.WY = H - 60 - M[0] - M[2];
    }
    p.X = -(a[2] + M[3]);
    p.Y = -(a[3] + M[2]);
    if (pdf) {
        p.X -= 20;
        p.Y -= 25;
    }
    p.PX = nSzerokoscStrony;
    p.PY = p.WX != 0 ? nSzerokoscStrony * p.WY / p.WX : 0;
    StanDruku::ustawPole(p);
    return naDwoch;
}

namespace {
RT_REGISTER_FUNCTION("PRZYGOTUJPOLEWYDRUKU", [](std::span<const rt::Value> args) -> rt::Value {
    const rt::Value tablica = rt::argument(args, 0);
    if (!tablica.isArray())
        throw rt::Error("PRZYGOTUJPOLEWYDRUKU: brak tablicy papieru.");
    std::vector<double> a;
    for (const auto& v : tablica.asArray())
        a.push_back(v.isNumber() ? v.asNumber().toDouble() : 0.0);
    const bool wynik = PRZYGOTUJPOLEWYDRUKU(
        a, argumenty::calkowita(args, 1, 1), argumenty::liczba(args, 2, 2110), std::nullopt,
        argumenty::logiczna(args, 4, false),
        argumenty::opcjaLogiczna(args, 5),
        argumenty::logiczna(args, 6, false));
    // The caller's array is changed in place, as the caller relies on.
    auto& docelowa = tablica.asArray();
    docelowa.resize(6);
    for (std::size_t i = 0; i < 6; ++i)
        docelowa[i] = rt::Decimal::fromDouble(a[i], 4);
    return wynik;
});
} // namespace

} // namespace drukarka
