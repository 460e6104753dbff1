// Drawing of the table printout: the header with its legend, the records with their rules,
// the closing rules and the sum rows. Everything is drawn on PrzestrzenDruku through the
// text and line functions, so a page that the page filter skips is laid out the same and
// leaves no output. y grows upward: every method takes the top of the free band and
// returns the top under what it drew.
#include "drukarka/engine/DrukarkaTabela.h"

#include "drukarka/engine/Daty.h"
#include "drukarka/engine/Linie.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/Tekst.h"
#include "drukarka/engine/Zloty.h"
#include "runtime/NameRegistry.h"

#include <algorithm>
#include <cstdlib>

namespace drukarka {

namespace {

PrzestrzenDruku* ps() { return StanDruku::przestrzen().get(); }

// The label in the printout language, when a translation service is loaded.
std::string przetlumacz(const std::string& tekst)
{
    if (!rt::functionExists("TXTTRANSLATE"))
        return tekst;
    const rt::Value argumenty[] = {rt::Value(tekst)};
    const rt::Value wynik = rt::callByName("TXTTRANSLATE", argumenty);
    return wynik.isText() ? wynik.asText() : tekst;
}

bool pustyTekst(const rt::Value& v) { return v.isNil() || (v.isText() && rt::przytnij(v.asText()).empty()); }

struct Obsluzona {
    std::size_t c;
    double szerokoscTekstu;
    int tryb;
};

} // namespace

// ---------------------------------------------------------------------------------------
// Header.

double DrukarkaTabela::DrukujNaglowek(double nX, double nY, double nWysokosc, bool lPogrubienie, bool lLegenda)
{
    const std::size_t n = aNaglowek.size();
    std::vector<double> wysokosc(n, 0);
    bool legenda = false;
    std::vector<std::string> aLegenda;

    auto zmierz = [&](const std::string& tekst, double szerokosc) {
        PunktDruku p{0, 0};
        return DRUKUJTEKSTCALYWWIELULINIACHW(ps(), p, szerokosc, nWysokosc, tekst, 2, nWysokosc, 0, lPogrubienie);
    };

    for (int przebieg = 0; przebieg < 2; ++przebieg) {
        if (przebieg == 1 && !legenda)
            break;
        for (std::size_t r = 0; r < n; ++r) {
            wysokosc[r] = 0;
            for (std::size_t c = 0; c < aNaglowek[r].size(); ++c) {
                const KomorkaNaglowka& k = aNaglowek[r][c];
                if (k.lUkryta)
                    continue;
                UkladKomorki& u = aNaglowekSzerokosc[r][c];
                std::string tekst = k.cNapis;
                if (przebieg == 1) {
                    aLegenda.push_back(k.cNapis);
                    tekst = std::to_string(aLegenda.size());
                }
                const double zmierzona = zmierz(tekst, u.nSzerokoscKolumny);
                if (przebieg == 0 && lZezwolNaLegende && zmierzona > 1.4 * u.nSzerokoscKolumny)
                    legenda = true;
                u.nWysokoscNaglowka = zmierzona;
                if (k.nWierszy == 1 && k.nUklad != 3)
                    wysokosc[r] = std::max(wysokosc[r], zmierzona);
            }
        }
    }

    // Cells over several header rows: the last row they cover grows to hold their caption.
    int numerZakresu = 0;
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t c = 0; c < aNaglowek[r].size(); ++c) {
            const KomorkaNaglowka& k = aNaglowek[r][c];
            if (k.lUkryta || k.nWierszy <= 1)
                continue;
            const std::string tekst = legenda ? std::to_string(++numerZakresu) : k.cNapis;
            const double zmierzona = zmierz(tekst, aNaglowekSzerokosc[r][c].nSzerokoscKolumny);
            const std::size_t ostatni = std::min(n - 1, r + static_cast<std::size_t>(k.nWierszy) - 1);
            double razem = 0;
            for (std::size_t w = r; w <= ostatni; ++w)
                razem += wysokosc[w];
            if (zmierzona > razem)
                wysokosc[ostatni] += zmierzona - razem;
        }

    double y = nY;
    if (legenda && lLegenda) {
        const double wiersz = nWysokosc * 6 / 10;
        const double kolumna = nSzerokoscCalosci / 2;
        auto wpis = [&](std::size_t j) { return std::to_string(j + 1) + ". " + aLegenda[j]; };
        double najnizej = nY;
        for (std::size_t j = 0; j < aLegenda.size(); ++j) {
            PunktDruku p{0, 0};
            najnizej -= DRUKUJTEKSTCALYWWIELULINIACHW(ps(), p, kolumna, wiersz, wpis(j), 0, wiersz, 0, lPogrubienie);
        }
        const double srodek = (nY + najnizej) / 2;
        double x = nX, biezacy = nY;
        bool lewa = true;
        najnizej = nY;
        for (std::size_t j = 0; j < aLegenda.size(); ++j) {
            PunktDruku p{x, biezacy - wiersz};
            biezacy -= DRUKUJTEKSTCALYWWIELULINIACH(ps(), p, kolumna, wiersz, wpis(j), 0, wiersz, 0, lPogrubienie);
            najnizej = std::min(najnizej, biezacy);
            if (lewa && biezacy <= srodek) {
                lewa = false;
                x = nX + kolumna;
                biezacy = nY;
            }
        }
        y = najnizej;
    }

    int numer = 1;
    for (std::size_t r = 0; r < n; ++r) {
        for (std::size_t c = 0; c < aNaglowek[r].size(); ++c) {
            const KomorkaNaglowka& k = aNaglowek[r][c];
            if (k.lUkryta || k.nKolumn < 1 || k.nWierszy < 1)
                continue;
            const UkladKomorki& u = aNaglowekSzerokosc[r][c];
            double wysokoscPola = 0;
            for (std::size_t w = r; w < n && w < r + static_cast<std::size_t>(k.nWierszy); ++w)
                wysokoscPola += wysokosc[w];
            DrukujProstG(ps(), PunktDruku{nX + u.nPolozenie, y},
                         PunktDruku{nX + u.nPolozenie + u.nSzerokoscKolumny, y - wysokoscPola});
            if (legenda) {
                DrukujTekst(ps(), PunktDruku{nX + u.nPolozenie, y - wysokoscPola / 2 - nWysokosc / 2},
                            u.nSzerokoscKolumny, nWysokosc, std::to_string(numer), 2, lPogrubienie);
            } else {
                PunktDruku p{nX + u.nPolozenie, y - (wysokoscPola - u.nWysokoscNaglowka) / 2 - nWysokosc};
                DRUKUJTEKSTCALYWWIELULINIACH(ps(), p, u.nSzerokoscKolumny, nWysokosc, k.cNapis, 2, nWysokosc, 0,
                                             lPogrubienie);
            }
            ++numer;
        }
        y -= wysokosc[r];
    }
    return y;
}

// ---------------------------------------------------------------------------------------
// Records.

double DrukarkaTabela::DrukujWiersz(int nRekord, double nX, double nY, double nWysokosc, bool lPogrubienie,
                                    int nOdWiersza, std::optional<int> nDoWiersza, double nWysokoscInna)
{
    const std::size_t n = aNaglowek.size();
    if (nRekord < 1 || nRekord > iloscRekordow())
        return nY;
    const auto rekord = static_cast<std::size_t>(nRekord - 1);
    const int doWiersza = nDoWiersza.value_or(nIloscWierszy);
    auto linia = [&](std::size_t r) -> const std::vector<KomorkaTabeli>& { return aTabela[r][rekord]; };

    auto pominieta = [&](std::size_t r) {
        if (!lPomijajPusteWiersze)
            return false;
        for (const auto& k : linia(r))
            if (!k.xWartosc.isEmpty())
                return false;
        return true;
    };
    auto drukowana = [&](std::size_t r) {
        const int w = static_cast<int>(r) + 1;
        return !pominieta(r) && w >= nOdWiersza && w <= doWiersza;
    };
    // The cells of a printed line that are drawn: a cell that may run on takes the width
    // of the empty printable cells after it, and those are then not drawn themselves.
    auto obsluzone = [&](std::size_t r, bool reguly) {
        std::vector<Obsluzona> wynik;
        const auto& l = linia(r);
        const int wiersz = static_cast<int>(r) + 1;
        auto pusta = [&](std::size_t c) {
            const rt::Value& v = c < l.size() ? l[c].xWartosc : rt::Value();
            return reguly ? v.isEmpty() : pustyTekst(v);
        };
        bool otwarta = false;
        for (std::size_t c = 0; c < aNaglowek[r].size() && c < l.size(); ++c) {
            if (!CzyDrukowacKomorke(wiersz, static_cast<int>(c) + 1))
                continue;
            if (otwarta && pusta(c) && !(reguly && lPomijajPusteWiersze))
                continue;
            otwarta = false;
            Obsluzona o{c, aNaglowekSzerokosc[r][c].nSzerokoscKolumny, aNaglowek[r][c].nTrybTekstu};
            if (l[c].lRozciagnij) {
                o.tryb = 0;
                otwarta = true;
                for (std::size_t d = c + 1; d < aNaglowek[r].size() && d < l.size(); ++d) {
                    if (!CzyDrukowacKomorke(wiersz, static_cast<int>(d) + 1))
                        continue;
                    if (!pusta(d))
                        break;
                    o.szerokoscTekstu += aNaglowekSzerokosc[r][d].nSzerokoscKolumny;
                }
            }
            wynik.push_back(o);
        }
        return wynik;
    };
    auto naTekst = [&](const rt::Value& v, const KomorkaNaglowka& k) -> std::string {
        if (v.isText())
            return rt::przytnij(v.asText());
        if (v.isNumber()) {
            if (lFormatujMiejscaPoPrzecinku && k.nMiejscPoPrzecinku >= 0)
                return ZLOTYMPP(v.asNumber(), k.nMiejscPoPrzecinku);
            return v.asNumber().toString();
        }
        if (v.isDate())
            return DTOCDRUK(v.asDate());
        return {};
    };

    // Pass 1: values and heights.
    std::vector<double> wysokoscWiersza(n, 0), rezerwa(n, 0);
    double gora = nY, przesuniecie = 0, wysokoscLinii = 0, glebokosc = 0;
    for (std::size_t r = 0; r < n; ++r) {
        if (drukowana(r)) {
            for (const Obsluzona& o : obsluzone(r, false)) {
                const KomorkaNaglowka& k = aNaglowek[r][o.c];
                const UkladKomorki& u = aNaglowekSzerokosc[r][o.c];
                const std::string tekst = naTekst(linia(r)[o.c].xWartosc, k);
                const double x = nX + u.nPolozenie + 5, y = gora - nWysokosc, szerokosc = o.szerokoscTekstu - 10;
                double wysokoscKomorki = nWysokosc;
                if (o.tryb == 3) {
                    if (k.xWiersze.isLogical()) {
                        wysokoscKomorki = nWysokoscInna;
                    } else {
                        const long long ile = k.xWiersze.isNumber() ? k.xWiersze.asNumber().toInt64() : 0;
                        if (ile == 0) {
                            wysokoscKomorki = DrukujTekstAcale(ps(), PunktDruku{x, y}, szerokosc, nWysokosc, tekst, 0,
                                                               nWysokosc, u.nSzerokoscRamki - 10, lPogrubienie);
                        } else {
                            const long long linii = std::llabs(ile);
                            DrukujTekstAiles(ps(), PunktDruku{x, y}, szerokosc, nWysokosc, tekst, 0, nWysokosc,
                                             static_cast<int>(linii));
                            if (ile < 0) {
                                wysokoscKomorki = nWysokosc * static_cast<double>(linii);
                            } else {
                                // As many lines as the text needs, at most the count given.
                                const double potrzebna = DrukujTekstAcaleW(ps(), PunktDruku{x, y}, szerokosc, nWysokosc,
                                                                           tekst, 0, nWysokosc);
                                wysokoscKomorki = std::clamp(potrzebna, nWysokosc, nWysokosc * static_cast<double>(linii));
                            }
                        }
                    }
                } else if (o.tryb == 4) {
                    PunktDruku p{nX + u.nPolozenie, y};
                    wysokoscKomorki = DRUKUJTEKSTCALYWWIELULINIACH(ps(), p, szerokosc, nWysokosc, tekst, 0, nWysokosc,
                                                                   u.nSzerokoscRamki - 10, lPogrubienie);
                } else {
                    DrukujTekst(ps(), PunktDruku{x, y}, szerokosc, nWysokosc, tekst, o.tryb, lPogrubienie);
                }
                if (k.nWierszy > 1) {
                    const std::size_t ostatni = std::min(n - 1, r + static_cast<std::size_t>(k.nWierszy) - 1);
                    rezerwa[ostatni] = std::max(rezerwa[ostatni], przesuniecie + wysokoscKomorki);
                    wysokoscKomorki = std::min(wysokoscKomorki, nWysokosc);
                }
                glebokosc = std::max(glebokosc, przesuniecie + wysokoscKomorki);
                if (k.nUklad != 3 && k.nWierszy == 1)
                    wysokoscLinii = std::max(wysokoscLinii, wysokoscKomorki);
            }
        }
        if (przesuniecie + wysokoscLinii < rezerwa[r])
            wysokoscLinii = rezerwa[r] - przesuniecie;
        wysokoscWiersza[r] = wysokoscLinii;
        if (!lWierszeWJednejLinii) {
            przesuniecie += wysokoscLinii;
            gora -= wysokoscLinii;
            wysokoscLinii = 0;
        }
    }
    double suma = 0;
    for (double w : wysokoscWiersza)
        suma += w;
    glebokosc = std::max(glebokosc, suma);

    // Pass 2: rules.
    gora = nY;
    bool gornaRegula = true;
    for (std::size_t r = 0; r < n; ++r) {
        if (!pominieta(r)) {
            if (drukowana(r)) {
                for (const Obsluzona& o : obsluzone(r, true)) {
                    const KomorkaNaglowka& k = aNaglowek[r][o.c];
                    const UkladKomorki& u = aNaglowekSzerokosc[r][o.c];
                    double dol = (o.tryb == 3 || o.tryb == 4) ? gora - wysokoscWiersza[r] : gora - nWysokosc;
                    if (u.lRamka) {
                        dol = gora - wysokoscWiersza[r];
                        if (static_cast<int>(r) + 1 == doWiersza || lWierszeWJednejLinii || k.nUklad == 3)
                            dol = nY - glebokosc;
                        if (k.nWierszy > 1) {
                            double razem = 0;
                            for (std::size_t w = r; w < n && w < r + static_cast<std::size_t>(k.nWierszy); ++w)
                                razem += wysokoscWiersza[w];
                            dol = gora - razem;
                        }
                    }
                    const double x1 = nX + u.nPolozenie, x2 = x1 + u.nSzerokoscRamki;
                    if (k.lLiniaPozioma)
                        DRUKARKALINIAPOZIOMA(ps(), dol, x1, x2, false, false);
                    DRUKARKALINIAPIONOWA(ps(), x1, gora, dol);
                    DRUKARKALINIAPIONOWA(ps(), x2, gora, dol);
                }
                if (gornaRegula)
                    for (std::size_t c = 0; c < aNaglowek[r].size(); ++c) {
                        if (!CzyDrukowacKomorke(static_cast<int>(r) + 1, static_cast<int>(c) + 1))
                            continue;
                        const UkladKomorki& u = aNaglowekSzerokosc[r][c];
                        DRUKARKALINIAPOZIOMA(ps(), gora, nX + u.nPolozenie, nX + u.nPolozenie + u.nSzerokoscRamki);
                    }
            }
            gornaRegula = false;
        }
        gora -= lWierszeWJednejLinii ? glebokosc : wysokoscWiersza[r];
    }
    return gora;
}

void DrukarkaTabela::DodrukujZamkniecie(double nX, double nYOd, double nYDo)
{
    for (std::size_t r = 0; r < aNaglowek.size(); ++r)
        for (std::size_t c = 0; c < aNaglowek[r].size(); ++c) {
            if (aNaglowek[r][c].lLiniaPozioma)
                continue;
            const UkladKomorki& u = aNaglowekSzerokosc[r][c];
            const double x1 = nX + u.nPolozenie, x2 = x1 + u.nSzerokoscRamki;
            DRUKARKALINIAPOZIOMA(ps(), nYDo, x1, x2);
            DRUKARKALINIAPIONOWA(ps(), x1, nYOd, nYDo);
            DRUKARKALINIAPIONOWA(ps(), x2, nYOd, nYDo);
        }
}

// ---------------------------------------------------------------------------------------
// Sum rows.

bool DrukarkaTabela::CzyDrukowacSume(int rodzaj) const
{
    switch (rodzaj) {
    case 1:
        return !lPierwszaStronaSumowana;
    case 2:
        return !lPierwszaStronaSumowana || !lOstatniWierszZsumowany;
    default:
        return true;
    }
}

double DrukarkaTabela::LewaKrawedzEtykiety(double nLewa, double nWysokosc) { return std::max(0.0, nLewa - 15 * nWysokosc); }

const char* DrukarkaTabela::EtykietaSumy(int rodzaj)
{
    switch (rodzaj) {
    case 1:
        return "Przeniesienie z poprzedniej strony";
    case 2:
        return "Suma strony";
    default:
        return "Razem";
    }
}

double DrukarkaTabela::DrukujSumy(double nX, double nY, double nWysokosc, bool lPogrubienie, bool lTylkoRazem)
{
    if (aSumyX[0] >= aSumyX[1])
        return nY;
    const std::size_t n = aNaglowek.size();
    auto sumowana = [&](std::size_t r, std::size_t c) {
        return aNaglowek[r][c].lSumuj && CzyDrukowacKomorke(static_cast<int>(r) + 1, static_cast<int>(c) + 1);
    };
    double gora = nY;
    for (int rodzaj = lTylkoRazem ? 3 : 1; rodzaj <= 3; ++rodzaj) {
        if (!CzyDrukowacSume(rodzaj))
            continue;
        const double goraWiersza = gora;
        double biezacy = gora;
        std::vector<double> dolWiersza(n, gora);
        for (std::size_t r = 0; r < n; ++r) {
            bool jest = false;
            for (std::size_t c = 0; c < aNaglowek[r].size(); ++c) {
                if (!sumowana(r, c))
                    continue;
                const UkladKomorki& u = aNaglowekSzerokosc[r][c];
                DrukujTekst(ps(), PunktDruku{nX + u.nPolozenie + 5, biezacy - nWysokosc}, u.nSzerokoscKolumny - 10,
                            nWysokosc, TekstSumy(rodzaj, static_cast<int>(r) + 1, static_cast<int>(c) + 1),
                            aNaglowek[r][c].nTrybTekstu, lPogrubienie);
                jest = true;
            }
            if (jest)
                biezacy -= nWysokosc;
            dolWiersza[r] = biezacy;
        }
        // Frames, drawn whatever the options for ruling lines say.
        biezacy = goraWiersza;
        for (std::size_t r = 0; r < n; ++r) {
            bool jest = false;
            for (std::size_t c = 0; c < aNaglowek[r].size(); ++c) {
                if (!sumowana(r, c))
                    continue;
                const UkladKomorki& u = aNaglowekSzerokosc[r][c];
                const std::size_t ostatni = std::min(n - 1, r + static_cast<std::size_t>(aNaglowek[r][c].nWierszy) - 1);
                DrukujProstG(ps(), PunktDruku{nX + u.nPolozenie, biezacy},
                             PunktDruku{nX + u.nPolozenie + u.nSzerokoscKolumny, dolWiersza[ostatni]});
                jest = true;
            }
            if (jest)
                biezacy -= nWysokosc;
        }
        DrukujProstG(ps(), PunktDruku{nX + aSumyX[0], biezacy}, PunktDruku{nX + aSumyX[1], goraWiersza});
        const double lewa = LewaKrawedzEtykiety(aSumyX[0], nWysokosc);
        DrukujProstG(ps(), PunktDruku{nX + lewa, biezacy}, PunktDruku{nX + aSumyX[0], goraWiersza});
        DrukujTekst(ps(), PunktDruku{nX + lewa + 5, (goraWiersza + biezacy) / 2 - nWysokosc / 2},
                    aSumyX[0] - lewa - 10, nWysokosc, przetlumacz(EtykietaSumy(rodzaj)), 0, lPogrubienie);
        gora = biezacy;
    }
    return gora;
}

} // namespace drukarka
