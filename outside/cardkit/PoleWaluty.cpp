#include "cardkit/PoleWaluty.h"

#include "basekit/Waluta.h"
#include "cardkit/OknoWyboru.h"
#include "cardkit/SlownikWalut.h"
#include "runtime/Messages.h"

namespace cardkit {

PoleWaluty::PoleWaluty(gui::Kontrolka* parent, gui::Pos pos, gui::Size size) : PoleZWyborem(parent, pos, size, 3) {}

rt::Value PoleWaluty::danaZTekstu(const std::string& t) const { return basekit::Waluta::normalizuj(t); }

void PoleWaluty::ustawDana(const rt::Value& v)
{
    ustawTekst(v.isText() ? basekit::Waluta::normalizuj(v.asText()) : std::string());
}

std::string PoleWaluty::nazwa() const
{
    const SlownikWalut::Waluta* w = SlownikWalut::znajdz(kod());
    return w ? w->nazwa : std::string();
}

bool PoleWaluty::obca() const { return basekit::Waluta::obca(kod()); }

void PoleWaluty::wybierz()
{
    rt::Array wiersze;
    int biezacy = 0;
    for (const SlownikWalut::Waluta& w : SlownikWalut::wszystkie()) {
        wiersze.emplace_back(rt::Array{w.kod, w.nazwa});
        if (w.kod == kod())
            biezacy = static_cast<int>(wiersze.size());
    }
    const int n = OknoWyboru::wybierz("Wybór waluty", {{"Kod", 5}, {"Nazwa", 30}}, wiersze, biezacy);
    if (n > 0)
        wybierzKod(SlownikWalut::wszystkie()[static_cast<std::size_t>(n - 1)].kod);
}

bool PoleWaluty::wybierzKod(const std::string& k)
{
    const std::string nowy = basekit::Waluta::normalizuj(k);
    if (!nowy.empty() && !SlownikWalut::znajdz(nowy))
        return false;
    const std::string poprzedni = kod();
    ustawTekst(nowy);
    if (nowy != poprzedni)
        itemSelected(nowy, poprzedni);
    return true;
}

void PoleWaluty::poWpisaniu(const rt::Value& poprzednia)
{
    const std::string przed = poprzednia.isText() ? poprzednia.asText() : std::string();
    const std::string nowy = basekit::Waluta::normalizuj(tekst());
    if (!nowy.empty() && !SlownikWalut::znajdz(nowy)) {
        ustawTekst(przed);
        rt::NIEPOWODZENIE("Nieznany kod waluty: " + nowy + ".");
        return;
    }
    ustawTekst(nowy);
    if (nowy != przed)
        itemSelected(nowy, przed);
}

} // namespace cardkit
