// A shared image of the core library's own pictures (BitmapYes, BitmapLock, ...), by its
// resource number and scale factor; made into a picture on first use, so that declaring
// it needs no display. Resource 0 is the empty bitmap: valid, draws nothing.
#pragma once

#include "corekit/Bitmapa.h"

#include <QPixmap>

#include <optional>

namespace kalvero {

class BitmapaZasobu : public corekit::ObiektBitmapy {
public:
    BitmapaZasobu(int zasob, double wspolczynnik) : zasob_(zasob), wspolczynnik_(wspolczynnik) {}

    int zasob() const { return zasob_; }
    double wspolczynnik() const { return wspolczynnik_; }
    bool pusta() const { return zasob_ == 0; }
    // The picture scaled by the factor; a null pixmap for the empty bitmap.
    const QPixmap& obraz() const;
    QPixmap obrazKomorki() const override { return obraz(); }

    // The picture of a resource number at its own size, one shared object per number
    // (list columns ask for it row after row).
    static rt::Value ikona(int zasob);

private:
    int zasob_;
    double wspolczynnik_;
    mutable std::optional<QPixmap> obraz_;
};

} // namespace kalvero
