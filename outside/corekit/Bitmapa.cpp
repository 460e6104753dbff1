// Icon libraries as folders of numbered pictures, and the theme icons of the program's own
// pictures and of a library that is not installed.
#include "corekit/Bitmapa.h"

#include "corekit/BitmapaIkony.h"
#include "runtime/Error.h"

#include <QBitmap>

namespace corekit {

namespace {

// The pictures of the program itself come from the icon theme through the one table.
QPixmap zMotywu(int id, std::optional<bool> ciemne)
{
    return BitmapaIkony::obraz(id, 24, BitmapaIkony::Rodzaj::Ikona, ciemne);
}

} // namespace

QColor Bitmapa::kolorKlucza() { return QColor(255, 0, 255); }

Bitmapa Bitmapa::zBiblioteki(const std::filesystem::path& biblioteka, int id, std::optional<bool> ciemne)
{
    std::filesystem::path folder = biblioteka;
    folder.replace_extension();
    Bitmapa b;
    b.id = id;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        b.obraz_ = zMotywu(id, ciemne);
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

Bitmapa Bitmapa::wbudowana(int id, std::optional<bool> ciemne)
{
    Bitmapa b;
    b.id = id;
    b.obraz_ = zMotywu(id, ciemne);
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
