// Book-column panel: rows built from the year's layout, the remainder rule of a register
// entry (its own column is the document total less the others), the total rows and the
// partner chooser. The record is read and written only through KolumnyKsiegi's columns.
#include "ksiegi/entry/PoleKolumn.h"

#include "corekit/Napis.h"
#include "corekit/Panel.h"
#include "corekit/PoleZlotowki.h"
#include "corekit/PoleZwijane.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <algorithm>

namespace ksiegi {

namespace {

constexpr int WysokoscSumy = 26;   // the total line under the scrolled rows

std::string przytnij(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

} // namespace

PoleKolumn::PoleKolumn(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, bool ryczalt)
    : corekit::StaticScalable(parent, pos, size), model_(ryczalt)
{
    const gui::Size s = currentSize();
    obszar_ = new corekit::Panel(this, {0, WysokoscSumy}, {s.w, std::max(20, s.h - WysokoscSumy)});
    new corekit::Napis(this, {5, 4}, {275, 20}, "Razem");
    suma_ = new corekit::PoleZlotowki(this, {285, 3}, {105, 20});
    suma_->Ustaw(8, 2);
    suma_->disable();
}

bool PoleKolumn::podglad() const
{
    return bPodglad ? bPodglad() : false;
}

void PoleKolumn::UtworzKolumny(int rok)
{
    if (rok <= 0)
        rok = rt::Zmienne::instance().integer("RokKsiegowy");
    model_.ustawRok(rok);

    std::vector<KolumnaUkladu> nowa = uklad(rok);
    if (nowa.empty())
        nowa.push_back({0, zastepczy(model_.ksiega()), false});
    else
        for (const std::string& o : wierszeOpisowe())
            nowa.push_back({0, o, false});

    if (zbudowane_ && nowa == lista_) {
        // Same rows: a single amount standing anywhere is the entry's amount, so it goes to
        // the entry's own column (the column was changed just before).
        int ile = 0;
        rt::Decimal razem;
        for (const Wiersz& w : wiersze_)
            if (!w.kolumna.empty() && !model_.kwota(w.kolumna).isZero()) {
                ++ile;
                razem += model_.kwota(w.kolumna);
            }
        if (ile == 1 && !model_.kolumnaKodu(model_.ksiega()).empty()) {
            for (const Wiersz& w : wiersze_)
                if (!w.kolumna.empty())
                    model_.ustaw(w.kolumna, rt::Decimal(0));
            model_.ustawReszte(razem);
        }
        odswiez();
        wlaczeniePol();
        return;
    }

    const bool pierwsza = !zbudowane_;
    // A rebuild ends the deductions view; the typed amounts are in the model, so nothing
    // shown there is taken for typed.
    odliczenia_ = false;
    pokazane_.clear();
    lista_ = nowa;
    for (gui::Kontrolka* k : obszar_->childList())
        k->destroy();
    wiersze_.clear();
    poUsunieciu();

    const int n = static_cast<int>(nowa.size());
    const int gora = std::max(obszar_->currentSize().h - 25, 30 * (n - 1) + 2);
    std::vector<std::string> zostaja;
    for (int i = 0; i < n; ++i) {
        Wiersz w;
        w.opis = nowa[static_cast<std::size_t>(i)];
        const int y = gora - 30 * i;
        w.napis = new corekit::Napis(obszar_, {5, y}, {275, 20}, w.opis.opis);
        if (w.opis.kod != 0) {
            w.pole = new corekit::PoleZlotowki(obszar_, {285, y}, {105, 20});
            w.pole->Ustaw(8, 2);
            w.pole->create(12);
            if (!w.opis.suma) {
                w.kolumna = model_.kolumnaKodu(w.opis.kod);
                zostaja.push_back(w.kolumna);
                const std::string kolumna = w.kolumna;
                w.pole->bZmiana = [this, kolumna](const rt::Value&, const rt::Value& teraz) {
                    model_.ustaw(kolumna, teraz.isNumber() ? teraz.asNumber() : rt::Decimal(0));
                    sumuj();
                };
            }
        }
        wiersze_.push_back(w);
        if (w.opis.kod == 0)
            poZbudowaniu(obszar_, {5, y});
    }
    model_.zostaw(zostaja);
    zbudowane_ = true;
    obszar_->arrange();
    odswiez();
    if (!pierwsza)
        sumuj();
    wlaczeniePol();
}

void PoleKolumn::pokazModel(int rok)
{
    if (rok <= 0)
        rok = model_.rok() > 0 ? model_.rok() : rt::Zmienne::instance().integer("RokKsiegowy");
    const KolumnyKsiegi zachowany = model_;
    std::vector<KolumnaUkladu> nowa = uklad(rok);
    if (nowa.empty())
        nowa.push_back({0, zastepczy(model_.ksiega()), false});
    else
        for (const std::string& o : wierszeOpisowe())
            nowa.push_back({0, o, false});
    if (!zbudowane_ || nowa != lista_ || model_.rok() != rok) {
        // A rebuild keeps only the columns of the new rows and may move a single amount;
        // a loaded document keeps every amount it has.
        zbudowane_ = false;
        UtworzKolumny(rok);
        model_ = zachowany;
        model_.ustawRok(rok);
    }
    odliczenia_ = false;
    pokazane_.clear();
    odswiez();
    wlaczeniePol();
}

void PoleKolumn::wlaczeniePol()
{
    const bool wlaczony = isEnabled() && !odliczenia_;
    const std::string wlasna = model_.kolumnaKodu(model_.ksiega());
    for (Wiersz& w : wiersze_) {
        if (!w.pole)
            continue;
        // The own column of a register entry is the remainder, never typed.
        const bool wpisywana = wlaczony && !w.opis.suma && !(nRejestr != 0 && w.kolumna == wlasna);
        if (wpisywana)
            w.pole->enable();
        else
            w.pole->disable();
    }
}

void PoleKolumn::odswiez()
{
    for (Wiersz& w : wiersze_)
        if (w.pole && !w.kolumna.empty()) {
            const auto p = pokazane_.find(w.kolumna);
            w.pole->ustawDana(odliczenia_ ? (p == pokazane_.end() ? rt::Decimal(0) : p->second) : model_.kwota(w.kolumna));
        }
    sumujPoleSumy();
    rt::Decimal s;
    for (const Wiersz& w : wiersze_)
        if (!w.kolumna.empty())
            s += kwotaWidoczna(w.kolumna);
    suma_->ustawDana(s);
}

void PoleKolumn::sumujPoleSumy()
{
    rt::Decimal s;
    for (Wiersz& w : wiersze_) {
        if (w.opis.suma) {
            if (w.pole)
                w.pole->ustawDana(s);
        } else if (!w.kolumna.empty()) {
            s += kwotaWidoczna(w.kolumna);
        }
    }
}

void PoleKolumn::sumuj()
{
    rt::Decimal s;
    if (model_.ksiega() != 0) {
        // Without bRazem there is no total to cover, and the typed own column stays.
        if (nRejestr != 0 && !podglad() && bRazem)
            model_.ustawReszte(bRazem());
        s = razem();
    }
    if (!odliczenia_)
        odswiez();
    if (bSumuj)
        bSumuj(s);
}

rt::Decimal PoleKolumn::razem() const
{
    rt::Decimal s;
    for (const Wiersz& w : wiersze_)
        if (!w.kolumna.empty())
            s += model_.kwota(w.kolumna);
    return s;
}

bool PoleKolumn::CzyJestCoSumowac() const
{
    return std::any_of(lista_.begin(), lista_.end(), [](const KolumnaUkladu& k) { return k.kod != 0; });
}

void PoleKolumn::ZmienKsiege(int kod)
{
    model_.przeniesKsiege(kod);
    if (!odliczenia_)
        odswiez();
}

void PoleKolumn::ustawRazem(const rt::Decimal& kwota)
{
    if (model_.ksiega() == 0)
        return;
    model_.ustawReszte(kwota);
    if (!odliczenia_)
        odswiez();
}

void PoleKolumn::WypelnijPola(const tbl::WorkArea& rekord)
{
    model_.WypelnijPola(rekord);
    // The model reads every column of the book; the rows show only their group.
    model_.zostaw(kolumnyWidoczne());
    if (!model_.ryczalt())
        ustawPESEL(model_.cPESEL);
    odswiez();
}

void PoleKolumn::ZapiszZmiany(tbl::WorkArea& rekord) const
{
    // Every amount is written: a split that left only the own column's remainder would
    // otherwise be stored as zeros and read back as nothing.
    KolumnyKsiegi zapis = model_;
    zapis.cPESEL = cPESEL();
    zapis.ZapiszZmiany(rekord);
}

bool PoleKolumn::SaZmiany(const tbl::WorkArea& rekord) const
{
    for (const std::string& c : model_.kolumny())
        if (rekord.getN(c) != model_.kwota(c))
            return true;
    return !model_.ryczalt() && przytnij(rekord.getC("PESEL")) != przytnij(cPESEL());
}

void PoleKolumn::wpiszKwoty(const std::map<std::string, rt::Decimal>& kwoty)
{
    for (const auto& [kolumna, kwota] : kwoty) {
        const corekit::PoleZlotowki* p = poleKolumny(kolumna);
        if (p && p->isEnabled())
            model_.ustaw(kolumna, kwota);
    }
    sumuj();
}

void PoleKolumn::pokazOdliczenia(std::optional<bool> pokaz,
                                 const std::function<std::map<std::string, rt::Decimal>()>& wartosciPoOdliczeniach)
{
    if (!pokaz || *pokaz == odliczenia_)
        return;
    if (*pokaz) {
        if (!wartosciPoOdliczeniach)
            return;
        pokazane_ = wartosciPoOdliczeniach();
        odliczenia_ = true;
        for (Wiersz& w : wiersze_)
            if (w.pole) {
                w.pole->disable();
                // The typed amount also stays in the model; cargo keeps it beside the input.
                w.pole->cargo = w.kolumna.empty() ? rt::Value() : rt::Value(model_.kwota(w.kolumna));
            }
        ukryjInformacje(true);
        wlaczDodatki(false);
        odswiez();
        return;
    }
    odliczenia_ = false;
    pokazane_.clear();
    for (Wiersz& w : wiersze_)
        if (w.pole)
            w.pole->cargo = rt::Value();
    ukryjInformacje(false);
    odswiez();
    wlaczeniePol();
    wlaczDodatki(isEnabled());
}

void PoleKolumn::disable()
{
    corekit::StaticScalable::disable();
    for (Wiersz& w : wiersze_)
        if (w.pole)
            w.pole->disable();
    wlaczDodatki(false);
}

void PoleKolumn::enable()
{
    corekit::StaticScalable::enable();
    wlaczeniePol();
    wlaczDodatki(!odliczenia_);
}

std::vector<std::string> PoleKolumn::kolumnyWidoczne() const
{
    std::vector<std::string> k;
    for (const Wiersz& w : wiersze_)
        if (!w.kolumna.empty())
            k.push_back(w.kolumna);
    return k;
}

std::vector<std::string> PoleKolumn::opisyWierszy() const
{
    std::vector<std::string> o;
    for (const Wiersz& w : wiersze_)
        o.push_back(w.opis.opis);
    return o;
}

corekit::PoleZlotowki* PoleKolumn::poleKolumny(const std::string& kolumna) const
{
    for (const Wiersz& w : wiersze_)
        if (!w.kolumna.empty() && w.kolumna == kolumna)
            return w.pole;
    return nullptr;
}

rt::Decimal PoleKolumn::kwotaWidoczna(const std::string& kolumna) const
{
    const corekit::PoleZlotowki* p = poleKolumny(kolumna);
    return p ? p->liczba() : rt::Decimal(0);
}

rt::Decimal PoleKolumn::kwotaSumy() const
{
    for (const Wiersz& w : wiersze_)
        if (w.opis.suma && w.pole)
            return w.pole->liczba();
    return rt::Decimal(0);
}

void PoleKolumn::wprowadzKwote(const std::string& kolumna, const rt::Decimal& kwota)
{
    if (corekit::PoleZlotowki* p = poleKolumny(kolumna); p && p->isEnabled())
        p->wprowadz(kwota);
}

// ---------------------------------------------------------------------------------------

PoleKolumnPKPiR::PoleKolumnPKPiR(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : PoleKolumn(parent, pos, size, false)
{
    UtworzKolumny();
}

std::vector<KolumnaUkladu> PoleKolumnPKPiR::uklad(int rok) const
{
    return KolumnyKsiegi::ukladPKPiR(rok, model().ksiega());
}

std::string PoleKolumnPKPiR::zastepczy(int ksiega) const
{
    return ksiega >= 17 ? "Brak rozbicia dla tej kolumny PKPiR" : "Wybierz kolumnę PKPiR";
}

std::vector<std::string> PoleKolumnPKPiR::wierszeOpisowe() const
{
    std::vector<std::string> w;
    if (wspolnicy().size() >= 2)
        w.push_back("Wspólnik");
    if (bInformacja && bInformacja())
        w.push_back(Informacja);
    return w;
}

std::vector<PoleKolumnPKPiR::Wspolnik> PoleKolumnPKPiR::wspolnicy()
{
    // WSPOLNIK is declared by the partner editor of the program; without it (this library
    // on its own) there are no partners to choose.
    std::vector<Wspolnik> w;
    const tbl::TableDef* def = tbl::Dictionary::instance().find("WSPOLNIK");
    if (!def)
        return w;
    try {
        std::unique_ptr<tbl::WorkArea> t = tbl::openTable(*def);
        for (t->goTop(); !t->eof(); t->skip()) {
            const std::string pesel = przytnij(t->getC("PESEL"));
            if (pesel.empty())
                continue;
            w.push_back({przytnij(przytnij(t->getC("IMIE")) + " " + przytnij(t->getC("NAZWISKO"))), pesel});
        }
    } catch (const tbl::TableError&) {
        // A table that cannot be opened leaves the panel without a chooser, as with one partner.
        w.clear();
    }
    return w;
}

void PoleKolumnPKPiR::poZbudowaniu(corekit::Panel* obszar, gui::Pos pos)
{
    if (wiersze_.empty() || wiersze_.back().opis.opis != "Wspólnik")
        return;
    wspolnik_ = new corekit::PoleZwijane(obszar, {pos.x + 175, pos.y - 180}, {200, 200});
    wspolnik_->addItem("", std::string());
    for (const Wspolnik& w : wspolnicy())
        wspolnik_->addItem(w.opis, w.pesel);
    wspolnik_->create();
    wspolnik_->bZmiana = [this](const rt::Value&, const rt::Value&) { model().cPESEL = cPESEL(); };
    wspolnik_->ustawDana(model().cPESEL);
}

void PoleKolumnPKPiR::wlaczDodatki(bool w)
{
    if (!wspolnik_)
        return;
    if (w)
        wspolnik_->enable();
    else
        wspolnik_->disable();
}

void PoleKolumnPKPiR::ukryjInformacje(bool u)
{
    for (Wiersz& w : wiersze_)
        if (w.opis.kod == 0 && w.opis.opis == Informacja) {
            if (u)
                w.napis->hide();
            else
                w.napis->show();
        }
}

std::string PoleKolumnPKPiR::cPESEL() const
{
    if (!wspolnik_)
        return {};
    const rt::Value v = wspolnik_->pobierzDana();
    return v.isText() ? v.asText() : std::string();
}

void PoleKolumnPKPiR::ustawPESEL(const std::string& pesel)
{
    model().cPESEL = przytnij(pesel);
    if (wspolnik_) {
        wspolnik_->ustawDana(model().cPESEL);
        model().cPESEL = cPESEL();
    }
}

// ---------------------------------------------------------------------------------------

PoleKolumnRyczaltu::PoleKolumnRyczaltu(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : PoleKolumn(parent, pos, size, true)
{
    UtworzKolumny();
}

std::vector<KolumnaUkladu> PoleKolumnRyczaltu::uklad(int rok) const
{
    // Until the entry has a rate only the request for one is shown.
    if (model().ksiega() == 0)
        return {};
    return KolumnyKsiegi::ukladRyczaltu(rok);
}

std::string PoleKolumnRyczaltu::zastepczy(int) const
{
    return "Wybierz stawkę ryczałtu";
}

} // namespace ksiegi
