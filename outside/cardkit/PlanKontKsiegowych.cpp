// The accounts list over its own work area of the year's table (in that year's folder),
// filtered to the year's rows and closed with the list.
#include "cardkit/PlanKontKsiegowych.h"

#include "cardkit/EdycjaKonta.h"
#include "cardkit/PlanKont.h"
#include "cardkit/PoleKsiegi.h"
#include "cardkit/PomocnikKartotek.h"
#include "corekit/PoleRejestru.h"
#include "gui/UchwytOkna.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

namespace cardkit {

PlanKontKsiegowych::PlanKontKsiegowych(int rok, const std::string& tabela)
    : rok_(rokKsiegowy(rok)), tabela_(PlanKont::tabelaKont(tabela))
{
    oOknoEdycji = [this](const std::string& tytul, int workSpace, long rekord, corekit::Plan* plan) {
        return std::make_unique<EdycjaKonta>(tytul, workSpace, rekord, plan, rok_, tabela_);
    };
}

PlanKontKsiegowych::~PlanKontKsiegowych() { zamknijObszar(WorkSpace); }

bool PlanKontKsiegowych::Init(gui::Kontrolka* rodzic)
{
    const std::string tytul = std::string(tabela_ == "KONTAK2" ? "Plan kont (księga przychodów i rozchodów) " : "Plan kont ") +
                              std::to_string(rok_);
    if (!corekit::Plan::Init(rodzic, gui::Size(760, 420), tytul))
        return false;
    cTabela = tabela_;
    tbl::SelectGuard straz;
    tbl::OpenOptions o;
    o.folder = PlanKont::folderRoku(rok_);
    const int n = tbl::OTWORZZBIOR(tabela_, o);
    if (n <= 0) {
        destroy();
        return false;
    }
    WorkSpace = n;
    tbl::WorkArea* a = tbl::WorkAreas::instance().find(n);
    const int rok = rok_;
    a->setFilter([rok](const tbl::WorkArea& w) { return tbl::liczbaZPola(w, "ROK") == rok; });
    a->goTop();

    Przegladarka = new corekit::ProstaPrzegladarka(drawingArea(), this, gui::Pos(5, 40), gui::Size(), n);
    Przegladarka->create();
    const bool ryczalt = PlanKont::ryczaltowy(tabela_);
    auto kolumna = [n](const char* pole) {
        return [n, pole](std::span<const rt::Value>) -> rt::Value {
            const tbl::WorkArea* w = tbl::WorkAreas::instance().find(n);
            return w && !w->eof() ? tbl::liczbaZPola(*w, pole) : 0;
        };
    };
    Przegladarka->addColumn(kolumna("KONTO"), 6, "Konto", 'N');
    Przegladarka->addColumn("NAZWA", 30, "Nazwa");
    Przegladarka->addColumn(
        [n, ryczalt, rok](std::span<const rt::Value>) -> rt::Value {
            const tbl::WorkArea* w = tbl::WorkAreas::instance().find(n);
            return w && !w->eof() ? PoleKsiegi::opis(tbl::liczbaZPola(*w, "KSIEGA"), ryczalt, rok) : std::string();
        },
        22, PoleKsiegi::napis(ryczalt));
    Przegladarka->addColumn(
        [n](std::span<const rt::Value>) -> rt::Value {
            const tbl::WorkArea* w = tbl::WorkAreas::instance().find(n);
            return w && !w->eof() ? corekit::PoleRejestru::nazwa(tbl::liczbaZPola(*w, "REJESTR")) : std::string();
        },
        24, "Rejestr VAT");
    Przegladarka->ItemSelected = [this] { edytuj("Edycja konta księgowego"); };

    Ramka = new corekit::RamkaPrzyciskow(drawingArea());
    Ramka->dodaj("Nowy", 6, std::string("Wprowadzenie nowego konta"), [this] { nowy("Nowe konto księgowe"); });
    Ramka->dodaj("Edytuj", 8, std::string("Zmiana danych konta"), [this] { edytuj("Edycja konta księgowego"); });
    Ramka->dodaj("Usuń", 12, std::string("Usunięcie konta"), [this] { usun(); });
    przyciskPlanu_ = Ramka->dodaj(UTWORZ_PLAN, 10,
                                  std::string("Wypełnienie pustego planu kont podstawowymi kontami"),
                                  [this] { utworzPlan(); });
    Ramka->rozmiesc();
    odswiez();
    show();
    return true;
}

void PlanKontKsiegowych::odswiez()
{
    if (tbl::WorkArea* a = obszarListy(WorkSpace)) {
        // The starter chart is offered only while the year has no account.
        if (przyciskPlanu_) {
            if (PlanKont::wszystkie(rok_, tabela_).empty())
                przyciskPlanu_->enable();
            else
                przyciskPlanu_->disable();
        }
        if (a->eof())
            a->goTop();
    }
    if (Przegladarka)
        Przegladarka->refreshAll();
}

int PlanKontKsiegowych::biezaceKonto() const
{
    const tbl::WorkArea* a = obszarListy(WorkSpace);
    return a && !a->eof() ? tbl::liczbaZPola(*a, "KONTO") : 0;
}

bool PlanKontKsiegowych::usun()
{
    tbl::WorkArea* a = obszarListy(WorkSpace);
    if (!a || a->eof())
        return false;
    if (!rt::PYTANIE("Czy jesteś pewien, że chcesz usunąć konto " + std::to_string(biezaceKonto()) + "?"))
        return false;
    if (!usunBiezacy(*a, "Konto jest w tej chwili zmieniane na innym stanowisku. Konto nie zostało usunięte."))
        return false;
    odswiez();
    return true;
}

int PlanKontKsiegowych::utworzPlan()
{
    int n = 0;
    try {
        n = PlanKont::utworzDomyslny(rok_, tabela_);
    } catch (const std::exception& e) {
        rt::NIEPOWODZENIE(std::string("Plan kont nie został utworzony: ") + e.what());
        odswiez();
        return 0;
    }
    if (n == 0)
        rt::NIEPOWODZENIE("Plan kont roku " + std::to_string(rok_) +
                          " zawiera już konta. Podstawowy plan kont można utworzyć tylko w pustym planie.");
    if (tbl::WorkArea* a = obszarListy(WorkSpace))
        a->goTop();
    odswiez();
    return n;
}

RT_REGISTER_CLASS("PlanKontKsiegowych", [](std::span<const rt::Value> a) -> rt::Value {
    const int rok = !a.empty() && a[0].isNumber() ? static_cast<int>(a[0].asNumber().toInt64()) : 0;
    const std::string tabela = a.size() > 1 && a[1].isText() ? a[1].asText() : std::string("KONTA");
    auto plan = std::make_unique<PlanKontKsiegowych>(rok, tabela);
    if (!plan->Init())
        return {};
    return gui::oknoSamodzielne("PlanKontKsiegowych", std::move(plan));
});

} // namespace cardkit
