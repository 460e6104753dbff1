// The sales-record editor and its register chooser; the declaration of ESPRZED.
#include "ksiegi/journal/EdycjaSprzedazy.h"

#include "basekit/Ewidencje.h"
#include "corekit/Napis.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleZlotowki.h"
#include "gui/UchwytOkna.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

namespace ksiegi {

namespace {

using namespace tbl::pola;

// One row per sales entry of the year: the day's revenue without and with documents.
const tbl::Declare esprzed{tbl::TableDef{"ESPRZED",
                                         "ESPRZED.dbf",
                                         tbl::Folder::Year,
                                         {D("DATA"), N("KWOTA_NU", 14, 2), N("KWOTA_U", 14, 2), C("UWAGI", 100),
                                          N("NR_EWID", 5)},
                                         {{"DATA", {"DATA"}, false}},
                                         {}}};

enum : int { PoleData = 1, PoleNieudokumentowany, PoleUdokumentowany, PoleUwagi, PoleEwidencji };

int calkowita(const rt::Value& v)
{
    return v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0;
}

} // namespace

// ---- register chooser ------------------------------------------------------------------

PoleNumeruEwidencji::PoleNumeruEwidencji(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, bool zBrakiem)
    // The list opens downwards from the row: the box keeps its 20 on the row at pos.y.
    : PoleZwijane(parent, gui::Pos(pos.x, pos.y - 180), gui::Size(size.w, 200)), zBrakiem_(zBrakiem)
{
}

void PoleNumeruEwidencji::create(const rt::Value& pomoc)
{
    PoleZwijane::create(pomoc);
    if (zBrakiem_)
        addItem("brak", rt::Value(basekit::Ewidencje::BRAK));
    for (const basekit::Ewidencja& e : basekit::Ewidencje::lista())
        addItem(basekit::Ewidencje::pelenNumer(e.numer), rt::Value(e.numer));
    ustawDana(rt::Value(basekit::Ewidencje::numerEwidencji()));
}

int PoleNumeruEwidencji::numer() const { return calkowita(pobierzDana()); }

// ---- editor ----------------------------------------------------------------------------

EdycjaSprzedazy::EdycjaSprzedazy(const std::string& tytul, int workSpace, long rekord, corekit::Odswiezalny* przegladarka)
    : OknoEdycji(tytul, workSpace, rekord, przegladarka)
{
    WewnetrznyZbior = "ESPRZED";
}

void EdycjaSprzedazy::TworzPola()
{
    KluczPowtarzalny = true;
    cTitle.reset();
    Pole.nowa(5);
    Rozmiar = gui::Size(460, 190);
    gui::Kontrolka* o = drawingArea();

    if (basekit::Ewidencje::ewidencjeAktywne()) {
        Rozmiar.h += 30;
        new corekit::Napis(o, gui::Pos(10, 160), "Numer ewidencji");
        auto* ewidencja = new PoleNumeruEwidencji(o, gui::Pos(140, 160), gui::Size(310, 20), true);
        ewidencja->itemSelected = [this] { zmianaNumeruEwidencji(); };
        ewidencja->create();
        Pole[PoleEwidencji] = ewidencja;
    }

    new corekit::Napis(o, gui::Pos(10, 130), "Data");
    Pole[PoleData] = new corekit::PoleDaty(o, gui::Pos(140, 130));
    Pole[PoleData]->create(rt::Value(583));

    const struct {
        int pole, y, pomoc;
        const char* druga;
    } kwoty[] = {{PoleNieudokumentowany, 100, 584, "nie udokumentowanego"}, {PoleUdokumentowany, 70, 585, "udokumentowanego"}};
    for (const auto& k : kwoty) {
        new corekit::Napis(o, gui::Pos(10, k.y + 7), "Kwota przychodu");
        new corekit::Napis(o, gui::Pos(10, k.y - 6), k.druga);
        auto* kwota = new corekit::PoleZlotowki(o, gui::Pos(140, k.y), gui::Size(100, 20));
        kwota->Ustaw(12, 2, true);
        kwota->create(rt::Value(k.pomoc));
        Pole[k.pole] = kwota;
    }

    new corekit::Napis(o, gui::Pos(10, 40), "Uwagi");
    Pole[PoleUwagi] = new corekit::PoleTekstowe(o, gui::Pos(140, 40), gui::Size(310, 20), 100);
    Pole[PoleUwagi]->create(rt::Value(586));
}

void EdycjaSprzedazy::WypelnijPola()
{
    tbl::WorkArea* a = obszar();
    if (a)
        tbl::WorkAreas::instance().select(WorkSpace);
    if (a && Rekord != 0 && !a->eof()) {
        Pole[PoleData]->ustawDana(a->getD("DATA"));
        Pole[PoleNieudokumentowany]->ustawDana(a->getN("KWOTA_NU"));
        Pole[PoleUdokumentowany]->ustawDana(a->getN("KWOTA_U"));
        Pole[PoleUwagi]->ustawDana(a->getC("UWAGI"));
    }
    if (gui::Kontrolka* ewidencja = Pole.get(PoleEwidencji)) {
        // A new entry keeps the register the chooser starts with.
        ewidencja->ustawDana(rt::Value(a && Rekord != 0 && !a->eof() ? calkowita(a->get("NR_EWID")) : numerEwidencji()));
        zmianaNumeruEwidencji();
    }
}

void EdycjaSprzedazy::zmianaNumeruEwidencji()
{
    // Taken once, so that the suffix replaces and never piles up on the title.
    if (!cTitle)
        cTitle = title();
    const int n = numerEwidencji();
    setTitle(n == 0 ? *cTitle : *cTitle + " [" + basekit::Ewidencje::pelenNumer(n) + "]");
}

int EdycjaSprzedazy::numerEwidencji() const
{
    const auto* ewidencja = pole<PoleNumeruEwidencji>(PoleEwidencji);
    return ewidencja ? ewidencja->numer() : 0;
}

bool EdycjaSprzedazy::SaZmiany()
{
    tbl::WorkArea* a = obszar();
    if (!a)
        return false;
    tbl::WorkAreas::instance().select(WorkSpace);
    // A new entry is compared with an empty row, not with the row the list stands on.
    const bool wiersz = Rekord != 0 && !a->eof();
    const rt::Date data = wiersz ? a->getD("DATA") : rt::Date();
    const rt::Decimal nu = wiersz ? a->getN("KWOTA_NU") : rt::Decimal(0);
    const rt::Decimal u = wiersz ? a->getN("KWOTA_U") : rt::Decimal(0);
    const std::string uwagi = wiersz ? a->getC("UWAGI") : std::string();
    const int ewidencja = wiersz ? calkowita(a->get("NR_EWID")) : 0;
    return data != pole<corekit::PoleDaty>(PoleData)->data() ||
           nu != pole<corekit::PoleZlotowki>(PoleNieudokumentowany)->liczba() ||
           u != pole<corekit::PoleZlotowki>(PoleUdokumentowany)->liczba() ||
           uwagi != pole<corekit::PoleTekstowe>(PoleUwagi)->tekst() || ewidencja != numerEwidencji();
}

bool EdycjaSprzedazy::PolaWypelnione()
{
    const rt::Date data = pole<corekit::PoleDaty>(PoleData)->data();
    if (data.empty() || data.year() != rt::Zmienne::instance().integer("RokKsiegowy"))
        return NieprawidlowePole(BladRoku, PoleData);
    return true;
}

bool EdycjaSprzedazy::ZapiszZmiany()
{
    tbl::WorkArea* a = obszar();
    if (!a)
        return false;
    tbl::WorkAreas::instance().select(WorkSpace);
    if (!tbl::RECLOCK()) {
        rt::NIEPOWODZENIE("Ten wpis ewidencji sprzedaży jest w tej chwili zmieniany na innym stanowisku. "
                          "Zmiany nie zostały zapisane; spróbuj ponownie później.");
        return false;
    }
    a->put("DATA", pole<corekit::PoleDaty>(PoleData)->data());
    a->put("KWOTA_NU", pole<corekit::PoleZlotowki>(PoleNieudokumentowany)->liczba());
    a->put("KWOTA_U", pole<corekit::PoleZlotowki>(PoleUdokumentowany)->liczba());
    a->put("UWAGI", pole<corekit::PoleTekstowe>(PoleUwagi)->tekst());
    a->put("NR_EWID", numerEwidencji());
    a->flush();
    tbl::RECUNLOCK();
    return true;
}

namespace {

// `EdycjaSprzedazy():new(title, work area (alias or number), record)`.
RT_REGISTER_CLASS("EdycjaSprzedazy", [](std::span<const rt::Value> a) -> rt::Value {
    const std::string tytul = rt::argumentTekst(a, 0);
    int obszar = 0;
    if (a.size() > 1 && a[1].isNumber())
        obszar = calkowita(a[1]);
    else if (a.size() > 1 && a[1].isText())
        if (const tbl::WorkArea* w = tbl::WorkAreas::instance().findAlias(a[1].asText()))
            obszar = w->number();
    const long rekord = a.size() > 2 ? calkowita(a[2]) : 0;
    auto okno = std::make_unique<EdycjaSprzedazy>(tytul, obszar, rekord);
    if (!okno->Init())
        return {};
    return gui::oknoSamodzielne("EdycjaSprzedazy", std::move(okno));
});

} // namespace

} // namespace ksiegi
