// Shared images by resource number.
#include "kalvero/shell/BitmapaZasobu.h"

#include "corekit/Bitmapa.h"

#include <cmath>

namespace kalvero {

const QPixmap& BitmapaZasobu::obraz() const
{
    if (!obraz_) {
        if (pusta()) {
            obraz_ = QPixmap();
        } else {
            QPixmap p = corekit::Bitmapa::wbudowana(zasob_).obraz();
            if (!p.isNull() && wspolczynnik_ != 1.0)
                p = p.scaled(static_cast<int>(std::lround(p.width() * wspolczynnik_)),
                             static_cast<int>(std::lround(p.height() * wspolczynnik_)), Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
            obraz_ = p;
        }
    }
    return *obraz_;
}

} // namespace kalvero
