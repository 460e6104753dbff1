// Share-history panel: rows kept in date order in the array browser; the month fields of
// the record are computed from the rows only when they are compared or written.
#include "kalvero/partners/PoleUdzialuWspolnika.h"

#include "corekit/Napis.h"
#include "corekit/OknoModalne.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleZlotowki.h"
#include "corekit/PrzyciskZIkona.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <algorithm>

namespace kalvero {

namespace {

rt::Date dataWiersza(const rt::Value& w)
{
    return w.isArray() && !w.asArray().empty() && w.asArray()[0].isDate() ? w.asArray()[0].asDate() : rt::Date();
}

rt::Decimal udzialWiersza(const rt::Value& w)
{
    return w.isArray() && w.asArray().size() > 1 && w.asArray()[1].isNumber() ? w.asArray()[1].asNumber()
                                                                               : rt::Decimal();
}

// Lower-case month name as the program's month-name array gives it.
std::string nazwaMiesiaca(int m)
{
    static const char* const nazwy[] = {"styczeń", "luty",     "marzec",   "kwiecień", "maj",      "czerwiec",
                                        "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};
    std::string n = nazwy[m - 1];
    const rt::Value me = rt::Zmienne::instance().get("MiesiacE");
    if (me.isArray() && me.asArray().size() == 12 && me.asArray()[static_cast<std::size_t>(m - 1)].isText()) {
        n = me.asArray()[static_cast<std::size_t>(m - 1)].asText();
        // Month names begin with an ASCII capital; the rest is lower case already.
        if (!n.empty() && n[0] >= 'A' && n[0] <= 'Z')
            n[0] = static_cast<char>(n[0] - 'A' + 'a');
    }
    return n;
}

} // namespace

PoleUdzialuWspolnika::PoleUdzialuWspolnika(gui::Kontrolka* rodzic, gui::Pos pos, gui::Size size)
    : StaticScalable(rodzic, pos, size)
{
}

int PoleUdzialuWspolnika::rok()
{
    const int r = rt::Zmienne::instance().integer("RokKsiegowy");
    return r > 0 ? r : tbl::Dictionary::instance().year();
}

void PoleUdzialuWspolnika::create(const rt::Value& pomoc)
{
    const gui::Size s = currentSize();
    StaticScalable::create(pomoc);
    oPrzegladarka = new corekit::Przegladarka(this, gui::Pos(0, 35), gui::Size(s.w, s.h - 35),
                                              rt::Array{rt::Array{rt::PIERWSZYDZIENROKU(rok()), rt::Decimal()}});
    oPrzegladarka->Wiersze = 2;
    oPrzegladarka->addColumn(1, 10, "Od", 'D');
    oPrzegladarka->addColumn(2, 10, "Udział", 'N');
    oPrzegladarka->create();
    oPrzegladarka->nPos = 1;
    oPrzegladarka->ItemSelected = [this] { Edytuj(); };

    const int x = (s.w - 320) / 2;
    auto* dodaj = new corekit::PrzyciskZIkona(this, gui::Pos(x, 0), gui::Size(100, 25), "Dodaj", 6);
    dodaj->activate = [this] { Nowy(); };
    auto* edytuj = new corekit::PrzyciskZIkona(this, gui::Pos(x + 110, 0), gui::Size(100, 25), "Edytuj", 8);
    edytuj->activate = [this] { Edytuj(); };
    auto* usun = new corekit::PrzyciskZIkona(this, gui::Pos(x + 220, 0), gui::Size(100, 25), "Usuń", 12);
    usun->activate = [this] { Usun(); };
    for (auto* b : {dodaj, edytuj, usun})
        b->create();
}

std::vector<Wspolnik::Zmiana> PoleUdzialuWspolnika::wiersze() const
{
    std::vector<Wspolnik::Zmiana> w;
    if (oPrzegladarka)
        for (const rt::Value& r : oPrzegladarka->aArray)
            w.push_back({dataWiersza(r), udzialWiersza(r)});
    return w;
}

void PoleUdzialuWspolnika::ustawWiersze(const std::vector<Wspolnik::Zmiana>& w)
{
    rt::Array a;
    for (const auto& z : w)
        a.emplace_back(rt::Array{z.od, z.udzial});
    oPrzegladarka->aArray = std::move(a);
    oPrzegladarka->nPos = oPrzegladarka->aArray.empty() ? 0 : 1;
    oPrzegladarka->refreshAll();
}

void PoleUdzialuWspolnika::sortuj()
{
    auto w = wiersze();
    std::stable_sort(w.begin(), w.end(), [](const auto& a, const auto& b) { return a.od < b.od; });
    const int pos = oPrzegladarka->nPos;
    ustawWiersze(w);
    oPrzegladarka->nPos = std::clamp(pos, 1, std::max(1, oPrzegladarka->nWiersze()));
}

void PoleUdzialuWspolnika::wypelnijPola()
{
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    ustawWiersze(Wspolnik::wiersze(Wspolnik::udzialy(a), Wspolnik::zmiany(a), rok()));
}

void PoleUdzialuWspolnika::wyczysc()
{
    ustawWiersze({{rt::PIERWSZYDZIENROKU(rok()), rt::Decimal()}});
}

void PoleUdzialuWspolnika::ustawDlaJednejOsoby()
{
    ustawWiersze({{rt::PIERWSZYDZIENROKU(rok()), rt::Decimal(100)}});
}

Wspolnik::Udzialy PoleUdzialuWspolnika::udzial() const { return Wspolnik::udzialy(wiersze()); }
Wspolnik::Zmiany PoleUdzialuWspolnika::zmiana() const { return Wspolnik::zmiany(wiersze()); }

bool PoleUdzialuWspolnika::saZmiany() const
{
    const tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    if (udzial() != Wspolnik::udzialy(a))
        return true;
    return zmiana() != Wspolnik::zmiany(a);
}

void PoleUdzialuWspolnika::zapiszZmiany() const
{
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    const auto u = udzial();
    const auto z = zmiana();
    for (int m = 1; m <= 12; ++m) {
        a.put(Wspolnik::nazwaPola("UDZIAL", m), u[static_cast<std::size_t>(m - 1)]);
        a.put(Wspolnik::nazwaPola("ZMIANA", m), z[static_cast<std::size_t>(m - 1)]);
    }
}

bool PoleUdzialuWspolnika::waliduj() const
{
    // Every row is checked, changes inside a month as well as first days: a share out of
    // range on the 15th is as wrong as one on the 1st.
    for (const auto& w : wiersze()) {
        const std::string poczatek = "Wielkość udziału wspólnika w miesiącu " + nazwaMiesiaca(w.od.empty() ? 1 : w.od.month());
        if (w.udzial > rt::Decimal(100)) {
            rt::NIEPOWODZENIE(poczatek + " nie może przekraczać 100%");
            return false;
        }
        if (w.udzial < rt::Decimal(0)) {
            rt::NIEPOWODZENIE(poczatek + " nie może być mniejsza niż 0%");
            return false;
        }
    }
    // A month's changes must fit their field, or the stored history would be cut short.
    const auto z = zmiana();
    const int szerokosc = tbl::XDLLENGTH("WSPOLNIK", "ZMIANA01");
    for (int m = 1; m <= 12; ++m)
        if (szerokosc > 0 && static_cast<int>(z[static_cast<std::size_t>(m - 1)].size()) > szerokosc) {
            rt::NIEPOWODZENIE("Zbyt wiele zmian udziału wspólnika w miesiącu " + nazwaMiesiaca(m));
            return false;
        }
    return true;
}

bool PoleUdzialuWspolnika::dodajNowy(const rt::Value& data, const rt::Value& udzial)
{
    const rt::Date d = data.isDate() ? data.asDate() : rt::Date();
    if (d.empty() || d < rt::PIERWSZYDZIENROKU(rok()) || d > rt::OSTATNIDZIENROKU(rok())) {
        rt::NIEPOWODZENIE("Proszę wprowadzić datę dotyczące obecnego roku księgowego");
        return false;
    }
    const auto w = wiersze();
    if (std::none_of(w.begin(), w.end(), [&](const auto& z) { return z.od < d; })) {
        rt::NIEPOWODZENIE("Nie można określić po którym okresie wprowadzić wartość");
        return false;
    }
    oPrzegladarka->aArray.emplace_back(rt::Array{d, udzial.isNumber() ? udzial.asNumber() : rt::Decimal()});
    sortuj();
    return true;
}

bool PoleUdzialuWspolnika::edytujZapisz(const rt::Value& data, const rt::Value& udzial)
{
    const rt::Date d = data.isDate() ? data.asDate() : rt::Date();
    if (d.empty() || d < rt::PIERWSZYDZIENROKU(rok()) || d > rt::OSTATNIDZIENROKU(rok())) {
        rt::NIEPOWODZENIE("Proszę wprowadzić datę dotyczące obecnego roku księgowego");
        return false;
    }
    const int n = oPrzegladarka->nPos;
    if (n < 1 || n > oPrzegladarka->nWiersze())
        return false;
    oPrzegladarka->aArray[static_cast<std::size_t>(n - 1)] =
        rt::Array{d, udzial.isNumber() ? udzial.asNumber() : rt::Decimal()};
    sortuj();
    return true;
}

bool PoleUdzialuWspolnika::Usun()
{
    if (oPrzegladarka->nWiersze() <= 1) {
        rt::NIEPOWODZENIE("Nie można usunąć zapisu");
        return false;
    }
    if (oPrzegladarka->nPos <= 1) {
        rt::NIEPOWODZENIE("Nie można usunąć pierwszego zapisu");
        return false;
    }
    if (!rt::PYTANIE("Czy chcesz usunąć zapis?"))
        return false;
    const int n = oPrzegladarka->nPos;
    oPrzegladarka->aArray.erase(oPrzegladarka->aArray.begin() + (n - 1));
    oPrzegladarka->nPos = std::min(n, oPrzegladarka->nWiersze());
    oPrzegladarka->refreshAll();
    return true;
}

void PoleUdzialuWspolnika::okno(const std::string& tytul, const rt::Value& data, const rt::Value& udzial,
                                bool pierwszy, const std::function<bool(const rt::Value&, const rt::Value&)>& zapis)
{
    corekit::OknoModalne o(gui::Size(220, 100), tytul);
    o.lPokazPomoc = false;
    o.create();
    gui::Kontrolka* d = o.drawingArea();
    new corekit::Napis(d, gui::Pos(10, 70), "Od");
    auto* od = new corekit::PoleDaty(d, gui::Pos(100, 70));
    od->create();
    new corekit::Napis(d, gui::Pos(10, 40), "Udział");
    auto* pole = new corekit::PoleZlotowki(d, gui::Pos(100, 40), gui::Size(90, 20), "%");
    pole->Ustaw(3, 6, false);
    pole->create(118);
    pole->ustawDana(rt::Decimal(100));
    if (data.isDate())
        od->ustawDana(data);
    else
        od->Pole[3]->ustawDana(rok());
    if (!udzial.isNil())
        pole->ustawDana(udzial);
    if (pierwszy)
        od->disable();
    else
        od->Pole[3]->disable();
    const int x = (o.drawingAreaCurrentSize().w - 210) / 2;
    auto* ok = new corekit::PrzyciskZIkona(d, gui::Pos(x, 10), gui::Size(100, 25), "OK", 9);
    ok->activate = [&] {
        if (zapis(od->pobierzDana(), pole->pobierzDana()))
            o.destroy();
    };
    auto* anuluj = new corekit::PrzyciskZIkona(d, gui::Pos(x + 110, 10), gui::Size(100, 25), "Anuluj", 24);
    anuluj->activate = [&] {
        if (rt::PYTANIE("Czy chcesz porzucić zmiany?"))
            o.destroy();
    };
    ok->create();
    anuluj->create();
    od->setFocus();
    o.showModal();
}

void PoleUdzialuWspolnika::Nowy()
{
    okno("Nowa zmiana udziału", rt::Value(), rt::Value(), false,
         [this](const rt::Value& d, const rt::Value& u) { return dodajNowy(d, u); });
}

void PoleUdzialuWspolnika::Edytuj()
{
    const rt::Value w = oPrzegladarka->wiersz();
    if (!w.isArray())
        return;
    const rt::Date d = dataWiersza(w);
    okno("Edycja udziału", d, udzialWiersza(w), d == rt::PIERWSZYDZIENROKU(rok()),
         [this](const rt::Value& data, const rt::Value& u) { return edytujZapisz(data, u); });
}

} // namespace kalvero
