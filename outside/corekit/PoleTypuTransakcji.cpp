// Transaction types: one table of codes, names, the register side each belongs to and
// whether it is a service.
#include "corekit/PoleTypuTransakcji.h"

#include "runtime/NameRegistry.h"

#include <algorithm>
#include <array>

namespace corekit {

namespace {

enum Strona { OBIE, SPRZEDAZ, ZAKUP };

struct Typ {
    int kod;
    const char* nazwa;
    Strona strona;
    bool usluga;
};

// Codes 0..24 in order (the name lookup below relies on the index being the code).
const std::array<Typ, 25> TYPY{{
    {0, "Krajowa", OBIE, false},
    {1, "Wewnątrzwspólnotowa dostawa towarów (WDT)", SPRZEDAZ, false},
    {2, "Wewnątrzwspólnotowe nabycie towarów (WNT)", ZAKUP, false},
    {3, "Eksport towarów", SPRZEDAZ, false},
    {4, "Import usług (art. 28b)", ZAKUP, true},
    {5, "Import towarów", ZAKUP, false},
    {6, "Dostawa towarów i usług poza terytorium kraju", SPRZEDAZ, false},
    {7, "Usługi poza terytorium kraju (art. 100 ust. 1 pkt 4)", SPRZEDAZ, true},
    {8, "Odwrotne obciążenie - towary", OBIE, false},
    {9, "Import usług (pozostałe)", ZAKUP, true},
    {10, "WNT nowego środka transportu", ZAKUP, false},
    {11, "WNT paliw silnikowych", ZAKUP, false},
    {12, "Korekta podatku naliczonego od nabycia środków trwałych", ZAKUP, false},
    {13, "Korekta podatku naliczonego od pozostałych nabyć", ZAKUP, false},
    {14, "Korekta podatku należnego - ulga na złe długi (art. 89a ust. 1)", SPRZEDAZ, false},
    {15, "Korekta podatku należnego po zapłacie (art. 89a ust. 4)", SPRZEDAZ, false},
    {16, "Mechanizm podzielonej płatności", OBIE, false},
    {17, "Korekta podatku naliczonego - brak zapłaty (art. 89b ust. 1)", ZAKUP, false},
    {18, "Korekta podatku naliczonego po zapłacie (art. 89b ust. 4)", ZAKUP, false},
    {19, "Wewnątrzwspólnotowa sprzedaż towarów na odległość (WSTO)", SPRZEDAZ, false},
    {20, "Sprzedaż na odległość towarów importowanych", SPRZEDAZ, false},
    {21, "Wewnątrzwspólnotowe świadczenie usług na odległość", SPRZEDAZ, true},
    {22, "Import towarów rozliczany w deklaracji (art. 33a)", ZAKUP, false},
    {23, "Odwrotne obciążenie - usługi", OBIE, true},
    {24, "Sprzedaż zwolniona", SPRZEDAZ, false},
}};

const Typ* typ(int kod)
{
    return kod >= 0 && kod < static_cast<int>(TYPY.size()) ? &TYPY[static_cast<std::size_t>(kod)] : nullptr;
}

// 0 none, 1 sales, 2 purchase; -1 not told.
int strona(int rejestr)
{
    if (rejestr < 0)
        return -1;
    return rejestr == 0 ? 0 : (rejestr == 1 ? 1 : 2);
}

} // namespace

PoleTypuTransakcji::PoleTypuTransakcji(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : PoleZwijane(parent, pos, size)
{
    zbuduj(dlaRejestru(0), krajowa());
}

std::string PoleTypuTransakcji::nazwa(int kod)
{
    const Typ* t = typ(kod);
    return t ? t->nazwa : std::string();
}

bool PoleTypuTransakcji::usluga(int kod)
{
    const Typ* t = typ(kod);
    return t && t->usluga;
}

std::vector<int> PoleTypuTransakcji::dlaRejestru(int rejestr)
{
    std::vector<int> w;
    for (const Typ& t : TYPY)
        if (rejestr <= 0 || t.strona == OBIE || (rejestr == 1) == (t.strona == SPRZEDAZ))
            w.push_back(t.kod);
    return w;
}

void PoleTypuTransakcji::create(const rt::Value& pomoc)
{
    PoleZwijane::create(pomoc);
    pokazNazweUslugi();
}

void PoleTypuTransakcji::ustawDana(const rt::Value& v)
{
    int kod = v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : krajowa();
    if (!typ(kod))
        kod = krajowa();
    zbuduj(oferowane_, kod);
}

rt::Value PoleTypuTransakcji::pobierzDana() const
{
    const rt::Value v = PoleZwijane::pobierzDana();
    return v.isNumber() ? v : rt::Value(krajowa());
}

int PoleTypuTransakcji::pobierzTypTransakcji() const
{
    return static_cast<int>(pobierzDana().asNumber().toInt64());
}

void PoleTypuTransakcji::ustawTypTransakcji(int kod)
{
    if (kod >= 0)
        ustawDana(kod);
}

void PoleTypuTransakcji::ustawRodzajRejestru(int rejestr)
{
    const int poprzedniaStrona = strona(rejestr_);
    rejestr_ = rejestr;
    if (wszystkie_)
        return;
    const std::vector<int> oferta = dlaRejestru(rejestr);
    int kod = pobierzTypTransakcji();
    const bool oferowany = std::find(oferta.begin(), oferta.end(), kod) != oferta.end();
    if (!oferowany && poprzedniaStrona >= 0 && poprzedniaStrona != strona(rejestr))
        kod = krajowa();
    zbuduj(oferta, kod);
}

void PoleTypuTransakcji::wszystkie()
{
    wszystkie_ = true;
    zbuduj(dlaRejestru(0), pobierzTypTransakcji());
}

void PoleTypuTransakcji::zbuduj(const std::vector<int>& oferta, int wartosc)
{
    std::vector<int> w = oferta;
    if (std::find(w.begin(), w.end(), wartosc) == w.end()) {
        w.push_back(wartosc);
        std::sort(w.begin(), w.end());
    }
    if (w != pozycje_) {
        clear();
        for (int k : w)
            addItem(nazwa(k), k);
        pozycje_ = w;
    }
    // The offer proper, without a kept value, so that the next rebuild can drop it.
    oferowane_ = oferta;
    PoleZwijane::ustawDana(wartosc);
    pokazNazweUslugi();
}

void PoleTypuTransakcji::pokazNazweUslugi()
{
    if (!oNazwaUsl)
        return;
    if (usluga(pobierzTypTransakcji()))
        oNazwaUsl->show();
    else
        oNazwaUsl->hide();
}

void PoleTypuTransakcji::poZmianieUzytkownika(const rt::Value& poprzednia)
{
    pokazNazweUslugi();
    PoleZwijane::poZmianieUzytkownika(poprzednia);
}

namespace {

// The codes by name, for libraries that do not link this one (the stock functions ask
// whether a document's type is split payment or a distance sale).
RT_REGISTER_CLASS("PoleTypuTransakcji", std::function<std::shared_ptr<rt::Object>()>([] {
    auto k = std::make_shared<rt::ClassObject>("PoleTypuTransakcji", [](std::span<const rt::Value>) -> rt::Value {
        throw rt::Error("Klasę PoleTypuTransakcji tworzy formularz, nie wywołanie po nazwie.");
    });
    const std::pair<const char*, int (*)()> kody[] = {
        {"krajowa", &PoleTypuTransakcji::krajowa},
        {"wewnatrzwspolnotowe", &PoleTypuTransakcji::wewnatrzwspolnotowe},
        {"wewnatrzwspolnotoweNabycieTowarow", &PoleTypuTransakcji::wewnatrzwspolnotoweNabycieTowarow},
        {"eksportTowarow", &PoleTypuTransakcji::eksportTowarow},
        {"importUslugArt28b", &PoleTypuTransakcji::importUslugArt28b},
        {"importTowarow", &PoleTypuTransakcji::importTowarow},
        {"odwrotneObciazenie", &PoleTypuTransakcji::odwrotneObciazenie},
        {"importUslug", &PoleTypuTransakcji::importUslug},
        {"mechanizmPodzielonejPlatnosci", &PoleTypuTransakcji::mechanizmPodzielonejPlatnosci},
        {"wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc", &PoleTypuTransakcji::wewnatrzwspolnotowaSprzedazTowarowNaOdleglosc},
        {"sprzedazNaOdlegloscTowarowImportowanych", &PoleTypuTransakcji::sprzedazNaOdlegloscTowarowImportowanych},
        {"wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc", &PoleTypuTransakcji::wewnatrzwspolnotoweSwiadczenieUslugNaOdleglosc},
        {"odwrotneObciazenieUslugi", &PoleTypuTransakcji::odwrotneObciazenieUslugi},
        {"sprzedazZwolniona", &PoleTypuTransakcji::sprzedazZwolniona},
    };
    for (const auto& [nazwa, kod] : kody)
        k->addClassMethod(nazwa, [kod](std::span<const rt::Value>) -> rt::Value { return kod(); });
    k->addClassMethod("typTransakcji", [](std::span<const rt::Value> a) -> rt::Value {
        return PoleTypuTransakcji::nazwa(!a.empty() && a[0].isNumber() ? static_cast<int>(a[0].asNumber().toInt64()) : -1);
    });
    return std::static_pointer_cast<rt::Object>(k);
}));

} // namespace

} // namespace corekit
