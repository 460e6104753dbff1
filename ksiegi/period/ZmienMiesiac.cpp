// Period dialog: year from the year folders of the data root, month from the twelve
// month names; the year change itself belongs to the program (ZmianaRokuKsiegowego). The
// closed period is the company settings' (ZamknijOkres), shown here and changed from here.
#include "ksiegi/period/ZmienMiesiac.h"

#include "corekit/RamkaPrzyciskow.h"
#include "corekit/LayoutManager.h"
#include "ksiegi/period/Miesiace.h"
#include "ksiegi/period/ZamknijOkres.h"
#include "runtime/Macro.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <algorithm>
#include <filesystem>

namespace ksiegi {

namespace {

rt::Value glowneOkno()
{
    const rt::Value g = rt::Zmienne::instance().get("GOkno");
    return g.isObject() ? g : rt::Value();
}

} // namespace

std::vector<int> ZmienMiesiac::dostepneLata()
{
    std::vector<int> lata;
    const auto korzen = rt::katalog("KatalogKorzenia");
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(korzen, ec)) {
        const std::string n = e.path().filename().string();
        if (e.is_directory() && n.size() == 4 && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }))
            lata.push_back(std::stoi(n));
    }
    const int biezacy = rt::Zmienne::instance().integer("RokKsiegowy");
    if (biezacy > 0 && std::find(lata.begin(), lata.end(), biezacy) == lata.end())
        lata.push_back(biezacy);
    std::sort(lata.begin(), lata.end());
    return lata;
}

ZmienMiesiac::ZmienMiesiac() : OknoModalne(gui::Size(480, 190), "Zmiana okresu księgowego")
{
    create();
    auto& z = rt::Zmienne::instance();
    new corekit::Napis(drawingArea(), gui::Pos(15, 150), "Rok księgowy");
    oRok = new corekit::PoleZwijane(drawingArea(), gui::Pos(150, 150 - 180), gui::Size(120, 200));
    for (int rok : dostepneLata())
        oRok->addItem(std::to_string(rok), rt::Value(rok));
    oRok->create();
    oRok->ustawDana(rt::Value(z.integer("RokKsiegowy")));

    new corekit::Napis(drawingArea(), gui::Pos(15, 120), "Miesiąc księgowy");
    oMiesiac = new corekit::PoleZwijane(drawingArea(), gui::Pos(150, 120 - 180), gui::Size(120, 200));
    for (int m = 1; m <= 12; ++m)
        oMiesiac->addItem(nazwaMiesiaca(m), rt::Value(m));
    oMiesiac->create();
    oMiesiac->ustawDana(rt::Value(std::clamp(z.integer("MiesiacKsiegowy"), 1, 12)));

    // A quick change applies the month as soon as it is chosen.
    oSzybkaZmiana = new corekit::PoleZaznaczenia(drawingArea(), gui::Pos(150, 90), "Szybka zmiana");
    oSzybkaZmiana->create();
    oMiesiac->itemSelected = [this] {
        if (oSzybkaZmiana->pobierzDana() == rt::Value(true))
            zatwierdz();
    };

    oZamkniety = new corekit::Napis(drawingArea(), gui::Pos(15, 60), "");
    oZamknijOkres = new corekit::PrzyciskZIkona(drawingArea(), {}, gui::Size(100, 25), "Zamknij", 127);
    oZamknijOkres->create();
    oZamknijOkres->activate = [this] { zamknijOkres(); };
    oOtworzOkres = new corekit::PrzyciskZIkona(drawingArea(), {}, gui::Size(100, 25), "Otwórz", 135);
    oOtworzOkres->create();
    oOtworzOkres->activate = [this] { otworzOkres(); };
    odswiezZamkniety();

    auto* ramka = new corekit::RamkaPrzyciskow(drawingArea(), gui::Pos(10, 10), gui::Size(460, 35));
    ramka->dodaj("Załóż nowy rok", 6, {}, [this] { nowyRok(); });
    ramka->dodaj("OK", 9, {}, [this] { zatwierdz(); });
    ramka->dodaj("Anuluj", 24, {}, [this] { destroy(); });
    ramka->rozmiesc();
}

bool ZmienMiesiac::nowyRok()
{
    const rt::Value nowy = rt::createByClassName("NowyRok");
    if (!nowy.isObject())
        return false;
    const rt::Value wynik = nowy.asObject()->send("utworz", {});
    if (!(wynik == rt::Value(true)))
        return false;
    // The new year is open now: the dialog offers it and stands on it.
    auto& z = rt::Zmienne::instance();
    oRok->clear();
    for (int rok : dostepneLata())
        oRok->addItem(std::to_string(rok), rt::Value(rok));
    oRok->ustawDana(rt::Value(z.integer("RokKsiegowy")));
    oMiesiac->ustawDana(rt::Value(std::clamp(z.integer("MiesiacKsiegowy"), 1, 12)));
    if (const rt::Value g = glowneOkno(); g.isObject() && g.asObject()->hasMember("Aktualizuj"))
        g.asObject()->send("Aktualizuj", {});
    return true;
}

bool ZmienMiesiac::zatwierdz()
{
    auto& z = rt::Zmienne::instance();
    const rt::Value rok = oRok->pobierzDana();
    const rt::Value miesiac = oMiesiac->pobierzDana();
    if (rok.isNumber() && rok.asNumber().toInt64() != z.integer("RokKsiegowy")) {
        const rt::Value g = glowneOkno();
        if (g.isObject()) {
            const rt::Value ile = g.asObject()->send("IloscOkien", {});
            if (ile.isNumber() && ile.asNumber().toInt64() > 0) {
                if (!rt::PYTANIE(PytanieOZamknieciu))
                    return false;
                g.asObject()->send("ZamknijOkna", {});
            }
        }
        rt::evaluateMacro("ZmianaRokuKsiegowego(" + rt::STRTRIM(rok) + ")");
        rt::evaluateMacro("WybierzTaFirme()");
    }
    if (miesiac.isNumber())
        z.set("MiesiacKsiegowy", miesiac);
    destroy();
    if (const rt::Value g = glowneOkno(); g.isObject() && g.asObject()->hasMember("Aktualizuj"))
        g.asObject()->send("Aktualizuj", {});
    if (bZmianaOkresu.isBlock())
        bZmianaOkresu.eval();
    return true;
}

std::string ZmienMiesiac::tekstZamkniecia(const rt::Date& zamkniety)
{
    if (zamkniety.empty())
        return NicZamknietego;
    return "Zamknięty okres księgowy " + std::to_string(zamkniety.year()) + " " + nazwaMiesiaca(zamkniety.month());
}

void ZmienMiesiac::odswiezZamkniety()
{
    const rt::Date zamkniety = ZamknijOkres::zamknietyDo();
    const std::string tekst = tekstZamkniecia(zamkniety);
    if (oZamkniety->caption() != tekst) {
        // The label takes the width of its text; the buttons follow it.
        oZamkniety->setCaption(tekst);
        gui::Pos p = corekit::LayoutManager::flowPos(*oZamkniety);
        p.y -= 3;
        oZamknijOkres->setPos(p);
        oOtworzOkres->setPos(corekit::LayoutManager::flowPos(*oZamknijOkres));
        oZamkniety->invalidateRect();
    }
    oZamknijOkres->enable();
    if (zamkniety.empty())
        oOtworzOkres->disable();
    else
        oOtworzOkres->enable();
}

void ZmienMiesiac::zamknijOkres()
{
    ZamknijOkres okno;
    okno.showModal();
    odswiezZamkniety();
}

bool ZmienMiesiac::otworzOkres()
{
    const bool otwarty = ZamknijOkres::otworz();
    odswiezZamkniety();
    return otwarty;
}

RT_REGISTER_CLASS("ZmienMiesiac", [](std::span<const rt::Value>) -> rt::Value {
    ZmienMiesiac okno;
    okno.showModal();
    return {};
});

} // namespace ksiegi
