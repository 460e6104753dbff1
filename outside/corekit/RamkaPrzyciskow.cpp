// Button bar: a plain container whose buttons are placed in centred rows from its top.
#include "corekit/RamkaPrzyciskow.h"

#include "gui/DpiScale.h"

namespace corekit {

RamkaPrzyciskow::RamkaPrzyciskow(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : Kontrolka(parent, pos, size)
{
    zainstaluj(new QWidget);
}

gui::Size RamkaPrzyciskow::domyslnyRozmiar() const
{
    const int n = std::max(1, Przyciski.size());
    return gui::Size(n * (dlugoscPrzycisku + odstep) + odstep, wysokoscPrzycisku + 2 * odstep);
}

PrzyciskZIkona* RamkaPrzyciskow::dodaj(const std::string& napis, int ikona, const rt::Value& pomoc, gui::Zdarzenie akcja)
{
    auto* b = new PrzyciskZIkona(this, {}, gui::Size(dlugoscPrzycisku, wysokoscPrzycisku), napis, ikona);
    b->create(pomoc);
    akcje_.emplace_back(b, akcja);
    b->activate = [this, b, akcja = std::move(akcja)] {
        PrzyciskZIkona* poprzedni = nacisniety_;
        nacisniety_ = b;
        akcja(rt::Value(), rt::Value());
        nacisniety_ = poprzedni;
    };
    Przyciski.dodaj(b);
    return b;
}

gui::Zdarzenie RamkaPrzyciskow::akcja(const PrzyciskZIkona* b) const
{
    // Newest first: a button made where a deleted one stood is the one meant.
    for (auto it = akcje_.rbegin(); it != akcje_.rend(); ++it)
        if (it->first == b)
            return it->second;
    return {};
}

PrzyciskZIkona* RamkaPrzyciskow::przycisk(const std::string& napis) const
{
    const QString s = gui::qs(napis).simplified();
    for (PrzyciskZIkona* b : Przyciski)
        if (gui::qs(b->caption()).simplified() == s)
            return b;
    return nullptr;
}

int RamkaPrzyciskow::wRzedzie(int szerokosc) const
{
    int n = std::max(1, (szerokosc - odstep) / (dlugoscPrzycisku + odstep));
    if (naRzad_ > 0)
        n = std::min(n, naRzad_);
    return n;
}

int RamkaPrzyciskow::potrzebnaWysokosc() const
{
    const int n = std::max(1, Przyciski.size());
    const int rzedy = (n + wRzedzie(currentSize().w) - 1) / wRzedzie(currentSize().w);
    return rzedy * (wysokoscPrzycisku + odstep) + odstep;
}

void RamkaPrzyciskow::rozmiesc(int n)
{
    if (rozmieszcza_)
        return;
    rozmieszcza_ = true;
    naRzad_ = n;
    const gui::Size s = currentSize();
    const int naRzad = wRzedzie(s.w);
    const int ilosc = Przyciski.size();
    for (int i = 0; i < ilosc; ++i) {
        const int rzad = i / naRzad;
        const int wTymRzedzie = std::min(naRzad, ilosc - rzad * naRzad);
        const int szerokoscRzedu = wTymRzedzie * dlugoscPrzycisku + (wTymRzedzie - 1) * odstep;
        const int x0 = std::max(odstep, (s.w - szerokoscRzedu) / 2);
        const int x = x0 + (i % naRzad) * (dlugoscPrzycisku + odstep);
        const int y = s.h - (rzad + 1) * (wysokoscPrzycisku + odstep);
        Przyciski[i + 1]->setPosAndSize(gui::Pos(x, y), gui::Size(dlugoscPrzycisku, wysokoscPrzycisku));
    }
    rozmieszcza_ = false;
}

} // namespace corekit
