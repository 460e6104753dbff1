// The register drop-down: names, register-kind predicates and the offer rule.
#include "corekit/PoleRejestru.h"

#include <algorithm>
#include <array>

namespace corekit {

namespace {

int liczba(const rt::Value& v)
{
    return v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0;
}

bool logiczna(const rt::Value& v)
{
    return v.isLogical() && v.asLogical();
}

rt::Value ocen(const std::function<rt::Value()>& b)
{
    return b ? b() : rt::Value();
}

} // namespace

PoleRejestru::PoleRejestru(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : PoleZwijane(parent, pos, size)
{
    zbuduj(BRAK);
}

std::string PoleRejestru::nazwa(int rejestr)
{
    static const std::array<const char*, 14> nazwy{
        "Poza rejestrami VAT",
        "Sprzedaż",
        "Zakup środków trwałych - sprzedaż opodatkowana",
        "Zakup środków trwałych - sprzedaż opodatkowana i zwolniona",
        "Zakup środków trwałych - sprzedaż zwolniona",
        "Zakup pozostały - sprzedaż opodatkowana",
        "Zakup pozostały - sprzedaż opodatkowana i zwolniona",
        "Zakup pozostały - sprzedaż zwolniona",
        "Samochód (środek trwały) - sprzedaż opodatkowana",
        "Samochód (środek trwały) - sprzedaż opodatkowana i zwolniona",
        "Samochód (środek trwały) - sprzedaż zwolniona",
        "Samochód (eksploatacja) - sprzedaż opodatkowana",
        "Samochód (eksploatacja) - sprzedaż opodatkowana i zwolniona",
        "Samochód (eksploatacja) - sprzedaż zwolniona"};
    return rejestr >= 0 && rejestr <= 13 ? nazwy[static_cast<std::size_t>(rejestr)] : std::string();
}

std::string PoleRejestru::filtr(int rejestr, bool sql)
{
    return (sql ? "REJESTR = " : "REJESTR==") + std::to_string(rejestr);
}

std::vector<int> PoleRejestru::dostepne(int ksiega, bool ryczalt, bool samochod)
{
    const bool przychod = ryczalt ? ksiega > 0 : (ksiega == 7 || ksiega == 8);
    const bool koszt = !ryczalt && ksiega >= 10 && ksiega <= 16;
    std::vector<int> w{BRAK};
    if (!koszt)
        w.push_back(SPRZEDAZ);
    if (!przychod)
        for (int r = 2; r <= (samochod ? 13 : 7); ++r)
            w.push_back(r);
    return w;
}

void PoleRejestru::create(const rt::Value& pomoc)
{
    PoleZwijane::create(pomoc);
    odswiez();
}

void PoleRejestru::ustawDana(const rt::Value& v)
{
    int n = liczba(v);
    if (n < 0 || n > liczbaRejestrow())
        n = BRAK;
    zbuduj(n);
}

rt::Value PoleRejestru::pobierzDana() const
{
    const rt::Value v = PoleZwijane::pobierzDana();
    return v.isNumber() ? v : rt::Value(BRAK);
}

void PoleRejestru::odswiez()
{
    zbuduj(liczba(pobierzDana()));
}

std::vector<int> PoleRejestru::oferowane() const { return oferowane_; }

void PoleRejestru::zbuduj(int wartosc)
{
    std::vector<int> w;
    const rt::Value mozna = ocen(bMoznaZmienicRodzajRejestru);
    if (mozna.isLogical() && !mozna.asLogical()) {
        w = {wartosc};
    } else {
        w = dostepne(liczba(ocen(bKsiega)), logiczna(ocen(bRyczalt)), logiczna(ocen(bSamochod)));
        w.push_back(wartosc);
        const int zKonta = liczba(ocen(bRejestr));
        if (zKonta > 0 && zKonta <= liczbaRejestrow())
            w.push_back(zKonta);
        std::sort(w.begin(), w.end());
        w.erase(std::unique(w.begin(), w.end()), w.end());
    }
    if (w != oferowane_) {
        clear();
        for (int r : w)
            addItem(nazwa(r), r);
        oferowane_ = w;
    }
    PoleZwijane::ustawDana(wartosc);
}

void PoleRejestru::poZmianieUzytkownika(const rt::Value& poprzednia)
{
    PoleZwijane::poZmianieUzytkownika(poprzednia);
    zmianaRodzajuRejestru(pobierzDana(), poprzednia);
}

} // namespace corekit
