#include "cardkit/PoleKlienta.h"

#include "cardkit/OknoWyboru.h"
#include "cardkit/TabeleKartotek.h"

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
    const std::vector<Klient> karty = KartotekaKlientow::wszystkie();
    rt::Array wiersze;
    int biezacy = 0;
    const std::string obecny = TabeleKartotek::przytnij(tekst());
    for (const Klient& k : karty) {
        wiersze.emplace_back(rt::Array{k.skrot, k.nazwaPelna, k.nipKod + k.nip, k.miasto});
        if (k.skrot == obecny)
            biezacy = static_cast<int>(wiersze.size());
    }
    const int n = OknoWyboru::wybierz("Wybór kontrahenta",
                                      {{"Nazwa skrócona", 20}, {"Nazwa pełna", 30}, {"NIP", 13}, {"Miejscowość", 15}},
                                      wiersze, biezacy);
    if (n > 0)
        wybierzSkrot(karty[static_cast<std::size_t>(n - 1)].skrot);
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
