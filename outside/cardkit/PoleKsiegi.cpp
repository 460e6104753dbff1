// Book layouts of the tax book and of the lump-sum record, by year.
#include "cardkit/PoleKsiegi.h"

#include "cardkit/StawkiRyczaltu.h"

#include <algorithm>

namespace cardkit {

namespace {

// "8,5" / "17": a rate as the Polish forms write it.
std::string stawka(const rt::Decimal& s)
{
    std::string t = s.toString(1);
    if (t.size() > 2 && t.compare(t.size() - 2, 2, ".0") == 0)
        t.resize(t.size() - 2);
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

} // namespace

PoleKsiegi::PoleKsiegi(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, bool lRyczalt)
    : PoleZwijane(parent, pos, size), lRyczalt_(lRyczalt)
{
    zbuduj(0);
}

std::string PoleKsiegi::napis(bool lRyczalt)
{
    return lRyczalt ? "Stawka ryczałtu" : "Kolumna PKPiR";
}

int PoleKsiegi::rodzajPKPiR(int rok) { return uklad::rodzajPKPiR(rok); }

std::vector<int> PoleKsiegi::kolumnyPKPiR(int rok)
{
    if (rodzajPKPiR(rok) == 1)
        return {0, 7, 8, 10, 11, 12, 13, 14, 16};
    return {0, 7, 8, 10, 11, 13, 14, 16};
}

std::vector<rt::Decimal> PoleKsiegi::stawkiRyczaltu(int rok) { return uklad::stawkiRyczaltu(rok); }

std::vector<int> PoleKsiegi::pozycjeRyczaltu(int rok)
{
    std::vector<int> w{0};
    const std::vector<rt::Decimal> s = stawkiRyczaltu(rok);
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!s[i].isZero())
            w.push_back(static_cast<int>(i) + 1);
    return w;
}

std::string PoleKsiegi::opis(int kod, bool lRyczalt, int rok)
{
    if (lRyczalt) {
        if (kod == 0)
            return "Nie podlega ryczałtowi";
        const std::vector<rt::Decimal> s = stawkiRyczaltu(rok);
        if (kod >= 1 && kod <= 10 && !s[static_cast<std::size_t>(kod - 1)].isZero())
            return "Stawka " + stawka(s[static_cast<std::size_t>(kod - 1)]) + "%";
        return "Pozycja " + std::to_string(kod);
    }
    const bool stary = rodzajPKPiR(rok) == 1;
    switch (kod) {
    case 0: return "Nie podlega PKPiR";
    case 7: return "7 - Sprzedaż towarów handlowych i usług";
    case 8: return "8 - Pozostałe przychody";
    case 10: return rodzajPKPiR(rok) == 4 ? "10 - Zakup materiałów (surowców) i towarów handlowych"
                                          : "10 - Zakup towarów handlowych i materiałów";
    case 11: return "11 - Koszty uboczne zakupu";
    case 12: return stary ? "12 - Koszty reprezentacji i reklamy" : "Kolumna 12";
    case 13: return "13 - Wynagrodzenia w gotówce i naturze";
    case 14: return "14 - Pozostałe wydatki";
    case 16: return "16 - Inne";
    default: return "Kolumna " + std::to_string(kod);
    }
}

void PoleKsiegi::create(const rt::Value& pomoc)
{
    PoleZwijane::create(pomoc);
}

void PoleKsiegi::ustawDana(const rt::Value& v)
{
    const int kod = v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0;
    zbuduj(kod > 0 ? kod : 0);
}

rt::Value PoleKsiegi::pobierzDana() const
{
    const rt::Value v = PoleZwijane::pobierzDana();
    return v.isNumber() ? v : rt::Value(0);
}

bool PoleKsiegi::koszt() const
{
    return !lRyczalt_ && kolumnaKosztowa(static_cast<int>(pobierzDana().asNumber().toInt64()));
}

int PoleKsiegi::typKsiazki() const
{
    return lRyczalt_ ? 0 : rodzajPKPiR(rok_);
}

void PoleKsiegi::uaktualnijDostepneWartosci(int rok)
{
    rok_ = rok;
    zbuduj(static_cast<int>(pobierzDana().asNumber().toInt64()));
}

void PoleKsiegi::zbuduj(int wartosc)
{
    std::vector<int> w = lRyczalt_ ? pozycjeRyczaltu(rok_) : kolumnyPKPiR(rok_);
    if (std::find(w.begin(), w.end(), wartosc) == w.end()) {
        w.push_back(wartosc);
        std::sort(w.begin(), w.end());
    }
    // Captions depend on the year too (the name of column 10, the rates): rebuild always.
    clear();
    for (int k : w)
        addItem(opis(k, lRyczalt_, rok_), k);
    pozycje_ = w;
    PoleZwijane::ustawDana(wartosc);
}

} // namespace cardkit
