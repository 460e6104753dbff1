// The table printout's model: header, records, column layout and the sum arithmetic.
// Sums are exact decimals (or hours and minutes in time columns), never binary floats.
#include "drukarka/engine/DrukarkaTabela.h"

#include "drukarka/engine/TabelaCzas.h"
#include "drukarka/engine/Zloty.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"

#include <algorithm>

namespace drukarka {

namespace {

std::string zamienKratki(const std::string& tekst)
{
    std::string wynik;
    for (char z : rt::przytnij(tekst)) {
        if (z == '#')
            wynik += "\r\n";
        else
            wynik += z;
    }
    return wynik;
}

rt::Value sumaPoczatkowa(const KomorkaNaglowka& k) { return k.czasowa() ? rt::Value("00:00") : rt::Value(0); }

rt::Decimal liczba(const rt::Value& v) { return v.isNumber() ? v.asNumber() : rt::Decimal(0); }

// Decodes a column code into a 1-based header row and cell.
std::pair<int, int> rozkodujKolumne(int kod)
{
    int r = 1;
    while (kod > 100) {
        kod -= 100;
        ++r;
    }
    return {r, kod};
}

DrukarkaTabela::PodpisDruku& zarejestrowanyPodpis()
{
    static DrukarkaTabela::PodpisDruku p;
    return p;
}

} // namespace

void DrukarkaTabela::UstawPodpisDruku(PodpisDruku podpis) { zarejestrowanyPodpis() = std::move(podpis); }
const DrukarkaTabela::PodpisDruku& DrukarkaTabela::podpisDruku() { return zarejestrowanyPodpis(); }

DrukarkaTabela& DrukarkaTabela::Init()
{
    lZezwolNaLegende = false;
    nSzerokoscCalosci = 0;
    nIloscWierszy = 1;
    lWierszeWJednejLinii = false;
    lFormatujMiejscaPoPrzecinku = false;
    lPomijajPusteWiersze = false;
    aNaglowek.assign(1, {});
    aNaglowekSzerokosc.assign(1, {});
    cNazwa = "Wydruk programu";
    lPodpis = false;
    aFiltr.clear();
    aTabela.assign(1, {});
    aSumy[0].assign(1, {});
    aSumy[1].assign(1, {});
    aSumyX = {0, 0};
    lOstatniWierszZsumowany = false;
    lPierwszaStronaSumowana = true;
    return *this;
}

DrukarkaTabela& DrukarkaTabela::IloscWierszy(int nIlosc, bool lJednaLinia)
{
    nIlosc = std::max(nIlosc, 1);
    nIloscWierszy = nIlosc;
    lWierszeWJednejLinii = lJednaLinia;
    const auto n = static_cast<std::size_t>(nIlosc);
    aNaglowek.assign(n, {});
    aNaglowekSzerokosc.assign(n, {});
    aTabela.assign(n, {});
    aSumy[0].assign(n, {});
    aSumy[1].assign(n, {});
    return *this;
}

DrukarkaTabela& DrukarkaTabela::DodajFiltr(const std::string& cFiltr)
{
    aFiltr.push_back(cFiltr);
    return *this;
}

int DrukarkaTabela::NaglowekDodaj(int nWiersz, const std::string& cNapis, double nSzerokoscWzgledna, bool lSumuj,
                                  bool lUkryta, int nTrybTekstu, int nMiejscPoPrzecinku, int nUklad,
                                  rt::Value xWiersze, int nKolumn, int nWierszy, bool lLiniaPozioma,
                                  std::optional<std::string> cTyp)
{
    if (nWiersz < 1 || nWiersz > nIloscWierszy)
        return 0;
    const auto r = static_cast<std::size_t>(nWiersz - 1);
    KomorkaNaglowka k;
    k.cNapis = zamienKratki(cNapis);
    k.nSzerokoscWzgledna = std::max(nSzerokoscWzgledna, 1.0);
    k.lSumuj = lSumuj;
    k.lUkryta = lUkryta;
    k.nTrybTekstu = nTrybTekstu;
    k.nMiejscPoPrzecinku = nMiejscPoPrzecinku;
    k.nUklad = nUklad;
    k.xWiersze = std::move(xWiersze);
    k.nKolumn = nKolumn;
    k.nWierszy = nWierszy;
    k.lLiniaPozioma = lLiniaPozioma;
    k.cTyp = std::move(cTyp);
    aSumy[0][r].push_back(sumaPoczatkowa(k));
    aSumy[1][r].push_back(sumaPoczatkowa(k));
    aNaglowek[r].push_back(std::move(k));
    aNaglowekSzerokosc[r].push_back(UkladKomorki{});
    return (nWiersz - 1) * 100 + static_cast<int>(aNaglowek[r].size());
}

int DrukarkaTabela::NrKolumny(const std::string& cNapis) const
{
    for (std::size_t r = 0; r < aNaglowek.size(); ++r)
        for (std::size_t c = 0; c < aNaglowek[r].size(); ++c)
            if (aNaglowek[r][c].cNapis == cNapis)
                return static_cast<int>(r) * 100 + static_cast<int>(c) + 1;
    return 0;
}

DrukarkaTabela& DrukarkaTabela::Dodaj(int nKolumna, rt::Value xWartosc, rt::Value xSuma, bool lRozciagnij)
{
    if (nKolumna < 1)
        return *this;
    if (xWartosc.isNumber() && xSuma.isNil())
        xSuma = xWartosc;
    if (xSuma.isNil())
        xSuma = 0;
    const auto [r, c] = rozkodujKolumne(nKolumna);
    if (r > nIloscWierszy || c < 1 || c > static_cast<int>(aNaglowek[r - 1].size()))
        return *this;
    if (aTabela[r - 1].empty())
        NastepnyWiersz();
    auto& linia = aTabela[r - 1].back();
    // A cell added to the header after this record was started has no place in it.
    if (c > static_cast<int>(linia.size()))
        return *this;
    KomorkaTabeli& k = linia[c - 1];
    if (naglowek(r, c).nTrybTekstu == 4 && xWartosc.isText())
        k.xWartosc = zamienKratki(xWartosc.asText());
    else
        k.xWartosc = std::move(xWartosc);
    k.xSuma = std::move(xSuma);
    k.lRozciagnij = lRozciagnij;
    return *this;
}

DrukarkaTabela& DrukarkaTabela::NastepnyWiersz()
{
    for (std::size_t r = 0; r < aTabela.size(); ++r)
        aTabela[r].emplace_back(aNaglowek[r].size());
    return *this;
}

DrukarkaTabela& DrukarkaTabela::Czysc()
{
    aTabela.assign(static_cast<std::size_t>(nIloscWierszy), {});
    // The sums are rebuilt with the header cells, one per cell, so that the sum methods
    // find every cell they walk.
    zbudujSumy();
    return *this;
}

void DrukarkaTabela::zbudujSumy()
{
    for (auto& rodzaj : aSumy) {
        rodzaj.assign(aNaglowek.size(), {});
        for (std::size_t r = 0; r < aNaglowek.size(); ++r)
            for (const auto& k : aNaglowek[r])
                rodzaj[r].push_back(sumaPoczatkowa(k));
    }
}

// ---------------------------------------------------------------------------------------
// Column layout.

DrukarkaTabela& DrukarkaTabela::Przygotuj(std::optional<double> szerokosc, bool zezwolNaLegende)
{
    lZezwolNaLegende = zezwolNaLegende;
    nSzerokoscCalosci = szerokosc ? *szerokosc : rt::Zmienne::instance().number("DrukarkaPX").toDouble();
    const double W = nSzerokoscCalosci;
    const std::size_t wiersze = aNaglowek.size();

    bool siatka = false;
    for (const auto& wiersz : aNaglowek)
        for (const auto& k : wiersz)
            siatka = siatka || k.nKolumn > 1 || k.nWierszy > 1;
    if (siatka) {
        for (std::size_t r = 1; r < wiersze; ++r) {
            if (aNaglowek[r].size() != aNaglowek[0].size()) {
                std::string tekst = "Nieprawidlowa ilosc kolumn w wierszach...\r\n";
                for (std::size_t k = 0; k < wiersze; ++k)
                    tekst += std::to_string(k + 1) + ": " + std::to_string(aNaglowek[k].size()) + "\r\n";
                rt::NIEPOWODZENIE(tekst);
            }
            // Columns of every row line up with row 1; cells past row 1's keep their own.
            for (std::size_t c = 0; c < aNaglowek[r].size() && c < aNaglowek[0].size(); ++c)
                aNaglowek[r][c].nSzerokoscWzgledna = aNaglowek[0][c].nSzerokoscWzgledna;
        }
    }

    // Widths: a later row leaves room for the cells of earlier rows that extend downward
    // (nUklad 3) at its left and right edge.
    for (std::size_t i = 0; i < wiersze; ++i) {
        double S = 0, P = 0;
        for (std::size_t k = 0; k < i; ++k) {
            bool zatrzymany = false;
            for (std::size_t c = 0; c < aNaglowek[k].size(); ++c) {
                const auto& kom = aNaglowek[k][c];
                if (kom.lUkryta)
                    continue;
                if (kom.nUklad != 3) {
                    zatrzymany = true;
                    break;
                }
                S += kom.nSzerokoscWzgledna;
                P += aNaglowekSzerokosc[k][c].nSzerokoscKolumny;
            }
            if (!zatrzymany)
                continue;
            for (std::size_t c = aNaglowek[k].size(); c-- > 0;) {
                const auto& kom = aNaglowek[k][c];
                if (kom.lUkryta)
                    continue;
                if (kom.nUklad != 3)
                    break;
                S += kom.nSzerokoscWzgledna;
            }
        }
        for (const auto& kom : aNaglowek[i])
            if (!kom.lUkryta)
                S += kom.nSzerokoscWzgledna;
        if (S < 1)
            S = 1;
        for (std::size_t j = 0; j < aNaglowek[i].size(); ++j) {
            UkladKomorki& u = aNaglowekSzerokosc[i][j];
            if (!aNaglowek[i][j].lUkryta) {
                u.nPolozenie = P;
                u.nSzerokoscKolumny = W * aNaglowek[i][j].nSzerokoscWzgledna / S;
                P += u.nSzerokoscKolumny;
            }
            u.lRamka = true;
        }
    }

    // Spans and joins.
    for (std::size_t i = 0; i < wiersze; ++i) {
        for (std::size_t j = 0; j < aNaglowek[i].size(); ++j) {
            const int kolumn = aNaglowek[i][j].nKolumn, wierszy = aNaglowek[i][j].nWierszy;
            if (kolumn <= 1 && wierszy <= 1)
                continue;
            double suma = 0;
            for (std::size_t r = i; r < i + static_cast<std::size_t>(std::max(wierszy, 1)) && r < wiersze; ++r) {
                suma = 0;
                for (std::size_t c = j; c < j + static_cast<std::size_t>(std::max(kolumn, 1)) && c < aNaglowek[r].size(); ++c) {
                    if (r != i || c != j) {
                        aNaglowek[r][c].nKolumn = 0;
                        aNaglowek[r][c].nWierszy = 0;
                    }
                    suma += aNaglowekSzerokosc[r][c].nSzerokoscKolumny;
                }
            }
            aNaglowekSzerokosc[i][j].nSzerokoscKolumny = suma;
            aNaglowekSzerokosc[i][j].nSzerokoscRamki = suma;
        }
        for (std::size_t j = 0; j < aNaglowek[i].size(); ++j) {
            if (aNaglowek[i][j].lUkryta)
                continue;
            UkladKomorki& u = aNaglowekSzerokosc[i][j];
            u.nSzerokoscRamki = u.nSzerokoscKolumny;
            for (std::size_t c = j + 1; c < aNaglowek[i].size(); ++c) {
                const auto& kom = aNaglowek[i][c];
                if (kom.lUkryta)
                    continue;
                if (kom.nUklad != 2 || kom.nWierszy != aNaglowek[i][j].nWierszy)
                    break;
                aNaglowekSzerokosc[i][c].lRamka = false;
                u.nSzerokoscRamki += aNaglowekSzerokosc[i][c].nSzerokoscKolumny;
            }
        }
    }

    aSumyX = {W, 0};
    for (std::size_t r = 0; r < wiersze; ++r)
        for (std::size_t c = 0; c < aNaglowek[r].size(); ++c) {
            if (!aNaglowek[r][c].lSumuj || !CzyDrukowacKomorke(static_cast<int>(r) + 1, static_cast<int>(c) + 1))
                continue;
            const UkladKomorki& u = aNaglowekSzerokosc[r][c];
            aSumyX[0] = std::min(aSumyX[0], u.nPolozenie);
            aSumyX[1] = std::max(aSumyX[1], u.nPolozenie + u.nSzerokoscKolumny);
        }
    return *this;
}

bool DrukarkaTabela::CzyDrukowacKomorke(int nWiersz, int nKomorka) const
{
    if (nWiersz < 1 || nWiersz > static_cast<int>(aNaglowek.size()) || nKomorka < 1 ||
        nKomorka > static_cast<int>(aNaglowek[nWiersz - 1].size()))
        return false;
    const KomorkaNaglowka& k = naglowek(nWiersz, nKomorka);
    return !k.lUkryta && k.nKolumn >= 1 && k.nWierszy >= 1 && k.nUklad != 0;
}

double DrukarkaTabela::PolozenieKolumny(int nKolumna, double xDomyslnie) const
{
    const auto [r, c] = rozkodujKolumne(nKolumna);
    if (r > static_cast<int>(aNaglowekSzerokosc.size()) || c < 1 ||
        c > static_cast<int>(aNaglowekSzerokosc[r - 1].size()))
        return xDomyslnie;
    return uklad(r, c).nPolozenie;
}

double DrukarkaTabela::SzerokoscKolumny(int nKolumna, double xDomyslnie) const
{
    const auto [r, c] = rozkodujKolumne(nKolumna);
    if (r > static_cast<int>(aNaglowekSzerokosc.size()) || c < 1 ||
        c > static_cast<int>(aNaglowekSzerokosc[r - 1].size()))
        return xDomyslnie;
    return uklad(r, c).nSzerokoscKolumny;
}

// ---------------------------------------------------------------------------------------
// Sums: carried total [0], page total [1]. Numbers add as exact decimals; time columns
// add hours and minutes and keep their text.

DrukarkaTabela& DrukarkaTabela::DrukujSumyWyczysc()
{
    zbudujSumy();
    lOstatniWierszZsumowany = false;
    lPierwszaStronaSumowana = true;
    return *this;
}

DrukarkaTabela& DrukarkaTabela::DrukujSumyDodaj(int nRekord)
{
    // Sums that lost their shape (a header grown after the last reset) are rebuilt
    // rather than indexed past their end.
    for (std::size_t r = 0; r < aNaglowek.size(); ++r)
        if (aSumy[0].size() != aNaglowek.size() || aSumy[1].size() != aNaglowek.size() ||
            aSumy[0][r].size() != aNaglowek[r].size() || aSumy[1][r].size() != aNaglowek[r].size()) {
            zbudujSumy();
            break;
        }
    const int rekordow = iloscRekordow();
    if (nRekord >= 1 && nRekord <= rekordow) {
        for (std::size_t r = 0; r < aNaglowek.size(); ++r) {
            const auto& linia = aTabela[r][static_cast<std::size_t>(nRekord - 1)];
            for (std::size_t c = 0; c < aNaglowek[r].size() && c < linia.size(); ++c) {
                const KomorkaNaglowka& k = aNaglowek[r][c];
                if (!k.lSumuj)
                    continue;
                rt::Value& suma = aSumy[1][r][c];
                if (k.czasowa())
                    suma = FORMATUJCZAS(DODAJCZAS(suma, linia[c].xSuma));
                else
                    suma = liczba(suma) + liczba(linia[c].xSuma);
            }
        }
    }
    if (nRekord >= rekordow)
        lOstatniWierszZsumowany = true;
    return *this;
}

DrukarkaTabela& DrukarkaTabela::DrukujSumyNastepnaStrona()
{
    for (std::size_t r = 0; r < aNaglowek.size() && r < aSumy[0].size() && r < aSumy[1].size(); ++r)
        for (std::size_t c = 0; c < aNaglowek[r].size() && c < aSumy[0][r].size() && c < aSumy[1][r].size(); ++c) {
            const KomorkaNaglowka& k = aNaglowek[r][c];
            if (!k.lSumuj)
                continue;
            if (k.czasowa()) {
                aSumy[0][r][c] = FORMATUJCZAS(DODAJCZAS(aSumy[0][r][c], aSumy[1][r][c]));
                aSumy[1][r][c] = "00:00";
            } else {
                aSumy[0][r][c] = liczba(aSumy[0][r][c]) + liczba(aSumy[1][r][c]);
                aSumy[1][r][c] = 0;
            }
        }
    lPierwszaStronaSumowana = false;
    return *this;
}

rt::Value DrukarkaTabela::WartoscSumy(int rodzaj, int nWiersz, int nKomorka) const
{
    const auto r = static_cast<std::size_t>(nWiersz - 1), c = static_cast<std::size_t>(nKomorka - 1);
    if (nWiersz < 1 || nKomorka < 1 || r >= aSumy[0].size() || r >= aSumy[1].size() || c >= aSumy[0][r].size() ||
        c >= aSumy[1][r].size() || r >= aNaglowek.size() || c >= aNaglowek[r].size())
        return {};
    const rt::Value& przeniesienie = aSumy[0][r][c];
    const rt::Value& strona = aSumy[1][r][c];
    if (rodzaj == 1)
        return przeniesienie;
    if (rodzaj == 2)
        return strona;
    if (aNaglowek[r][c].czasowa())
        return FORMATUJCZAS(DODAJCZAS(przeniesienie, strona));
    return liczba(przeniesienie) + liczba(strona);
}

std::string DrukarkaTabela::TekstSumy(int rodzaj, int nWiersz, int nKomorka) const
{
    const rt::Value v = WartoscSumy(rodzaj, nWiersz, nKomorka);
    if (v.isText())
        return v.asText();
    if (!v.isNumber())
        return {};
    const KomorkaNaglowka& k = naglowek(nWiersz, nKomorka);
    if (lFormatujMiejscaPoPrzecinku && k.nMiejscPoPrzecinku >= 0)
        return ZLOTYMPP(v.asNumber(), k.nMiejscPoPrzecinku);
    return ZLOTY(v.asNumber());
}

} // namespace drukarka
