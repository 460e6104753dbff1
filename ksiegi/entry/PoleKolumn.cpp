// Book-column panels and their rows: the rows built from the year's layout, amounts
// carried over a rebuild, the remainder rule of a register entry (its own column is the
// document total less the others), the total row, the deductions view and the partner
// chooser. The record is read and written through KolumnyKsiegi.
#include "ksiegi/entry/PoleKolumn.h"
#include "runtime/Value.h"

#include "corekit/Napis.h"
#include "corekit/PoleLiczby.h"
#include "corekit/PoleZwijane.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <algorithm>

namespace ksiegi {

namespace {

constexpr int KlawiszEnter = 13;

using rt::przytnij;

gui::Size rozmiarWiersza(gui::Size s)
{
    return s.dany ? s : gui::Size(390, 20);
}

} // namespace

// --- Rows -------------------------------------------------------------------------------

PozycjaKolumny::PozycjaKolumny(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int ksiega, std::string opis,
                               bool drukuj, std::string pole, bool ryczalt)
    : corekit::StaticScalable(parent, pos, rozmiarWiersza(size)), nKsiega(ksiega), cOpis_(std::move(opis)),
      lDrukuj_(drukuj), cField_(std::move(pole)), ryczalt_(ryczalt)
{
    create();
}

void PozycjaKolumny::utworzPole(bool widoczne)
{
    new corekit::Napis(this, {0, 0}, {widoczne ? 280 : currentSize().w, 20}, cOpis_);
    oWartosc = new corekit::PoleLiczby(this, {285, 0}, {90, 20});
    oWartosc->Ustaw(8, 2, true);
    oWartosc->killInputFocus = [this] { Oblicz(); };
    oWartosc->keyBoard = [this](const rt::Value& klawisz) {
        if (klawisz.isNumber() && klawisz.asNumber() == rt::Decimal(KlawiszEnter))
            Oblicz();
    };
    oWartosc->create(12);
    if (!widoczne)
        oWartosc->hide();
}

bool PozycjaKolumny::Enable()
{
    if (nKsiega == 0 && !ryczalt_)
        return false;
    oWartosc->enable();
    return oWartosc->isEnabled();
}

bool PozycjaKolumny::Disable()
{
    if (nKsiega == 0 && !ryczalt_)
        return false;
    oWartosc->disable();
    return !oWartosc->isEnabled();
}

PozycjaKolumny& PozycjaKolumny::Oblicz()
{
    if (bOblicz)
        bOblicz();
    return *this;
}

bool PozycjaKolumny::isEnabled() const
{
    return oWartosc && (nKsiega != 0 || ryczalt_) && oWartosc->isEnabled();
}

void PozycjaKolumny::WypelnijPola(const tbl::WorkArea& rekord)
{
    if (!oWartosc || nKsiega == 0)
        return;
    UstawDana(KolumnyKsiegi::kwotaZRekordu(rekord, nKsiega, ryczalt_));
}

bool PozycjaKolumny::SaZmiany(const tbl::WorkArea& rekord) const
{
    if (nKsiega == 0 || cField_.empty())
        return false;
    return rekord.getN(cField_) != PobierzDana();
}

void PozycjaKolumny::ZapiszZmiany(tbl::WorkArea& rekord) const
{
    if (nKsiega != 0 && !cField_.empty())
        rekord.put(cField_, PobierzDana());
}

bool PozycjaKolumny::Wypelnione() const
{
    return !PobierzDana().isZero();
}

rt::Decimal PozycjaKolumny::PobierzDana() const
{
    return oWartosc && (nKsiega != 0 || ryczalt_) ? oWartosc->liczba() : rt::Decimal(0);
}

void PozycjaKolumny::UstawDana(const rt::Decimal& kwota)
{
    if (oWartosc && (nKsiega != 0 || ryczalt_))
        oWartosc->ustawDana(kwota);
}

void PozycjaKolumny::SetInputFocus()
{
    if (oWartosc && (nKsiega != 0 || ryczalt_))
        oWartosc->setFocus();
}

PozycjaKolumnyPKPiR::PozycjaKolumnyPKPiR(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int ksiega,
                                         const std::string& opis, bool drukuj)
    : PozycjaKolumny(parent, pos, size, ksiega, opis.empty() ? "Kolumna " + std::to_string(ksiega) : opis, drukuj,
                     "K_" + std::to_string(ksiega), false)
{
    if (ksiega != 0)
        utworzPole(true);
    else
        new corekit::Napis(this, {0, 0}, {currentSize().w, 20}, Opis());
}

PozycjaKolumnyRyczaltu::PozycjaKolumnyRyczaltu(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int stawka,
                                               const std::string& opis, bool drukuj)
    : PozycjaKolumny(parent, pos, size, stawka, opis, drukuj,
                     KolumnyKsiegi::poleStawkiRyczaltu(KolumnyKsiegi::stawkaRyczaltuBazaDoCombo(stawka)), true)
{
    utworzPole(stawka != 0);
}

// --- Panel ------------------------------------------------------------------------------

PoleKolumn::PoleKolumn(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, bool ryczalt)
    : corekit::StaticScalable(parent, pos, size), model_(ryczalt)
{
    create();
}

bool PoleKolumn::podglad() const
{
    return bPodglad ? bPodglad() : false;
}

std::string PoleKolumn::kolumnaWiersza(std::size_t i) const
{
    if (i >= aKolumna_.size() || suma(i) || aKolumna_[i]->nKsiega == 0)
        return {};
    return aKolumna_[i]->pole();
}

std::vector<KolumnaUkladu> PoleKolumn::nowaLista(int rok) const
{
    std::vector<KolumnaUkladu> nowa = uklad(rok);
    if (nowa.empty())
        nowa.push_back({0, zastepczy(model_.ksiega()), false, false});
    else
        for (const std::string& o : wierszeOpisowe())
            nowa.push_back({0, o, false, false});
    return nowa;
}

void PoleKolumn::UtworzKolumny(int rok)
{
    if (rok <= 0)
        rok = rt::Zmienne::instance().integer("RokKsiegowy");
    model_.ustawRok(rok);
    model_.nRejestr = nRejestr;
    const std::vector<KolumnaUkladu> nowa = nowaLista(rok);

    if (zbudowane_ && nowa == lista_) {
        // Same rows: a single amount standing in them is the entry's amount, so it goes to
        // the entry's own column (the column was changed just before).
        int ile = 0;
        rt::Decimal razem;
        for (std::size_t i = 0; i < aKolumna_.size(); ++i)
            if (const std::string k = kolumnaWiersza(i); !k.empty() && !model_.kwota(k).isZero()) {
                ++ile;
                razem += model_.kwota(k);
            }
        if (ile == 1) {
            for (std::size_t i = 0; i < aKolumna_.size(); ++i)
                if (const std::string k = kolumnaWiersza(i); !k.empty())
                    model_.ustaw(k, rt::Decimal(0));
            ustawRazem(razem);
        }
        if (!odliczenia_)
            odswiez();
        WlaczeniePol();
        return;
    }

    const bool pierwsza = !zbudowane_;
    zbuduj(nowa);
    if (!pierwsza)
        Sumuj();
    WlaczeniePol();
}

void PoleKolumn::zbuduj(const std::vector<KolumnaUkladu>& nowa)
{
    // A rebuild ends the deductions view; the typed amounts are in the model, so what the
    // rows showed there is not taken for typed.
    odliczenia_ = false;
    lista_ = nowa;
    for (PozycjaKolumny* w : aKolumna_)
        w->destroy();
    aKolumna_.clear();
    poUsunieciu();
    sumaIndeks_.reset();
    for (std::size_t i = 0; i < nowa.size(); ++i)
        if (nowa[i].suma)
            sumaIndeks_ = i;   // a later total row of the group replaces an earlier one

    std::vector<std::string> zostaja;
    for (std::size_t i = 0; i < nowa.size(); ++i) {
        // Row 1 at the top: {5, 30 x (10 - i)} from the bottom-left corner.
        PozycjaKolumny* w = nowyWiersz({5, 30 * (10 - static_cast<int>(i) - 1)}, nowa[i]);
        aKolumna_.push_back(w);
        w->bOblicz = [this, i] { oblicz(i); };
        if (const std::string k = kolumnaWiersza(i); !k.empty()) {
            zostaja.push_back(k);
            w->oWartosc->bZmiana = [this, k](const rt::Value&, const rt::Value& teraz) {
                if (!odliczenia_)
                    model_.ustaw(k, teraz.isNumber() ? teraz.asNumber() : rt::Decimal(0));
            };
        }
    }
    model_.zostaw(zostaja);
    zbudowane_ = true;
    odswiez();
    for (PozycjaKolumny* w : aKolumna_)
        if (w->nKsiega == 0)
            poZbudowaniu(w);
}

void PoleKolumn::pokazModel(int rok)
{
    if (rok <= 0)
        rok = model_.rok() > 0 ? model_.rok() : rt::Zmienne::instance().integer("RokKsiegowy");
    const KolumnyKsiegi zachowany = model_;
    model_.ustawRok(rok);
    const std::vector<KolumnaUkladu> nowa = nowaLista(rok);
    if (!zbudowane_ || nowa != lista_ || zachowany.rok() != rok) {
        // A rebuild keeps only the columns of the new rows; a loaded document keeps every
        // amount it has.
        zbuduj(nowa);
        model_ = zachowany;
        model_.ustawRok(rok);
    }
    model_.nRejestr = nRejestr;
    odliczenia_ = false;
    for (PozycjaKolumny* w : aKolumna_)
        w->cargo = rt::Value();
    ukryjInformacje(false);
    odswiez();
    WlaczeniePol();
}

PoleKolumn& PoleKolumn::WlaczeniePol()
{
    model_.nRejestr = nRejestr;
    const bool wlaczony = isEnabled() && !odliczenia_;
    for (std::size_t i = 0; i < aKolumna_.size(); ++i) {
        PozycjaKolumny* w = aKolumna_[i];
        if (!w->oWartosc)
            continue;
        // The own column of a register entry is the remainder, never typed.
        const bool wpisywana = wlaczony && !suma(i) && !(nRejestr != 0 && w->nKsiega == model_.ksiega());
        if (wpisywana)
            w->Enable();
        else
            w->Disable();
    }
    return *this;
}

void PoleKolumn::odswiez()
{
    for (std::size_t i = 0; i < aKolumna_.size(); ++i)
        if (const std::string k = kolumnaWiersza(i); !k.empty())
            aKolumna_[i]->UstawDana(model_.kwota(k));
    sumujPoleSumy();
}

void PoleKolumn::sumujPoleSumy()
{
    if (!sumaIndeks_ || *sumaIndeks_ >= aKolumna_.size())
        return;
    rt::Decimal s;
    for (std::size_t i = 0; i < *sumaIndeks_; ++i)
        if (aKolumna_[i]->nKsiega != 0)
            s += aKolumna_[i]->PobierzDana();
    aKolumna_[*sumaIndeks_]->UstawDana(s);
}

void PoleKolumn::oblicz(std::size_t i)
{
    // The field may be left before it reported its new value: take what it shows.
    if (const std::string k = kolumnaWiersza(i); !k.empty() && !odliczenia_)
        model_.ustaw(k, aKolumna_[i]->PobierzDana());
    Sumuj();
}

void PoleKolumn::Sumuj()
{
    rt::Decimal s;
    if (model_.ksiega() != 0) {
        // Without bRazem there is no total to cover, and the typed own column stays.
        if (nRejestr != 0 && !podglad() && bRazem) {
            const rt::Decimal razem = bRazem();
            ustawRazem(razem);
        }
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
    for (std::size_t i = 0; i < aKolumna_.size(); ++i)
        if (const std::string k = kolumnaWiersza(i); !k.empty())
            s += model_.kwota(k);
    return s;
}

bool PoleKolumn::CzyJestCoSumowac() const
{
    return std::any_of(lista_.begin(), lista_.end(), [](const KolumnaUkladu& k) { return k.kod != 0; });
}

bool PoleKolumn::Wypelnione() const
{
    return std::any_of(aKolumna_.begin(), aKolumna_.end(), [](const PozycjaKolumny* w) { return w->Wypelnione(); });
}

PoleKolumn& PoleKolumn::zmienKsiege(int kod)
{
    const std::vector<std::string> widoczne = kolumnyWidoczne();
    const auto jest = [&](int k) {
        const std::string c = model_.kolumnaKodu(k);
        return !c.empty() && std::find(widoczne.begin(), widoczne.end(), c) != widoczne.end();
    };
    if (!zbudowane_ || jest(kod)) {
        model_.ZmienKsiege(kod);
    } else {
        // No row for the new column: the amount taken from the old one has nowhere to go.
        if (const std::string stara = model_.kolumnaKodu(model_.ksiega()); jest(model_.ksiega()))
            model_.ustaw(stara, rt::Decimal(0));
        model_.ustawKsiege(kod);
    }
    if (!odliczenia_)
        odswiez();
    return *this;
}

PoleKolumn& PoleKolumn::ustawRazem(const rt::Decimal& kwota)
{
    if (model_.ksiega() == 0)
        return *this;
    // The others are the rows shown; the own column takes the rest.
    const std::string wlasna = model_.kolumnaKodu(model_.ksiega());
    const std::vector<std::string> widoczne = kolumnyWidoczne();
    if (wlasna.empty() || std::find(widoczne.begin(), widoczne.end(), wlasna) == widoczne.end()) {
        if (!zbudowane_)
            model_.ustawRazem(kwota);
        return *this;
    }
    rt::Decimal inne;
    for (const std::string& k : widoczne)
        if (k != wlasna)
            inne += model_.kwota(k);
    model_.ustaw(wlasna, kwota - inne);
    if (!odliczenia_)
        odswiez();
    return *this;
}

void PoleKolumn::WypelnijPola(const tbl::WorkArea& rekord)
{
    model_.WypelnijPola(rekord);
    model_.nRejestr = nRejestr;
    // The model reads every column of the book; the rows show only their group.
    model_.zostaw(kolumnyWidoczne());
    if (!model_.ryczalt())
        ustawPESEL(model_.cPESEL);
    odliczenia_ = false;
    odswiez();
    WlaczeniePol();
}

void PoleKolumn::ZapiszZmiany(tbl::WorkArea& rekord, bool) const
{
    // The typed amounts are written even while the deductions view shows book values.
    KolumnyKsiegi zapis = model_;
    zapis.cPESEL = cPESEL();
    zapis.lWymusZapis = lWymusZapis;
    zapis.ZapiszZmiany(rekord);
}

bool PoleKolumn::SaZmiany(const tbl::WorkArea& rekord) const
{
    if (!model_.ryczalt() && rt::Diagnostyka::wlaczona())
        rt::Diagnostyka::trace(cPESEL() + "|");
    KolumnyKsiegi m = model_;
    m.cPESEL = cPESEL();
    return m.SaZmiany(rekord);
}

void PoleKolumn::WpiszKwoty(std::optional<std::vector<std::pair<int, rt::Decimal>>> kwoty)
{
    const std::vector<std::pair<int, rt::Decimal>>& pary = kwoty ? *kwoty : aPKPiR;
    for (const auto& [kod, kwota] : pary)
        for (std::size_t i = 0; i < aKolumna_.size(); ++i)
            if (aKolumna_[i]->nKsiega == kod && aKolumna_[i]->isEnabled() && !suma(i))
                model_.ustaw(kolumnaWiersza(i), kwota);
    Sumuj();
}

void PoleKolumn::wpiszKwoty(const std::map<std::string, rt::Decimal>& kwoty)
{
    std::vector<std::pair<int, rt::Decimal>> pary;
    for (const auto& [kolumna, kwota] : kwoty)
        if (const int kod = model_.kodKolumny(kolumna); kod != 0)
            pary.emplace_back(kod, kwota);
    WpiszKwoty(pary);
}

rt::Decimal PoleKolumn::PobierzDana(int kod) const
{
    for (const PozycjaKolumny* w : aKolumna_)
        if (w->Ksiega() == kod)
            return w->PobierzDana();
    return rt::Decimal(0);
}

void PoleKolumn::SetInputFocus()
{
    if (!aKolumna_.empty())
        aKolumna_.front()->SetInputFocus();
}

PoleKolumn& PoleKolumn::pokazOdliczenia(std::optional<bool> pokaz, const ZRekordem& zRekordem)
{
    const bool p = pokaz.value_or(odliczenia_);
    if (p == odliczenia_)
        return *this;
    if (p) {
        if (zRekordem)
            zRekordem([this](tbl::WorkArea& kopia) { pokazOdliczeniaWlacz(kopia); });
        return *this;
    }
    odliczenia_ = false;
    for (std::size_t i = 0; i < aKolumna_.size(); ++i) {
        PozycjaKolumny* w = aKolumna_[i];
        if (w->cargo.isNumber())
            w->UstawDana(w->cargo.asNumber());
        w->cargo = rt::Value();
    }
    ukryjInformacje(false);
    odswiez();
    WlaczeniePol();
    wlaczDodatki(isEnabled());
    return *this;
}

PoleKolumn& PoleKolumn::pokazOdliczeniaWlacz(const tbl::WorkArea& kopia)
{
    odliczenia_ = true;
    for (std::size_t i = 0; i < aKolumna_.size(); ++i) {
        PozycjaKolumny* w = aKolumna_[i];
        if (!w->oWartosc)
            continue;
        w->Disable();
        const std::string k = kolumnaWiersza(i);
        w->cargo = k.empty() ? rt::Value() : rt::Value(model_.kwota(k));
        if (!k.empty())
            w->UstawDana(KolumnyKsiegi::wartoscKsiegowa(kopia, w->nKsiega, model_.ryczalt()));
    }
    ukryjInformacje(true);
    wlaczDodatki(false);
    sumujPoleSumy();
    return *this;
}

void PoleKolumn::Kwoty(const rt::Value& v)
{
    if (v.isArray())
        aKwoty_ = v;
}

void PoleKolumn::disable()
{
    for (PozycjaKolumny* w : aKolumna_)
        if (w->oWartosc)
            w->Disable();
    wlaczDodatki(false);
    corekit::StaticScalable::disable();
}

void PoleKolumn::enable()
{
    corekit::StaticScalable::enable();
    WlaczeniePol();
    wlaczDodatki(!odliczenia_);
}

std::vector<std::string> PoleKolumn::kolumnyWidoczne() const
{
    std::vector<std::string> k;
    for (std::size_t i = 0; i < aKolumna_.size(); ++i)
        if (std::string c = kolumnaWiersza(i); !c.empty())
            k.push_back(std::move(c));
    return k;
}

std::vector<std::string> PoleKolumn::opisyWierszy() const
{
    std::vector<std::string> o;
    for (const PozycjaKolumny* w : aKolumna_)
        o.push_back(w->Opis());
    return o;
}

corekit::PoleLiczby* PoleKolumn::poleKolumny(const std::string& kolumna) const
{
    for (std::size_t i = 0; i < aKolumna_.size(); ++i)
        if (!kolumna.empty() && kolumnaWiersza(i) == kolumna)
            return aKolumna_[i]->oWartosc;
    return nullptr;
}

rt::Decimal PoleKolumn::kwotaWidoczna(const std::string& kolumna) const
{
    const corekit::PoleLiczby* p = poleKolumny(kolumna);
    return p ? p->liczba() : rt::Decimal(0);
}

rt::Decimal PoleKolumn::kwotaSumy() const
{
    return sumaIndeks_ && *sumaIndeks_ < aKolumna_.size() ? aKolumna_[*sumaIndeks_]->PobierzDana() : rt::Decimal(0);
}

void PoleKolumn::wprowadzKwote(const std::string& kolumna, const rt::Decimal& kwota)
{
    for (std::size_t i = 0; i < aKolumna_.size(); ++i)
        if (!kolumna.empty() && kolumnaWiersza(i) == kolumna && aKolumna_[i]->isEnabled()) {
            aKolumna_[i]->oWartosc->wprowadz(kwota);
            aKolumna_[i]->oWartosc->killInputFocus();
        }
}

// --- Tax book ---------------------------------------------------------------------------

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
    const rt::Value ilosc = wpis::firma("iloscWspolnikow");
    if (ilosc.isNumber() && ilosc.asNumber() >= rt::Decimal(2))
        w.push_back("Wspólnik");
    if (bInformacja && bInformacja())
        w.push_back(Informacja);
    return w;
}

PozycjaKolumny* PoleKolumnPKPiR::nowyWiersz(gui::Pos pos, const KolumnaUkladu& k)
{
    return new PozycjaKolumnyPKPiR(this, pos, {}, k.kod, k.opis, k.drukuj);
}

std::vector<PoleKolumnPKPiR::Wspolnik> PoleKolumnPKPiR::wspolnicy()
{
    // WSPOLNIK is declared by the partner editor of the program; without it (this library
    // on its own) the chooser lists nobody.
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
        // A table that cannot be opened leaves the chooser empty.
        w.clear();
    }
    return w;
}

void PoleKolumnPKPiR::poZbudowaniu(PozycjaKolumny* wiersz)
{
    if (wiersz->Opis() != "Wspólnik")
        return;
    wspolnik_ = new corekit::PoleZwijane(wiersz, {175, 0}, {200, 20});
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
    for (PozycjaKolumny* w : aKolumna_)
        if (w->nKsiega == 0 && w->Opis() == Informacja) {
            if (u)
                w->hide();
            else
                w->show();
        }
}

std::string PoleKolumnPKPiR::cPESEL() const
{
    if (!wspolnik_)
        return {};
    const rt::Value v = wspolnik_->pobierzDana();
    return v.isText() ? przytnij(v.asText()) : std::string();
}

void PoleKolumnPKPiR::ustawPESEL(const std::string& pesel)
{
    model().cPESEL = przytnij(pesel);
    if (wspolnik_) {
        wspolnik_->ustawDana(model().cPESEL);
        model().cPESEL = cPESEL();
    }
}

// --- Lump sum ---------------------------------------------------------------------------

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

PozycjaKolumny* PoleKolumnRyczaltu::nowyWiersz(gui::Pos pos, const KolumnaUkladu& k)
{
    return new PozycjaKolumnyRyczaltu(this, pos, {}, k.kod, k.opis, k.drukuj);
}

} // namespace ksiegi
