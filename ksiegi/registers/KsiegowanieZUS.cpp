// Owner contribution posting: the owners with a share are read once, the table closed
// and the caller's work area selected again before any window opens.
#include "ksiegi/registers/KsiegowanieZUS.h"

#include "corekit/Napis.h"
#include "corekit/OknoModalne.h"
#include "corekit/PoleZwijane.h"
#include "corekit/PrzyciskZIkona.h"
#include "ksiegi/period/Miesiace.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <algorithm>

namespace ksiegi {

namespace {

std::shared_ptr<KsiegowanieZUS>& ostatnieZMenu()
{
    static std::shared_ptr<KsiegowanieZUS> k;
    return k;
}

std::string dwieCyfry(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Any month share of the record other than 0: UDZIALmm, NAUDZmm or NAUDZmmE. The NAUDZ
// columns count only where the table declares them.
bool maUdzialy(const tbl::WorkArea& a)
{
    for (int m = 1; m <= 12; ++m)
        for (const std::string& pole : {"UDZIAL" + dwieCyfry(m), "NAUDZ" + dwieCyfry(m), "NAUDZ" + dwieCyfry(m) + "E"})
            if (a.isFieldDefined(pole) && !a.getN(pole).isZero())
                return true;
    return false;
}

} // namespace

std::shared_ptr<KsiegowanieZUS> KsiegowanieZUS::nowe(gui::Kontrolka* oButton)
{
    auto k = std::make_shared<KsiegowanieZUS>();
    if (k->init(oButton) && k->menu_)
        ostatnieZMenu() = k;
    return k;
}

std::shared_ptr<KsiegowanieZUS> KsiegowanieZUS::ostatnie() { return ostatnieZMenu(); }

bool KsiegowanieZUS::init(gui::Kontrolka* oButton)
{
    aWspolnik.clear();
    bool pusta = true;
    {
        tbl::SelectGuard straz;
        const int n = tbl::OTWORZZBIOR("WSPOLNIK");
        if (n <= 0)
            return false;
        tbl::WorkArea& a = tbl::WorkAreas::instance().current();
        a.goTop();
        pusta = a.eof();
        for (; !a.eof(); a.skip())
            if (maUdzialy(a))
                aWspolnik.push_back({a.recNo(), rt::STRTRIM(rt::Value(a.getC("NAZWISKO"))) + " " +
                                                    rt::STRTRIM(rt::Value(a.getC("IMIE")))});
        tbl::ZAMKNIJZBIOR(n);
    }
    // The messages come after the caller's work area is selected again.
    if (pusta) {
        rt::NIEPOWODZENIE(BRAK_WSPOLNIKOW);
        return false;
    }
    if (aWspolnik.empty()) {
        rt::NIEPOWODZENIE(BRAK_UDZIALOW);
        return false;
    }
    rozpoczete_ = true;
    if (!oButton || !oButton->widget()) {
        Ksieguj(false);
        return true;
    }
    menu_ = std::make_unique<corekit::CustomMenu>(oButton->widget());
    menu_->create();
    menu_->addItem("Księguj bez DW", [this] { Ksieguj(false); });
    menu_->addItem("Księguj z DW", [this] { Ksieguj(true); });
    menu_->popup(oButton->widget(), QPoint(0, 0));
    return true;
}

void KsiegowanieZUS::Ksieguj(bool lDW)
{
    if (aWspolnik.empty())
        return;
    const bool wielu = aWspolnik.size() > 1;
    const int h = wielu ? 100 : 70;
    corekit::OknoModalne o(gui::Size(340, h),
                           wielu ? "Wybór wspólnika i miesiąca księgowania ZUS" : "Wybór miesiąca księgowania ZUS");
    o.create();
    o.close = [&o] { o.destroy(); };
    gui::Kontrolka* d = o.drawingArea();

    new corekit::Napis(d, gui::Pos(10, h - 30), "Okres księgowy");
    // A drop-down of the twelve months stands for the month picker.
    auto* miesiac = new corekit::PoleZwijane(d, gui::Pos(110, h - 30 - 180), gui::Size(220, 200));
    miesiac->create(std::string("Wybierz miesiąc księgowania ZUS"));
    for (int m = 1; m <= 12; ++m)
        miesiac->addItem(nazwaMiesiaca(m), m);
    miesiac->ustawDana(std::clamp(static_cast<int>(rt::Zmienne::instance().integer("MiesiacKsiegowy")), 1, 12));

    corekit::PoleZwijane* wspolnik = nullptr;
    if (wielu) {
        new corekit::Napis(d, gui::Pos(10, h - 60), "Wspólnik");
        wspolnik = new corekit::PoleZwijane(d, gui::Pos(110, h - 240), gui::Size(220, 200));
        wspolnik->create(std::string("Wybierz wspólnika, dla którego chcesz księgować ZUS"));
        for (std::size_t i = 0; i < aWspolnik.size(); ++i)
            wspolnik->addItem(aWspolnik[i].nazwa, static_cast<int>(i + 1));
        wspolnik->ustawPozycje(1);
    }

    auto* ok = new corekit::PrzyciskZIkona(d, gui::Pos(60, 10), gui::Size(100, 25), "OK", 9);
    ok->activate = [&] {
        const rt::Value m = miesiac->pobierzDana();
        const int nMiesiac = m.isNumber() ? static_cast<int>(m.asNumber().toInt64()) : 0;
        const int poz = wspolnik ? wspolnik->currentPos() : 1;
        if (nMiesiac < 1 || nMiesiac > 12 || poz < 1 || poz > static_cast<int>(aWspolnik.size()))
            return;
        const std::uint32_t rekord = aWspolnik[static_cast<std::size_t>(poz - 1)].rekord;
        o.destroy();
        KsiegujZUSWspolnika(nMiesiac, rekord, lDW);
    };
    ok->create(std::string(wielu ? "Naciśnij jeśli chcesz zaksięgować ZUS dla danego wspólnika"
                                 : "Naciśnij jeśli chcesz zaksięgować ZUS"));
    auto* anuluj = new corekit::PrzyciskZIkona(d, gui::Pos(170, 10), gui::Size(100, 25), "Anuluj", 24);
    anuluj->activate = [&o] { o.destroy(); };
    anuluj->create(std::string("Naciśnij jeśli chcesz anulować księgowanie ZUS"));
    o.showModal();
}

void KsiegowanieZUS::KsiegujZUSWspolnika(int, std::uint32_t, bool)
{
    // The amounts of the documents are the payroll library's (its social-insurance data of
    // the owner); without it nothing can be posted, and the user must not think otherwise.
    rt::NIEPOWODZENIE(BRAK_MODULU_PLAC);
}

namespace {

// `KsiegowanieZUS():new()` by name: a call without a button posts at once.
RT_REGISTER_CLASS("KsiegowanieZUS", [](std::span<const rt::Value>) -> rt::Value {
    KsiegowanieZUS::nowe(nullptr);
    return {};
});

} // namespace

} // namespace ksiegi
