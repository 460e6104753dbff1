// The table print job: printer choice, optional counting pass, pages with page header,
// title, filter lines, table header, records and sum rows, the signature block, the preview.
// Passes follow the print mode DrukarkaTrybDrukowania until it is -1.
#include "drukarka/engine/DrukarkaTabela.h"

#include "drukarka/engine/Daty.h"
#include "drukarka/engine/DrukarkaStworz.h"
#include "drukarka/engine/Linie.h"
#include "drukarka/engine/Naglowek.h"
#include "drukarka/engine/OrientacjaDrukarki.h"
#include "drukarka/engine/PoleWydruku.h"
#include "drukarka/engine/StanDruku.h"
#include "drukarka/engine/Tekst.h"
#include "drukarka/engine/ZadanieDruku.h"
#include "drukarka/pdf/DrukarkaPDF.h"
#include "drukarka/pdf/Podglad.h"
#include "drukarka/printers/WyborDrukarki.h"
#include "runtime/NameRegistry.h"

namespace drukarka {

namespace {

// Fixed layout of the logical page 2110 x 2960.
constexpr double WysokoscTytulu = 80;
constexpr double WysokoscFiltru = 40;
constexpr double WysokoscWiersza = 35;
constexpr double WysokoscSum = 40;
constexpr double NajnizszyPoczatekRekordu = 280;

std::vector<int> segmentyPodgladu()
{
    std::vector<int> w;
    for (double s : StanDruku::liczby("aDrukarkaSegmenty"))
        w.push_back(static_cast<int>(s));
    return w;
}

} // namespace

void DrukarkaTabela::podpis(double y)
{
    PrzestrzenDruku* ps = StanDruku::przestrzen().get();
    y -= 220;
    if (y < 25)
        y = 25;
    DrukujTekst(ps, PunktDruku{0, y + 50}, 1025, 50, StanDruku::tekst("cDrukarkaPodpis"), 2);
    DrukujTekst(ps, PunktDruku{0, y}, 1025, 50, "(sporządził)", 2);
    DrukujLinia(ps, PunktDruku{200, y + 50}, PunktDruku{825, y + 50});
    if (const PodpisDruku& p = podpisDruku()) {
        p(ps, y - 25);
    } else if (rt::functionExists("PodpiszDrukMagazynu")) {
        // A library the host loaded may define it; it is bound only at the time of the call.
        const rt::Value a[] = {StanDruku::wartosc("PrzestrzenDruku"), rt::Value(rt::Decimal::fromDouble(y - 25, 8))};
        rt::callByName("PodpiszDrukMagazynu", a);
    }
}

void DrukarkaTabela::Drukuj()
{
    StanDruku::ustaw("DrukarkaTrybDrukowania", 1);
    StanDruku::ustaw("StronaMaks", 0);
    StanDruku::ustaw("StronaMaksLiczTeraz", StanDruku::logiczna("StronaMaksLicz"));
    ZRESETUJDOWYBORUDRUKARKI();
    DRUKARKAUSTALORIENTACJEPREFEROWANA(1);

    while (StanDruku::trybDrukowania() >= 0) {
        if (StanDruku::trybDrukowania() == 3) {
            StanDruku::ustaw("DrukarkaTrybDrukowania", 1);
        } else if (StanDruku::trybDrukowania() > 0) {
            StanDruku::ustaw("StronaMaksLiczTeraz", StanDruku::logiczna("StronaMaksLicz"));
            PROPONOWANANAZWAWYDRUKU(cNazwa);
            if (!WyborDrukarki())
                return;
        }
        if (StanDruku::liczenieStron())
            StanDruku::ustaw("DrukarkaTrybDrukowania", StanDruku::trybDrukowania() == 0 ? 2 : 3);
        const int tryb = StanDruku::trybDrukowania();

        std::vector<double> papier = DRUKARKAPAPERSIZE();
        PRZYGOTUJPOLEWYDRUKU(papier, 1, 2110, 2960);
        const bool rozpoczety = DrukRozpocznij();
        const bool naPodgladzie = tryb == 1 || tryb == 3 || StanDruku::oDruk();
        auto ps = std::make_shared<PrzestrzenDruku>(
            naPodgladzie ? PrzestrzenDruku::Urzadzenie::Podglad : PrzestrzenDruku::Urzadzenie::Drukarka, papier);
        StanDruku::ustaw("PrzestrzenDruku", rt::Value(std::shared_ptr<rt::Object>(ps)));
        if (!rozpoczety) {
            // The user refused to start at the printer-status question: nothing is printed.
            DRUKZAKONCZ();
            ps->destroy();
            StanDruku::ustaw("StronaMaksLiczTeraz", false);
            StanDruku::ustaw("DrukarkaTrybDrukowania", -1);
            return;
        }
        DRUKARKAPOCZATEK(ps.get());

        Przygotuj();
        DrukujSumyWyczysc();
        const double gora = StanDruku::liczba("DrukarkaPY");
        const int rekordow = iloscRekordow();
        int strona = StanDruku::calkowita("DrukarkaPoczatkowa", 1);
        double y = gora;
        bool stronaWydrukowana = false;
        int nastepny = 1;
        while (nastepny <= rekordow) {
            if (stronaWydrukowana) {
                y -= 15;
                DrukujProst(ps.get(), PunktDruku{0, y}, PunktDruku{1900, y});
                if (lPodpis)
                    podpis(y);
                ++strona;
                DRUKARKANASTEPNASTRONA(ps.get(), strona);
                DRUKARKANOWASTRONA();
            }
            y = gora;
            stronaWydrukowana = true;
            DRUKUJDATE(y, ps.get());
            y = DRUKNAGLOWEK(y, ps.get(), strona, 2);
            DrukujTekst(ps.get(), PunktDruku{0, y - WysokoscTytulu}, 2100, WysokoscTytulu, cNazwa);
            y -= WysokoscTytulu;
            for (const std::string& filtr : aFiltr) {
                if (rt::przytnij(filtr).empty())
                    continue;
                DrukujTekst(ps.get(), PunktDruku{0, y - 35}, 2100, WysokoscFiltru, filtr);
                y -= WysokoscFiltru;
            }
            y = DrukujNaglowek(0, y, WysokoscWiersza);
            y -= 10;
            // At least one record per page; a record that starts above the limit is printed whole.
            bool pierwszyNaStronie = true;
            while ((y > NajnizszyPoczatekRekordu || pierwszyNaStronie) && nastepny <= rekordow) {
                y = DrukujWiersz(nastepny, 0, y, WysokoscWiersza);
                DrukujSumyDodaj(nastepny);
                ++nastepny;
                pierwszyNaStronie = false;
            }
            y -= 10;
            y = DrukujSumy(0, y, WysokoscSum);
            if (nastepny <= rekordow)
                DrukujSumyNastepnaStrona();
        }
        y -= 15;
        if (lPodpis)
            podpis(y);

        DRUKARKAKONIEC(ps.get());
        DRUKZAKONCZ();
        StanDruku::ustaw("StronaMaksLiczTeraz", false);
        if (tryb >= 1) {
            if (ZrobPodglad(ps, papier, segmentyPodgladu(), StanDruku::calkowita("nDrukarkaIlSegmenty"), true))
                StanDruku::ustaw("StronaMaksLiczTeraz", StanDruku::logiczna("StronaMaksLicz"));
        } else {
            StanDruku::ustaw("DrukarkaTrybDrukowania", -1);
            ps->destroy();
        }
    }
}

} // namespace drukarka
