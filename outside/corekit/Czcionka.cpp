// Fonts by height; not dpi-scaled, as the forms give them.
#include "corekit/Czcionka.h"

#include "gui/Kontrolka.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace corekit {

QFont Czcionka::stworz(const std::string& nazwa, int rozmiar, bool pogrubiona)
{
    QFont f = QApplication::font();
    if (!nazwa.empty())
        f.setFamily(gui::qs(nazwa));
    f.setPixelSize(std::max(1, rozmiar * 2 / 3));
    f.setBold(pogrubiona);
    return f;
}

void Czcionka::ustaw(gui::Kontrolka& k, const QFont& f)
{
    if (QWidget* w = k.widget())
        w->setFont(f);
}

} // namespace corekit
