// Options window: the few options of the main window, written back to `Opcje` on OK.
#include "optionkit/OknoEdycjiOpcji.h"

#include "optionkit/Opcje.h"

#include "corekit/Napis.h"
#include "corekit/RamkaPrzyciskow.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"

namespace optionkit {

OknoEdycjiOpcji::OknoEdycjiOpcji(const std::string& strona)
    : OknoModalne(gui::Size(400, 220), strona.empty() ? std::string("Opcje") : "Opcje - " + strona), strona_(strona)
{
    create();
    auto o = Opcje::biezace();
    auto* a = drawingArea();
    new corekit::Napis(a, gui::Pos(15, 180), "Interfejs okien");
    oInterfejs = new corekit::PoleZwijane(a, gui::Pos(200, 0), gui::Size(150, 200));
    oInterfejs->addItem("Okna (MDI)", rt::Value("MDI"));
    oInterfejs->addItem("Zakładki (TDI)", rt::Value("TDI"));
    oInterfejs->create();
    oInterfejs->ustawDana(rt::Value(o->interfejs()));

    oCiemny = new corekit::PoleZaznaczenia(a, gui::Pos(15, 150), "Tryb ciemny");
    oCiemny->create();
    oCiemny->ustawDana(rt::Value(o->darkMode()));

    new corekit::Napis(a, gui::Pos(15, 120), "Wielkość paska narzędzi");
    oWielkoscPaska = new corekit::PoleZwijane(a, gui::Pos(200, -60), gui::Size(150, 200));
    oWielkoscPaska->addItem("Normalna", rt::Value("1"));
    oWielkoscPaska->addItem("Powiększona", rt::Value("1.5"));
    oWielkoscPaska->addItem("Duża", rt::Value("2"));
    oWielkoscPaska->create();
    const rt::Value w = o->get("wielkoscPaskaNarzedzi");
    oWielkoscPaska->ustawDana(rt::Value(w.isNumber() ? w.asNumber().toString() : std::string("1")));
    if (oWielkoscPaska->currentPos() == 0)
        oWielkoscPaska->ustawPozycje(1);

    new corekit::Napis(a, gui::Pos(15, 90), "Liczba ikon na pasku narzędzi");
    oIloscIkon = new corekit::PoleLiczby(a, gui::Pos(200, 90), gui::Size(60, 20));
    oIloscIkon->Ustaw(3, 0, false);
    oIloscIkon->create();
    oIloscIkon->ustawDana(rt::Value(o->maxIloscIkonPaskaNarzedzi()));

    auto* ramka = new corekit::RamkaPrzyciskow(a, gui::Pos(10, 10), gui::Size(380, 35));
    ramka->dodaj("OK", 9, {}, [this] {
        if (zapisz())
            destroy();
    });
    ramka->dodaj("Anuluj", 24, {}, [this] { destroy(); });
    ramka->rozmiesc();
}

bool OknoEdycjiOpcji::zapisz()
{
    const rt::Value ile = oIloscIkon->pobierzDana();
    if (!ile.isNumber() || ile.asNumber() < rt::Decimal(1) || ile.asNumber() > rt::Decimal(100)) {
        rt::NIEPOWODZENIE("Liczba ikon na pasku narzędzi musi mieścić się w zakresie od 1 do 100.");
        return false;
    }
    auto o = Opcje::biezace();
    o->set("interfejs", oInterfejs->pobierzDana());
    o->set("darkMode", oCiemny->pobierzDana() == rt::Value(true));
    const rt::Value w = oWielkoscPaska->pobierzDana();
    o->set("wielkoscPaskaNarzedzi", rt::Value(rt::Decimal::parse(w.isText() ? w.asText() : "1").value_or(rt::Decimal(1))));
    o->set("maxIloscIkonPaskaNarzedzi", rt::Value(ile.asNumber()));
    if (!o->zapisz())
        rt::NIEPOWODZENIE("Nie można zapisać opcji programu.");
    return true;
}

void OknoEdycjiOpcji::Stworz(const std::string& strona)
{
    OknoEdycjiOpcji okno(strona);
    okno.showModal();
}

namespace {
std::shared_ptr<rt::Object> klasa()
{
    auto k = std::make_shared<rt::ClassObject>("OknoEdycjiOpcji", [](std::span<const rt::Value> a) -> rt::Value {
        OknoEdycjiOpcji::Stworz(!a.empty() && a[0].isText() ? a[0].asText() : std::string());
        return {};
    });
    k->addClassMethod("Stworz", [](std::span<const rt::Value> a) -> rt::Value {
        OknoEdycjiOpcji::Stworz(!a.empty() && a[0].isText() ? a[0].asText() : std::string());
        return {};
    });
    return k;
}
} // namespace

RT_REGISTER_CLASS("OknoEdycjiOpcji", std::function<std::shared_ptr<rt::Object>()>(klasa));

} // namespace optionkit
