// Shared images by resource number.
#include "kalvero/shell/BitmapaZasobu.h"

#include "corekit/Bitmapa.h"

#include <cmath>
#include <map>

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

rt::Value BitmapaZasobu::ikona(int zasob)
{
    static std::map<int, rt::Value> obrazy;
    auto it = obrazy.find(zasob);
    if (it == obrazy.end())
        it = obrazy.emplace(zasob, rt::Value(std::static_pointer_cast<rt::Object>(
                                        std::make_shared<BitmapaZasobu>(zasob, 1.0))))
                 .first;
    return it->second;
}

} // namespace kalvero
