// The what's-new window. Opening it clears the flag; closing it stores the check box.
#include "kalvero/shell/Nowosci.h"

#include "corekit/Hyperlacze.h"
#include "corekit/LayoutManager.h"
#include "corekit/Napis.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/StaticScalable.h"
#include "corekit/Ustawienia.h"
#include "gui/OpenWeb.h"
#include "gui/UchwytOkna.h"
#include "optionkit/Opcje.h"
#include "runtime/NameRegistry.h"

namespace kalvero {

Nowosci::Nowosci() { init(); }

bool Nowosci::czyPokazac() { return optionkit::Opcje::biezace()->Nowosci() != Znacznik; }

std::string Nowosci::adresFilmu()
{
    const std::string a = corekit::Ustawienia::ini("Ustawienia", true)->get("Nowosci", "AdresFilmu");
    return a.empty() ? "https://www.youtube.com/results?search_query=Kalvero+KSeF+2.0" : a;
}

void Nowosci::init()
{
    optionkit::Opcje::biezace()->set("Nowosci", std::string());
    OknoKreatora::init("O nowościach", 105, std::string("KSeF 2.0"));
}

void Nowosci::content()
{
    oStatic = new corekit::StaticScalable(drawingArea(), nullptr, gui::Pos(80, 20), gui::Size(410, 160));
    oStatic->create();

    new corekit::Napis(oStatic, gui::Pos(0, 140), "W programie dostępna jest integracja z KSeF 2.0:");
    new corekit::Napis(oStatic, gui::Pos(0, 120), "- wyślesz wystawione faktury do KSeF (interaktywnie i wsadowo),");
    new corekit::Napis(oStatic, gui::Pos(0, 100), "- pobierzesz faktury z KSeF do zaksięgowania,");
    new corekit::Napis(oStatic, gui::Pos(0, 80), "- skorzystasz z trybu OFFLINE z wykorzystaniem certyfikatu offline.");

    auto* film = new corekit::Napis(oStatic, gui::Pos(0, 20), "Zobacz film wprowadzający w serwisie");
    auto* youtube = new corekit::Hyperlacze(oStatic, corekit::LayoutManager::flowPos(*film), "YouTube",
                                            [] { gui::OPENWEB(adresFilmu()); });
    new corekit::Napis(oStatic, corekit::LayoutManager::flowPos(*youtube), ".");

    auto* przeczytaj = new corekit::Napis(oStatic, gui::Pos(0, 0), "Przeczytaj także");
    auto* instrukcja = new corekit::Hyperlacze(oStatic, corekit::LayoutManager::flowPos(*przeczytaj), "instrukcją", [] {
        const rt::Value strona("sprzedaz/dokumenty/ksef.html");
        rt::createByClassName("Instrukcja", std::span(&strona, 1));
    });
    new corekit::Napis(oStatic, corekit::LayoutManager::flowPos(*instrukcja), "programu.");

    oPole = new corekit::PoleZaznaczenia(drawingArea(), gui::Pos(20, 15), "Nie pokazuj więcej tego okna");
    oPole->create(92);
}

void Nowosci::zamknij()
{
    if (oPole && oPole->zaznaczone())
        optionkit::Opcje::biezace()->set("Nowosci", std::string(Znacznik));
    OknoKreatora::zamknij();
}

void Nowosci::dostosuj()
{
    if (oStatic)
        oStatic->setPos(gui::Pos(80, drawingAreaCurrentSize().h - 160 - 50));
    OknoKreatora::dostosuj();
}

namespace {

RT_REGISTER_CLASS("Nowosci", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("Nowosci", [](std::span<const rt::Value>) -> rt::Value {
        return gui::oknoSamodzielne("Nowosci", std::make_unique<Nowosci>());
    });
    k->addClassMethod("czyPokazac", [](std::span<const rt::Value>) -> rt::Value { return Nowosci::czyPokazac(); });
    return std::shared_ptr<rt::Object>(k);
}));

} // namespace

} // namespace kalvero
