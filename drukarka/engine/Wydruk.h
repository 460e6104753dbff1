// One printout driven by its caller, pass after pass:
//   Wydruk w("Nazwa"); optional BezWyboruDrukarki / BezPodgladu / a company-block setter;
//   w.Rozpocznij(); while (w.Aktywny) { if (!w.Poczatek()) break;
//       for every page: w.NastepnaStrona(); y = w.Naglowek(...); draw on PrzestrzenDruku;
//       w.Koniec(); }
// Whether another pass follows (a counting pass first, printing after the preview, the
// printer choice again after the preview was cancelled) is decided by the print mode
// DrukarkaTrybDrukowania, which the object reads and sets.
#pragma once

#include "drukarka/engine/PrzestrzenDruku.h"
#include "drukarka/engine/Tekst.h"

#include <optional>
#include <string>
#include <vector>

namespace drukarka {

class Wydruk {
public:
    explicit Wydruk(std::optional<std::string> cNazwa = std::nullopt) { Init(std::move(cNazwa)); }

    Wydruk& Init(std::optional<std::string> cNazwa = std::nullopt);
    Wydruk& BezWyboruDrukarki(bool lBez = true);
    Wydruk& BezPodgladu(bool lBez = true);
    Wydruk& Rozpocznij(int nOrientacja = 1, double nSzerokosc = 2110, double nWysokosc = 2960,
                       bool lMoznaNaDwoch = false, std::optional<bool> xBezOgraniczen = std::nullopt);
    // Starts one pass; false when the printout must not go on.
    bool Poczatek(std::optional<int> nOrientacja = std::nullopt);
    int PobierzOrientacjeUzytkownika() const { return OrientacjaUzytkownika; }
    // The first call of a pass only marks the first page as begun.
    Wydruk& NastepnaStrona(std::optional<int> nOrientacja = std::nullopt);
    // Page number, date, company block and title; returns the y below them.
    double Naglowek(const std::string& cTytul = "", double nRozmiar = 80, int nWyrownanie = 0);
    // Ends the pass; true when the caller must run another one.
    bool Koniec();
    // DrukujTekst on PrzestrzenDruku.
    void Tekst(const PunktDruku& aPozycja, double nSzerokosc, double nWysokosc, const std::string& cTekst,
               int nWyrownanie = 0, bool lPogrubienie = false, int nKolor = 1, ObszarTekstu* aRozmiar = nullptr,
               bool lRysuj = true);

    Wydruk& UstawNieDrukujFirmy();
    Wydruk& UstawDrukFirmyPelnejNaKazdejStronie();
    // Full block on page 1, short block on the later pages.
    Wydruk& UstawDrukFirmySkroconejNaKazdejStronie();
    // Short block on every page.
    Wydruk& UstawDrukFirmyPelnejNaPierwszejStronie();

    bool Aktywny = false;
    bool NowaStrona = false;
    int Strona = 0;

    // For callers and checks.
    int trybFirmy() const { return nWydrukFirmy; }
    double szerokosc() const { return Szerokosc; }
    double wysokosc() const { return Wysokosc; }
    int orientacja() const { return Orientacja; }

private:
    Wydruk& UaktualnijOrientacjeWTrakcieDrukowania(int nOrientacja);
    Wydruk& PrzygotujStrone(bool lKonfiguruj);

    std::vector<double> PoleWydruku;
    int Orientacja = 1;
    int OrientacjaUzytkownika = 1;
    double Szerokosc = 2110;
    double Wysokosc = 2960;
    bool MoznaNaDwoch = false;
    std::optional<bool> BezOgraniczen;
    std::optional<std::string> Nazwa;
    int nWydrukFirmy = 0;
    bool lWyborDrukarki = true;
    bool lZPodgladem = true;
};

} // namespace drukarka
