// The tax-scale panel: its controls, the record mapping of ROK and the worked example
// (computed by SkalaPodatkowa from the controls' values).
#include "ksiegi/registers/PoleSkaliPodatkowej.h"

#include "corekit/Napis.h"
#include "corekit/PoleLiczby.h"
#include "corekit/PoleObrotowe.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZlotowki.h"
#include "runtime/CodePage.h"
#include "runtime/Messages.h"
#include "runtime/Value.h"
#include "runtime/Zmienne.h"

namespace ksiegi {

namespace {

enum class Rodzaj { Liczba, Znacznik, IloscProgow };

struct Mapowanie {
    const char* pole;
    int kontrolka;
    Rodzaj rodzaj;
};

// The fields of ROK the panel owns, in the order they are read, compared and written.
// KW_ZM_POD (control 23) is handled apart: an older table lacks it.
constexpr Mapowanie MAPA[] = {
    {"PROG_POD1", 3, Rodzaj::Liczba},  {"STAWKA1", 4, Rodzaj::Liczba},    {"PROG_RUP1", 5, Rodzaj::Znacznik},
    {"ULGA_POD", 1, Rodzaj::Liczba},   {"PROG_POD2", 8, Rodzaj::Liczba},  {"STAWKA2", 9, Rodzaj::Liczba},
    {"PROG_RUP2", 10, Rodzaj::Znacznik}, {"STAWKA3", 14, Rodzaj::Liczba}, {"PROG_RUP3", 15, Rodzaj::Znacznik},
    {"PROG_POD3", 13, Rodzaj::Liczba}, {"STAWKA4", 19, Rodzaj::Liczba},   {"PROG_RUP4", 20, Rodzaj::Znacznik},
    {"ILOSC_PR", 22, Rodzaj::IloscProgow},
};

constexpr const char* KW_ZM_POD = "KW_ZM_POD";

const std::string PYTANIE_KWOTA_WOLNA =
    "Wprowadzona kwota wolna od podatku jest prawdopodobnie wprowadzona błędnie. Proszę sprawdzić "
    "czy wprowadzona kwota nie jest kwota podatku zwolnionego. Kwota podatku zwolnionego stanowi 18% "
    "kwoty wolnej od podatku.\r\n\r\nCzy kwota jest wprowadzona prawidłowo?";

rt::Decimal liczbaZ(const rt::Value& v) { return v.isNumber() ? v.asNumber() : rt::Decimal(0); }

} // namespace

PoleSkaliPodatkowej::PoleSkaliPodatkowej(gui::Kontrolka* parent, gui::Pos pos, gui::Size size)
    : StaticScalable(parent, nullptr, pos, size),
      bRok([] { return rt::Zmienne::instance().integer("RokKsiegowy"); })
{
}

int PoleSkaliPodatkowej::rok() const { return bRok ? bRok() : 0; }

int PoleSkaliPodatkowej::iloscStawek() const { return obrotowe().wartosc(); }

void PoleSkaliPodatkowej::create(const rt::Value& pomoc)
{
    StaticScalable::create(pomoc);
    Pole.fill(nullptr);

    // Rows from the top, 30 apart; positions count from the panel's lower-left corner.
    const int wysokosc = currentSize().h;
    auto y = [wysokosc](int wiersz) { return wysokosc - 25 - 30 * (wiersz - 1); };
    auto napis = [this](int x, int py, const char* t) { return new corekit::Napis(this, {x, py}, t); };
    auto poOpuszczeniu = [this](gui::Kontrolka* k) { k->killInputFocus = [this] { Obliczenia(); }; };

    napis(0, y(1), "Liczba progów");
    auto* ilosc = new corekit::PoleObrotowe(this, {140, y(1)}, {50, 20});
    ilosc->Ustaw(1, 4);
    ilosc->create(77);
    ilosc->up = [this] { zmianaIlosciStawek(); };
    ilosc->down = [this] { zmianaIlosciStawek(); };
    Pole[22] = ilosc;

    napis(0, y(2), "Kwota wolna od podatku");
    auto* wolna = new corekit::PoleZlotowki(this, {140, y(2)}, {60, 20}, "");
    wolna->Ustaw(10, 2, false);
    wolna->create(70);
    poOpuszczeniu(wolna);
    Pole[1] = wolna;
    napis(370, y(2) + 10, "Kwota zmniejszająca");
    napis(370, y(2) - 5, "podatek");
    auto* zmniejszajaca = new corekit::PoleZlotowki(this, {510, y(2)}, {60, 20}, "");
    zmniejszajaca->Ustaw(10, 2, false);
    zmniejszajaca->create(70);
    poOpuszczeniu(zmniejszajaca);
    Pole[23] = zmniejszajaca;

    napis(0, y(3), "Progi podatkowe");
    napis(200, y(3), "Stawka");
    napis(370, y(3), "Podatek");

    constexpr int pomocProgu[] = {68, 71, 73, 75};
    constexpr int pomocStawki[] = {69, 72, 74, 76};
    constexpr int pomocZnacznika[] = {1822, 1823, 1824, 1825};
    for (int k = 1; k <= 4; ++k) {
        const int b = 5 * (k - 1);
        const int py = y(3 + k);
        const auto i = static_cast<std::size_t>(k - 1);

        auto* od = new corekit::PoleLiczby(this, {20, py}, {70, 20});
        od->Ustaw(10, 2, false);
        od->create();
        od->disable();
        od->link(napis(0, py, "Od"));
        Pole[static_cast<std::size_t>(b + 2)] = od;

        auto* doProgu = new corekit::PoleLiczby(this, {115, py}, {70, 20});
        doProgu->Ustaw(10, 2, false);
        doProgu->create(pomocProgu[i]);
        doProgu->link(napis(95, py, "do"));
        poOpuszczeniu(doProgu);
        Pole[static_cast<std::size_t>(b + 3)] = doProgu;

        auto* stawka = new corekit::PoleZlotowki(this, {200, py}, {40, 20}, "%");
        stawka->Ustaw(2, 2, false);
        stawka->create(pomocStawki[i]);
        poOpuszczeniu(stawka);
        Pole[static_cast<std::size_t>(b + 4)] = stawka;

        auto* znak = new corekit::PoleZaznaczenia(this, {260, py}, "Kwota wolna");
        znak->create(pomocZnacznika[i]);
        znak->selected = [this, b] { Obliczenia(b + 5); };
        Pole[static_cast<std::size_t>(b + 5)] = znak;

        auto* wzor = new corekit::PoleTekstowe(this, {370, py}, {220, 20}, 50);
        wzor->align(2);
        wzor->create();
        wzor->disable();
        Pole[static_cast<std::size_t>(b + 6)] = wzor;
    }
    // The highest bracket is open above: its threshold (18) is never shown nor stored.
    Pole[18]->hide();
}

corekit::PoleLiczby& PoleSkaliPodatkowej::liczba(int n) const
{
    return dynamic_cast<corekit::PoleLiczby&>(*Pole.at(static_cast<std::size_t>(n)));
}
corekit::PoleZaznaczenia& PoleSkaliPodatkowej::znacznik(int n) const
{
    return dynamic_cast<corekit::PoleZaznaczenia&>(*Pole.at(static_cast<std::size_t>(n)));
}
corekit::PoleTekstowe& PoleSkaliPodatkowej::tekst(int n) const
{
    return dynamic_cast<corekit::PoleTekstowe&>(*Pole.at(static_cast<std::size_t>(n)));
}
corekit::PoleObrotowe& PoleSkaliPodatkowej::obrotowe() const
{
    return dynamic_cast<corekit::PoleObrotowe&>(*Pole.at(22));
}
rt::Decimal PoleSkaliPodatkowej::wartosc(int n) const { return liczba(n).liczba(); }
bool PoleSkaliPodatkowej::zaznaczone(int n) const { return znacznik(n).zaznaczone(); }

PoleSkaliPodatkowej& PoleSkaliPodatkowej::WypelnijPola()
{
    const tbl::WorkArea& r = tbl::WorkAreas::instance().current();
    for (const Mapowanie& m : MAPA) {
        const rt::Decimal v = r.getN(m.pole);
        switch (m.rodzaj) {
        case Rodzaj::Liczba: liczba(m.kontrolka).ustawDana(v); break;
        case Rodzaj::Znacznik: znacznik(m.kontrolka).ustawDana(v.isZero()); break;
        case Rodzaj::IloscProgow: obrotowe().ustawDana(v + rt::Decimal(3)); break;
        }
    }
    if (r.isFieldDefined(KW_ZM_POD))
        liczba(23).ustawDana(r.getN(KW_ZM_POD));
    zmianaIlosciStawek();
    Obliczenia();
    return *this;
}

bool PoleSkaliPodatkowej::SaZmiany() const
{
    const tbl::WorkArea& r = tbl::WorkAreas::instance().current();
    for (const Mapowanie& m : MAPA) {
        rt::Decimal wPanelu;
        switch (m.rodzaj) {
        case Rodzaj::Liczba: wPanelu = wartosc(m.kontrolka); break;
        case Rodzaj::Znacznik: wPanelu = zaznaczone(m.kontrolka) ? 0 : 1; break;
        case Rodzaj::IloscProgow: wPanelu = iloscStawek() - 3; break;
        }
        if (r.getN(m.pole) != wPanelu)
            return true;
    }
    return r.isFieldDefined(KW_ZM_POD) && r.getN(KW_ZM_POD) != wartosc(23);
}

PoleSkaliPodatkowej& PoleSkaliPodatkowej::ZapiszZmiany()
{
    tbl::WorkArea& r = tbl::WorkAreas::instance().current();
    for (const Mapowanie& m : MAPA) {
        switch (m.rodzaj) {
        case Rodzaj::Liczba: r.put(m.pole, wartosc(m.kontrolka)); break;
        case Rodzaj::Znacznik: r.put(m.pole, rt::Decimal(zaznaczone(m.kontrolka) ? 0 : 1)); break;
        case Rodzaj::IloscProgow: r.put(m.pole, rt::Decimal(iloscStawek() - 3)); break;
        }
    }
    if (r.isFieldDefined(KW_ZM_POD))
        r.put(KW_ZM_POD, wartosc(23));
    return *this;
}

bool PoleSkaliPodatkowej::PolaWypelnione() const
{
    const rt::Decimal kwota = wartosc(1);
    if (kwota > rt::Decimal(0) && kwota < rt::Decimal(1000))
        return rt::PYTANIE(PYTANIE_KWOTA_WOLNA);
    return true;
}

PoleSkaliPodatkowej& PoleSkaliPodatkowej::pobierz()
{
    const int r = rok();
    const std::vector<tbl::Row> wiersze = tbl::XDLDATA(TABELA);
    const tbl::Row* znaleziony = nullptr;
    for (const tbl::Row& w : wiersze) {
        for (const auto& [nazwa, v] : w)
            if (nazwa == "ROK_KS" && v.isNumber() && v.asNumber() == rt::Decimal(r)) {
                znaleziony = &w;
                break;
            }
        if (znaleziony)
            break;
    }
    if (!znaleziony) {
        rt::NIEPOWODZENIE("Nie można było odnaleźć danych roku " + rt::STRTRIM(rt::Decimal(r)) +
                          ". Spróbuj uaktualnić program.");
        return *this;
    }
    for (const auto& [nazwa, v] : *znaleziony) {
        const std::string n = rt::upper(nazwa);
        if (n == "ILOSC_PR") {
            obrotowe().ustawDana(liczbaZ(v) + rt::Decimal(3));
            zmianaIlosciStawek();
        } else if (n == KW_ZM_POD) {
            liczba(23).ustawDana(liczbaZ(v));
        } else {
            for (const Mapowanie& m : MAPA)
                if (n == m.pole) {
                    if (m.rodzaj == Rodzaj::Znacznik)
                        znacznik(m.kontrolka).ustawDana(v.isNumber() && v.asNumber().isZero());
                    else
                        liczba(m.kontrolka).ustawDana(liczbaZ(v));
                }
        }
    }
    Obliczenia();
    return *this;
}

void PoleSkaliPodatkowej::zmianaIlosciStawek()
{
    const int n = iloscStawek();
    std::array<bool, 22> ukryta{};
    auto ukryj = [&](std::initializer_list<int> numery) {
        for (int i : numery)
            ukryta[static_cast<std::size_t>(i)] = true;
    };
    if (n < 2)
        ukryj({3, 7, 9, 10, 11});
    if (n < 3)
        ukryj({8, 12, 14, 15, 16});
    if (n < 4)
        ukryj({13, 17, 19, 20, 21});
    if (n < 5)
        ukryj({18});
    for (std::size_t i = 2; i <= 21; ++i) {
        if (ukryta[i])
            Pole[i]->hide();
        else
            Pole[i]->show();
    }
}

void PoleSkaliPodatkowej::Obliczenia(int zmienionePole)
{
    SkalaPodatkowa s;
    s.kwotaWolna = wartosc(1);
    s.kwotaZmniejszajaca = wartosc(23);
    for (std::size_t k = 0; k < 4; ++k) {
        const int b = 5 * static_cast<int>(k);
        if (k < 3)
            s.prog[k] = wartosc(b + 3);
        s.stawka[k] = wartosc(b + 4);
        s.kwotaWolnaWProgu[k] = zaznaczone(b + 5);
    }
    s.oblicz(rok(), zmienionePole / 5);

    if (wartosc(23).isZero())
        liczba(23).ustawDana(s.kwotaZmniejszajaca);
    for (std::size_t k = 0; k < 4; ++k) {
        const int b = 5 * static_cast<int>(k);
        znacznik(b + 5).ustawDana(s.kwotaWolnaWProgu[k]);
        tekst(b + 6).ustawDana(s.tekst[k]);
        if (k > 0)
            liczba(b + 2).ustawDana(wartosc(b - 2));   // lower bound = threshold below
    }
}

} // namespace ksiegi
