#include "cardkit/PoleKlienta.h"

#include "cardkit/EdycjaKlienta.h"
#include "cardkit/OknoWyboru.h"
#include "cardkit/TabeleKartotek.h"
#include "tables/Tables.h"

namespace cardkit {

PoleKlienta::PoleKlienta(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : PoleZWyborem(parent, pos, size, DLUGOSC)
{
}

void PoleKlienta::create(const rt::Value& pomoc) { PoleZWyborem::create(pomoc); }

void PoleKlienta::odczytajKarte() { klient_ = KartotekaKlientow::znajdz(tekst()); }

void PoleKlienta::ustawDana(const rt::Value& v)
{
    ustawTekst(v.isText() ? v.asText() : v.isNil() ? std::string() : v.toDisplay());
    odczytajKarte();
}

bool PoleKlienta::lTP() const { return klient_ && klient_->tp; }
std::string PoleKlienta::cFormaZaplaty() const { return klient_ ? klient_->formaZaplaty : std::string(); }
std::string PoleKlienta::cZdarzenie() const { return klient_ ? klient_->zdarzenie : std::string(); }
std::string PoleKlienta::kraj() const { return klient_ ? klient_->kraj : std::string(); }
std::string PoleKlienta::cNIP() const { return klient_ ? klient_->nip : std::string(); }
std::string PoleKlienta::cNIPKod() const { return klient_ ? klient_->nipKod : std::string(); }
int PoleKlienta::kontoKs() const { return klient_ ? klient_->kontoKs : 0; }
std::string PoleKlienta::waluta() const { return klient_ ? klient_->waluta : std::string(); }

void PoleKlienta::wybierz()
{
    std::vector<Klient> karty;
    auto wiersze = [&karty] {
        karty = KartotekaKlientow::wszystkie();
        rt::Array w;
        for (const Klient& k : karty)
            w.emplace_back(rt::Array{k.skrot, k.nazwaPelna, k.nipKod + k.nip, k.miasto});
        return w;
    };
    auto wiersz = [&karty](const std::string& skrot) {
        for (std::size_t i = 0; i < karty.size(); ++i)
            if (karty[i].skrot == skrot)
                return static_cast<int>(i) + 1;
        return 0;
    };
    const rt::Array poczatek = wiersze();
    const long pokazana = klient_ ? EdycjaKlienta::rekordKarty(klient_->skrot) : 0;
    bool pokazanaZmieniona = false;
    // "Nowy" and "Popraw" open the card editor and wait for it; the list is read again
    // after a save.
    auto edycja = [&](int n, rt::Array& nowe) -> std::optional<int> {
        const long rekord = n > 0 ? EdycjaKlienta::rekordKarty(karty[static_cast<std::size_t>(n - 1)].skrot) : 0;
        if (n > 0 && rekord == 0)
            return std::nullopt;
        tbl::SelectGuard straz;
        EdycjaKlienta e(n > 0 ? "Edycja kontrahenta" : "Nowy kontrahent", 0, rekord);
        e.setModal(true);
        if (!e.Init())
            return std::nullopt;
        e.petlaZdarzen();
        if (e.zapisanySkrot().empty())
            return std::nullopt;
        pokazanaZmieniona = pokazanaZmieniona || (rekord != 0 && rekord == pokazana);
        nowe = wiersze();
        return wiersz(e.zapisanySkrot());
    };
    const int n = OknoWyboru::wybierz("Wybór kontrahenta",
                                      {{"Nazwa skrócona", 20}, {"Nazwa pełna", 30}, {"NIP", 13}, {"Miejscowość", 15}},
                                      poczatek, wiersz(TabeleKartotek::przytnij(tekst())), edycja);
    // A card changed in the chooser may be the one shown: read again, and when it stays
    // the field's contractor the form hears of its new data.
    odczytajKarte();
    const std::string przed = TabeleKartotek::przytnij(tekst());
    if (n > 0 && n <= static_cast<int>(karty.size()))
        wybierzSkrot(karty[static_cast<std::size_t>(n - 1)].skrot);
    if (pokazanaZmieniona && klient_ && klient_->skrot == przed)
        bDaneZmienione();
}

bool PoleKlienta::wybierzSkrot(const std::string& skrot)
{
    auto karta = KartotekaKlientow::znajdz(skrot);
    if (!karta)
        return false;
    const std::string poprzedni = tekst();
    ustawTekst(karta->skrot);
    klient_ = std::move(karta);
    if (TabeleKartotek::przytnij(poprzedni) != klient_->skrot)
        itemSelected(tekst(), poprzedni);
    return true;
}

bool PoleKlienta::zmienDane(const Klient& k)
{
    if (!daneEdytowalne_ || !klient_ || TabeleKartotek::przytnij(k.skrot) != klient_->skrot)
        return false;
    KartotekaKlientow::zapisz(k);
    odczytajKarte();
    bDaneZmienione();
    return true;
}

void PoleKlienta::poWpisaniu(const rt::Value& poprzednia)
{
    odczytajKarte();
    const std::string przed = poprzednia.isText() ? poprzednia.asText() : std::string();
    // Blanks typed around the same name are no change of contractor.
    if (TabeleKartotek::przytnij(przed) != TabeleKartotek::przytnij(tekst()))
        itemSelected(tekst(), przed);
}

} // namespace cardkit
