// Texts with line breaks of their own, and the word-wrapped text that continues on the
// next page.
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/Tekst.h"
#include "drukarka/engine/TekstWspolne.h"
#include "drukarka/engine/TekstZawijanie.h"

#include <algorithm>

namespace drukarka {

double DRUKUJTEKSTCALYWWIELULINIACH(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc,
                                    double nWysokosc, const std::string& cTekst, int nWyrownanie,
                                    std::optional<double> nInterlinia, double nSzerokoscKolejnych, bool lPogrubienie,
                                    std::optional<ObszarTekstu>* aObszar, bool lRysuj, long long nMaksLinii)
{
    const double interlinia = nInterlinia.value_or(nWysokosc);
    if (StanDruku::bezPogrubienia()) lPogrubienie = false;
    long long licznik = nMaksLinii;
    const std::string t = DECODEHASH(cTekst);
    const auto umiesc = [&](const std::string& kawalek) {
        // Pieces are drawn in colour 1; a page that is not printed only measures them,
        // unless their area is wanted.
        PunktDruku p{aPozycja.x, aPozycja.y};
        if (aObszar)
            return DrukujTekstAcale(oPS, p, nSzerokosc, nWysokosc, kawalek, nWyrownanie, interlinia,
                                    nSzerokoscKolejnych, lPogrubienie, 1, aObszar, lRysuj && StanDruku::pisz(),
                                    &licznik);
        if (StanDruku::pisz())
            return DrukujTekstAcale(oPS, p, nSzerokosc, nWysokosc, kawalek, nWyrownanie, interlinia,
                                    nSzerokoscKolejnych, lPogrubienie, 1, nullptr, lRysuj, &licznik);
        return DrukujTekstAcaleW(oPS, p, nSzerokosc, nWysokosc, kawalek, nWyrownanie, interlinia,
                                 nSzerokoscKolejnych, lPogrubienie);
    };
    double razem = 0;
    std::string kawalek;
    // Control characters are single bytes in UTF-8, so the text is cut byte by byte.
    for (char c : t) {
        if (static_cast<unsigned char>(c) >= 32) {
            kawalek += c;
            continue;
        }
        const double r = umiesc(kawalek);
        aPozycja.y -= r;
        razem += r;
        if (c == '\r') {
            aPozycja.y += nWysokosc;
            razem -= nWysokosc;
        }
        kawalek.clear();
        if (nSzerokoscKolejnych != 0) nSzerokosc = nSzerokoscKolejnych;
    }
    if (!kawalek.empty()) {
        const double r = umiesc(kawalek);
        aPozycja.y -= r;
        razem += r;
    }
    return razem;
}

double DRUKUJTEKSTCALYWWIELULINIACHW(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc,
                                     double nWysokosc, const std::string& cTekst, int nWyrownanie,
                                     double nInterlinia, double nSzerokoscKolejnych, bool lPogrubienie,
                                     bool lSzerokosc)
{
    const std::string t = DECODEHASH(cTekst);
    double razem = 0;
    double najszerszy = 0;
    const auto umiesc = [&](const std::string& kawalek) {
        PunktDruku p{aPozycja.x, aPozycja.y};
        double r = DrukujTekstAcaleW(oPS, p, nSzerokosc, nWysokosc, kawalek, nWyrownanie, nInterlinia,
                                     nSzerokoscKolejnych, lPogrubienie, lSzerokosc);
        if (lSzerokosc) {
            najszerszy = std::max(najszerszy, r);
            r = 0;
        }
        aPozycja.y -= r;
        razem += r;
    };
    std::string kawalek;
    for (char c : t) {
        if (static_cast<unsigned char>(c) >= 32) {
            kawalek += c;
            continue;
        }
        umiesc(kawalek);
        if (c == '\r') {
            aPozycja.y += nWysokosc;
            razem -= nWysokosc;
        }
        kawalek.clear();
    }
    if (!kawalek.empty()) umiesc(kawalek);
    return lSzerokosc ? najszerszy : razem;
}

int DrukujTekstCalyOdLinii(PrzestrzenDruku* oPS, PunktDruku& aPozycja, double nSzerokosc, double nWysokosc,
                           const std::string& cTekst, double nInterlinia, bool lPogrubienie, int nOdLinii,
                           double nDolnaGranica)
{
    if (cTekst.empty()) return TekstPusty;
    if (StanDruku::bezPogrubienia()) lPogrubienie = false;
    const std::string t = DECODEHASH(cTekst);
    aPozycja.y -= nWysokosc;
    int wynik = TekstPusty;
    const bool udane = tekst::pulapka("DrukujTekstCalyOdLinii", [&] {
        std::shared_ptr<PowierzchniaDruku> trzymaj;
        PowierzchniaDruku& p = tekst::cel(oPS, trzymaj);
        p.GraSetColor(1, -2);
        for (double v : {aPozycja.x, aPozycja.y, nSzerokosc, nWysokosc, nInterlinia, nDolnaGranica})
            tekst::sprawdz(v, "pozycja lub wymiar");
        aPozycja = doUrzadzenia(aPozycja.x, aPozycja.y);
        const double granica = doUrzadzenia(0, nDolnaGranica).y;
        const double w = szerokoscNaUrzadzenie(nSzerokosc);
        const double h = wysokoscNaUrzadzenie(nWysokosc);
        const double d = wysokoscNaUrzadzenie(nInterlinia);
        aPozycja.y += h / 5 + d;
        p.GraSetFont(tekst::czcionka(h, lPogrubienie));
        const tekst::Miara miara = [&p](const std::string& s) { return tekst::szerokosc(p, s); };
        wynik = tekst::zawinOdLinii(t, w, miara, nOdLinii, [&](const std::string& wiersz) {
            if (StanDruku::pisz()) p.GraStringAt(aPozycja, wiersz);
            aPozycja.y -= d;
            return aPozycja.y <= granica;
        });
    });
    // A failure stops the text without claiming it finished; the job reports the failure.
    return udane ? wynik : TekstPusty;
}

} // namespace drukarka
