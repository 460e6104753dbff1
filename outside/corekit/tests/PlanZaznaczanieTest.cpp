// Row marks of a list window over a real DBF table: marks follow the record, not the row
// position, through a refresh and a filter; the walk over marked rows makes each current
// and selected, skips rows gone meanwhile and puts the list back; the button for marked
// rows asks once, and without marks acts on the current row alone.
#include "corekit/PlanZaznaczanie.h"

#include "corekit/Plan.h"
#include "gui/Pilot.h"
#include "support/OknaTestowe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ListaZnakow : public corekit::Plan, public corekit::PlanZaznaczanie {
public:
    explicit ListaZnakow(int obszar) : obszarTabeli_(obszar) {}
    bool init()
    {
        if (!Init(nullptr, {600, 400}, "Znaczniki", 30))
            return false;
        Przegladarka = new corekit::ProstaPrzegladarka(drawingArea(), this, {5, 57}, {}, obszarTabeli_);
        WorkSpace = Przegladarka->WorkSpace;
        Przegladarka->addColumn(std::string_view("KOD"), 10, "Kod");
        Przegladarka->create();
        Ramka = new corekit::RamkaPrzyciskow(drawingArea());
        dodajDlaZaznaczonych("Usuń", 12, {}, bloki);
        Ramka->rozmiesc();
        show();
        return true;
    }
    // The blocks the button runs; a test fills them before init.
    BlokiZaznaczonych bloki;

private:
    int obszarTabeli_;
};

class PlanZaznaczanieTest : public ::testing::Test {
protected:
    void SetUp() override { komunikaty = testy::przygotujOkna(); }
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

std::string kod() { return tbl::WorkAreas::instance().current().getC("KOD"); }

TEST_F(PlanZaznaczanieTest, ZnacznikTrzymaSieRekorduPrzezOdswiezenieIFiltr)
{
    testy::TabelaTestowa tabela(5);
    ListaZnakow l(tabela.obszar());
    ASSERT_TRUE(l.init());
    EXPECT_FALSE(l.przynajmniejJedenZaznaczony());

    l.Przegladarka->wybierzWiersz(2);
    l.Zaznacz();
    l.Przegladarka->wybierzWiersz(4);
    l.ZmienZaznaczenie();
    EXPECT_TRUE(l.zaznaczony());
    l.Zaznacz();   // marking a marked row keeps it marked
    EXPECT_TRUE(l.zaznaczony());
    l.Przegladarka->wybierzWiersz(3);
    EXPECT_FALSE(l.zaznaczony());
    EXPECT_EQ(l.iloscZaznaczonych(), 2);
    EXPECT_EQ(l.zaznaczoneRekordy(), (std::vector<std::int64_t>{2, 4}));
    // Counting walks the table but leaves the list on its row.
    EXPECT_EQ(tabela.wa().recNo(), 3u);

    // A filter that hides record 2 and moves every row up: the mark stays with record 4.
    tabela.wa().setFilter([](const tbl::WorkArea& a) { return a.getC("KOD") != "K2"; });
    l.Przegladarka->refreshAll();
    EXPECT_EQ(l.iloscZaznaczonych(), 1);
    EXPECT_EQ(l.zaznaczoneRekordy(), std::vector<std::int64_t>{4});
    l.Przegladarka->wybierzWiersz(3);   // K4 is the third row now
    EXPECT_EQ(tabela.wa().getC("KOD"), "K4");
    EXPECT_TRUE(l.zaznaczony());
    tabela.wa().clearFilter();
    EXPECT_EQ(l.iloscZaznaczonych(), 2);

    // Switching and unmarking.
    l.ZmienZaznaczenie();
    EXPECT_FALSE(l.zaznaczony());
    l.Przegladarka->wybierzWiersz(2);
    l.Zaznacz(false);
    EXPECT_FALSE(l.przynajmniejJedenZaznaczony());
    EXPECT_EQ(l.iloscZaznaczonych(), 0);
}

TEST_F(PlanZaznaczanieTest, PrzejscieZaznaczonychBiezacyWybranyIPowrot)
{
    testy::TabelaTestowa tabela(5);
    ListaZnakow l(tabela.obszar());
    ASSERT_TRUE(l.init());
    for (int r : {5, 1, 3})
        l.zaznaczRekord(r);
    l.Przegladarka->wybierzWiersz(2);
    // Another area is selected when the walk starts.
    const int inna = tbl::OTWORZZBIOR(tabela.plik().string());
    ASSERT_GT(inna, 0);
    tbl::WorkAreas::instance().select(inna);

    std::vector<std::string> odwiedzone;
    EXPECT_EQ(l.dlaKazdegoZaznaczonegoRekordu([&] { odwiedzone.push_back(kod()); }), 3);
    EXPECT_EQ(odwiedzone, (std::vector<std::string>{"K1", "K3", "K5"}));   // the list's order
    EXPECT_EQ(tabela.wa().recNo(), 2u);
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), inna);

    // The block deletes its row and the next marked one: that one is skipped, and with
    // odswiez the marks of both go.
    odwiedzone.clear();
    l.dlaKazdegoZaznaczonegoRekordu(
        [&] {
            odwiedzone.push_back(kod());
            tbl::WorkArea& a = tbl::WorkAreas::instance().current();
            const std::uint32_t r = a.recNo();
            for (std::uint32_t n : {r, r + 2}) {
                a.goTo(n);
                if (!a.eof() && a.recLock()) {
                    a.deleteRecord();
                    a.recUnlock();
                }
            }
            a.goTo(r);
        },
        true);
    EXPECT_EQ(odwiedzone, (std::vector<std::string>{"K1", "K5"}));
    EXPECT_FALSE(l.zaznaczonyRekord(1));
    EXPECT_FALSE(l.zaznaczonyRekord(3));
    EXPECT_FALSE(l.zaznaczonyRekord(5));
    EXPECT_EQ(l.Przegladarka->iloscWierszy(), 2);   // K2 and K4 remain
    EXPECT_EQ(tabela.wa().getC("KOD"), "K2");        // the row current before
    tbl::ZAMKNIJZBIOR(inna);
}

TEST_F(PlanZaznaczanieTest, PrzyciskDlaZaznaczonychPytaRazABezZnacznikowBiezacy)
{
    testy::TabelaTestowa tabela(4);
    ListaZnakow l(tabela.obszar());
    std::vector<std::string> slad;
    l.bloki.pytanie = [&] {
        slad.push_back("?");
        return rt::PYTANIE("Czy na pewno?");
    };
    l.bloki.przed = [&] { slad.push_back("przed"); };
    l.bloki.kazdy = [&] { slad.push_back(kod()); };
    l.bloki.po = [&] { slad.push_back("po"); };
    ASSERT_TRUE(l.init());

    struct Przypadek {
        std::vector<std::int64_t> zaznaczone;
        bool odpowiedz;   // used only when rows are marked
        std::vector<std::string> oczekiwany;
    };
    const std::vector<Przypadek> przypadki{
        {{2, 4}, false, {"?"}},
        {{2, 4}, true, {"?", "przed", "K2", "K4", "po"}},
        {{}, false, {"przed", "K3", "po"}},   // the current row, no question
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(::testing::PrintToString(p.oczekiwany));
        slad.clear();
        komunikaty->clear();
        l.wyczyscZaznaczenia();
        for (std::int64_t r : p.zaznaczone)
            l.zaznaczRekord(r);
        l.Przegladarka->wybierzWiersz(3);
        if (!p.zaznaczone.empty())
            komunikaty->answer(p.odpowiedz);
        gui::Pilot::nacisnij(l, "Usuń");
        EXPECT_EQ(slad, p.oczekiwany);
        EXPECT_EQ(komunikaty->pendingAnswers(), 0u);
        EXPECT_EQ(tabela.wa().recNo(), 3u);
    }
}

TEST_F(PlanZaznaczanieTest, PustaListaNicNieRobi)
{
    testy::TabelaTestowa tabela(0);
    ListaZnakow l(tabela.obszar());
    int razy = 0;
    l.bloki.kazdy = [&] { ++razy; };
    ASSERT_TRUE(l.init());
    l.Zaznacz();
    l.ZmienZaznaczenie();
    EXPECT_FALSE(l.zaznaczony());
    EXPECT_FALSE(l.przynajmniejJedenZaznaczony());
    gui::Pilot::nacisnij(l, "Usuń");
    EXPECT_EQ(razy, 0);
}

} // namespace
