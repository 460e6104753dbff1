// The cash-method invoice register view: window, month bar, period filter, custom range.
#include "ksiegi/registers/PlanKasowyPIT.h"

#include "basekit/Ewidencje.h"
#include "corekit/CustomMenu.h"
#include "corekit/Napis.h"
#include "corekit/OknoModalne.h"
#include "corekit/PoleDaty.h"
#include "corekit/ProstyPrzycisk.h"
#include "corekit/ProstaPrzegladarka.h"
#include "corekit/RamkaGrupujaca.h"
#include "corekit/RamkaPrzyciskow.h"
#include "corekit/WyborEwidencji.h"
#include "ksiegi/registers/EwidencjaKasowaPIT.h"
#include "runtime/CodePage.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

namespace ksiegi {

namespace {

using Kasowa = EwidencjaFakturDokumentujacychPrzychodyRozliczaneMetodaKasowa;

int liczbaZmiennej(const char* nazwa)
{
    const rt::Value v = rt::Zmienne::instance().get(nazwa);
    return v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0;
}

// The i-th name of MiesiacE (1..12); empty when the program declared none.
std::string nazwaMiesiaca(int i)
{
    const rt::Value me = rt::Zmienne::instance().get("MiesiacE");
    if (me.isArray() && i >= 1 && i <= static_cast<int>(me.asArray().size()))
        if (const rt::Value& n = me.asArray()[static_cast<std::size_t>(i - 1)]; n.isText())
            return n.asText();
    return {};
}

} // namespace

PlanKasowyPIT::PlanKasowyPIT() = default;
PlanKasowyPIT::~PlanKasowyPIT()
{
    // The work table shown belongs to the window.
    if (WorkSpace != 0 && tbl::WorkAreas::instance().find(WorkSpace))
        tbl::ZAMKNIJZBIOR(WorkSpace);
}

bool PlanKasowyPIT::init(gui::Kontrolka* rodzic, bool lPokaz)
{
    if (!PlanDokumentuZaksiegowanego::init(rodzic, gui::Size(795, 500),
                                           "Ewidencja faktur dokumentujących przychody rozliczane metoda kasową", 55,
                                           rt::Value(19)))
        return false;

    Przegladarka = new corekit::ProstaPrzegladarka(drawingArea(), this, gui::Pos(5, 57), gui::Size(), std::string(Kasowa::TABELA));
    Przegladarka->create();
    Przegladarka->Wiersze = 3;
    WorkSpace = Przegladarka->WorkSpace;
    Przegladarka->addColumn(tbl::BLOKPOLA("NR", "N"), 8, "Lp", "N");
    Przegladarka->addColumn(tbl::BLOKPOLA("DATA", "D"), 8, "Data\rwystawienia\rfaktury", "D");
    Przegladarka->addColumn(tbl::BLOKPOLA("NUMER_DOK", "C"), 25, "Numer\rfaktury", "C");
    Przegladarka->addColumn(tbl::BLOKPOLA("BRUTTO", "N"), 25, "Kwota\rnależności\rwynikająca z faktury", "Z");
    Przegladarka->addColumn(tbl::BLOKPOLA("DATA_UN", "D"), 8, "Data\ruregulowania\rnależności", "D");
    Przegladarka->ItemSelected = [this] { podglad(); };

    Pasek = new corekit::RamkaGrupujaca(drawingArea(), {}, gui::Size(770, 40));
    const int miesiac = liczbaZmiennej("MiesiacKsiegowy");
    for (int i = 1; i <= 12; ++i) {
        auto* p = new corekit::ProstyPrzycisk(Pasek, gui::Pos(7 + (i - 1) * 63, 10), gui::Size(63, 25), nazwaMiesiaca(i));
        p->cargo = rt::Value(i);
        p->create(rt::Value(277));
        p->activate = [this, p] {
            Filtruj(p);
            setFocus();
        };
        aPrzyciskMiesiac[static_cast<std::size_t>(i - 1)] = p;
    }
    Pasek->setSize(gui::Size(770, 40));

    Ramka = new corekit::RamkaPrzyciskow(drawingArea());
    Ramka->dodaj("Podgląd", 15, rt::Value(278), [this] { Przegladarka->zatwierdz(); })->skrotKlawiszowy(65650);
    Ramka->dodaj("Edytuj", 8, {}, [this] { edytuj(); })->skrotKlawiszowy(65651);
    Ramka->dodaj("Drukuj", 4, rt::Value(241), [this] { drukuj(); })->skrotKlawiszowy(65652);
    Ramka->dodaj("Usuń", 12, {}, [this] { usun(); })->skrotKlawiszowy(65655);
    Ramka->dodaj("Inne", 117, {}, [this] { Inne(Ramka->nacisniety()); });
    if (basekit::Ewidencje::ewidencjeAktywne())
        Ramka->dodaj("Ewidencja", 18, rt::Value(1536), [] { corekit::WyborEwidencji::zmienPokazywana(); })
            ->skrotKlawiszowy(65658);
    Ramka->rozmiesc(6);

    if (lPokaz) {
        show();
        Filtruj(rt::Value(miesiac));
    }
    return true;
}

corekit::ProstyPrzycisk* PlanKasowyPIT::przyciskMiesiaca(int miesiac) const
{
    return miesiac >= 1 && miesiac <= 12 ? aPrzyciskMiesiac[static_cast<std::size_t>(miesiac - 1)] : nullptr;
}

PlanDokumentuZaksiegowanego& PlanKasowyPIT::Filtruj(gui::Kontrolka* przycisk)
{
    return Filtruj(przycisk ? przycisk->cargo : rt::Value());
}

PlanDokumentuZaksiegowanego& PlanKasowyPIT::Filtruj(const rt::Value& okres)
{
    const Filtrowanie f(*this);
    rt::Value o = okres.isNil() ? UstawionyFiltr : okres;
    if (o.isNil())
        o = rt::Value(1);
    const int rok = liczbaZmiennej("RokKsiegowy");
    rt::Date od, do_;
    std::string tytul = "Ewidencja faktur dokumentujących przychody rozliczane metodą kasową na ";
    if (o.isArray()) {
        const rt::Array& a = o.asArray();
        od = !a.empty() && a[0].isDate() ? a[0].asDate() : rt::Date();
        do_ = a.size() > 1 && a[1].isDate() ? a[1].asDate() : rt::Date();
        tytul += od.toString() + " - " + do_.toString();
    } else {
        const int m = o.isNumber() ? static_cast<int>(o.asNumber().toInt64()) : 1;
        o = rt::Value(m);
        for (int i = 1; i <= 12; ++i)
            if (corekit::ProstyPrzycisk* p = przyciskMiesiaca(i))
                p->UstawKolorRamki(i == m ? std::optional<int>(KolorWybranegoMiesiaca) : std::nullopt);
        if (m >= 1 && m <= 12) {
            od = rt::PIERWSZYDZIENMIESIACA(rok, m);
            do_ = rt::OSTATNIDZIENMIESIACA(rok, m);
        }
        tytul += "miesiąc " + rt::lower(nazwaMiesiaca(m));
    }

    if (WorkSpace != 0 && tbl::WorkAreas::instance().find(WorkSpace))
        tbl::ZAMKNIJZBIOR(WorkSpace);
    const int nowy = Kasowa::otworz(od, do_, numerEwidencji);
    WorkSpace = nowy > 0 ? nowy : 0;
    if (Przegladarka) {
        Przegladarka->WorkSpace = WorkSpace;
        Przegladarka->skoczNaPoczatek();
        Przegladarka->refreshAll();
    }

    if (corekit::WyborEwidencji::CzyPowinienPokazacNumer(numerEwidencji))
        tytul += " [" + basekit::Ewidencje::pelenNumer(numerEwidencji) + "]";
    setTitle(tytul);
    UstawionyFiltr = o;
    return PlanDokumentuZaksiegowanego::filtruj();
}

void PlanKasowyPIT::Inne(gui::Kontrolka* przycisk)
{
    menuInne_ = std::make_unique<corekit::CustomMenu>(przycisk ? przycisk->widget() : nullptr);
    menuInne_->create();
    menuInne_->addItem("Niestandardowy ~zakres", [this] { NiestandardowyZakres(); });
    menuInne_->popup(przycisk ? przycisk->widget() : nullptr, QPoint(0, 0));
}

void PlanKasowyPIT::NiestandardowyZakres()
{
    const int rok = liczbaZmiennej("RokKsiegowy");
    corekit::OknoModalne okno(gui::Size(280, 105), "Wybierz parametry");
    okno.create();
    gui::Kontrolka* d = okno.drawingArea();
    new corekit::Napis(d, gui::Pos(10, 75), "Od");
    auto* od = new corekit::PoleDaty(d, gui::Pos(130, 75));
    od->create();
    od->ustawDana(rt::Value(rt::PIERWSZYDZIENROKU(rok)));
    new corekit::Napis(d, gui::Pos(10, 45), "Do");
    auto* do_ = new corekit::PoleDaty(d, gui::Pos(130, 45));
    do_->create();
    do_->ustawDana(rt::Value(rt::OSTATNIDZIENROKU(rok)));
    const int w = okno.drawingAreaCurrentSize().w;
    auto* ok = new corekit::PrzyciskZIkona(d, gui::Pos((w - 210) / 2, 10), gui::Size(100, 25), "OK", 9);
    ok->create();
    // The range is taken as entered, a reversed one included.
    ok->activate = [this, &okno, od, do_] {
        Filtruj(rt::Value(rt::Array{rt::Value(od->data()), rt::Value(do_->data())}));
        okno.destroy();
        if (Przegladarka)
            Przegladarka->setFocus();
    };
    auto* anuluj = new corekit::PrzyciskZIkona(d, gui::Pos((w - 210) / 2 + 110, 10), gui::Size(100, 25), "Anuluj", 24);
    anuluj->create();
    anuluj->activate = [&okno] { okno.destroy(); };
    okno.showModal();
}

void PlanKasowyPIT::drawingAreaResize()
{
    Plan::drawingAreaResize();
    if (!Pasek)
        return;
    const gui::Size s = drawingAreaCurrentSize();
    const gui::Size p = Pasek->currentSize();
    Pasek->setPos(gui::Pos(s.w / 2 - p.w / 2, s.h - p.h - 5), false);
    Pasek->invalidateRect();
}

// By name for the outside menus: `PlanKasowyPIT():new(parent, show)`; the window lives on
// its own until the user closes it.
RT_REGISTER_CLASS("PlanKasowyPIT", [](std::span<const rt::Value> a) -> rt::Value {
    const bool pokaz = !(a.size() > 1 && a[1].isLogical() && !a[1].asLogical());
    auto okno = std::make_unique<PlanKasowyPIT>();
    if (!okno->init(nullptr, pokaz))
        return {};
    gui::OknoBazowe::samodzielne(std::move(okno));
    return rt::Value(true);
});

} // namespace ksiegi
