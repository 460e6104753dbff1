// The backup reminder: its due test, its text and its buttons; "Odłóż" is the frame's
// close button.
#include "kalvero/shell/PowiadomienieOArchiwum.h"

#include "corekit/PoleOpisu.h"
#include "corekit/PrzyciskZIkona.h"
#include "corekit/Ustawienia.h"
#include "kalvero/shell/OdczytUstawien.h"
#include "gui/UchwytOkna.h"
#include "optionkit/Opcje.h"
#include "runtime/NameRegistry.h"

#include <algorithm>

namespace kalvero {

namespace {

const std::string CRLF = "\r\n";
const char* const Tytul = "Kopia bezpieczeństwa";

} // namespace

PowiadomienieOArchiwum::PowiadomienieOArchiwum() { init(); }

rt::Date PowiadomienieOArchiwum::dataArchiwum()
{
    const rt::Date zapisana =
        OdczytUstawien::data(corekit::Ustawienia::ini("Ustawienia", true)->get("Archiwum", "Ostatnie"));
    // A backup of this run is in the options object until it saves them: it counts too.
    const rt::Date wOpcjach = optionkit::Opcje::biezace()->ArchiwumOstatnie();
    return std::max(zapisana, wOpcjach);
}

bool PowiadomienieOArchiwum::potrzebneArchiwum()
{
    auto u = corekit::Ustawienia::ini("Ustawienia", true);
    const long long interwal = OdczytUstawien::interwal(u->get("Archiwum", "Interwał"));
    const rt::Date data = dataArchiwum();
    // An empty date stays empty and is below every day: never backed up is due.
    return data.addDays(static_cast<int>(interwal)) <= rt::Date::today();
}

std::optional<long long> PowiadomienieOArchiwum::iloscDniOdArchiwum()
{
    const rt::Date data = dataArchiwum();
    if (data.empty())
        return std::nullopt;
    const long long dni = data.daysTo(rt::Date::today());
    if (dni > 1000)
        return std::nullopt;
    return dni;
}

std::string PowiadomienieOArchiwum::tekst(std::optional<long long> dni)
{
    const std::string stan = dni ? "została ostatnio wykonana " + rt::STRTRIM(rt::Decimal(*dni)) + " dni temu"
                                 : std::string("nigdy nie została wykonana");
    return "Kopia bezpieczeństwa danych " + stan + "." + CRLF + CRLF +
           "Jeżeli nie będziesz wykonywać kopii bezpieczeństwa, w przypadku utraty dostępu do komputera lub "
           "programu możesz utracić wszystkie dane." +
           CRLF + CRLF + "Zalecamy regularne wykonywanie kopii bezpieczeństwa na zewnętrznym nośniku danych." +
           CRLF + CRLF +
           "Nośnik danych powinien być prawidłowo zabezpieczony aby zapewnić możliwość przywrócenia danych.";
}

void PowiadomienieOArchiwum::init()
{
    if (!potrzebneArchiwum())
        return;
    OknoKreatora::init(Tytul, 25, std::string(Tytul));
}

void PowiadomienieOArchiwum::content()
{
    oTekst = new corekit::PoleOpisu(drawingArea(), gui::Pos(80, 45), gui::Size(400, 175));
    oTekst->edytowalne(false);
    oTekst->ramka(false);
    oTekst->create();
    oTekst->ustawDana(tekst(iloscDniOdArchiwum()));

    auto* ustawienia = new corekit::PrzyciskZIkona(drawingArea(), {}, gui::Size(100, 25), "Ustawienia", 157);
    ustawienia->activate = [] {
        const rt::Value strona("Archiwum");
        rt::NameRegistry::instance().classObject("OknoEdycjiOpcji")->send("Stworz", std::span(&strona, 1));
    };
    auto* kopia = new corekit::PrzyciskZIkona(drawingArea(), {}, gui::Size(140, 25), "Wykonaj kopię", 25);
    kopia->activate = [this] {
        zamknij();
        rt::createByClassName("BackUp");
    };
    aPrzycisk = {ustawienia, kopia};
    for (auto* p : aPrzycisk)
        p->create();

    oPrzyciskZamknij = new corekit::PrzyciskZIkona(drawingArea(), {}, gui::Size(100, 25), "Odłóż", 78);
    oPrzyciskZamknij->activate = [this] { zamknij(); };
    oPrzyciskZamknij->create();
}

void PowiadomienieOArchiwum::dostosuj()
{
    const gui::Size s = drawingAreaCurrentSize();
    if (oTekst)
        oTekst->setSize(gui::Size(s.w - 90, s.h - 95));
    if (aPrzycisk.size() == 2) {
        aPrzycisk[0]->setPos(gui::Pos(s.w - 370, 10));
        aPrzycisk[1]->setPos(gui::Pos(s.w - 260, 10));
    }
    OknoKreatora::dostosuj();
}

namespace {

RT_REGISTER_CLASS("PowiadomienieOArchiwum", [](std::span<const rt::Value>) -> rt::Value {
    return gui::oknoSamodzielne("PowiadomienieOArchiwum", std::make_unique<PowiadomienieOArchiwum>());
});

} // namespace

} // namespace kalvero
