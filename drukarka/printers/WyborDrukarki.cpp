// Printer choice and printer status check.
#include "drukarka/printers/WyborDrukarki.h"

#include "drukarka/engine/Argumenty.h"
#include "drukarka/engine/DrukarkaStworz.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/printers/ObiektDrukarki.h"
#include "runtime/Guard.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

namespace drukarka {

bool DrukarkaDziala()
{
    if (StanDruku::oDruk() || StanDruku::drukPDF())
        return true;
    int status = ObiektDrukarki::StatusNiepodlaczona;
    if (auto d = rt::Zmienne::instance().object<ObiektDrukarki>("Drukarka"))
        rt::guardedQuiet([&] { status = d->printerStatus(); });
    if (status == ObiektDrukarki::StatusOk)
        return true;
    std::string problem;
    switch (status) {
    case ObiektDrukarki::StatusBrakPamieci:
        problem = "Drukarce zabrakło pamięci.";
        break;
    case ObiektDrukarki::StatusNiedostepna:
        problem = "Drukarka jest nieosiągalna albo wystąpił błąd komunikacji z drukarką.";
        break;
    default:
        problem = "Drukarka nie jest podłączona.";
        break;
    }
    return rt::PYTANIE(problem + "\r\nSprawdź, czy drukarka jest włączona, podłączona i udostępniona, albo wybierz "
                                 "wydruk do pliku PDF.\r\n\r\n" +
                       PytanieCzyRozpoczac);
}

bool WyborDrukarki(const rt::Value&, bool)
{
    const bool wymuszony = StanDruku::logiczna("lDrukPDFAutomatyczny") ||
                           !rt::przytnij(StanDruku::tekst("WymusWydrukDoPlikuPDF")).empty();
    if (wymuszony) {
        StanDruku::ustaw("DrukarkaTrybDrukowania", 0);
        StanDruku::ustaw("DrukarkaPoczatkowa", 1);
        StanDruku::ustaw("DrukarkaOrientacja", StanDruku::wartosc("DrukarkaOrientacjaPreferowana"));
        StanDruku::ustaw("lDrukPDF", true);
        StanDruku::ustaw("DrukarkaPisz", true);
        return true;
    }
    if (StanDruku::logiczna("lDrukarkeZawszePrzeinicjalizuj"))
        StanDruku::ustaw("DrukarkePrzeinicjalizuj", true);
    if (StanDruku::trybDrukowania() != 1)
        StanDruku::ustaw("DrukarkaTrybDrukowania", 0);
    StanDruku::ustaw("DrukarkaPisz", true);
    if (!StanDruku::drukPDF()) {
        DrukarkaStworz();
        if (!StanDruku::wartosc("Drukarka").isObject())
            return false;
    }
    return true;
}

namespace {
RT_REGISTER_FUNCTION("WyborDrukarki", [](std::span<const rt::Value> a) -> rt::Value {
    return WyborDrukarki(rt::argument(a, 0), argumenty::logiczna(a, 1, false));
});
RT_REGISTER_FUNCTION("DrukarkaDziala", [](std::span<const rt::Value>) -> rt::Value { return DrukarkaDziala(); });
} // namespace

} // namespace drukarka
