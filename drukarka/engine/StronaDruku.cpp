// Recorded pages, device-independent text metrics, and the page sink of paged devices.
// Texts are laid out with one reference font of 1000 pixels and scaled: the metrics then
// do not depend on a device's resolution or on hinting, and a measured text fills exactly
// the width it is drawn with.
#include "drukarka/engine/StronaDruku.h"

#include "runtime/Error.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <cmath>

namespace drukarka {

namespace {

constexpr double Wzorzec = 1000;   // pixel size of the reference font
const QString Rodzina = QStringLiteral("Liberation Sans");

void zapewnijCzcionke()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw rt::Error("Drukowanie wymaga uruchomionej aplikacji.");
    static bool jest = [] {
        if (QFontDatabase::families().contains(Rodzina))
            return true;
        for (const char* plik : {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                                 "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                                 "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                                 "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"})
            if (QFile::exists(QString::fromLatin1(plik)))
                QFontDatabase::addApplicationFont(QString::fromLatin1(plik));
        return QFontDatabase::families().contains(Rodzina);
    }();
    if (!jest)
        throw rt::Error("Brak czcionki Liberation Sans (pakiet fonts-liberation2): nie można drukować.");
}

QFont czcionkaWzorcowa(bool bold)
{
    zapewnijCzcionke();
    QFont f(Rodzina);
    f.setPixelSize(static_cast<int>(Wzorzec));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::NoSubpixelAntialias));
    return f;
}

// Metrics of the reference fonts, made once. Never destroyed: they must not outlive the
// application's font database at exit.
const QFontMetricsF& metryki(bool bold)
{
    zapewnijCzcionke();
    static const QFontMetricsF* zwykla = new QFontMetricsF(czcionkaWzorcowa(false));
    static const QFontMetricsF* gruba = new QFontMetricsF(czcionkaWzorcowa(true));
    return bold ? *gruba : *zwykla;
}

// Scale of the reference font to the font's height, and the horizontal stretch that gives
// its average character width.
struct Skala {
    double pion = 0;
    double poziom = 0;
};

Skala skala(const CzcionkaDruku& f)
{
    Skala s;
    const double h = f.height > 0 ? f.height : 0;
    s.pion = h / Wzorzec;
    s.poziom = s.pion;
    if (f.width > 0 && h > 0) {
        const double naturalna = metryki(f.bold).averageCharWidth() * s.pion;
        if (naturalna > 0)
            s.poziom = s.pion * f.width / naturalna;
    }
    return s;
}

UkladNaDwoch& uklad()
{
    static UkladNaDwoch u;
    return u;
}

} // namespace

unsigned kolorRGB(int kolor)
{
    static const unsigned paleta[16] = {
        0xFFFFFF,  // 0 white
        0x000000,  // 1 black
        0x0000FF,  // 2 blue
        0xFF0000,  // 3 red
        0xFF00FF,  // 4 pink
        0x00FF00,  // 5 green
        0x00FFFF,  // 6 cyan
        0xFFFF00,  // 7 yellow
        0x404040,  // 8 dark grey
        0x000080,  // 9 dark blue
        0x800000,  // 10 dark red
        0x800080,  // 11 dark pink
        0x008000,  // 12 dark green
        0x008080,  // 13 dark cyan
        0x808000,  // 14 brown
        0x808080,  // 15 grey
    };
    if (kolor == -2 || kolor == -1)
        return 0x000000;
    if (kolor >= 0 && kolor < 16)
        return paleta[kolor];
    if (kolor >= 16) {
        const unsigned v = static_cast<unsigned>(kolor);
        return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
    }
    return 0x000000;
}

double zmierzSzerokosc(const CzcionkaDruku& f, const std::string& tekst)
{
    if (tekst.empty() || f.height <= 0)
        return 0;
    const Skala s = skala(f);
    return metryki(f.bold).horizontalAdvance(QString::fromStdString(tekst)) * s.poziom;
}

double zmierzWysokosc(const CzcionkaDruku& f)
{
    if (f.height <= 0)
        return 0;
    const QFontMetricsF& m = metryki(f.bold);
    return (m.ascent() + m.descent()) * f.height / Wzorzec;
}

RamkaTekstu zmierzRamke(const CzcionkaDruku& f, const std::string& tekst)
{
    const double w = zmierzSzerokosc(f, tekst);
    const double h = zmierzWysokosc(f);
    return {PunktDruku{0, h}, PunktDruku{0, 0}, PunktDruku{w, h}, PunktDruku{w, 0}, PunktDruku{w, 0}};
}

UkladNaDwoch ukladNaDwoch() { return uklad(); }
void ustawUkladNaDwoch(const UkladNaDwoch& u) { uklad() = u; }

// ---------------------------------------------------------------------------------------

StronaDruku::StronaDruku(double szerokosc, double wysokosc) : szerokosc_(szerokosc), wysokosc_(wysokosc) {}

void StronaDruku::ustawRozmiar(double szerokosc, double wysokosc)
{
    szerokosc_ = szerokosc;
    wysokosc_ = wysokosc;
}

bool StronaDruku::pusta() const
{
    return std::none_of(kroki_.begin(), kroki_.end(), [](const Krok& k) {
        return k.rodzaj == Rodzaj::Napis || k.rodzaj == Rodzaj::Linia || k.rodzaj == Rodzaj::Prostokat;
    });
}

std::string StronaDruku::teksty() const
{
    std::string wynik;
    for (const auto& k : kroki_)
        if (k.rodzaj == Rodzaj::Napis)
            wynik += k.tekst + "\n";
    return wynik;
}

void StronaDruku::kolor(unsigned rgb)
{
    Krok k;
    k.rodzaj = Rodzaj::Kolor;
    k.rgb = rgb;
    kroki_.push_back(std::move(k));
}

void StronaDruku::czcionka(const CzcionkaDruku& f)
{
    Krok k;
    k.rodzaj = Rodzaj::Czcionka;
    k.czcionka = f;
    kroki_.push_back(std::move(k));
}

void StronaDruku::napis(PunktDruku p, const std::string& tekst)
{
    Krok k;
    k.rodzaj = Rodzaj::Napis;
    k.a = p;
    k.tekst = tekst;
    kroki_.push_back(std::move(k));
}

void StronaDruku::linia(PunktDruku a, PunktDruku b)
{
    Krok k;
    k.rodzaj = Rodzaj::Linia;
    k.a = a;
    k.b = b;
    kroki_.push_back(std::move(k));
}

void StronaDruku::prostokat(PunktDruku a, PunktDruku b, int wypelnienie)
{
    Krok k;
    k.rodzaj = Rodzaj::Prostokat;
    k.a = a;
    k.b = b;
    k.wypelnienie = wypelnienie;
    kroki_.push_back(std::move(k));
}

void StronaDruku::odtworz(QPainter& p, double pikseli, double przesuniecie, double odX, double doX) const
{
    const auto px = [&](double x) { return (x - przesuniecie) * pikseli; };
    const auto py = [&](double y) { return (wysokosc_ - y) * pikseli; };
    p.save();
    if (doX > odX)
        p.setClipRect(QRectF(px(odX), 0, (doX - odX) * pikseli, wysokosc_ * pikseli));
    QColor kolor(Qt::black);
    CzcionkaDruku czcionka;
    for (const auto& k : kroki_) {
        switch (k.rodzaj) {
        case Rodzaj::Kolor:
            kolor = QColor(QRgb(k.rgb));
            break;
        case Rodzaj::Czcionka:
            czcionka = k.czcionka;
            break;
        case Rodzaj::Napis: {
            if (k.tekst.empty() || czcionka.height <= 0)
                break;
            const Skala s = skala(czcionka);
            p.save();
            p.setPen(kolor);
            p.setFont(czcionkaWzorcowa(czcionka.bold));
            p.translate(px(k.a.x), py(k.a.y));
            p.scale(s.poziom * pikseli, s.pion * pikseli);
            p.drawText(QPointF(0, 0), QString::fromStdString(k.tekst));
            p.restore();
            break;
        }
        case Rodzaj::Linia: {
            QPen pen(kolor);
            pen.setWidthF(std::max(1.0, 2 * pikseli));   // 0.2 mm
            p.setPen(pen);
            p.drawLine(QPointF(px(k.a.x), py(k.a.y)), QPointF(px(k.b.x), py(k.b.y)));
            break;
        }
        case Rodzaj::Prostokat: {
            const QRectF r = QRectF(QPointF(px(k.a.x), py(k.a.y)), QPointF(px(k.b.x), py(k.b.y))).normalized();
            if (k.wypelnienie == 1) {
                p.fillRect(r, kolor);
            } else {
                QPen pen(kolor);
                pen.setWidthF(std::max(1.0, 2 * pikseli));
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
            }
            break;
        }
        }
    }
    p.restore();
}

QPicture StronaDruku::obraz() const
{
    QPicture obraz;
    QPainter p(&obraz);
    odtworz(p, 96.0 / 254.0);
    p.end();
    return obraz;
}

// ---------------------------------------------------------------------------------------

WyjscieStron::WyjscieStron(QPagedPaintDevice* urzadzenie) : urzadzenie_(urzadzenie) {}

WyjscieStron::~WyjscieStron()
{
    if (painter_ && painter_->isActive())
        painter_->end();
}

bool WyjscieStron::arkusz(const StronaDruku& s, double przesuniecie, double odX, double doX)
{
    const double w = s.szerokosc();
    const double h = s.wysokosc();
    const QPageSize rozmiar(QSizeF(std::min(w, h) / 10.0, std::max(w, h) / 10.0), QPageSize::Millimeter, QString(),
                            QPageSize::ExactMatch);
    const QPageLayout ukladStrony(rozmiar, w > h ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                  QPageLayout::Millimeter);
    urzadzenie_->setPageLayout(ukladStrony);
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(urzadzenie_))
            return false;
    } else if (!urzadzenie_->newPage()) {
        return false;
    }
    const double pikseli = urzadzenie_->logicalDpiX() / 254.0;
    s.odtworz(*painter_, pikseli, przesuniecie, odX, doX);
    ++arkusze_;
    return true;
}

bool WyjscieStron::wyslij(const StronaDruku& strona)
{
    const UkladNaDwoch u = uklad();
    if (!u.wlaczony)
        return arkusz(strona, 0, 0, 0);
    // The page is twice a sheet wide: the first sheet up to its right margin, the second
    // from there on, shifted so that it starts at the left margin.
    const double ciecie = u.szerokoscArkusza - u.marginesPrawy;
    const double przesuniecie = ciecie - u.marginesLewy;
    if (!arkusz(strona, 0, 0, ciecie))
        return false;
    return arkusz(strona, przesuniecie, ciecie, 1e7);
}

bool WyjscieStron::zakoncz()
{
    if (!painter_)
        return true;
    return painter_->end();
}

} // namespace drukarka
