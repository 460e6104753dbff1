// Font factory of the forms: a face name (empty: the application's) and a size.
#pragma once

#include <QFont>

#include <string>

namespace gui {
class Kontrolka;
}

namespace corekit {

class Czcionka {
public:
    // rozmiar is the run time's font height, leading included: the glyphs take two thirds.
    static QFont stworz(const std::string& nazwa, int rozmiar, bool pogrubiona = false);
    static void ustaw(gui::Kontrolka& k, const QFont& f);
};

} // namespace corekit
