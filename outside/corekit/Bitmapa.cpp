// Icon libraries as folders of numbered pictures, and drawn stand-ins where no picture is
// installed.
#include "corekit/Bitmapa.h"

#include "runtime/Error.h"

#include <QBitmap>
#include <QPainter>

namespace corekit {

namespace {

QPixmap narysowana(int id, const QColor& tlo)
{
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(tlo);
    g.setPen(tlo.darker(150));
    g.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setPixelSize(id > 99 ? 8 : 11);
    g.setFont(f);
    g.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QString::number(id));
    return p;
}

} // namespace

QColor Bitmapa::kolorKlucza() { return QColor(255, 0, 255); }

Bitmapa Bitmapa::zBiblioteki(const std::filesystem::path& biblioteka, int id)
{
    std::filesystem::path folder = biblioteka;
    folder.replace_extension();
    Bitmapa b;
    b.id = id;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        b.obraz_ = narysowana(id, QColor(70, 110, 160));
        return b;
    }
    for (const char* rozszerzenie : {".png", ".bmp"}) {
        const auto plik = folder / (std::to_string(id) + rozszerzenie);
        if (std::filesystem::exists(plik, ec)) {
            b.obraz_ = zPliku(plik).obraz_;
            return b;
        }
    }
    throw rt::Error("Brak bitmapy " + std::to_string(id) + " w bibliotece " + biblioteka.string());
}

Bitmapa Bitmapa::wbudowana(int id)
{
    Bitmapa b;
    b.id = id;
    if (id == 2) {
        QPixmap p(24, 24);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setPen(QPen(QColor(40, 130, 60), 4));
        g.drawLine(12, 4, 12, 20);
        g.drawLine(4, 12, 20, 12);
        b.obraz_ = p;
    } else {
        b.obraz_ = narysowana(id, QColor(120, 120, 120));
    }
    return b;
}

Bitmapa Bitmapa::zPliku(const std::filesystem::path& plik)
{
    QPixmap p;
    if (!p.load(QString::fromStdString(plik.string())))
        throw rt::Error("Nie można wczytać bitmapy: " + plik.string());
    return Bitmapa(p);
}

void Bitmapa::ustawPrzezroczysty(const QColor& kolor)
{
    if (obraz_.isNull())
        return;
    obraz_.setMask(obraz_.createMaskFromColor(kolor, Qt::MaskInColor));
}

} // namespace corekit
