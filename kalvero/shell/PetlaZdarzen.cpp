// The main event loop of Kalvero and its user events.
#include "kalvero/shell/PetlaZdarzen.h"

#include "appkit/Aplikacja.h"
#include "corekit/DragAndDrop.h"
#include "corekit/KontrolaUzytkownikow.h"
#include "corekit/Plan.h"
#include "corekit/ProstaPrzegladarka.h"
#include "corekit/PrzyciskZIkona.h"
#include "corekit/RamkaPrzyciskow.h"
#include "corekit/Siec.h"
#include "corekit/SkrotyKlawiszowe.h"
#include "gui/Klawisze.h"
#include "gui/OknoBazowe.h"
#include "kalvero/shell/PoNazwie.h"
#include "gui/UchwytOkna.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Messages.h"
#include "runtime/UserEvents.h"
#include "runtime/Zmienne.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <chrono>
#include <thread>

namespace kalvero {

namespace {

bool gTrwa = false;
PetlaZdarzen* gFiltr = nullptr;

// The window whose handle the event is addressed to.
gui::OknoBazowe* oknoCelu(QObject* cel)
{
    if (!cel)
        return nullptr;
    for (gui::OknoBazowe* o : gui::OknoBazowe::otwarte())
        if (o->uchwyt() == cel || o->widget() == cel)
            return o;
    return nullptr;
}

void oknaStartowe()
{
    rt::Diagnostyka::trace("+OknaStartowe");
    auto app = appkit::Aplikacja::biezaca();
    PoNazwie::utworz("PowiadomienieOAktualizacjach");
    PoNazwie::utworz("HistoriaZmian");
    if (!(app && app->Parametr("-f")))
        PoNazwie::utworz("PowiadomienieOArchiwum");
    const rt::Value pokazac = PoNazwie::klasowa("Nowosci", "czyPokazac");
    if (pokazac.isLogical() && pokazac.asLogical())
        PoNazwie::utworz("Nowosci");
    rt::Diagnostyka::trace("-OknaStartowe");
}

std::string przytnij(const std::string& s)
{
    const auto p = s.find_first_not_of(" \t");
    if (p == std::string::npos)
        return {};
    return s.substr(p, s.find_last_not_of(" \t") - p + 1);
}

// The list window whose drawing area holds the control directly (a list window's list or
// its button frame), or null.
corekit::Plan* planObszaru(gui::Kontrolka* obszar)
{
    if (!obszar)
        return nullptr;
    gui::OknoBazowe* o = obszar->okno();
    if (!o || o->drawingArea() != obszar)
        return nullptr;
    return dynamic_cast<corekit::Plan*>(o);
}

bool odmowa(const std::string& opis)
{
    if (corekit::KontrolaUzytkownikow::dostep(opis))
        return false;
    rt::NIEPOWODZENIE("Nie posiadasz wystarczających uprawnień aby skorzystać z opcji:\r" + opis);
    return true;
}

} // namespace

bool PetlaZdarzen::trwa() { return gTrwa; }

std::string PetlaZdarzen::opisFunkcji(const std::string& nazwaOkna, const std::string& napis)
{
    return "Wywołanie w oknie \"" + nazwaOkna + "\" funkcji \"" + napis + "\"";
}

bool PetlaZdarzen::aktywacjaPrzycisku(corekit::PrzyciskZIkona& przycisk)
{
    if (!corekit::Siec::wersjaSieciowa)
        return true;
    // Button, its frame, the window's drawing area: only the buttons of a list window's frame.
    gui::Kontrolka* ramka = przycisk.parent();
    corekit::Plan* plan = planObszaru(ramka ? ramka->parent() : nullptr);
    if (!plan)
        return true;
    const std::string napis = przycisk.caption();
    if (napis == "Wyjście" || przytnij(napis).empty())
        return true;
    return !odmowa(opisFunkcji(plan->title(), przytnij(napis)));
}

bool PetlaZdarzen::wyborWLiscie(corekit::PrzegladarkaBazowa& lista)
{
    if (!corekit::Siec::wersjaSieciowa)
        return true;
    corekit::Plan* plan = planObszaru(lista.parent());
    if (!plan || !plan->Ramka)
        return true;
    // The selection runs a button's action: it needs that button's right.
    for (corekit::PrzyciskZIkona* b : plan->Ramka->Przyciski) {
        if (!b || !(b->activate.tenSam(lista.ItemSelected) || plan->Ramka->akcja(b).tenSam(lista.ItemSelected)))
            continue;
        const std::string napis = przytnij(b->caption());
        if (!napis.empty() && odmowa(opisFunkcji(plan->title(), napis)))
            return false;
    }
    return true;
}

QObject* PetlaZdarzen::celOknaGlownego()
{
    const rt::Value g = rt::Zmienne::instance().get("GOkno");
    if (g.isObject()) {
        gui::OknoBazowe* o = dynamic_cast<gui::OknoBazowe*>(g.asObject().get());
        if (auto* u = dynamic_cast<gui::UchwytOkna*>(g.asObject().get()))
            o = u->okno();
        if (o && o->uchwyt())
            return o->uchwyt();
    }
    return QCoreApplication::instance();
}

void PetlaZdarzen::obsluz(int kod, const rt::Value& mp1, const rt::Value& /*mp2*/)
{
    QObject* cel = rt::userEventTarget();
    if (kod == rt::UserEvent::Quit) {
        // With or without a target the loop ends, after this event.
        gTrwa = false;
        QCoreApplication::exit(0);
        return;
    }
    if (!cel)
        return;
    switch (kod) {
    case rt::UserEvent::Wait:
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        break;
    case rt::UserEvent::SetPointer:
        if (auto* w = qobject_cast<QWidget*>(cel)) {
            if (mp1.isNumber())
                w->setCursor(static_cast<Qt::CursorShape>(mp1.asNumber().toInt64()));
            else
                w->unsetCursor();
        }
        break;
    case rt::UserEvent::RefreshAll:
        if (auto* plan = dynamic_cast<corekit::Plan*>(oknoCelu(cel)); plan && plan->Przegladarka)
            plan->Przegladarka->refreshAll();
        break;
    case rt::UserEvent::StartupWindows:
        oknaStartowe();
        break;
    default:
        // +8: the run time has evaluated the block already.
        break;
    }
}

bool PetlaZdarzen::eventFilter(QObject* obj, QEvent* e)
{
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return corekit::DragAndDrop::Handle(e, obj);
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    if (!obj->isWidgetType())
        return false;
    // Each key once: Qt offers it to the widget and to its window in turn.
    auto* w = static_cast<QWidget*>(obj);
    if (!w->hasFocus() && w != QApplication::focusWidget() && QApplication::focusWidget())
        return false;
    const int kod = gui::Klawisze::kod(*static_cast<QKeyEvent*>(e));
    if (kod == 0)
        return false;
    return corekit::SkrotyKlawiszowe::obsluz(kod, {}, obj);
}

void PetlaZdarzen::zainstaluj()
{
    rt::setUserEventHandler(&PetlaZdarzen::obsluz);
    corekit::PrzyciskZIkona::przedAktywacja = &PetlaZdarzen::aktywacjaPrzycisku;
    corekit::PrzegladarkaBazowa::przedWyborem = &PetlaZdarzen::wyborWLiscie;
    if (!gFiltr && QCoreApplication::instance()) {
        gFiltr = new PetlaZdarzen;
        QCoreApplication::instance()->installEventFilter(gFiltr);
    }
}

void PetlaZdarzen::odinstaluj()
{
    rt::setUserEventHandler(nullptr);
    corekit::PrzyciskZIkona::przedAktywacja = nullptr;
    corekit::PrzegladarkaBazowa::przedWyborem = nullptr;
    if (gFiltr) {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(gFiltr);
        delete gFiltr;
        gFiltr = nullptr;
    }
}

void PetlaZdarzen::uruchomWatekStartowy(int opoznienieMs)
{
    QObject* cel = celOknaGlownego();
    std::thread([cel, opoznienieMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(opoznienieMs));
        rt::postUserEvent(rt::UserEvent::StartupWindows, {}, {}, cel);
    }).detach();
}

void PetlaZdarzen::uruchom()
{
    zainstaluj();
    uruchomWatekStartowy();
    gTrwa = true;
    QCoreApplication::exec();
    gTrwa = false;
    rt::rethrowUserEventFailure();

    auto& z = rt::Zmienne::instance();
    if (!z.text("gFirma").empty())
        PoNazwie::klasowa("Officekit", "zachowajInformacje");
    PoNazwie::wyslij(z.get("GOkno"), "destroy");
    z.set("GOkno", rt::Value());
}

} // namespace kalvero
