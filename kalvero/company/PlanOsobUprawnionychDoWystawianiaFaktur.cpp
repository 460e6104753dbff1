// The list over OSOBYF with its buttons. The default issuer is known only by its name
// text in FIRMA.OSOBA_FAKT: there is no key, so persons of the same name are marked
// alike and renaming or deleting one leaves the stored text as it was.
#include "kalvero/company/PlanOsobUprawnionychDoWystawianiaFaktur.h"
#include "runtime/Value.h"

#include "companykit/Firma.h"
#include "kalvero/company/EdycjaOsobyUprawnionejDoWystawianiaFaktur.h"
#include "gui/UchwytOkna.h"
#include "kalvero/company/TabelaOSOBYF.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

namespace kalvero {

namespace {

using rt::przytnij;

std::string domyslnaOsoba()
{
    const auto firma = rt::Zmienne::instance().object<companykit::Firma>("oFirma");
    if (!firma)
        return {};
    const rt::Value v = firma->get("OSOBA_FAKT");
    return v.isText() ? przytnij(v.asText()) : std::string();
}

} // namespace

PlanOsobUprawnionychDoWystawianiaFaktur::PlanOsobUprawnionychDoWystawianiaFaktur()
{
    oOknoEdycji = [](const std::string& tytul, int workSpace, long rekord, corekit::Plan* plan) {
        return std::make_unique<EdycjaOsobyUprawnionejDoWystawianiaFaktur>(tytul, workSpace, rekord, plan);
    };
}

bool PlanOsobUprawnionychDoWystawianiaFaktur::Init(gui::Kontrolka* rodzic)
{
    if (!corekit::Plan::Init(rodzic, gui::Size(580, 350), "Osoby uprawnione do wystawiania faktur", 0, 158))
        return false;
    cTabela = TabelaOSOBYF::definicja().name;

    Przegladarka = new corekit::ProstaPrzegladarka(drawingArea(), this, gui::Pos(5, 57), gui::Size(), cTabela);
    if (Przegladarka->WorkSpace == 0) {
        destroy();
        return false;
    }
    WorkSpace = Przegladarka->WorkSpace;
    tbl::WorkAreas::instance().select(WorkSpace);
    Przegladarka->create();

    Przegladarka->addColumn(
        [this](std::span<const rt::Value>) -> rt::Value {
            const std::string nazwa = przytnij(osoba());
            const bool domyslna = !nazwa.empty() && nazwa == domyslnaOsoba();
            return rt::Zmienne::instance().get(domyslna ? "BitmapYes" : "BitmapNo");
        },
        3, "Domyślne", 'L');
    Przegladarka->addColumn(tbl::BLOKPOLA("NAZWISKO"), 20, "Nazwisko");
    Przegladarka->addColumn(tbl::BLOKPOLA("IMIE"), 20, "Imię");
    Przegladarka->ItemSelected = [this] { ustaw(); };

    // Printing waits for the print engine; the bar has no print button until then.
    Ramka = new corekit::RamkaPrzyciskow(drawingArea());
    Ramka->dodaj("Nowy", 6, 1459, [this] { nowy(); })->skrotKlawiszowy(65649);
    Ramka->dodaj("Edytuj", 8, 1500, [this] { edytuj(); })->skrotKlawiszowy(65651);
    Ramka->dodaj("Ustaw", 1, 1501, [this] { ustaw(); })->skrotKlawiszowy(65652);
    Ramka->dodaj("Usuń", 12, 1502, [this] { usun(); })->skrotKlawiszowy(65655);
    Ramka->rozmiesc();

    show();
    return true;
}

tbl::WorkArea* PlanOsobUprawnionychDoWystawianiaFaktur::biezacy() const
{
    tbl::WorkArea* a = WorkSpace != 0 ? tbl::WorkAreas::instance().find(WorkSpace) : nullptr;
    if (!a)
        return nullptr;
    tbl::WorkAreas::instance().select(WorkSpace);
    return a->eof() ? nullptr : a;
}

std::string PlanOsobUprawnionychDoWystawianiaFaktur::osoba() const
{
    tbl::WorkArea* a = WorkSpace != 0 ? tbl::WorkAreas::instance().find(WorkSpace) : nullptr;
    if (!a || a->eof())
        return {};
    return przytnij(a->getC("IMIE")) + " " + przytnij(a->getC("NAZWISKO"));
}

void PlanOsobUprawnionychDoWystawianiaFaktur::nowy()
{
    tbl::WorkAreas::instance().select(WorkSpace);
    corekit::Plan::nowy("Nowa osoba uprawniona do wystawiania faktur");
}

void PlanOsobUprawnionychDoWystawianiaFaktur::edytuj()
{
    tbl::WorkAreas::instance().select(WorkSpace);
    corekit::Plan::edytuj("Edycja danych osoby uprawnionych do wystawiania faktur");
}

void PlanOsobUprawnionychDoWystawianiaFaktur::ustaw()
{
    if (!biezacy())
        return;
    const std::string nazwa = osoba();

    bool zapisane = false;
    {
        tbl::SelectGuard powrot;
        const int firma = tbl::OTWORZZBIOR("FIRMA");
        if (firma <= 0)
            return;  // the opening has said why
        tbl::WorkArea& f = tbl::WorkAreas::instance().current();
        // FIRMA holds a row per year: stand on the open year's row when there is one.
        const long long rok = rt::Zmienne::instance().integer("RokKsiegowy");
        for (f.goTop(); !f.eof(); f.skip())
            if (f.getN("ROK").toInt64() == rok)
                break;
        if (f.eof())
            f.goTop();
        if (!f.eof() && tbl::FORCERECLOCK()) {
            f.put("OSOBA_FAKT", nazwa);
            f.flush();
            tbl::RECUNLOCK();
            zapisane = true;
        }
        tbl::ZAMKNIJZBIOR(firma);
    }
    tbl::WorkAreas::instance().select(WorkSpace);
    if (!zapisane) {
        rt::NIEPOWODZENIE("Nie można ustawić domyślnej osoby uprawnionej do wystawiania faktur: dane firmy są "
                          "w tej chwili zmieniane na innym stanowisku lub firma nie ma jeszcze danych.");
        return;
    }
    if (const auto oFirma = rt::Zmienne::instance().object<companykit::Firma>("oFirma"))
        oFirma->set("OSOBA_FAKT", nazwa);
    Przegladarka->refreshAll();
    rt::POWIADOMIENIE(nazwa + " został/a ustawiona jako domyślna osoba uprawniona do wystawiania faktur.");
}

void PlanOsobUprawnionychDoWystawianiaFaktur::usun()
{
    tbl::WorkArea* a = biezacy();
    if (!a)
        return;
    if (!rt::PYTANIE("Czy jesteś pewien, że chcesz usunąć " + osoba() +
                     " z listy osób uprawnionych do wystawiania faktur?"))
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
}

namespace {

RT_REGISTER_CLASS("PlanOsobUprawnionychDoWystawianiaFaktur", [](std::span<const rt::Value>) -> rt::Value {
    auto plan = std::make_unique<PlanOsobUprawnionychDoWystawianiaFaktur>();
    if (!plan->Init())
        return {};
    gui::OknoBazowe* o = gui::OknoBazowe::samodzielne(std::move(plan));
    return rt::Value(
        std::shared_ptr<rt::Object>(std::make_shared<gui::UchwytOkna>("PlanOsobUprawnionychDoWystawianiaFaktur", o)));
});

} // namespace

} // namespace kalvero
