// The cash-method invoice register view: it opens on the current accounting month with
// that month's button framed; a custom range keeps the frame and names the range in the
// title; a refilter without a period repeats the last one (January when none); the
// register button and number only with numbered registers; the month bar stays centred.
#include "ksiegi/registers/PlanKasowyPIT.h"

#include "../../journal/tests/support/ListaDokumentow.h"
#include "basekit/Ewidencje.h"
#include "basekit/FunkcjeKsiegowe.h"
#include "corekit/CustomMenu.h"
#include "corekit/PoleDaty.h"
#include "corekit/ProstyPrzycisk.h"
#include "corekit/ProstaPrzegladarka.h"
#include "corekit/RamkaGrupujaca.h"
#include "gui/Pilot.h"

#include <gtest/gtest.h>

using ksiegi::PlanKasowyPIT;
using testy::D;
using testy::Dok;

namespace {

class PlanKasowyPITTest : public testy::ListaDokumentowTest {
protected:
    // A cash-method sales invoice of the tax book, posted in the given month.
    void faktura(const std::string& numer, int miesiac)
    {
        dopisz("DZIENNIK", Dok("uid-" + numer, numer, 7, 0, "123", {{"K_7", "123"}}, rt::Date(2025, miesiac, 5), miesiac,
                               {{"KAS_PIT", rt::Value(true)}, {"NAZWA_SKR", rt::Value(std::string("KLIENT"))}}));
    }
    // The framed months.
    static std::vector<int> ramki(const PlanKasowyPIT& p)
    {
        std::vector<int> w;
        for (int i = 1; i <= 12; ++i)
            if (p.przyciskMiesiaca(i)->kolorRamki())
                w.push_back(i);
        return w;
    }
    static std::vector<std::string> numery(const PlanKasowyPIT& p)
    {
        std::vector<std::string> w;
        for (int r = 1; r <= p.Przegladarka->iloscWierszy(); ++r)
            w.push_back(p.Przegladarka->tekstKomorki(r, 3));
        return w;
    }
};

TEST_F(PlanKasowyPITTest, OtwieraSieNaBiezacymMiesiacu)
{
    faktura("FS 1/03", 3);
    faktura("FS 2/03", 3);
    faktura("FS 1/01", 1);
    PlanKasowyPIT p;
    ASSERT_TRUE(p.init());
    EXPECT_EQ(p.UstawionyFiltr, rt::Value(3));
    EXPECT_EQ(ramki(p), std::vector<int>{3});
    EXPECT_EQ(p.przyciskMiesiaca(3)->kolorRamki(), PlanKasowyPIT::KolorWybranegoMiesiaca);
    EXPECT_EQ(p.KolorWybranegoMiesiaca, PlanKasowyPIT::rgb(51, 122, 183));
    EXPECT_EQ(p.title(), "Ewidencja faktur dokumentujących przychody rozliczane metodą kasową na miesiąc marzec");
    EXPECT_EQ(numery(p), (std::vector<std::string>{"FS 1/03", "FS 2/03"}));
    EXPECT_EQ(p.Przegladarka->kolumna(4).naglowek, "Kwota\rnależności\rwynikająca z faktury");
    EXPECT_EQ(p.Przegladarka->Wiersze, 3);
    EXPECT_EQ(gui::Pilot::przyciski(p), (std::vector<std::string>{"Styczeń", "Luty", "Marzec", "Kwiecień", "Maj",
                                                                    "Czerwiec", "Lipiec", "Sierpień", "Wrzesień",
                                                                    "Październik", "Listopad", "Grudzień", "Podgląd",
                                                                    "Edytuj", "Drukuj", "Usuń", "Inne"}));

    // A month button shows its month and moves the frame.
    gui::Pilot::nacisnij(p, "Styczeń");
    EXPECT_EQ(ramki(p), std::vector<int>{1});
    EXPECT_EQ(numery(p), std::vector<std::string>{"FS 1/01"});
    EXPECT_EQ(p.title(), "Ewidencja faktur dokumentujących przychody rozliczane metodą kasową na miesiąc styczeń");
}

TEST_F(PlanKasowyPITTest, ZakresNiestandardowyIPonowneFiltrowanie)
{
    faktura("FS 1/02", 2);
    faktura("FS 1/05", 5);
    faktura("FS 1/09", 9);
    PlanKasowyPIT p;
    ASSERT_TRUE(p.init(nullptr, false));
    // Never shown: nothing filtered yet, and the first refilter takes January.
    EXPECT_TRUE(p.UstawionyFiltr.isNil());
    p.Filtruj();
    EXPECT_EQ(p.UstawionyFiltr, rt::Value(1));
    EXPECT_EQ(ramki(p), std::vector<int>{1});
    EXPECT_TRUE(numery(p).empty());

    p.Filtruj(rt::Value(5));
    // The custom range from the menu "Inne": proposed as the whole year, typed by the user.
    gui::Pilot::nacisnij(p, "Inne");
    ASSERT_NE(p.menuInne(), nullptr);
    EXPECT_EQ(p.menuInne()->znajdz("Niestandardowy zakres"), 1);
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) {
        EXPECT_EQ(o.title(), "Wybierz parametry");
        std::vector<corekit::PoleDaty*> daty;
        for (gui::Kontrolka* k : gui::Pilot::wszystkie(*o.drawingArea()))
            if (auto* d = dynamic_cast<corekit::PoleDaty*>(k))
                daty.push_back(d);
        ASSERT_EQ(daty.size(), 2u);
        EXPECT_EQ(daty[0]->data(), rt::Date(2025, 1, 1));
        EXPECT_EQ(daty[1]->data(), rt::Date(2025, 12, 31));
        daty[0]->ustawDana(rt::Value(rt::Date(2025, 2, 1)));
        daty[1]->ustawDana(rt::Value(rt::Date(2025, 5, 31)));
        gui::Pilot::nacisnij(o, "OK");
    });
    ASSERT_TRUE(p.menuInne()->wybierz(1));
    EXPECT_EQ(ramki(p), std::vector<int>{5});   // the month's frame stays
    EXPECT_EQ(p.title(), "Ewidencja faktur dokumentujących przychody rozliczane metodą kasową na 01.02.2025 - 31.05.2025");
    EXPECT_EQ(numery(p), (std::vector<std::string>{"FS 1/02", "FS 1/05"}));

    // A change of the book documents refilters the same range on the next focus.
    faktura("FS 2/03", 3);
    basekit::FunkcjeKsiegowe::zmianaWDokumentachKsiegowych("DZIENNIK");
    p.setInputFocus();
    EXPECT_EQ(numery(p), (std::vector<std::string>{"FS 1/02", "FS 2/03", "FS 1/05"}));
    EXPECT_EQ(p.title(), "Ewidencja faktur dokumentujących przychody rozliczane metodą kasową na 01.02.2025 - 31.05.2025");

    // Anuluj changes nothing.
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) { gui::Pilot::nacisnij(o, "Anuluj"); });
    p.NiestandardowyZakres();
    EXPECT_EQ(p.UstawionyFiltr.asArray().at(1), rt::Value(rt::Date(2025, 5, 31)));
}

TEST_F(PlanKasowyPITTest, EwidencjeNumerowane)
{
    {
        PlanKasowyPIT bez;
        ASSERT_TRUE(bez.init());
        EXPECT_THROW(gui::Pilot::przycisk(bez, "Ewidencja"), rt::Error);
        EXPECT_EQ(bez.title().find('['), std::string::npos);
        bez.destroy();
    }
    ewidencje();
    basekit::Ewidencje::ustawPokazNumerEwidencji(2);
    PlanKasowyPIT p;
    ASSERT_TRUE(p.init());
    EXPECT_NO_THROW(gui::Pilot::przycisk(p, "Ewidencja"));
    EXPECT_EQ(p.numerEwidencji, 2);
    EXPECT_EQ(p.title(), "Ewidencja faktur dokumentujących przychody rozliczane metodą kasową na miesiąc marzec [2 - Hurt]");
    // All registers shown: no number in the title.
    basekit::Ewidencje::ustawPokazNumerEwidencji(basekit::Ewidencje::WszystkieEwidencje());
    p.setInputFocus();
    EXPECT_EQ(p.title(), "Ewidencja faktur dokumentujących przychody rozliczane metodą kasową na miesiąc marzec");
}

TEST_F(PlanKasowyPITTest, PasekMiesiecyWysrodkowany)
{
    PlanKasowyPIT p;
    ASSERT_TRUE(p.init());
    EXPECT_EQ(p.Pasek->currentSize(), gui::Size(770, 40));
    EXPECT_EQ(p.przyciskMiesiaca(12)->currentPos(), gui::Pos(7 + 11 * 63, 10));
    for (int szerokosc : {795, 1100, 900}) {
        p.setSize(gui::Size(szerokosc, 520));
        gui::Pilot::obsluzZdarzenia();
        p.drawingAreaResize();
        const gui::Size s = p.drawingAreaCurrentSize();
        EXPECT_EQ(p.Pasek->currentPos(), gui::Pos(s.w / 2 - 770 / 2, s.h - 40 - 5)) << szerokosc;
    }
}

} // namespace
