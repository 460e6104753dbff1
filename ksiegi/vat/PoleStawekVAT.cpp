// The VAT-rate panel: row building by date, country and transaction type, the VAT
// computation of a typed amount, the totals and the record exchange of its rows.
#include "ksiegi/vat/PoleStawekVAT.h"

#include "basekit/Waluta.h"
#include "corekit/Napis.h"
#include "corekit/PoleLiczby.h"
#include "corekit/PrzyciskZIkona.h"
#include "ksiegi/vat/StawkiVatKodow.h"
#include "tables/Tables.h"

#include <algorithm>

namespace ksiegi {

namespace {

bool przejsciowy(const std::string& kod) { return kod.size() == 2 && kod.front() == '8'; }

rt::Decimal pole(const tbl::WorkArea& r, const std::string& nazwa)
{
    return r.isFieldDefined(nazwa) ? r.getN(nazwa) : rt::Decimal();
}

} // namespace

bool PoleStawekVAT::Pozycja::standardowa() const
{
    return d.kod != KURS && d.kod != BRAK_KRAJU && d.kod != BEZ_ODLICZEN;
}

PoleStawekVAT::PoleStawekVAT(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, std::function<rt::Date()> bData,
                             std::function<std::string()> bWaluta)
    : corekit::StaticScalable(parent, pos, size), bData_(std::move(bData)), bWaluta_(std::move(bWaluta))
{
    OkresPrzejsciowy = StawkiVatKodow::okresPrzejsciowy(bData_ ? bData_() : rt::Date());
    const gui::Size s = currentSize();
    // Column titles at the top, the rows between them and the totals line.
    new corekit::Napis(this, {90, s.h - 22}, "Netto");
    new corekit::Napis(this, {190, s.h - 22}, "VAT");
    new corekit::Napis(this, {290, s.h - 22}, "Brutto");
    auto* widok = new corekit::StaticScalable(this, {0, 35}, {s.w, std::max(s.h - 60, 0)});
    oScrollArea_ = new corekit::StaticScalable(widok, {0, 0}, {s.w - 16, std::max(s.h - 60, 0)});
    UtworzStawkiVAT();

    new corekit::Napis(this, {5, 5}, "RAZEM");
    new corekit::Napis(this, {181, 7}, "+");
    new corekit::Napis(this, {281, 7}, "=");
    static const int pomoc[] = {23, 24, 25};
    for (int i = 0; i < 3; ++i) {
        aPole_[i] = new corekit::PoleLiczby(this, {90 + 100 * i, 5}, {90, 20});
        aPole_[i]->Ustaw(8, 2, true);
        aPole_[i]->create(pomoc[i]);
        aPole_[i]->disable();   // they only show totals
    }
    pokazSumy();
}

// ---- rows ----

std::vector<PoleStawekVAT::Definicja> PoleStawekVAT::definicje() const
{
    const rt::Date data = bData_ ? bData_() : rt::Date();
    const int typ = bTypTransakcji ? bTypTransakcji() : 0;
    std::vector<Definicja> l;
    if (StawkiVatKodow::walutaObca(typ)) {
        std::string waluta = bWaluta_ ? basekit::Waluta::normalizuj(bWaluta_()) : std::string();
        if (basekit::Waluta::krajowa(waluta))
            waluta = "PLN";
        std::string kraj = bKraj ? bKraj() : std::string();
        kraj.erase(0, kraj.find_first_not_of(' '));
        kraj.erase(kraj.find_last_not_of(' ') + 1);
        const std::vector<rt::Decimal> stawki = StawkiVatKodow::dlaKraju(kraj, data);
        // Four slots with four pairs of record fields: a fifth rate has nowhere to go.
        static const char* const sloty[] = {"22", "07", "12", "03"};
        for (std::size_t i = 0; i < std::min<std::size_t>(stawki.size(), 4); ++i) {
            const std::string s = sloty[i];
            l.push_back({s, stawki[i], "Stawka " + StawkiVatKodow::tekstProcentu(stawki[i]) + "%", "NETTO" + s,
                         "VAT" + s, stawki[i].divide(rt::Decimal(100), 6)});
        }
        if (stawki.empty())
            l.push_back({BRAK_KRAJU, {},
                         kraj.empty() ? "Brak kraju w danych kontrahenta" : "Nierozpoznany kraj dla wybranej transakcji " + kraj,
                         "", "", std::nullopt});
        else {
            l.push_back({ZERO, {}, "Stawka 0%", "NETTO0", "NO_FIELD", std::nullopt});
            l.push_back({ZWOLNIONE, {}, "Zwolnione", "NETTOZWOL", "NO_FIELD", std::nullopt});
        }
        if (waluta != "EUR")
            l.push_back({KURS, {}, "Kurs EUR/" + waluta, "KURS_EUR", "", std::nullopt});
        return l;
    }
    std::vector<std::string> kody{"22", "12", "07", "03"};
    if (OkresPrzejsciowy && StawkiVatKodow::okresPrzejsciowy(data))
        kody.insert(kody.end(), {"81", "82", "83", "84"});
    for (const std::string& k : kody)
        l.push_back({k, StawkiVatKodow::procent(k, data).value_or(rt::Decimal()), "Stawka " + StawkiVatKodow::opis(k, data),
                     "NETTO" + k, "VAT" + k, std::nullopt});
    // Highest rate first, so that the rates of a transitional period fall in by value.
    std::stable_sort(l.begin(), l.end(), [](const Definicja& a, const Definicja& b) { return a.wartosc > b.wartosc; });
    l.push_back({ZERO, {}, "Stawka 0%", "NETTO0", "NO_FIELD", std::nullopt});
    l.push_back({ZWOLNIONE, {}, "Zwolnione", "NETTOZWOL", "NO_FIELD", std::nullopt});
    l.push_back({BEZ_ODLICZEN, {}, "Bez odliczeń", "BEZODL", "VAT_BEZODL", std::nullopt});
    l.push_back({NIE_PODLEGA, {}, "Nie podlega", "NETTO_NP", "NO_FIELD", std::nullopt});
    return l;
}

void PoleStawekVAT::UtworzStawkiVAT()
{
    const bool pierwsza = aVAT_.empty();
    const bool wylaczone = wiersze_.empty() || !wiersze_.front().wlaczona;
    std::vector<Definicja> nowe = definicje();
    if (!aVAT_.empty() && nowe == aVAT_)
        return;
    aVAT_ = nowe;

    const rt::Date data = bData_ ? bData_() : rt::Date();
    const bool okres = !StawkiVatKodow::walutaObca(bTypTransakcji ? bTypTransakcji() : 0) && StawkiVatKodow::okresPrzejsciowy(data);
    if (okres && !oPrzycisk_) {
        const gui::Size s = currentSize();
        oPrzycisk_ = new corekit::PrzyciskZIkona(this, {s.w - 25, s.h - 55}, {25, 25}, "", 1);
        oPrzycisk_->ustawTabStop(false);
        oPrzycisk_->create(std::string("Naciśnij przycisk aby ukryć/pokazać stawki VAT dla okresu przejściowego"));
        oPrzycisk_->activate = [this] { ustawOkresPrzejsciowy(!OkresPrzejsciowy); };
    } else if (!okres && oPrzycisk_) {
        oPrzycisk_->destroy();
        oPrzycisk_ = nullptr;
    }

    // Amounts of codes that stay are kept; the others leave the panel with their rows.
    StawkiVatDokumentu stare = model_;
    const rt::Decimal staryKurs = kurs_;
    model_.zeruj();
    kurs_ = rt::Decimal();
    for (Pozycja& p : wiersze_)
        if (p.panel)
            p.panel->destroy();
    wiersze_.clear();
    wiersze_.resize(aVAT_.size());
    model_.OkresPrzejsciowy = false;
    for (std::size_t i = 0; i < aVAT_.size(); ++i) {
        wiersze_[i].d = aVAT_[i];
        const StawkiVatDokumentu::Wiersz w = stare.wiersz(aVAT_[i].kod);
        model_.ustaw(aVAT_[i].kod, w.netto, w.vat);
        if (aVAT_[i].kod == KURS)
            kurs_ = staryKurs;
        if (przejsciowy(aVAT_[i].kod))
            model_.OkresPrzejsciowy = true;
        zbudujWiersz(i, aVAT_.size());
    }
    if (oScrollArea_)
        oScrollArea_->setSize({currentSize().w - 16, 90 + 30 * static_cast<int>(aVAT_.size()) - 9});
    for (Pozycja& p : wiersze_)
        if (wylaczone)
            wlacz(p, false);
    if (!pierwsza)
        sumuj();
}

void PoleStawekVAT::zbudujWiersz(std::size_t i, std::size_t n)
{
    Pozycja& p = wiersze_[i];
    const std::string kod = p.d.kod;
    p.panel = new corekit::StaticScalable(oScrollArea_, {5, 30 * static_cast<int>(n - 1 - i)}, {375, 20});
    new corekit::Napis(p.panel, {0, 0}, p.d.opis);
    if (kod == BRAK_KRAJU)
        return;
    auto pole = [&](int x, int pomoc, int miejsca) {
        auto* f = new corekit::PoleLiczby(p.panel, {x, 0}, {90, 20});
        f->Ustaw(8, miejsca, true);
        f->ukryjZero();
        f->create(pomoc);
        return f;
    };
    if (kod == KURS) {
        p.netto = pole(85, 0, 6);
        p.netto->bZmiana = [this, f = p.netto] { ustawKurs(f->liczba()); };
        pokaz(p);
        return;
    }
    const bool bez = kod == BEZ_ODLICZEN;
    p.netto = pole(85, bez ? 22 : 12, 2);
    p.netto->bZmiana = [this, kod, f = p.netto] { wprowadzNetto(kod, f->liczba()); };
    if (p.maVat()) {
        if (bez)
            new corekit::Napis(p.panel, {220, 0}, "W tym VAT");
        p.znak = new corekit::Napis(p.panel, {bez ? 258 : 278, 0}, "!", true);
        p.znak->hide();
        p.vat = pole(bez ? 285 : 185, bez ? 0 : 13, 2);
        p.vat->bZmiana = [this, kod, f = p.vat] { wprowadzVAT(kod, f->liczba()); };
        if (!bez) {
            p.brutto = pole(285, 1595, 2);
            p.brutto->bZmiana = [this, kod, f = p.brutto] { wprowadzBrutto(kod, f->liczba()); };
        }
    }
    pokaz(p);
}

void PoleStawekVAT::ustawOkresPrzejsciowy(bool pokazuj)
{
    OkresPrzejsciowy = pokazuj;
    UtworzStawkiVAT();
}

PoleStawekVAT::Pozycja* PoleStawekVAT::wiersz(const std::string& kod)
{
    for (Pozycja& p : wiersze_)
        if (p.d.kod == kod)
            return &p;
    return nullptr;
}

const PoleStawekVAT::Pozycja* PoleStawekVAT::wiersz(const std::string& kod) const
{
    return const_cast<PoleStawekVAT*>(this)->wiersz(kod);
}

std::vector<std::string> PoleStawekVAT::kodyWierszy() const
{
    std::vector<std::string> k;
    for (const Pozycja& p : wiersze_)
        k.push_back(p.d.kod);
    return k;
}

std::string PoleStawekVAT::opisWiersza(const std::string& kod) const
{
    const Pozycja* p = wiersz(kod);
    return p ? p->d.opis : std::string();
}

bool PoleStawekVAT::wierszWlaczony(const std::string& kod) const
{
    const Pozycja* p = wiersz(kod);
    return p && p->wlaczona;
}

bool PoleStawekVAT::ostrzezenie(const std::string& kod) const
{
    const Pozycja* p = wiersz(kod);
    return p && p->ostrzezenie;
}

// ---- amounts ----

StawkiVatDokumentu::Wiersz PoleStawekVAT::kwoty(const Pozycja& p) const
{
    if (!p.standardowa() && p.d.kod != BEZ_ODLICZEN)
        return {};
    if (lPokazOdliczenia_) {
        auto it = odliczenia_.find(p.d.kod);
        return it == odliczenia_.end() ? StawkiVatDokumentu::Wiersz{} : it->second;
    }
    return model_.wiersz(p.d.kod);
}

void PoleStawekVAT::ustawKwoty(Pozycja& p, rt::Decimal netto, rt::Decimal vat)
{
    if (!p.standardowa() && p.d.kod != BEZ_ODLICZEN)
        return;   // the EUR rate and the placeholder keep no amounts
    if (!p.maVat())
        vat = rt::Decimal();
    model_.ustaw(p.d.kod, netto, vat);
    pokaz(p);
}

void PoleStawekVAT::pokaz(Pozycja& p)
{
    if (p.d.kod == KURS) {
        if (p.netto)
            p.netto->ustawDana(kurs_);
        return;
    }
    const StawkiVatDokumentu::Wiersz w = kwoty(p);
    if (p.netto)
        p.netto->ustawDana(w.netto);
    if (p.vat)
        p.vat->ustawDana(w.vat);
    if (p.brutto)
        p.brutto->ustawDana(w.netto + w.vat);
    if (p.znak) {
        if (p.ostrzezenie)
            p.znak->show();
        else
            p.znak->hide();
    }
}

rt::Decimal PoleStawekVAT::stawka(const Pozycja& p) const
{
    if (p.d.stala)
        return *p.d.stala;
    return StawkiVatKodow::wartoscVAT(p.d.kod, bData_ ? bData_() : rt::Date());
}

void PoleStawekVAT::sprawdz(Pozycja& p)
{
    const StawkiVatDokumentu::Wiersz w = model_.wiersz(p.d.kod);
    if (p.d.kod == BEZ_ODLICZEN)
        p.ostrzezenie = w.vat > w.netto;
    else if (p.standardowa() && p.maVat())
        p.ostrzezenie = w.vat != rt::ZAOKRAGLIJ(w.netto * stawka(p), 2);
    pokaz(p);
}

void PoleStawekVAT::wprowadzNetto(const std::string& kod, const rt::Decimal& netto)
{
    Pozycja* p = wiersz(kod);
    if (!p)
        return;
    if (kod == KURS) {
        ustawKurs(netto);
        return;
    }
    rt::Decimal vat = model_.wiersz(kod).vat;
    if (p->standardowa() && p->maVat())
        vat = rt::ZAOKRAGLIJ(netto * stawka(*p), 2);
    ustawKwoty(*p, netto, vat);
    sprawdz(*p);
    sumuj();
}

void PoleStawekVAT::wprowadzVAT(const std::string& kod, const rt::Decimal& vat)
{
    Pozycja* p = wiersz(kod);
    if (!p || !p->maVat())
        return;
    ustawKwoty(*p, model_.wiersz(kod).netto, vat);
    sprawdz(*p);
    sumuj();
}

void PoleStawekVAT::wprowadzBrutto(const std::string& kod, const rt::Decimal& brutto)
{
    Pozycja* p = wiersz(kod);
    if (!p)
        return;
    if (!p->standardowa() || !p->maVat()) {
        wprowadzNetto(kod, brutto);   // without a VAT input gross is net
        return;
    }
    // VAT is what remains of the gross after the rounded net, so that net + VAT = gross.
    const rt::Decimal netto = brutto.divide(rt::Decimal(1) + stawka(*p), 2);
    ustawKwoty(*p, netto, brutto - netto);
    sprawdz(*p);
    sumuj();
}

void PoleStawekVAT::ustawKurs(const rt::Decimal& k)
{
    if (Pozycja* p = wiersz(KURS)) {
        kurs_ = k;
        model_.ustaw(KURS, k, rt::Decimal());   // the document keeps it with its amounts
        pokaz(*p);
    }
}

void PoleStawekVAT::pokazSumy()
{
    const rt::Decimal s[] = {razemNetto_, razemVat_, razemNetto_ + razemVat_};
    for (int i = 0; i < 3; ++i)
        if (aPole_[i])
            aPole_[i]->ustawDana(s[i]);
}

void PoleStawekVAT::sumuj()
{
    razemNetto_ = rt::Decimal();
    razemVat_ = rt::Decimal();
    for (const Pozycja& p : wiersze_) {
        const StawkiVatDokumentu::Wiersz w = kwoty(p);
        razemNetto_ += w.netto;
        if (p.standardowa())
            razemVat_ += w.vat;
    }
    pokazSumy();
    if (bSumuj)
        bSumuj();
}

void PoleStawekVAT::odswiez()
{
    if (wiersz(KURS))
        kurs_ = model_.wiersz(KURS).netto;
    razemNetto_ = rt::Decimal();
    razemVat_ = rt::Decimal();
    for (Pozycja& p : wiersze_) {
        pokaz(p);
        const StawkiVatDokumentu::Wiersz w = kwoty(p);
        razemNetto_ += w.netto;
        if (p.standardowa())
            razemVat_ += w.vat;
    }
    pokazSumy();
}

void PoleStawekVAT::zeruj()
{
    model_.zeruj();
    razemNetto_ = rt::Decimal();
    razemVat_ = rt::Decimal();
    for (Pozycja& p : wiersze_) {
        p.ostrzezenie = false;
        pokaz(p);
    }
    pokazSumy();
}

void PoleStawekVAT::wpiszKwoty(const std::map<std::string, StawkiVatDokumentu::Wiersz>& kwoty)
{
    for (const auto& [kod, w] : kwoty)
        for (Pozycja& p : wiersze_)
            if (p.d.kod == kod && p.wlaczona)
                ustawKwoty(p, w.netto, w.vat);
    sumuj();
}

rt::Decimal PoleStawekVAT::PobierzNetto(const std::optional<std::string>& kod) const
{
    rt::Decimal s;
    for (const Pozycja& p : wiersze_)
        if (!kod || p.d.kod == *kod)
            s += kwoty(p).netto;
    return s;
}

rt::Decimal PoleStawekVAT::PobierzBrutto(const std::optional<std::string>& kod) const
{
    rt::Decimal s;
    for (const Pozycja& p : wiersze_)
        if (!kod || p.d.kod == *kod) {
            const StawkiVatDokumentu::Wiersz w = kwoty(p);
            // "Bez odliczeń" has no gross input: its gross is its amount.
            s += p.d.kod == BEZ_ODLICZEN ? w.netto : w.netto + w.vat;
        }
    return s;
}

void PoleStawekVAT::UstawNetto(const std::string& kod, const rt::Decimal& kwota)
{
    for (Pozycja& p : wiersze_) {
        if (p.d.kod == kod)
            wprowadzNetto(p.d.kod, kwota);
        else if (p.standardowa() || p.d.kod == BEZ_ODLICZEN)
            wprowadzNetto(p.d.kod, rt::Decimal());
    }
}

void PoleStawekVAT::UstawBrutto(const std::string& kod, const rt::Decimal& kwota)
{
    for (Pozycja& p : wiersze_) {
        if (p.d.kod == kod)
            wprowadzBrutto(p.d.kod, kwota);
        else if (p.standardowa() || p.d.kod == BEZ_ODLICZEN)
            wprowadzNetto(p.d.kod, rt::Decimal());
    }
}

std::optional<rt::Decimal> PoleStawekVAT::pobierz(const std::string& nazwa) const
{
    if (nazwa == "KURS_EUR" && wiersz(KURS))
        return kurs_;
    return std::nullopt;
}

bool PoleStawekVAT::Wypelnione() const
{
    for (const Pozycja& p : wiersze_) {
        if (p.d.kod == BRAK_KRAJU)
            return true;   // the placeholder counts as filled, so the editor does not ask
        if (p.d.kod == KURS ? !kurs_.isZero() : (!kwoty(p).netto.isZero() || !kwoty(p).vat.isZero()))
            return true;
    }
    return false;
}

// ---- enabling ----

void PoleStawekVAT::wlacz(Pozycja& p, bool w)
{
    p.wlaczona = w;
    for (gui::Kontrolka* k : {static_cast<gui::Kontrolka*>(p.netto), static_cast<gui::Kontrolka*>(p.vat),
                              static_cast<gui::Kontrolka*>(p.brutto)})
        if (k) {
            if (w)
                k->enable();
            else
                k->disable();
        }
    if (!w && p.d.kod != KURS) {
        p.ostrzezenie = false;
        pokaz(p);
    }
}

bool PoleStawekVAT::isEnabled() const
{
    return !wiersze_.empty() && wiersze_.front().wlaczona;
}

void PoleStawekVAT::WlaczeniePol(int rejestr)
{
    for (Pozycja& p : wiersze_) {
        if (p.d.kod == KURS || p.d.kod == BRAK_KRAJU)
            continue;   // the register leaves the EUR rate and the placeholder alone
        wlacz(p, p.d.kod == BEZ_ODLICZEN ? rejestr > 1 : rejestr != 0);
    }
    if (rejestr != 0)
        sumuj();
}

void PoleStawekVAT::Disable()
{
    for (Pozycja& p : wiersze_)
        wlacz(p, false);
    if (oPrzycisk_) {
        oPrzycisk_->destroy();
        oPrzycisk_ = nullptr;
    }
}

// ---- deductions view ----

void PoleStawekVAT::pokazOdliczenia(std::optional<bool> pokazuj,
                                    const std::function<std::map<std::string, StawkiVatDokumentu::Wiersz>()>& poOdliczeniach)
{
    if (!pokazuj || *pokazuj == lPokazOdliczenia_)
        return;
    if (*pokazuj) {
        if (!poOdliczeniach)
            return;
        odliczenia_ = poOdliczeniach();
        lPokazOdliczenia_ = true;
        wlaczonePrzedOdliczeniami_.clear();
        for (Pozycja& p : wiersze_) {
            wlaczonePrzedOdliczeniami_.push_back(p.wlaczona);
            wlacz(p, false);
            pokaz(p);
        }
    } else {
        lPokazOdliczenia_ = false;
        odliczenia_.clear();
        for (std::size_t i = 0; i < wiersze_.size(); ++i) {
            if (i < wlaczonePrzedOdliczeniami_.size() && wlaczonePrzedOdliczeniami_[i])
                wlacz(wiersze_[i], true);
            sprawdz(wiersze_[i]);
        }
    }
    // The totals follow the view, but the editor's own amounts do not: no bSumuj.
    const auto b = std::move(bSumuj);
    bSumuj = nullptr;
    sumuj();
    bSumuj = b;
}

// ---- record ----

void PoleStawekVAT::WypelnijPola(const tbl::WorkArea& r)
{
    for (Pozycja& p : wiersze_) {
        if (p.d.kod == KURS) {
            kurs_ = pole(r, "KURS_EUR");
            pokaz(p);
        } else if (p.d.kod != BRAK_KRAJU) {
            ustawKwoty(p, pole(r, p.d.poleNetto), p.maVat() ? pole(r, p.d.poleVat) : rt::Decimal());
            sprawdz(p);
        }
    }
}

void PoleStawekVAT::ZapiszZmiany(tbl::WorkArea& r) const
{
    // A document without these rows stores 0 in them.
    r.put("KURS_EUR", rt::Decimal(0));
    r.put("NETTO_NP", rt::Decimal(0));
    for (const Pozycja& p : wiersze_) {
        if (p.d.kod == KURS) {
            r.put("KURS_EUR", kurs_);
            continue;
        }
        if (p.d.kod == BRAK_KRAJU)
            continue;
        const StawkiVatDokumentu::Wiersz w = model_.wiersz(p.d.kod);
        r.put(p.d.poleNetto, w.netto);
        if (p.maVat())
            r.put(p.d.poleVat, w.vat);
    }
}

bool PoleStawekVAT::SaZmiany(const tbl::WorkArea& r) const
{
    for (const Pozycja& p : wiersze_) {
        if (p.d.kod == KURS) {
            if (pole(r, "KURS_EUR") != kurs_)
                return true;
            continue;
        }
        if (p.d.kod == BRAK_KRAJU)
            continue;
        const StawkiVatDokumentu::Wiersz w = model_.wiersz(p.d.kod);
        if (pole(r, p.d.poleNetto) != w.netto || (p.maVat() && pole(r, p.d.poleVat) != w.vat))
            return true;
    }
    return false;
}

} // namespace ksiegi
