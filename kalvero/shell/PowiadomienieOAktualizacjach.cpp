// The update reminder: its due test over the settings store, its text and its buttons.
#include "kalvero/shell/PowiadomienieOAktualizacjach.h"

#include "corekit/PoleOpisu.h"
#include "corekit/PrzyciskZIkona.h"
#include "corekit/Ustawienia.h"
#include "kalvero/shell/OdczytUstawien.h"
#include "gui/UchwytOkna.h"
#include "runtime/NameRegistry.h"

namespace kalvero {

namespace {

const std::string CRLF = "\r\n";
const char* const Tytul = "Powiadomienie o aktualizacjach";

} // namespace

PowiadomienieOAktualizacjach::PowiadomienieOAktualizacjach() { init(); }

bool PowiadomienieOAktualizacjach::potrzebnaAktualizacja()
{
    auto u = corekit::Ustawienia::ini("Ustawienia", true);
    const std::string wersja = u->get("Aktualizacja", "Wersja");
    rt::Date data = OdczytUstawien::data(u->get("Aktualizacja", "Data"));
    const long long interwal = OdczytUstawien::interwal(u->get("Aktualizacja", "Interwał"));
    const std::string biezaca = OdczytUstawien::numerWersji();
    if (wersja != biezaca) {
        data = rt::Date::today();
        u->update("Aktualizacja", "Wersja", biezaca);
        u->update("Aktualizacja", "Data", OdczytUstawien::tekstDaty(data));
        u->save();
    }
    return data.addDays(static_cast<int>(interwal)) <= rt::Date::today();
}

long long PowiadomienieOAktualizacjach::iloscDniOdAktualizacji()
{
    const rt::Date data = OdczytUstawien::data(corekit::Ustawienia::ini("Ustawienia", true)->get("Aktualizacja", "Data"));
    return data.empty() ? 0 : data.daysTo(rt::Date::today());
}

std::string PowiadomienieOAktualizacjach::adresStrony()
{
    const std::string a = corekit::Ustawienia::ini("Ustawienia", true)->get("Aktualizacja", "AdresStrony");
    return a.empty() ? "www.kalvero.pl" : a;
}

std::string PowiadomienieOAktualizacjach::tekst(long long dni)
{
    return "Twój program został ostatnio uaktualniony " + rt::STRTRIM(rt::Decimal(dni)) +
           " dni temu. Od tego czasu mogła zostać opublikowana nowsza wersja programu zawierająca najnowsze "
           "zmiany w prawie uwzględniające np. nowe wzory formularzy podatkowych PIT oraz VAT, nowe funkcje "
           "usprawniające pracę programu bądź poprawki programu." +
           CRLF + CRLF + "Nie zwlekaj! Uaktualnij swój program już dziś!" + CRLF + CRLF +
           "Dostęp do Internetu jest wymagany w celu aktualizacji programu." + CRLF + CRLF +
           "Jeżeli nie możesz pobrać uaktualnienia, spróbuj je pobrać ze strony " + adresStrony() +
           ", z menu Pomoc/Kalvero w Internecie lub skontaktuj się z producentem programu.";
}

void PowiadomienieOAktualizacjach::init()
{
    if (!potrzebnaAktualizacja())
        return;
    OknoKreatora::init(Tytul, 126, std::string(Tytul));
}

void PowiadomienieOAktualizacjach::content()
{
    oTekst = new corekit::PoleOpisu(drawingArea(), gui::Pos(80, 45), gui::Size(400, 175));
    oTekst->edytowalne(false);
    oTekst->ramka(false);
    oTekst->create();
    oTekst->ustawDana(tekst(iloscDniOdAktualizacji()));

    auto* uaktualnij = new corekit::PrzyciskZIkona(drawingArea(), {}, gui::Size(100, 25), "Uaktualnij", 34);
    uaktualnij->activate = [this] {
        zamknij();
        rt::callByName("SprawdzWersje");
    };
    auto* ustawienia = new corekit::PrzyciskZIkona(drawingArea(), {}, gui::Size(100, 25), "Ustawienia", 157);
    ustawienia->activate = [] {
        const rt::Value strona("Uaktualnienie");
        rt::NameRegistry::instance().classObject("OknoEdycjiOpcji")->send("Stworz", std::span(&strona, 1));
    };
    auto* odloz = new corekit::PrzyciskZIkona(drawingArea(), {}, gui::Size(100, 25), "Odłóż", 78);
    odloz->activate = [this] { zamknij(); };
    aPrzycisk = {uaktualnij, ustawienia, odloz};
    for (auto* p : aPrzycisk)
        p->create();
}

void PowiadomienieOAktualizacjach::dostosuj()
{
    const gui::Size s = drawingAreaCurrentSize();
    if (oTekst)
        oTekst->setSize(gui::Size(s.w - 90, s.h - 95));
    if (aPrzycisk.size() == 3) {
        aPrzycisk[0]->setPos(gui::Pos(s.w - 440, 10));
        aPrzycisk[1]->setPos(gui::Pos(s.w - 330, 10));
        aPrzycisk[2]->setPos(gui::Pos(s.w - 220, 10));
    }
    OknoKreatora::dostosuj();
}

namespace {

RT_REGISTER_CLASS("PowiadomienieOAktualizacjach", [](std::span<const rt::Value>) -> rt::Value {
    return gui::oknoSamodzielne("PowiadomienieOAktualizacjach", std::make_unique<PowiadomienieOAktualizacjach>());
});

} // namespace

} // namespace kalvero
