// The first-start dialog and its registration by name for the program's start-up.
#include "kalvero/shell/PierwszyStart.h"

#include "appkit/KoniecProgramu.h"
#include "corekit/PoleOpisu.h"
#include "corekit/PrzyciskZIkona.h"
#include "gui/UchwytOkna.h"
#include "runtime/NameRegistry.h"
#include "runtime/UserEvents.h"
#include "runtime/Zmienne.h"

namespace kalvero {

namespace {

const std::string CRLF = "\r\n";

// The manual object of the start-up, or a new one when the start-up made none.
void pokazInstrukcje()
{
    rt::Value o = rt::Zmienne::instance().get("oInstrukcja");
    if (!o.isObject())
        o = rt::createByClassName("Instrukcja");
    o.asObject()->send("show", {});
}

} // namespace

PierwszyStart::PierwszyStart() { init(); }

void PierwszyStart::init() { OknoKreatoraModalne::init("Pierwszy start", 82); }

std::string PierwszyStart::tekstPowitania(const std::string& nazwaProgramu)
{
    return "Witamy w programie " + nazwaProgramu + "!" + CRLF + CRLF +
           "Jeżeli po raz pierwszy chcesz skorzystać z programu, bądź nie posiadasz wykonanej kopii "
           "bezpieczeństwa powinieneś nacisnąć przycisk \"Nowa firma\"." +
           CRLF + CRLF +
           "Jeżeli zainstalowałeś program na nowym komputerze i chcesz odtworzyć dane z kopii "
           "bezpieczeństwa powinieneś skorzystać z przycisku \"Mam archiwum\"." +
           CRLF + CRLF +
           "Przed rozpoczęciem pracy z programem możesz również zapoznać się z instrukcją programu. W tym "
           "celu naciśnij przycisk \"Instrukcja\".";
}

void PierwszyStart::content()
{
    oOpis = new corekit::PoleOpisu(drawingArea(), gui::Pos(80, 45), gui::Size(410, 175));
    oOpis->edytowalne(false);
    oOpis->ramka(false);
    oOpis->create();
    oOpis->ustawDana(tekstPowitania(rt::Zmienne::instance().text("NazwaProgramu")));

    auto* nowa = new corekit::PrzyciskZIkona(drawingArea(), gui::Pos(10, 10), gui::Size(112, 25), "Nowa firma", 6);
    nowa->activate = [this] {
        dialogResult = NowaFirma;
        destroy();
    };
    nowa->create();

    auto* archiwum =
        new corekit::PrzyciskZIkona(drawingArea(), gui::Pos(132, 10), gui::Size(113, 25), "   Mam archiwum", 48);
    archiwum->activate = [this] {
        dialogResult = MamArchiwum;
        destroy();
    };
    archiwum->create();

    auto* instrukcja =
        new corekit::PrzyciskZIkona(drawingArea(), gui::Pos(255, 10), gui::Size(112, 25), "Instrukcja", 49);
    instrukcja->activate = [] { pokazInstrukcje(); };
    instrukcja->create();

    oPrzyciskZamknij = new corekit::PrzyciskZIkona(drawingArea(), gui::Pos(377, 10), gui::Size(113, 25), "Zamknij", 24);
    oPrzyciskZamknij->activate = [this] { zamknij(); };
    oPrzyciskZamknij->create();
}

int PierwszyStart::showDialog()
{
    dialogResult = BezWyboru;
    show();
    rt::EVENTLOOP(uchwyt());
    if (dialogResult == BezWyboru)
        appkit::AppQuit(1);
    return dialogResult;
}

void PierwszyStart::zamknij()
{
    dialogResult = BezWyboru;
    OknoKreatoraModalne::zamknij();
}

namespace {

// `PierwszyStart():new()` gives a handle that keeps the dialog for `showDialog`.
RT_REGISTER_CLASS("PierwszyStart", [](std::span<const rt::Value>) -> rt::Value {
    auto okno = std::make_shared<PierwszyStart>();
    PierwszyStart* p = okno.get();
    auto uchwyt = std::make_shared<gui::UchwytOkna>(
        "PierwszyStart", p, std::vector<std::string>{"showDialog", "dialogResult"},
        [p](std::string_view m, std::span<const rt::Value>) -> rt::Value {
            if (rt::foldName(m) == "SHOWDIALOG")
                return p->showDialog();
            return p->dialogResult;
        },
        okno);
    return rt::Value(std::shared_ptr<rt::Object>(uchwyt));
});

} // namespace

} // namespace kalvero
