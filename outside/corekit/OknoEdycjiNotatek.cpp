// Notes editor: a text box over the notes file, "Zapisz" and "Anuluj"; after a save the
// main window refreshes the notes shown on its tool bar.
#include "corekit/OknoEdycjiNotatek.h"

#include "corekit/RamkaPrzyciskow.h"
#include "runtime/Guard.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <QPlainTextEdit>

#include <fstream>
#include <sstream>

namespace corekit {

namespace {

class PoleNotatek : public gui::Kontrolka {
public:
    PoleNotatek(gui::Kontrolka* parent, gui::Pos pos, gui::Size size) : Kontrolka(parent, pos, size)
    {
        pole = new QPlainTextEdit;
        zainstaluj(pole);
    }
    QPlainTextEdit* pole;
};

} // namespace

std::filesystem::path OknoEdycjiNotatek::plikNotatek() { return rt::katalog("KatalogKorzenia") / "Notatki.txt"; }

OknoEdycjiNotatek::OknoEdycjiNotatek() : OknoNormalne(gui::Size(500, 400), "Notatki")
{
    create();
    auto* p = new PoleNotatek(drawingArea(), gui::Pos(10, 45), gui::Size(480, 345));
    pole_ = p->pole;
    std::ifstream in(plikNotatek(), std::ios::binary);
    if (in) {
        std::ostringstream s;
        s << in.rdbuf();
        ustawTekst(s.str());
    }
    auto* ramka = new RamkaPrzyciskow(drawingArea(), gui::Pos(10, 5), gui::Size(480, 35));
    ramka->dodaj("Zapisz", 9, {}, [this] {
        if (zapisz())
            destroy();
    });
    ramka->dodaj("Anuluj", 24, {}, [this] { destroy(); });
    ramka->rozmiesc();
    show();
}

std::string OknoEdycjiNotatek::tekst() const { return gui::ss(pole_->toPlainText()); }

void OknoEdycjiNotatek::ustawTekst(const std::string& t) { pole_->setPlainText(gui::qs(t)); }

bool OknoEdycjiNotatek::zapisz()
{
    const auto plik = plikNotatek();
    const auto tymczasowy = std::filesystem::path(plik).concat(".tmp");
    {
        std::ofstream out(tymczasowy, std::ios::binary | std::ios::trunc);
        out << tekst();
        if (!out.flush()) {
            rt::NIEPOWODZENIE("Nie można zapisać notatek w pliku " + plik.string());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tymczasowy, plik, ec);
    if (ec) {
        rt::NIEPOWODZENIE("Nie można zapisać notatek w pliku " + plik.string());
        return false;
    }
    const rt::Value g = rt::Zmienne::instance().get("GOkno");
    if (g.isObject() && g.asObject()->hasMember("ustawNotatki"))
        rt::guarded("Notatki", [&] { g.asObject()->send("ustawNotatki", {}); });
    return true;
}

RT_REGISTER_CLASS("OknoEdycjiNotatek", [](std::span<const rt::Value>) -> rt::Value {
    gui::OknoBazowe::samodzielne(std::make_unique<OknoEdycjiNotatek>());
    return rt::Value(true);
});

} // namespace corekit
