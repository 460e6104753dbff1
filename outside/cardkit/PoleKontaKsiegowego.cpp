#include "cardkit/PoleKontaKsiegowego.h"

#include "cardkit/EdycjaKonta.h"
#include "cardkit/OknoWyboru.h"
#include "cardkit/PomocnikKartotek.h"
#include "cardkit/TabeleKartotek.h"
#include "runtime/Messages.h"
#include "tables/Tables.h"

namespace cardkit {

namespace {

// The account number in a value: 0 for none or for anything that is not a whole number
// of at most three digits.
int numer(const rt::Value& v)
{
    std::optional<rt::Decimal> d;
    if (v.isNumber())
        d = v.asNumber();
    else if (v.isText())
        d = rt::Decimal::parse(TabeleKartotek::przytnij(v.asText()));
    if (!d || *d < rt::Decimal(0) || *d > rt::Decimal(999) || rt::Decimal(d->toInt64()) != *d)
        return 0;
    return static_cast<int>(d->toInt64());
}

// A wrong table name is a programming error: it throws before the control joins its
// parent, so the parent never holds a half-made control.
gui::Kontrolka* poSprawdzeniu(gui::Kontrolka* parent, const std::string& tabela)
{
    PlanKont::znajdz(0, 0, tabela);
    return parent;
}

} // namespace

PoleKontaKsiegowego::PoleKontaKsiegowego(gui::Kontrolka* parent, gui::Pos pos, gui::Size size,
                                         const std::string& tabela)
    : PoleZWyborem(poSprawdzeniu(parent, tabela), pos, size, 3), tabela_(tabela.empty() ? "KONTA" : tabela)
{
}

void PoleKontaKsiegowego::create(const rt::Value& pomoc) { PoleZWyborem::create(pomoc); }

int PoleKontaKsiegowego::rok() const
{
    return rokKsiegowy(rok_);
}

void PoleKontaKsiegowego::ustawRok(int r)
{
    rok_ = r;
    odczytajKonto();
}

rt::Value PoleKontaKsiegowego::danaZTekstu(const std::string& t) const
{
    const int n = numer(rt::Value(t));
    return n > 0 ? rt::Value(n) : rt::Value();
}

void PoleKontaKsiegowego::odczytajKonto()
{
    const int n = numer(rt::Value(tekst()));
    konto_ = n > 0 ? PlanKont::znajdz(rok(), n, tabela_) : std::nullopt;
}

void PoleKontaKsiegowego::ustawDana(const rt::Value& v)
{
    const int n = numer(v);
    ustawTekst(n > 0 ? std::to_string(n) : std::string());
    odczytajKonto();
}

int PoleKontaKsiegowego::nKsiega() const { return konto_ ? konto_->ksiega : 0; }
int PoleKontaKsiegowego::nRejestr() const { return konto_ ? konto_->rejestr : 0; }
int PoleKontaKsiegowego::nTypTransakcji() const { return konto_ ? konto_->typTransakcji : 0; }
int PoleKontaKsiegowego::nNajemTyp() const { return konto_ ? konto_->najemTyp : 0; }
std::string PoleKontaKsiegowego::cOznVat() const { return konto_ ? konto_->oznVat : std::string(); }
std::string PoleKontaKsiegowego::cZdarzenie() const { return konto_ ? konto_->zdarzenie : std::string(); }
std::string PoleKontaKsiegowego::ksefTyp() const { return konto_ ? konto_->ksefTyp : std::string(); }
std::string PoleKontaKsiegowego::cNumerRej() const { return konto_ ? konto_->numerRej : std::string(); }
rt::Decimal PoleKontaKsiegowego::nBezKupP() const { return konto_ ? konto_->bezKupP : rt::Decimal(); }
rt::Decimal PoleKontaKsiegowego::nBezOdlP() const { return konto_ ? konto_->bezOdlP : rt::Decimal(); }
rt::Decimal PoleKontaKsiegowego::nMaxOdl() const { return konto_ ? konto_->maxOdl : rt::Decimal(); }
bool PoleKontaKsiegowego::lKUP() const { return konto_ && konto_->kup; }
bool PoleKontaKsiegowego::lSamochod() const { return konto_ && konto_->samochod; }
std::vector<std::string> PoleKontaKsiegowego::oznaczeniaSpecjalne() const
{
    return konto_ ? konto_->oznaczeniaSpecjalne : std::vector<std::string>{};
}

bool PoleKontaKsiegowego::dopuszczalne(const KontoKsiegowe& k) const
{
    return !tylkoRozrachunki_ || (k.ksiega == 0 && k.rejestr == 0);
}

std::vector<KontoKsiegowe> PoleKontaKsiegowego::dostepne() const
{
    std::vector<KontoKsiegowe> out;
    for (KontoKsiegowe& k : PlanKont::wszystkie(rok(), tabela_))
        if (dopuszczalne(k))
            out.push_back(std::move(k));
    return out;
}

void PoleKontaKsiegowego::wybierz()
{
    std::vector<KontoKsiegowe> konta;
    auto wiersze = [&] {
        konta = dostepne();
        rt::Array w;
        for (const KontoKsiegowe& k : konta)
            w.emplace_back(rt::Array{k.konto, k.nazwa, k.ksiega, k.rejestr});
        return w;
    };
    auto wiersz = [&konta](int nr) {
        for (std::size_t i = 0; i < konta.size(); ++i)
            if (konta[i].konto == nr)
                return static_cast<int>(i) + 1;
        return 0;
    };
    const rt::Array poczatek = wiersze();
    // "Nowy" and "Popraw" open the account editor of the field's year and table and wait
    // for it; the list is read again after a save.
    auto edycja = [&](int n, rt::Array& nowe) -> std::optional<int> {
        const long rekord =
            n > 0 ? EdycjaKonta::rekordKonta(rok(), konta[static_cast<std::size_t>(n - 1)].konto, tabela_) : 0;
        if (n > 0 && rekord == 0)
            return std::nullopt;
        tbl::SelectGuard straz;
        EdycjaKonta e(n > 0 ? "Edycja konta księgowego" : "Nowe konto księgowe", 0, rekord, nullptr, rok(), tabela_);
        e.setModal(true);
        if (!e.Init())
            return std::nullopt;
        e.petlaZdarzen();
        if (e.zapisaneKonto() == 0)
            return std::nullopt;
        nowe = wiersze();
        return wiersz(e.zapisaneKonto());
    };
    const int n = OknoWyboru::wybierz("Wybór konta księgowego",
                                      {{"Konto", 5, 'N'}, {"Nazwa", 30}, {"Księga", 6, 'N'}, {"Rejestr", 7, 'N'}},
                                      poczatek, konto_ ? wiersz(konto_->konto) : 0, edycja);
    // An account changed in the chooser may be the one shown.
    odczytajKonto();
    if (n > 0 && n <= static_cast<int>(konta.size()))
        wybierzKonto(konta[static_cast<std::size_t>(n - 1)].konto);
}

bool PoleKontaKsiegowego::wybierzKonto(int nr)
{
    auto k = nr > 0 ? PlanKont::znajdz(rok(), nr, tabela_) : std::nullopt;
    if (!k || !dopuszczalne(*k))
        return false;
    const rt::Value poprzednia = pobierzDana();
    ustawTekst(std::to_string(nr));
    konto_ = std::move(k);
    if (!(poprzednia == pobierzDana()))
        itemSelected(pobierzDana(), poprzednia);
    return true;
}

void PoleKontaKsiegowego::poWpisaniu(const rt::Value& poprzednia)
{
    const rt::Value biezaca = pobierzDana();
    const std::string wpisany = TabeleKartotek::przytnij(tekst());
    if (wpisany.empty()) {
        // Clearing the field is a change too: the form then has no account.
        konto_.reset();
        ustawTekst({});
        if (!poprzednia.isNil())
            itemSelected(biezaca, poprzednia);
        return;
    }
    const int nr = numer(biezaca);
    auto k = nr > 0 ? PlanKont::znajdz(rok(), nr, tabela_) : std::nullopt;
    if (!k || !dopuszczalne(*k)) {
        ustawDana(poprzednia);
        rt::NIEPOWODZENIE(!k ? "Konto księgowe " + wpisany + " nie istnieje w planie kont roku " +
                                   std::to_string(rok()) + "."
                             : "Przy wprowadzaniu rozrachunku można wybrać tylko konto bez księgi i bez rejestru VAT.");
        return;
    }
    ustawTekst(std::to_string(nr));
    konto_ = std::move(k);
    if (!(poprzednia == biezaca))
        itemSelected(biezaca, poprzednia);
}

} // namespace cardkit
