// Compact monthly totals: the month objects, the one walk over the year's work table and
// the stock-taking change of income.
#include "ksiegi/registers/SumyKompaktowe.h"

#include "ksiegi/period/Inwentaryzacja.h"
#include "runtime/Error.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

namespace ksiegi {

using Miesiac = PodatkowaKsiegaPrzychodowIRozchodowSumaKompaktowaMiesiaca;

void Miesiac::init(int miesiac, int rodzaj)
{
    nMiesiac = miesiac;
    nRodzajPKPiR = rodzaj;
    const int N = rodzaj == 1 || rodzaj == 2 ? 10 : 11;
    aKolumny.assign(7 + N, rt::Decimal(0));
    aKolumnyNarastajaco = aKolumny;
    nPrzychod = nPrzychodNarastajaco = nKoszty = nKosztyNarastajaco = nDochod = nDochodNarastajaco = rt::Decimal(0);
    nInwentaryzacja.reset();
}

void Miesiac::sumuj(const tbl::WorkArea& rekord, const rt::Date& data, int rokKsiegowy)
{
    if (data.empty() || data.year() != rokKsiegowy || data.month() != nMiesiac)
        return;
    for (std::size_t k = 7; k < aKolumny.size(); ++k)
        aKolumny[k] += sumy::wartoscKsiegowa(rekord, static_cast<int>(k));
}

void Miesiac::oblicz()
{
    aKolumny[9] = aKolumny[7] + aKolumny[8];
    aKolumny[15] = aKolumny[12] + aKolumny[13] + aKolumny[14];
    nPrzychod = aKolumny[9];
    nKoszty = aKolumny[10] + aKolumny[11] + aKolumny[15];
    nDochod = nPrzychod - nKoszty;
}

void Miesiac::obliczNarastajaco(const Miesiac* poprzedni)
{
    nPrzychodNarastajaco = nPrzychod;
    nKosztyNarastajaco = nKoszty;
    nDochodNarastajaco = nDochod;
    aKolumnyNarastajaco = aKolumny;
    if (!poprzedni)
        return;
    nPrzychodNarastajaco += poprzedni->nPrzychodNarastajaco;
    nKosztyNarastajaco += poprzedni->nKosztyNarastajaco;
    nDochodNarastajaco += poprzedni->nDochodNarastajaco;
    for (std::size_t k = 0; k < aKolumnyNarastajaco.size() && k < poprzedni->aKolumnyNarastajaco.size(); ++k)
        aKolumnyNarastajaco[k] += poprzedni->aKolumnyNarastajaco[k];
}

std::string Miesiac::kolumna(int k) const
{
    const std::string cr = "\r";
    switch (k) {
    case 7: return "Wartość" + cr + "sprzedanych" + cr + "towarów" + cr + "i usług";
    case 8: return "Pozostałe" + cr + "przychody";
    case 9: return "RAZEM" + cr + "PRZYCHÓD";
    case 10:
        return nRodzajPKPiR == 4 ? "Zakup materiałów" + cr + "(surowców) i" + cr + "towarów" + cr + "handlowych" + cr + "wg cen zakupu"
                                 : "Zakup towarów" + cr + "handlowych i" + cr + "materiałów wg" + cr + "cen zakupu";
    case 11: return "Koszty" + cr + "uboczne" + cr + "zakupu";
    case 12: return "Koszty" + cr + "reprezentacji" + cr + "i reklamy";
    case 13: return "Wynagrodzenia" + cr + "w gotówce" + cr + "i w naturze";
    case 14: return "Pozostałe" + cr + "wydatki";
    case 15: return "RAZEM" + cr + "WYDATKI";
    case 16: return "Inne";
    case 17:
        if (nRodzajPKPiR == 3 || nRodzajPKPiR == 4)
            return "Koszty" + cr + "działalności" + cr + "badawczo-rozwojowej";
        return {};
    default: return {};
    }
}

bool Miesiac::pokazKolumne(int k) const
{
    if (k < 7)
        return false;
    if (k == 12 && nRodzajPKPiR != 1)
        return false;
    if (k == 17 && nRodzajPKPiR != 3)
        return false;
    return k <= 17;
}

rt::Decimal Miesiac::kolumnaKwota(int k) const
{
    return k >= 0 && static_cast<std::size_t>(k) < aKolumny.size() ? aKolumny[k] : rt::Decimal(0);
}

rt::Decimal Miesiac::kolumnaNarastajaco(int k) const
{
    return k >= 0 && static_cast<std::size_t>(k) < aKolumnyNarastajaco.size() ? aKolumnyNarastajaco[k] : rt::Decimal(0);
}

std::vector<Miesiac> PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktoweObliczenia::przygotuj(
    const OkresSum& okres, std::optional<int> numerEwidencji)
{
    tbl::SelectGuard wybor;
    nInwentaryzacjaPoczatkowa.reset();
    nInwentaryzacjaPoczatkowaMiesiac.reset();
    const int rok = rt::Zmienne::instance().integer("RokKsiegowy");
    const int n = okres.wybranyMiesiac();
    const int r = rodzaj ? rodzaj(okres) : sumy::rodzajKsiegi(okres);
    std::vector<Miesiac> miesiace(12);
    for (int i = 1; i <= 12; ++i)
        miesiace[i - 1].init(i, r);

    sumy::przejdzKsiege(zrodlo, rok, numerEwidencji, okres.poczatek(rok), okres.koniec(rok),
                        [&](const tbl::WorkArea& t, const rt::Date& d) {
                            for (auto& m : miesiace)
                                m.sumuj(t, d, rok);
                        });
    for (int i = 1; i <= n; ++i)
        miesiace[i - 1].oblicz();

    const int inwent = Inwentaryzacja::otworz(katalogInwentaryzacji);
    if (inwent > 0) {
        std::vector<Inwentaryzacja::Wiersz> wiersze;
        try {
            wiersze = Inwentaryzacja::wiersze(*tbl::WorkAreas::instance().find(inwent));
        } catch (...) {
            tbl::ZAMKNIJZBIOR(inwent);
            throw;
        }
        tbl::ZAMKNIJZBIOR(inwent);
        for (const auto& w : wiersze) {
            if (!w.podlega)
                continue;
            if (w.pierwsza) {
                nInwentaryzacjaPoczatkowa = w.wartosc;
                nInwentaryzacjaPoczatkowaMiesiac = w.miesiac;
            } else if (w.miesiac >= 1 && w.miesiac <= 12) {
                miesiace[w.miesiac - 1].nInwentaryzacja = w.wartosc;
            }
        }
    }

    // An opening row dated before January (month 0 or below) starts the change in January.
    if (nInwentaryzacjaPoczatkowaMiesiac) {
        rt::Decimal poprzednia = *nInwentaryzacjaPoczatkowa;
        rt::Decimal biezaca = poprzednia;
        for (int i = std::max(*nInwentaryzacjaPoczatkowaMiesiac, 1); i <= n; ++i) {
            auto& m = miesiace[i - 1];
            if (m.nInwentaryzacja)
                biezaca = *m.nInwentaryzacja;
            m.nDochod += biezaca - poprzednia;
            poprzednia = biezaca;
        }
    }
    for (int i = 1; i <= n; ++i)
        miesiace[i - 1].obliczNarastajaco(i > 1 ? &miesiace[i - 2] : nullptr);
    miesiace.resize(n);
    return miesiace;
}

} // namespace ksiegi
