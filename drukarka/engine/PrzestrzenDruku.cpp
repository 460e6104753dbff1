// The presentation space: recorded graphic segments for the preview, and pages on the run
// time's printer; plus the print-unit mapping and the simple drawing helpers.
#include "drukarka/engine/PrzestrzenDruku.h"

#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/StronaDruku.h"
#include "drukarka/engine/ZadanieDruku.h"
#include "drukarka/printers/DrukarkaSystemowa.h"
#include "runtime/CodePage.h"
#include "runtime/Zmienne.h"

#include <QPicture>
#include <QPrinter>

#include <cmath>

namespace drukarka {

struct PrzestrzenDruku::Drukarka {
    std::unique_ptr<QPrinter> qprinter;
    std::unique_ptr<WyjscieStron> wyjscie;
    std::unique_ptr<StronaDruku> strona;
    bool dokument = false;
};

namespace {
double element(const std::vector<double>& a, std::size_t i) { return i < a.size() ? a[i] : 0.0; }
} // namespace

PrzestrzenDruku::PrzestrzenDruku(Urzadzenie urzadzenie, std::vector<double> aPapier)
    : urzadzenie_(urzadzenie), papier_(std::move(aPapier))
{
    papier_.resize(6, 0.0);
}

PrzestrzenDruku::~PrzestrzenDruku() = default;

rt::Value PrzestrzenDruku::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    if (m == "DESTROY") {
        destroy();
        return {};
    }
    if (m == "DEVICE")
        return urzadzenie_ == Urzadzenie::Podglad ? "UrzadzenieDoPodgladu" : "Drukarka";
    return rt::Object::send(message, args);
}

bool PrzestrzenDruku::hasMember(std::string_view message) const
{
    const std::string m = rt::upper(message);
    return m == "DESTROY" || m == "DEVICE" || rt::Object::hasMember(message);
}

void PrzestrzenDruku::configure(std::vector<double> aPapier)
{
    papier_ = std::move(aPapier);
    papier_.resize(6, 0.0);
}

void PrzestrzenDruku::destroy()
{
    if (drukarka_ && drukarka_->dokument)
        endDoc();
    drukarka_.reset();
    otwarty_ = -1;
    zniszczona_ = true;
}

void PrzestrzenDruku::GRASEGDRAWMODE(int tryb) { tryb_ = tryb == 2 ? 2 : 1; }

int PrzestrzenDruku::GRASEGOPEN()
{
    GRASEGCLOSE();
    auto s = std::make_shared<StronaDruku>(element(papier_, 0), element(papier_, 1));
    // The page keeps the colour and font in force, as the space does.
    s->kolor(kolorRGB(kolor_));
    if (czcionka_.height > 0)
        s->czcionka(czcionka_);
    segmenty_.push_back(std::move(s));
    otwarty_ = static_cast<int>(segmenty_.size()) - 1;
    return otwarty_ + 1;
}

void PrzestrzenDruku::GRASEGCLOSE() { otwarty_ = -1; }

int PrzestrzenDruku::liczbaSegmentow() const { return static_cast<int>(segmenty_.size()); }

const StronaDruku* PrzestrzenDruku::segment(int uchwyt) const
{
    if (uchwyt < 1 || uchwyt > liczbaSegmentow())
        return nullptr;
    return segmenty_[static_cast<std::size_t>(uchwyt - 1)].get();
}

QPicture PrzestrzenDruku::obrazSegmentu(int uchwyt) const
{
    const StronaDruku* s = segment(uchwyt);
    return s ? s->obraz() : QPicture();
}

StronaDruku* PrzestrzenDruku::cel()
{
    if (zniszczona_)
        return nullptr;
    if (tryb_ == 2)
        return otwarty_ >= 0 ? segmenty_[static_cast<std::size_t>(otwarty_)].get() : nullptr;
    if (drukarka_ && drukarka_->dokument)
        return drukarka_->strona.get();
    return nullptr;
}

void PrzestrzenDruku::GraSetColor(int pierwszy, int)
{
    kolor_ = pierwszy;
    if (auto* s = cel())
        s->kolor(kolorRGB(pierwszy));
}

void PrzestrzenDruku::GraSetFont(const CzcionkaDruku& f)
{
    czcionka_ = f;
    if (auto* s = cel())
        s->czcionka(f);
}

RamkaTekstu PrzestrzenDruku::GraQueryTextBox(const std::string& tekst)
{
    return zmierzRamke(czcionka_, tekst);
}

void PrzestrzenDruku::GraStringAt(PunktDruku p, const std::string& tekst)
{
    if (auto* s = cel())
        s->napis(p, tekst);
}

void PrzestrzenDruku::GraLine(PunktDruku od, PunktDruku do_)
{
    if (auto* s = cel())
        s->linia(od, do_);
}

void PrzestrzenDruku::GraBox(PunktDruku od, PunktDruku do_, int wypelnienie)
{
    if (auto* s = cel())
        s->prostokat(od, do_, wypelnienie);
}

void PrzestrzenDruku::startDoc(const std::string& nazwa)
{
    if (urzadzenie_ != Urzadzenie::Drukarka)
        return;
    auto drukarka = rt::Zmienne::instance().object<DrukarkaSystemowa>("Drukarka");
    if (!drukarka || !drukarka->utworzona())
        throw rt::Error("Nie można rozpocząć wydruku: drukarka nie jest gotowa.");
    drukarka_ = std::make_unique<Drukarka>();
    drukarka_->qprinter = drukarka->nowyQPrinter(nazwa);
    drukarka_->wyjscie = std::make_unique<WyjscieStron>(drukarka_->qprinter.get());
    drukarka_->strona = std::make_unique<StronaDruku>(element(papier_, 0), element(papier_, 1));
    drukarka_->dokument = true;
}

void PrzestrzenDruku::endDoc()
{
    if (!drukarka_ || !drukarka_->dokument)
        return;
    if (!drukarka_->strona->pusta() || drukarka_->wyjscie->wyslaneArkusze() == 0)
        endPage();
    drukarka_->dokument = false;
    if (!drukarka_->wyjscie->zakoncz())
        ZadanieDruku::zglosBladRysowania("Nie można zakończyć wydruku na drukarce.");
}

void PrzestrzenDruku::startPage() {}

void PrzestrzenDruku::endPage()
{
    if (!drukarka_ || !drukarka_->dokument)
        return;
    if (!drukarka_->wyjscie->wyslij(*drukarka_->strona))
        ZadanieDruku::zglosBladRysowania("Nie można wydrukować strony na drukarce.");
    auto nowa = std::make_unique<StronaDruku>(drukarka_->strona->szerokosc(), drukarka_->strona->wysokosc());
    nowa->kolor(kolorRGB(kolor_));
    if (czcionka_.height > 0)
        nowa->czcionka(czcionka_);
    drukarka_->strona = std::move(nowa);
}

void PrzestrzenDruku::newPage() { endPage(); }

void PrzestrzenDruku::setOrientation(int orientacja)
{
    if (!drukarka_ || !drukarka_->dokument)
        return;
    double w = drukarka_->strona->szerokosc();
    double h = drukarka_->strona->wysokosc();
    if ((orientacja == 2) != (w > h))
        std::swap(w, h);
    drukarka_->strona->ustawRozmiar(w, h);
}

bool PrzestrzenDruku::dokumentOtwarty() const { return drukarka_ && drukarka_->dokument; }

// ---------------------------------------------------------------------------------------

PowierzchniaDruku& biezacaPowierzchnia()
{
    if (auto o = StanDruku::oDruk())
        return *o;
    if (auto ps = StanDruku::przestrzen())
        return *ps;
    throw rt::Error("Brak urządzenia wydruku: rysowanie poza wydrukiem.");
}

namespace {
double dziel(double a, double b)
{
    if (b == 0)
        throw rt::Error("Pole wydruku nie zostało ustalone.");
    return a / b;
}
} // namespace

PunktDruku doUrzadzenia(double x, double y)
{
    const PoleDruku p = StanDruku::pole();
    return {dziel(x * p.WX, p.PX) - p.X, dziel(y * p.WY, p.PY) - p.Y};
}

double szerokoscNaUrzadzenie(double w)
{
    const PoleDruku p = StanDruku::pole();
    return dziel(w * p.WX, p.PX);
}

double wysokoscNaUrzadzenie(double h)
{
    const PoleDruku p = StanDruku::pole();
    return dziel(h * p.WY, p.PY);
}

PunktDruku zUrzadzenia(PunktDruku d)
{
    const PoleDruku p = StanDruku::pole();
    return {dziel((d.x + p.X) * p.PX, p.WX), dziel((d.y + p.Y) * p.PY, p.WY)};
}

double szerokoscZUrzadzenia(double w)
{
    const PoleDruku p = StanDruku::pole();
    return dziel(w * p.PX, p.WX);
}

double wysokoscZUrzadzenia(double h)
{
    const PoleDruku p = StanDruku::pole();
    return dziel(h * p.PY, p.WY);
}

namespace {

CzcionkaDruku czcionkaStylu(const StylTekstu& styl)
{
    CzcionkaDruku f;
    f.familyName = StanDruku::czcionkaWydrukow();
    f.height = 0.9 * wysokoscNaUrzadzenie(styl.wysokosc);
    f.bold = styl.pogrubienie && !StanDruku::bezPogrubienia();
    f.codePage = 238;
    return f;
}

template <class F> void chron(const char* co, F&& krok)
{
    try {
        krok();
    } catch (const rt::FatalError&) {
        throw;
    } catch (const std::exception& e) {
        ZadanieDruku::zglosBladRysowania(std::string(co) + ": " + e.what());
    }
}

} // namespace

void rysujTekst(double x, double y, double szerokosc, const std::string& tekst, const StylTekstu& styl)
{
    if (!StanDruku::pisz())
        return;
    chron("Tekst", [&] {
        PowierzchniaDruku& pow = biezacaPowierzchnia();
        const CzcionkaDruku f = czcionkaStylu(styl);
        pow.GraSetColor(styl.kolor, -2);
        pow.GraSetFont(f);
        PunktDruku p = doUrzadzenia(x, y);
        p.y += wysokoscNaUrzadzenie(styl.wysokosc) / 5;
        const double w = szerokoscNaUrzadzenie(szerokosc);
        const double t = zmierzSzerokosc(f, tekst);
        if (styl.wyrownanie == Wyrownanie::Prawo)
            p.x += w - t;
        else if (styl.wyrownanie == Wyrownanie::Srodek)
            p.x += (w - t) / 2;
        pow.GraStringAt(p, tekst);
    });
}

double szerokoscTekstu(const std::string& tekst, const StylTekstu& styl)
{
    return szerokoscZUrzadzenia(zmierzSzerokosc(czcionkaStylu(styl), tekst));
}

double wysokoscTekstu(const StylTekstu& styl) { return wysokoscZUrzadzenia(zmierzWysokosc(czcionkaStylu(styl))); }

void rysujLinie(double x1, double y1, double x2, double y2, int kolor)
{
    if (!StanDruku::pisz())
        return;
    chron("Linia", [&] {
        PowierzchniaDruku& pow = biezacaPowierzchnia();
        pow.GraSetColor(kolor, -2);
        pow.GraLine(doUrzadzenia(x1, y1), doUrzadzenia(x2, y2));
    });
}

void rysujProstokat(double x1, double y1, double x2, double y2, bool wypelnij, int kolor)
{
    if (!StanDruku::pisz())
        return;
    chron("Prostokąt", [&] {
        PowierzchniaDruku& pow = biezacaPowierzchnia();
        pow.GraSetColor(kolor, -2);
        pow.GraBox(doUrzadzenia(x1, y1), doUrzadzenia(x2, y2), wypelnij ? 1 : 2);
    });
}

} // namespace drukarka
