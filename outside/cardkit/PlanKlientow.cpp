// The contractor list over its own work area of KLIENT, closed with the list.
#include "cardkit/PlanKlientow.h"

#include "cardkit/EdycjaKlienta.h"
#include "cardkit/PomocnikKartotek.h"
#include "cardkit/TabeleKartotek.h"
#include "gui/UchwytOkna.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

namespace cardkit {

PlanKlientow::PlanKlientow()
{
    oOknoEdycji = [](const std::string& tytul, int workSpace, long rekord, corekit::Plan* plan) {
        return std::make_unique<EdycjaKlienta>(tytul, workSpace, rekord, plan);
    };
}

PlanKlientow::~PlanKlientow() { zamknijObszar(WorkSpace); }

bool PlanKlientow::Init(gui::Kontrolka* rodzic)
{
    if (!corekit::Plan::Init(rodzic, gui::Size(760, 420), TYTUL))
        return false;
    cTabela = "KLIENT";
    tbl::SelectGuard straz;
    Przegladarka = new corekit::ProstaPrzegladarka(drawingArea(), this, gui::Pos(5, 40), gui::Size(), "KLIENT");
    if (Przegladarka->WorkSpace <= 0) {
        destroy();
        return false;
    }
    WorkSpace = Przegladarka->WorkSpace;
    Przegladarka->create();
    Przegladarka->addColumn("NAZWA_SKR", 20, "Nazwa skrócona");
    Przegladarka->addColumn("NAZWA_PEL", 30, "Nazwa pełna");
    const int obszar = WorkSpace;
    Przegladarka->addColumn(
        [obszar](std::span<const rt::Value>) -> rt::Value {
            const tbl::WorkArea* a = tbl::WorkAreas::instance().find(obszar);
            if (!a || a->eof())
                return std::string();
            return TabeleKartotek::przytnij(TabeleKartotek::tekst(*a, "NIP_KOD")) +
                   TabeleKartotek::przytnij(TabeleKartotek::tekst(*a, "NIP"));
        },
        14, "NIP");
    Przegladarka->addColumn("MIASTO", 16, "Miejscowość");
    Przegladarka->ItemSelected = [this] { edytuj("Edycja kontrahenta"); };

    Ramka = new corekit::RamkaPrzyciskow(drawingArea());
    Ramka->dodaj("Nowy", 6, std::string("Wprowadzenie nowego kontrahenta"), [this] { nowy("Nowy kontrahent"); });
    Ramka->dodaj("Edytuj", 8, std::string("Zmiana danych kontrahenta"), [this] { edytuj("Edycja kontrahenta"); });
    Ramka->dodaj("Usuń", 12, std::string("Usunięcie kontrahenta"), [this] { usun(); });
    Ramka->rozmiesc();
    show();
    return true;
}

std::string PlanKlientow::biezacySkrot() const
{
    const tbl::WorkArea* a = obszarListy(WorkSpace);
    return a && !a->eof() ? TabeleKartotek::przytnij(TabeleKartotek::tekst(*a, "NAZWA_SKR")) : std::string();
}

bool PlanKlientow::usun()
{
    tbl::WorkArea* a = obszarListy(WorkSpace);
    if (!a || a->eof())
        return false;
    const std::string skrot = biezacySkrot();
    if (!rt::PYTANIE("Czy jesteś pewien, że chcesz usunąć kontrahenta " + skrot + "?"))
        return false;
    if (!usunBiezacy(*a, "Dane kontrahenta są w tej chwili zmieniane na innym stanowisku. Kontrahent nie został usunięty."))
        return false;
    Przegladarka->refreshAll();
    return true;
}

RT_REGISTER_CLASS("PlanKlientow", [](std::span<const rt::Value>) -> rt::Value {
    auto plan = std::make_unique<PlanKlientow>();
    if (!plan->Init())
        return {};
    return gui::oknoSamodzielne("PlanKlientow", std::move(plan));
});

} // namespace cardkit
