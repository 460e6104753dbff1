// A bitmap of a button, a tree item or a background: loaded from an icon library (a folder
// of pictures named by their numbers) or one of the core library's own pictures.
#pragma once

#include "runtime/Value.h"

#include <QColor>
#include <QPixmap>

#include <filesystem>
#include <optional>
#include <string>

namespace corekit {

class Bitmapa {
public:
    Bitmapa() = default;
    explicit Bitmapa(QPixmap p) : obraz_(std::move(p)) {}

    // The key colour of the icon pictures (the GUI palette's colour 4): pixels of this
    // colour become transparent with ustawPrzezroczysty.
    static QColor kolorKlucza();

    // Picture `id` of the icon library at `biblioteka`. The library is the folder named
    // like the library file without its extension ("Pasek Narzedzi.dll" -> "Pasek Narzedzi/"),
    // holding "<id>.png" or "<id>.bmp". A library that is not installed gives the theme
    // icon of the number (BitmapaIkony); an installed library without that picture is an
    // error (rt::Error), so a damaged library is noticed.
    // `ciemne` picks the theme icons for a dark or light background of the caller's own
    // (the palette decides when not given).
    static Bitmapa zBiblioteki(const std::filesystem::path& biblioteka, int id,
                               std::optional<bool> ciemne = std::nullopt);
    // Picture `id` of the program itself (2: the plus of an add button, ...): the theme
    // icon of the number; empty for 0.
    static Bitmapa wbudowana(int id, std::optional<bool> ciemne = std::nullopt);
    // Loads a picture file; rt::Error when it cannot be read.
    static Bitmapa zPliku(const std::filesystem::path& plik);

    // Pixels of the colour become transparent.
    void ustawPrzezroczysty(const QColor& kolor);

    const QPixmap& obraz() const { return obraz_; }
    bool pusta() const { return obraz_.isNull(); }
    int id = 0;   // the number it was loaded by; 0 for a file

private:
    QPixmap obraz_;
};

// A value that is a picture (the program's BitmapYes, BitmapLock, ...): a list column whose
// block gives one draws the picture instead of a text.
class ObiektBitmapy : public rt::Object {
public:
    std::string className() const override { return "Bitmapa"; }
    // A null pixmap for the empty picture.
    virtual QPixmap obrazKomorki() const = 0;
};

} // namespace corekit
