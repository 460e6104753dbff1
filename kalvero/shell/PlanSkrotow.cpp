// The shortcut list over SKROTY with its four keyed buttons; created by name from menus.
#include "kalvero/shell/PlanSkrotow.h"

#include "corekit/BitmapaIkony.h"
#include "corekit/SkrotyKlawiszowe.h"
#include "kalvero/shell/BitmapaZasobu.h"
#include "kalvero/shell/EdycjaSkrotu.h"
#include "gui/UchwytOkna.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

#include <map>
#include <memory>

namespace kalvero {

PlanSkrotow::PlanSkrotow()
{
    oOknoEdycji = [](const std::string& tytul, int workSpace, long rekord, corekit::Plan* plan) {
        return std::make_unique<EdycjaSkrotu>(tytul, workSpace, rekord, plan);
    };
}

bool PlanSkrotow::init(const rt::Value&)
{
    if (!Init(nullptr, gui::Size(580, 500), "Skróty klawiszowe", 0, 195))
        return false;
    Przegladarka = new corekit::ProstaPrzegladarka(drawingArea(), this, gui::Pos(5, 57), gui::Size(), "SKROTY");
    if (Przegladarka->WorkSpace == 0) {
        destroy();
        return false;
    }
    Przegladarka->create();
    WorkSpace = tbl::WorkAreas::instance().selected();
    // The function's icon from the catalogue, by the name the binding keeps.
    auto ikony = std::make_shared<std::map<std::string, int>>();
    {
        tbl::SelectGuard wybor;
        const int f = tbl::OTWORZZBIOR("FUNKCJE");
        if (f > 0) {
            tbl::WorkArea& a = *tbl::WorkAreas::instance().find(f);
            for (a.goTop(); !a.eof(); a.skip())
                (*ikony)[rt::przytnij(a.getC("FUNKCJA"))] = static_cast<int>(a.getN("IMAGE").toInt64());
            tbl::ZAMKNIJZBIOR(f);
        }
    }
    const int obszar = WorkSpace;
    Przegladarka->addColumn(
        [obszar, ikony](std::span<const rt::Value>) -> rt::Value {
            const tbl::WorkArea* a = tbl::WorkAreas::instance().find(obszar);
            if (!a || a->eof())
                return {};
            const auto it = ikony->find(rt::przytnij(a->getC("FUNKCJA")));
            return it == ikony->end() ? rt::Value() : BitmapaZasobu::ikona(corekit::BitmapaIkony::numerFunkcji(it->second));
        },
        4, "");
    Przegladarka->addColumn(tbl::BLOKPOLA("KLAWISZ"), 10, "Klawisz");
    Przegladarka->addColumn(tbl::BLOKPOLA("FUNKCJA"), 50, "Funkcja");
    Przegladarka->refreshAll();

    Ramka = new corekit::RamkaPrzyciskow(drawingArea());
    Ramka->dodaj("Nowy", 6, 352, [this] { nowy(); })->skrotKlawiszowy(65649);
    Ramka->dodaj("Edytuj", 8, 353, [this] { edycja(); })->skrotKlawiszowy(65650);
    Ramka->dodaj("Usuń", 12, 354, [this] { usun(); })->skrotKlawiszowy(65655);
    Ramka->dodaj("Uruchom", 69, 355, [this] { Uruchom(); })->skrotKlawiszowy(65656);
    Ramka->rozmiesc();
    show();
    return true;
}

void PlanSkrotow::nowy()
{
    tbl::WorkAreas::instance().select(WorkSpace);
    Plan::nowy("Nowy skrót klawiszowy");
}

void PlanSkrotow::edycja()
{
    tbl::WorkAreas::instance().select(WorkSpace);
    if (tbl::WorkAreas::instance().current().eof())
        return;
    edytuj("Edycja skrótu klawiszowego");
}

void PlanSkrotow::usun()
{
    tbl::WorkAreas::instance().select(WorkSpace);
    if (tbl::WorkAreas::instance().current().eof())
        return;
    if (!rt::PYTANIE("Czy jesteś pewien, że chcesz usunąć wybrany skrót klawiszowy?"))
        return;
    tbl::WorkAreas::instance().select(WorkSpace);
    tbl::USUNREKORD();
    tbl::RECUNLOCK();
    Przegladarka->refreshAll();
}

void PlanSkrotow::Uruchom()
{
    tbl::WorkAreas::instance().select(WorkSpace);
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    if (a.eof())
        return;
    corekit::SkrotyKlawiszowe::uruchom(a.getC("MAKRO"));
}

namespace {

RT_REGISTER_CLASS("PlanSkrotow", [](std::span<const rt::Value> a) -> rt::Value {
    auto plan = std::make_unique<PlanSkrotow>();
    if (!plan->init(a.empty() ? rt::Value() : a[0]))
        return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<gui::UchwytOkna>("PlanSkrotow", nullptr)));
    return gui::oknoSamodzielne("PlanSkrotow", std::move(plan));
});

} // namespace

} // namespace kalvero
