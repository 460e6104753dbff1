// The rate-set list over STVAT with its buttons; created by name from the menu
// (`PlanStawekVAT():new(...)`), which gets the window or NIL when none opened.
#include "kalvero/company/PlanStawekVAT.h"

#include "basekit/StawkiVat.h"
#include "kalvero/company/EdycjaStawekVAT.h"
#include "gui/UchwytOkna.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

namespace kalvero {

PlanStawekVAT::PlanStawekVAT()
{
    oOknoEdycji = [](const std::string& tytul, int workSpace, long rekord, corekit::Plan* plan) {
        return std::make_unique<EdycjaStawekVAT>(tytul, workSpace, rekord, plan);
    };
}

bool PlanStawekVAT::Init(gui::Kontrolka* rodzic)
{
    const rt::Value gOkno = rt::Zmienne::instance().get("GOkno");
    if (gOkno.isObject() && gOkno.asObject()->hasMember("IloscOkien")) {
        const rt::Value ile = gOkno.asObject()->send("IloscOkien", {});
        if (ile.isNumber() && ile.asNumber() > rt::Decimal(0)) {
            if (!rt::PYTANIE("Przed rozpoczęciem zmiany stawek VAT należy zamknąć wszystkie okna. "
                             "Czy chcesz to zrobić teraz?"))
                return false;
            gOkno.asObject()->send("ZamknijOkna", {});
        }
    }
    tbl::PULAZBIOROW().zamknijWszystkie();

    if (!corekit::Plan::Init(rodzic, gui::Size(720, 350), "Stawki VAT", 0, 122))
        return false;
    cTabela = "STVAT";

    Przegladarka = new corekit::ProstaPrzegladarka(drawingArea(), this, gui::Pos(5, 57), gui::Size(), "STVAT");
    if (Przegladarka->WorkSpace == 0) {
        destroy();
        return false;
    }
    WorkSpace = Przegladarka->WorkSpace;
    tbl::WorkAreas::instance().select(WorkSpace);
    tbl::WorkAreas::instance().current().setOrder(std::string_view("DATA"));
    Przegladarka->Wiersze = 2;
    Przegladarka->create();

    Przegladarka->addColumn(tbl::BLOKPOLA("DATA"), 12, "Data\robowiązywania", 'D');
    Przegladarka->addColumn(tbl::BLOKPOLA("OKRES_P", "L"), 8, "Okres\rprzejściowy");
    Przegladarka->addColumn(tbl::BLOKPOLA("PTU_A"), 11, "Stawka\rpierwsza", 'N');
    Przegladarka->addColumn(tbl::BLOKPOLA("PTU_B"), 11, "Stawka\rdruga", 'N');
    Przegladarka->addColumn(tbl::BLOKPOLA("PTU_C"), 11, "Stawka\rtrzeci", 'N');
    Przegladarka->addColumn(tbl::BLOKPOLA("PTU_D"), 11, "Stawka\rczwarta", 'N');
    Przegladarka->addColumn(tbl::BLOKPOLA("PTU_E"), 11, "Stawka\rpiąta", 'N');
    Przegladarka->addColumn([](std::span<const rt::Value>) -> rt::Value { return "Zwolnione"; }, 11,
                            "Stawka\rszósta", 'N');
    Przegladarka->addColumn([](std::span<const rt::Value>) -> rt::Value { return "Nie podlega"; }, 11,
                            "Stawka\rsiódma", 'N');
    Przegladarka->ItemSelected = [this] { edytuj("Edycja stawek VAT"); };

    Ramka = new corekit::RamkaPrzyciskow(drawingArea());
    Ramka->dodaj("Nowy", 6, 1751, [this] { nowy("Nowe stawki VAT"); })->skrotKlawiszowy(65649);
    Ramka->dodaj("Edytuj", 8, 1752, [this] { edytuj("Edycja stawek VAT"); })->skrotKlawiszowy(65651);
    Ramka->dodaj("Usuń", 12, 1754, [this] { Usun(); })->skrotKlawiszowy(65655);
    Ramka->rozmiesc();

    show();
    Przegladarka->skoczNaKoniec();
    return true;
}

void PlanStawekVAT::Usun()
{
    tbl::WorkArea* a = WorkSpace != 0 ? tbl::WorkAreas::instance().find(WorkSpace) : nullptr;
    if (!a)
        return;
    tbl::WorkAreas::instance().select(WorkSpace);
    if (a->eof())
        return;

    // Sets still in the table: deleted records count for nothing, so the last set stays.
    const std::uint32_t biezacy = a->recNo();
    std::uint32_t zestawy = 0;
    for (a->goTop(); !a->eof() && zestawy < 2; a->skip())
        ++zestawy;
    a->goTo(biezacy);
    if (zestawy <= 1) {
        rt::NIEPOWODZENIE("Nie można usunąć wybranych stawek VAT");
        return;
    }
    if (!rt::PYTANIE("Czy jesteś pewien, że chcesz usunąć stawki VAT obowiązujące od dnia " +
                     a->getD("DATA").toString() + "?"))
        return;

    tbl::WorkAreas::instance().select(WorkSpace);
    tbl::USUNREKORD();
    a->flush();
    if (a->deleted()) {
        a->skip();
        if (a->eof())
            a->goBottom();
    }
    Przegladarka->refreshAll();
    // Documents dated in the deleted set's months fall back to the set before it.
    basekit::StawkiVat::instancja()->Wczytaj();
}

namespace {

RT_REGISTER_CLASS("PlanStawekVAT", [](std::span<const rt::Value>) -> rt::Value {
    auto plan = std::make_unique<PlanStawekVAT>();
    if (!plan->Init())
        return {};
    gui::OknoBazowe* o = gui::OknoBazowe::samodzielne(std::move(plan));
    return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<gui::UchwytOkna>("PlanStawekVAT", o)));
});

} // namespace

} // namespace kalvero
