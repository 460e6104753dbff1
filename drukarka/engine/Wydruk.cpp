// One printout driven by its caller. The object keeps only its members; the print mode,
// the presentation space and the counters are the process-wide print state.
#include "drukarka/engine/Wydruk.h"

#include "drukarka/engine/BlokFirmy.h"
#include "drukarka/engine/DrukarkaStworz.h"
#include "drukarka/engine/Naglowek.h"
#include "drukarka/engine/OrientacjaDrukarki.h"
#include "drukarka/engine/PoleWydruku.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/Tekst.h"
#include "drukarka/engine/ZadanieDruku.h"
#include "drukarka/pdf/DrukarkaPDF.h"
#include "drukarka/pdf/Podglad.h"
#include "drukarka/printers/WyborDrukarki.h"

#include <algorithm>
#include <cmath>

namespace drukarka {

namespace {

void ustawTryb(int tryb) { StanDruku::ustaw("DrukarkaTrybDrukowania", tryb); }

bool naPodgladzie()
{
    const int tryb = StanDruku::trybDrukowania();
    return tryb == 1 || tryb == 3 || StanDruku::oDruk();
}

} // namespace

Wydruk& Wydruk::Init(std::optional<std::string> cNazwa)
{
    Nazwa = std::move(cNazwa);
    Aktywny = false;
    NowaStrona = false;
    PoleWydruku.clear();
    nWydrukFirmy = StanDruku::calkowita("DrukarkaWydrukFirmy", 0);
    // Only UstawNieDrukujFirmy switches the block off.
    if (nWydrukFirmy == 3)
        nWydrukFirmy = 0;
    lWyborDrukarki = true;
    lZPodgladem = true;
    return *this;
}

Wydruk& Wydruk::BezWyboruDrukarki(bool lBez)
{
    lWyborDrukarki = !lBez;
    return *this;
}

Wydruk& Wydruk::BezPodgladu(bool lBez)
{
    lZPodgladem = !lBez;
    return *this;
}

Wydruk& Wydruk::Rozpocznij(int nOrientacja, double nSzerokosc, double nWysokosc, bool lMoznaNaDwoch,
                           std::optional<bool> xBezOgraniczen)
{
    Orientacja = nOrientacja;
    OrientacjaUzytkownika = nOrientacja;
    Szerokosc = nSzerokosc;
    Wysokosc = nWysokosc;
    MoznaNaDwoch = lMoznaNaDwoch;
    BezOgraniczen = xBezOgraniczen;
    if (lWyborDrukarki)
        ZRESETUJDOWYBORUDRUKARKI();
    DRUKARKAUSTALORIENTACJEPREFEROWANA(Orientacja);
    ustawTryb(lWyborDrukarki ? 1 : 0);
    StanDruku::ustaw("StronaMaks", 0);
    StanDruku::ustaw("StronaMaksLiczTeraz", StanDruku::logiczna("StronaMaksLicz"));
    Aktywny = true;
    return *this;
}

bool Wydruk::Poczatek(std::optional<int> nOrientacja)
{
    if (StanDruku::trybDrukowania() < 0)
        return false;
    if (StanDruku::trybDrukowania() == 3) {
        ustawTryb(1);
    } else if (StanDruku::trybDrukowania() > 0) {
        if (Nazwa && !Nazwa->empty())
            PROPONOWANANAZWAWYDRUKU(*Nazwa);
        if (lWyborDrukarki && !WyborDrukarki({}, !lZPodgladem))
            return false;
    }
    OrientacjaUzytkownika = DrukarkaGetOrientation();
    if (StanDruku::liczenieStron())
        ustawTryb(StanDruku::trybDrukowania() == 0 ? 2 : 3);
    if (nOrientacja) {
        DrukarkaSetOrientation(*nOrientacja);
        UaktualnijOrientacjeWTrakcieDrukowania(*nOrientacja);
    }
    PrzygotujStrone(false);
    if (!DrukRozpocznij()) {
        // The user refused to start at the printer-status question: the printout ends.
        DRUKZAKONCZ();
        ustawTryb(-1);
        Aktywny = false;
        return false;
    }
    auto ps = std::make_shared<PrzestrzenDruku>(
        naPodgladzie() ? PrzestrzenDruku::Urzadzenie::Podglad : PrzestrzenDruku::Urzadzenie::Drukarka, PoleWydruku);
    StanDruku::ustaw("PrzestrzenDruku", rt::Value(std::shared_ptr<rt::Object>(ps)));
    DRUKARKAPOCZATEK(ps.get());
    NowaStrona = false;
    Strona = StanDruku::calkowita("DrukarkaPoczatkowa", 1);
    return true;
}

Wydruk& Wydruk::PrzygotujStrone(bool lKonfiguruj)
{
    PoleWydruku = DRUKARKAPAPERSIZE();
    PRZYGOTUJPOLEWYDRUKU(PoleWydruku, Orientacja, Szerokosc, Wysokosc, MoznaNaDwoch, BezOgraniczen);
    if (lKonfiguruj)
        if (auto ps = StanDruku::przestrzen())
            ps->configure(PoleWydruku);
    return *this;
}

Wydruk& Wydruk::UaktualnijOrientacjeWTrakcieDrukowania(int nOrientacja)
{
    const double mniejszy = std::min(Szerokosc, Wysokosc), wiekszy = std::max(Szerokosc, Wysokosc);
    Orientacja = nOrientacja;
    Szerokosc = Orientacja == 1 ? mniejszy : wiekszy;
    Wysokosc = Orientacja == 1 ? wiekszy : mniejszy;
    return *this;
}

Wydruk& Wydruk::NastepnaStrona(std::optional<int> nOrientacja)
{
    if (NowaStrona) {
        if (nOrientacja) {
            if (DrukarkaGetOrientation() == *nOrientacja) {
                nOrientacja.reset();
            } else {
                DrukarkaSetOrientation(*nOrientacja);
                UaktualnijOrientacjeWTrakcieDrukowania(*nOrientacja);
            }
        }
        ++Strona;
        PrzestrzenDruku* ps = StanDruku::przestrzen().get();
        DRUKARKANASTEPNASTRONA(ps, Strona);
        DRUKARKANOWASTRONA(nOrientacja);
        if (nOrientacja)
            PrzygotujStrone(true);
    }
    NowaStrona = true;
    return *this;
}

double Wydruk::Naglowek(const std::string& cTytul, double nRozmiar, int nWyrownanie)
{
    PrzestrzenDruku* ps = StanDruku::przestrzen().get();
    const double px = StanDruku::liczba("DrukarkaPX");
    double y = StanDruku::liczba("DrukarkaPY");
    if (!StanDruku::logiczna("NieDrukujInformacjiOStronie"))
        DrukujTekst(ps, PunktDruku{0, y - 35}, px, 35, TekstStrony(Strona), 1);
    if (StanDruku::logiczna("DrukarkaDate"))
        DrukujTekst(ps, PunktDruku{0, y - 95}, px, 60, DataNaglowka(), 1);
    const int tryb = nWydrukFirmy == 3 ? 3 : (nWydrukFirmy == 2 || (nWydrukFirmy == 1 && Strona > 1)) ? 2 : 0;
    if (tryb == 0)
        y = DrukujFirme(ps, 0, y, 1250, 50);
    else if (tryb == 2)
        y = DrukujFirmeSkrocona(ps, 0, y, 1250, 50);
    if (rt::przytnij(cTytul).empty())
        return y;
    if (cTytul.find('\n') != std::string::npos) {
        bool pierwsza = true;
        for (const std::string& linia : rt::ASPLIT(cTytul, "\n")) {
            DrukujTekst(ps, PunktDruku{0, y - nRozmiar}, 2100, nRozmiar, linia, nWyrownanie);
            y -= nRozmiar;
            if (pierwsza) {
                // Further lines are smaller, but never below 40.
                nRozmiar = std::max(40.0, std::round(nRozmiar / 1.5));
                pierwsza = false;
            }
        }
    } else {
        DrukujTekst(ps, PunktDruku{0, y - nRozmiar}, 2100, nRozmiar, cTytul, nWyrownanie);
        y -= nRozmiar;
    }
    return y;
}

bool Wydruk::Koniec()
{
    auto ps = StanDruku::przestrzen();
    DRUKARKAKONIEC(ps.get());
    DRUKZAKONCZ();
    StanDruku::ustaw("StronaMaksLiczTeraz", false);
    if (StanDruku::trybDrukowania() >= 1) {
        std::vector<int> segmenty;
        for (double s : StanDruku::liczby("aDrukarkaSegmenty"))
            segmenty.push_back(static_cast<int>(s));
        if (ZrobPodglad(ps, PoleWydruku, segmenty, StanDruku::calkowita("nDrukarkaIlSegmenty"), true))
            StanDruku::ustaw("StronaMaksLiczTeraz", StanDruku::logiczna("StronaMaksLicz"));
    } else {
        ustawTryb(-1);
        if (ps)
            ps->destroy();
    }
    if (StanDruku::trybDrukowania() < 0) {
        Aktywny = false;
        return false;
    }
    return true;
}

void Wydruk::Tekst(const PunktDruku& aPozycja, double nSzerokosc, double nWysokosc, const std::string& cTekst,
                   int nWyrownanie, bool lPogrubienie, int nKolor, ObszarTekstu* aRozmiar, bool lRysuj)
{
    DrukujTekst(StanDruku::przestrzen().get(), aPozycja, nSzerokosc, nWysokosc, cTekst, nWyrownanie, lPogrubienie,
                nKolor, aRozmiar, lRysuj);
}

Wydruk& Wydruk::UstawNieDrukujFirmy()
{
    nWydrukFirmy = 3;
    return *this;
}

Wydruk& Wydruk::UstawDrukFirmyPelnejNaKazdejStronie()
{
    nWydrukFirmy = 0;
    return *this;
}

Wydruk& Wydruk::UstawDrukFirmySkroconejNaKazdejStronie()
{
    nWydrukFirmy = 1;
    return *this;
}

Wydruk& Wydruk::UstawDrukFirmyPelnejNaPierwszejStronie()
{
    nWydrukFirmy = 2;
    return *this;
}

} // namespace drukarka
