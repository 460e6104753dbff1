// Wrapped and measured texts: DrukujTekstAcale and its measuring twin, the width of a text,
// and the one-line text that runs out to the left.
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/Tekst.h"
#include "drukarka/engine/TekstWspolne.h"
#include "drukarka/engine/TekstZawijanie.h"

#include <algorithm>

namespace drukarka {

double DrukujTekstAcale(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                        const std::string& cTekst, int nWyrownanie, std::optional<double> nInterlinia,
                        double nSzerokoscKolejnych, bool lPogrubienie, int nKolor, std::optional<ObszarTekstu>* aObszar,
                        bool lRysuj, long long* nMaksLinii)
{
    const double interlinia = nInterlinia.value_or(nWysokosc);
    if (nSzerokoscKolejnych == 0) nSzerokoscKolejnych = nSzerokosc;
    if (StanDruku::bezPogrubienia()) lPogrubienie = false;
    long long bezLimitu = 10000000;
    long long& maks = nMaksLinii ? *nMaksLinii : bezLimitu;
    double wysokosc = 0;
    const std::string t = DECODEHASH(cTekst);
    tekst::pulapka("DrukujTekstAcale", [&] {
        std::shared_ptr<PowierzchniaDruku> trzymaj;
        PowierzchniaDruku& p = tekst::cel(oPS, trzymaj);
        p.GraSetColor(nKolor, -2);
        const tekst::PoleTekstu ramka = tekst::ustawRamke(
            p, aPozycja, nSzerokosc, nWysokosc, lPogrubienie, {interlinia, nSzerokoscKolejnych});
        const double w = ramka.szerokosc;
        const double wk = szerokoscNaUrzadzenie(nSzerokoscKolejnych);
        const double h = ramka.wysokosc;
        const tekst::Miara miara = [&p](const std::string& s) { return tekst::szerokosc(p, s); };
        tekst::zawinCaly(t, w, wk, miara, maks, [&](const tekst::Wiersz& l) {
            double x = aPozycja.x;
            if (nWyrownanie == 1) x += l.szerokosc - l.szerokoscTekstu;
            else if (nWyrownanie == 2) x += (l.szerokosc - l.szerokoscTekstu) / 2;
            else if (nWyrownanie == 3) x += wk - l.szerokoscTekstu;
            if (aObszar) {
                const PunktDruku lewy = zUrzadzenia({x, aPozycja.y});
                const ObszarTekstu o{lewy.x, lewy.y, lewy.x + szerokoscZUrzadzenia(l.szerokoscTekstu),
                                     lewy.y + wysokoscZUrzadzenia(0.65 * h)};
                if (!aObszar->has_value()) {
                    *aObszar = o;
                } else {
                    ObszarTekstu& a = **aObszar;
                    a = {std::min(a.lewo, o.lewo), std::min(a.dol, o.dol), std::max(a.prawo, o.prawo),
                         std::max(a.gora, o.gora)};
                }
            }
            if (StanDruku::pisz() && lRysuj) p.GraStringAt({x, aPozycja.y}, l.tekst);
            aPozycja.y -= wysokoscNaUrzadzenie(interlinia);
            wysokosc += interlinia;
        });
    });
    return wysokosc;
}

double DrukujTekstAcaleW(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                         const std::string& cTekst, int nWyrownanie, double nInterlinia, double nSzerokoscKolejnych,
                         bool lPogrubienie, bool lSzerokosc)
{
    if (nSzerokoscKolejnych == 0) nSzerokoscKolejnych = nSzerokosc;
    if (StanDruku::bezPogrubienia()) lPogrubienie = false;
    double wysokosc = 0;
    double najszerszy = 0;
    const std::string t = DECODEHASH(cTekst);
    tekst::pulapka("DrukujTekstAcaleW", [&] {
        std::shared_ptr<PowierzchniaDruku> trzymaj;
        PowierzchniaDruku& p = tekst::cel(oPS, trzymaj);
        const tekst::PoleTekstu ramka = tekst::ustawRamke(
            p, aPozycja, nSzerokosc, nWysokosc, lPogrubienie, {nInterlinia, nSzerokoscKolejnych});
        const double w = ramka.szerokosc;
        const double wk = szerokoscNaUrzadzenie(nSzerokoscKolejnych);
        const tekst::Miara miara = [&p](const std::string& s) { return tekst::szerokosc(p, s); };
        long long bezLimitu = 10000000;
        tekst::zawinCaly(t, w, wk, miara, bezLimitu, [&](const tekst::Wiersz& l) {
            najszerszy = std::max(najszerszy, l.szerokoscTekstu);
            // The alignment moves the caller's x itself; neither result depends on it.
            if (nWyrownanie == 1) aPozycja.x += l.szerokosc - l.szerokoscTekstu;
            else if (nWyrownanie == 2) aPozycja.x += (l.szerokosc - l.szerokoscTekstu) / 2;
            else if (nWyrownanie == 3) aPozycja.x += wk - l.szerokoscTekstu;
            aPozycja.y -= wysokoscNaUrzadzenie(nInterlinia);
            wysokosc += nInterlinia;
        });
    });
    return lSzerokosc ? najszerszy : wysokosc;
}

double DrukujTekstWielkosc(PrzestrzenDruku* oPS, double nWysokosc, const std::string& cTekst, bool lPogrubienie)
{
    if (StanDruku::bezPogrubienia()) lPogrubienie = false;
    const std::string t = DECODEHASH(cTekst);
    double wynik = 0;
    tekst::pulapka("DrukujTekstWielkosc", [&] {
        std::shared_ptr<PowierzchniaDruku> trzymaj;
        PowierzchniaDruku& p = tekst::cel(oPS, trzymaj);
        tekst::sprawdz(nWysokosc, "wysokość");
        // The font stays selected after the call.
        p.GraSetFont(tekst::czcionka(wysokoscNaUrzadzenie(nWysokosc), lPogrubienie));
        wynik = szerokoscZUrzadzenia(tekst::szerokosc(p, t));
    });
    return wynik;
}

void DrukujTekstP(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                  const std::string& cTekst)
{
    if (!StanDruku::pisz()) return;
    const std::string t = DECODEHASH(cTekst);
    tekst::pulapka("DrukujTekstP", [&] {
        std::shared_ptr<PowierzchniaDruku> trzymaj;
        PowierzchniaDruku& p = tekst::cel(oPS, trzymaj);
        p.GraSetColor(1, -2);
        const tekst::PoleTekstu ramka = tekst::ustawRamke(p, aPozycja, nSzerokosc, nWysokosc, false);
        const double w = ramka.szerokosc;
        const double tw = tekst::szerokosc(p, t);
        if (tw > w) aPozycja.x += w - tw;
        p.GraStringAt(aPozycja, t);
    });
}

} // namespace drukarka
