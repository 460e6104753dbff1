// Exemption periods window: the list is kept sorted by first day; the edit dialog corrects
// the dates instead of refusing them, so a saved period always lies inside the year.
#include "kalvero/partners/OknoOkresowZwolnieniaWspolnika.h"

#include "corekit/Napis.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleZwijane.h"
#include "payrollkit/Choroba.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <algorithm>

namespace kalvero {

namespace {

rt::Value element(const rt::Value& okres, std::size_t i)
{
    return okres.isArray() && okres.asArray().size() > i ? okres.asArray()[i] : rt::Value();
}

rt::Date data(const rt::Value& v) { return v.isDate() ? v.asDate() : rt::Date(); }

int rokKsiegowy()
{
    const int r = rt::Zmienne::instance().integer("RokKsiegowy");
    return r > 0 ? r : tbl::Dictionary::instance().year();
}

} // namespace

OknoOkresowZwolnieniaWspolnika::OknoOkresowZwolnieniaWspolnika(const rt::Array& okresy, Wpisz wpisz)
    : OknoModalne(gui::Size(500, 400), "Okresy zwolnień"), bWpisz(std::move(wpisz))
{
    // A copy of every period too: the caller's list stays as it was until the close.
    for (const rt::Value& o : okresy)
        aOkresyZwolnien.emplace_back(o.isArray() ? rt::Value(rt::Array(o.asArray())) : o);
}

void OknoOkresowZwolnieniaWspolnika::init()
{
    lPokazPomoc = false;
    create();
    close = [this] { zamknij(); };
    tworzPola(gui::Size(500, 400));
    if (status() != 1)
        return;
    show();
}

void OknoOkresowZwolnieniaWspolnika::sortuj()
{
    std::stable_sort(aOkresyZwolnien.begin(), aOkresyZwolnien.end(),
                     [](const rt::Value& a, const rt::Value& b) { return data(element(a, 1)) < data(element(b, 1)); });
}

void OknoOkresowZwolnieniaWspolnika::tworzPola(gui::Size rozmiar)
{
    sortuj();
    oPrzegladarka = new corekit::Przegladarka(drawingArea(), this, gui::Pos(10, 45),
                                              gui::Size(rozmiar.w - 20, rozmiar.h - 10 - 45));
    oPrzegladarka->aArray = aOkresyZwolnien;
    oPrzegladarka->Wiersze = 1;
    oPrzegladarka->addColumn(1, 20, "Powód", 'C');
    oPrzegladarka->addColumn(
        [](const rt::Value& w) -> rt::Value {
            const rt::Value kod = element(w, 3);
            return kod.isNumber() && !kod.asNumber().isZero() ? rt::Value(rt::STRTRIM(kod)) : rt::Value(std::string());
        },
        4, "Kod", 'N');
    oPrzegladarka->addColumn([](const rt::Value& w) -> rt::Value { return data(element(w, 1)).toString(); }, 10, "Od",
                             'D');
    oPrzegladarka->addColumn([](const rt::Value& w) -> rt::Value { return data(element(w, 2)).toString(); }, 10, "Do",
                             'D');
    oPrzegladarka->create();
    oPrzegladarka->ItemSelected = [this] { edytuj(); };
    oPrzegladarka->nPos = aOkresyZwolnien.empty() ? 0 : 1;

    auto przycisk = [this](const std::string& napis, int ikona, gui::Size s, int skrot, gui::Zdarzenie akcja) {
        auto* b = new corekit::PrzyciskZIkona(drawingArea(), gui::Pos(), s, napis, ikona);
        b->activate = std::move(akcja);
        b->create();
        if (skrot)
            b->ustawSkrotKlawiszowy(skrot);
        aPrzyciski.push_back(b);
    };
    if (!bWpisz) {
        przycisk("Zamknij", 24, gui::Size(100, 25), 0, [this] { zamknij(); });
    } else {
        przycisk("Dodaj", 6, gui::Size(90, 25), 65649, [this] { nowy(); });
        przycisk("Edytuj", 8, gui::Size(90, 25), 65651, [this] { edytuj(); });
        przycisk("Usuń", 12, gui::Size(90, 25), 65655, [this] { usun(); });
        przycisk("Zamknij", 9, gui::Size(90, 25), 0, [this] { zamknij(); });
    }
    oPrzegladarka->refreshAll();
    organizujPrzyciski();
}

void OknoOkresowZwolnieniaWspolnika::organizujPrzyciski()
{
    int razem = 0;
    for (auto* b : aPrzyciski)
        razem += b->currentSize().w;
    razem += 10 * std::max(0, static_cast<int>(aPrzyciski.size()) - 1);
    int x = (drawingAreaCurrentSize().w - razem) / 2;
    for (auto* b : aPrzyciski) {
        b->setPos(gui::Pos(x, 10));
        x += b->currentSize().w + 10;
    }
}

void OknoOkresowZwolnieniaWspolnika::zmieniono()
{
    sortuj();
    oPrzegladarka->aArray = aOkresyZwolnien;
    oPrzegladarka->refreshAll();
}

void OknoOkresowZwolnieniaWspolnika::zamknij()
{
    // Handed back once, whichever way the window ends.
    if (bWpisz && !oddane_) {
        oddane_ = true;
        bWpisz(aOkresyZwolnien);
    }
    destroy();
}

void OknoOkresowZwolnieniaWspolnika::nowy()
{
    const rt::Date dzis = rt::Date::today();
    aOkresyZwolnien.emplace_back(rt::Array{std::string("L4"), dzis, dzis, rt::Decimal()});
    oPrzegladarka->aArray = aOkresyZwolnien;
    oPrzegladarka->refreshAll();
    oPrzegladarka->nPos = oPrzegladarka->nWiersze();
    edytuj();
}

void OknoOkresowZwolnieniaWspolnika::edytuj()
{
    const int n = oPrzegladarka->nPos;
    if (n <= 0 || n > static_cast<int>(aOkresyZwolnien.size()))
        return;
    const rt::Value okres = aOkresyZwolnien[static_cast<std::size_t>(n - 1)];

    corekit::OknoModalne o(gui::Size(220, 165), "Edycja okresu zwolnienia");
    o.lPokazPomoc = false;
    o.create();
    o.close = [&o] { o.destroy(); };
    gui::Kontrolka* d = o.drawingArea();
    int y = 165;
    y -= 30;
    new corekit::Napis(d, gui::Pos(10, y), "Powód");
    auto* powod = new corekit::PoleZwijane(d, gui::Pos(100, y - 180), gui::Size(110, 200));
    powod->create();
    powod->addItem("L4", std::string("L4"));
    powod->addItem("Inny", std::string("Inny"));
    y -= 30;
    new corekit::Napis(d, gui::Pos(10, y), "Kod");
    auto* kod = new corekit::PoleZwijane(d, gui::Pos(100, y - 180), gui::Size(110, 200));
    kod->create();
    // The opened list is wide enough for the descriptions.
    if (auto* lista = qobject_cast<QComboBox*>(kod->widgetFokusu()))
        lista->view()->setMinimumWidth(1200);
    wypelnijKody(kod, payrollkit::Choroba::aKodyChorob());
    // A stored code the table does not know is kept as an item, so that it survives the
    // dialog.
    const rt::Value kodOkresu = element(okres, 3);
    if (kodOkresu.isNumber() && !kodOkresu.asNumber().isZero() &&
        payrollkit::Choroba::opis(static_cast<int>(kodOkresu.asNumber().toInt64())).empty()) {
        std::string t = rt::STRTRIM(kodOkresu);
        while (t.size() < 3)
            t = "0" + t;
        kod->addItem(t, kodOkresu);
    }
    kod->ustawDana(rt::Decimal());
    powod->itemSelected = [this, powod, kod] { powodZmieniony(powod, kod); };
    y -= 30;
    new corekit::Napis(d, gui::Pos(10, y), "Od");
    auto* od = new corekit::PoleDaty(d, gui::Pos(100, y));
    od->create();
    y -= 30;
    new corekit::Napis(d, gui::Pos(10, y), "Do");
    auto* do_ = new corekit::PoleDaty(d, gui::Pos(100, y));
    do_->create();
    od->dataZmieniona = [this, od, do_] { dataZmieniona(1, od, do_); };
    do_->dataZmieniona = [this, od, do_] { dataZmieniona(2, od, do_); };

    powod->ustawDana(element(okres, 0));
    od->ustawDana(data(element(okres, 1)));
    do_->ustawDana(data(element(okres, 2)));
    kod->ustawDana(kodOkresu.isNumber() ? kodOkresu : rt::Value(rt::Decimal()));

    const int x = (o.drawingAreaCurrentSize().w - 210) / 2;
    auto* ok = new corekit::PrzyciskZIkona(d, gui::Pos(x, 10), gui::Size(100, 25), "OK", 9);
    ok->activate = [&] {
        if (edytujZapisz(powod->pobierzDana(), od->pobierzDana(), do_->pobierzDana(), kod->pobierzDana()))
            o.destroy();
    };
    auto* anuluj = new corekit::PrzyciskZIkona(d, gui::Pos(x + 110, 10), gui::Size(100, 25), "Anuluj", 24);
    anuluj->activate = [&] {
        if (rt::PYTANIE("Czy chcesz porzucić zmiany?"))
            o.destroy();
    };
    ok->create();
    anuluj->create();
    powod->setFocus();
    o.showModal();
}

bool OknoOkresowZwolnieniaWspolnika::edytujZapisz(const rt::Value& powod, const rt::Value& od, const rt::Value& do_,
                                                  const rt::Value& kod)
{
    const int n = oPrzegladarka->nPos;
    if (n <= 0 || n > static_cast<int>(aOkresyZwolnien.size()))
        return true;
    aOkresyZwolnien[static_cast<std::size_t>(n - 1)] = rt::Array{powod, od, do_, kod};
    zmieniono();
    return true;
}

void OknoOkresowZwolnieniaWspolnika::usun()
{
    const int n = oPrzegladarka->nPos;
    if (n <= 0 || n > static_cast<int>(aOkresyZwolnien.size()))
        return;
    if (rt::PYTANIE("Czy na pewno chcesz usunąć ten okres zwolnienia?")) {
        aOkresyZwolnien.erase(aOkresyZwolnien.begin() + (n - 1));
        oPrzegladarka->nPos = std::min(n, static_cast<int>(aOkresyZwolnien.size()));
    }
    zmieniono();
}

std::pair<rt::Date, rt::Date> OknoOkresowZwolnieniaWspolnika::poprawDaty(int ktora, rt::Date od, rt::Date do_, int rok)
{
    const rt::Date poczatek = rt::PIERWSZYDZIENROKU(rok);
    const rt::Date koniec = rt::OSTATNIDZIENROKU(rok);
    // The empty date is below every date, so it becomes 1 January.
    od = std::min(std::max(od, poczatek), koniec);
    do_ = std::min(std::max(do_, poczatek), koniec);
    if (ktora == 1)
        do_ = std::max(od, do_);
    else if (ktora == 2)
        od = std::min(od, do_);
    return {od, do_};
}

void OknoOkresowZwolnieniaWspolnika::dataZmieniona(int ktora, corekit::PoleDaty* od, corekit::PoleDaty* do_)
{
    const auto [a, b] = poprawDaty(ktora, od->data(), do_->data(), rokKsiegowy());
    od->ustawDana(a);
    do_->ustawDana(b);
}

void OknoOkresowZwolnieniaWspolnika::wypelnijKody(corekit::PoleZwijane* kod, const rt::Array& kodyChorob)
{
    kod->addItem("<Brak>", rt::Decimal());
    for (const rt::Value& k : kodyChorob) {
        const rt::Value numer = element(k, 0);
        if (!numer.isNumber())
            continue;
        std::string t = rt::STRTRIM(numer);
        while (t.size() < 3)
            t = "0" + t;
        const rt::Value opis = element(k, 1);
        kod->addItem(t + " - " + (opis.isText() ? opis.asText() : std::string()), numer);
    }
    kod->ustawDana(rt::Decimal());
}

void OknoOkresowZwolnieniaWspolnika::powodZmieniony(corekit::PoleZwijane* powod, corekit::PoleZwijane* kod)
{
    const rt::Value p = powod->pobierzDana();
    if (p.isText() && p.asText() == "L4")
        kod->enable();
    else
        kod->disable();
}

} // namespace kalvero
