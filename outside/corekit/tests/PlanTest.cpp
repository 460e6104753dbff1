// The list window over a real DBF table: rows listed, a picked row moves the work area,
// Enter and the buttons open the editor with (title, work area, record, list), a save in
// the editor brings the list onto the new record; a long table is read as it is shown.
#include "corekit/Plan.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/Przegladarka.h"
#include "gui/DpiScale.h"
#include "gui/Pilot.h"
#include "support/OknaTestowe.h"

#include <gtest/gtest.h>

#include <QTableView>

namespace {

struct Otwarcie {
    std::string tytul;
    int workSpace;
    long rekord;
    corekit::Plan* plan;
};

// Writes KOD into a new record; records how it was opened.
class EdycjaKodu : public corekit::OknoEdycji {
public:
    EdycjaKodu(const std::string& t, int ws, long rek, corekit::Plan* p, std::vector<Otwarcie>& o)
        : OknoEdycji(t, ws, rek, p)
    {
        o.push_back({t, ws, rek, p});
    }
    void TworzPola() override
    {
        Pole.nowa(1);
        Pole[1] = new corekit::PoleTekstowe(drawingArea(), {10, 100}, {100, 20}, 10);
    }
    bool ZapiszZmiany() override
    {
        if (!tbl::RECLOCK())
            return false;
        tbl::WorkAreas::instance().current().put("KOD", Pole[1]->pobierzDana());
        tbl::RECUNLOCK();
        return true;
    }
};

class PlanTestowy : public corekit::Plan {
public:
    explicit PlanTestowy(int obszar) : obszarTabeli_(obszar) {}
    bool init(const std::string& tytul = "Lista")
    {
        if (!Init(nullptr, {600, 400}, tytul, 30, 119))
            return false;
        Przegladarka = new corekit::ProstaPrzegladarka(drawingArea(), this, {5, 57}, {}, obszarTabeli_);
        WorkSpace = Przegladarka->WorkSpace;
        Przegladarka->addColumn(std::string_view("KOD"), 10, "Kod");
        Przegladarka->addColumn(tbl::BLOKPOLA("NAZWA"), 30, "Nazwa\rpełna");
        Przegladarka->addColumn(std::string_view("KWOTA"), 12, "Kwota", 'Z');
        Przegladarka->addColumn(std::string_view("DATA"), 10, "Data", 'D');
        Przegladarka->create();
        Przegladarka->ItemSelected = [this] { edytuj("Edycja"); };
        oOknoEdycji = [this](const std::string& t, int ws, long rek, corekit::Plan* p) {
            return std::make_unique<EdycjaKodu>(t, ws, rek, p, otwarcia);
        };
        Ramka = new corekit::RamkaPrzyciskow(drawingArea());
        Ramka->dodaj("Nowy", 6, 33, [this] { nowy("Nowy"); })->skrotKlawiszowy(65649);
        Ramka->dodaj("Edytuj", 8, 34, [this] { edytuj("Edycja"); });
        Ramka->rozmiesc();
        show();
        return true;
    }
    std::vector<Otwarcie> otwarcia;
private:
    int obszarTabeli_;
};

class PlanTest : public ::testing::Test {
protected:
    void SetUp() override { komunikaty_ = testy::przygotujOkna(); }
    std::shared_ptr<rt::ScriptedMessages> komunikaty_;
};

TEST_F(PlanTest, ListsTheRowsAndOpensTheEditorOnThePickedRow)
{
    testy::TabelaTestowa tabela(3);
    PlanTestowy plan(tabela.obszar());
    ASSERT_TRUE(plan.init());
    corekit::ProstaPrzegladarka& p = *plan.Przegladarka;
    ASSERT_EQ(p.iloscWierszy(), 3);
    EXPECT_EQ(p.tekstKomorki(2, 1), "K2");
    EXPECT_EQ(p.tekstKomorki(2, 2), "Nazwa 2");
    EXPECT_EQ(p.tekstKomorki(2, 3), "3,00");
    EXPECT_EQ(p.tekstKomorki(2, 4), "02.01.2025");
    EXPECT_EQ(p.biezacyWiersz(), 1);

    p.wybierzWiersz(3);
    EXPECT_EQ(tabela.wa().recNo(), 3u);
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), tabela.obszar());
    p.zatwierdz();
    ASSERT_EQ(plan.otwarcia.size(), 1u);
    EXPECT_EQ(plan.otwarcia[0].tytul, "Edycja");
    EXPECT_EQ(plan.otwarcia[0].workSpace, tabela.obszar());
    EXPECT_EQ(plan.otwarcia[0].rekord, 3);
    EXPECT_EQ(plan.otwarcia[0].plan, &plan);
    ASSERT_NE(plan.oknoEdycji(), nullptr);
    EXPECT_EQ(plan.oknoEdycji()->status(), 1);

    // Reading the cells for display left the area where the user put it.
    EXPECT_EQ(p.tekstKomorki(1, 1), "K1");
    EXPECT_EQ(tabela.wa().recNo(), 3u);
}

TEST_F(PlanTest, NewRecordSavedInTheEditorBecomesTheListsCurrentRow)
{
    testy::TabelaTestowa tabela(3);
    PlanTestowy plan(tabela.obszar());
    ASSERT_TRUE(plan.init());
    gui::Pilot::nacisnij(plan, "Nowy");
    ASSERT_EQ(plan.otwarcia.size(), 1u);
    EXPECT_EQ(plan.otwarcia[0].rekord, 0);
    corekit::OknoEdycji* e = plan.oknoEdycji();
    gui::Pilot::wpisz(*e->Pole[1], "K4");
    gui::Pilot::nacisnij(*e, "OK");
    EXPECT_EQ(e->status(), 0);
    EXPECT_EQ(plan.Przegladarka->iloscWierszy(), 4);
    EXPECT_EQ(plan.Przegladarka->biezacyWiersz(), 4);
    EXPECT_EQ(plan.Przegladarka->tekstKomorki(4, 1), "K4");
    EXPECT_EQ(plan.Przegladarka->biezacyRekord(), 4u);
}

TEST_F(PlanTest, EditAtTheEndOfFileOpensNothing)
{
    testy::TabelaTestowa tabela(0);
    PlanTestowy plan(tabela.obszar());
    ASSERT_TRUE(plan.init());
    EXPECT_EQ(plan.Przegladarka->iloscWierszy(), 0);
    EXPECT_EQ(plan.Przegladarka->biezacyWiersz(), 0);
    gui::Pilot::nacisnij(plan, "Edytuj");
    EXPECT_TRUE(plan.otwarcia.empty());
    EXPECT_EQ(plan.oknoEdycji(), nullptr);
}

TEST_F(PlanTest, SecondInitOfTheSameListMakesNoWindow)
{
    testy::TabelaTestowa tabela(1);
    PlanTestowy pierwszy(tabela.obszar());
    ASSERT_TRUE(pierwszy.init());
    PlanTestowy drugi(tabela.obszar());
    EXPECT_FALSE(drugi.init());
    EXPECT_EQ(drugi.status(), 0);
    PlanTestowy inny(tabela.obszar());
    EXPECT_TRUE(inny.init("Inna lista"));
    pierwszy.destroy();
    PlanTestowy znowu(tabela.obszar());
    EXPECT_TRUE(znowu.init());
}

TEST_F(PlanTest, LayoutKeepsTheBandFreeAboveTheBrowserAndTheBarAtTheBottom)
{
    testy::TabelaTestowa tabela(1);
    PlanTestowy plan(tabela.obszar());
    ASSERT_TRUE(plan.init());
    gui::Pilot::obsluzZdarzenia();
    const QRect p = plan.Przegladarka->widget()->geometry();
    EXPECT_EQ(p.top(), gui::DpiScale::Scale(30 + 5));           // Odleglosc + margin
    EXPECT_EQ(plan.Przegladarka->currentPos(), gui::Pos(5, 57));
    EXPECT_EQ(plan.Przegladarka->currentSize(), gui::Size(590, 400 - 57 - 35));
    const QRect r = plan.Ramka->widget()->geometry();
    EXPECT_EQ(plan.Ramka->currentPos(), gui::Pos(5, 5));
    EXPECT_EQ(r.bottom(), gui::DpiScale::Scale(400 - 5) - 1);
    EXPECT_GT(r.top(), p.bottom());
    // The window grows: the band stays, the browser takes the new height.
    plan.Odleglosc = 60;
    plan.setSize({600, 500});
    gui::Pilot::obsluzZdarzenia();
    EXPECT_EQ(plan.Przegladarka->widget()->geometry().top(), gui::DpiScale::Scale(65));
    EXPECT_EQ(plan.Przegladarka->currentSize().h, 500 - 57 - 65);
}

TEST_F(PlanTest, ALongTableOpensWithOneChunkAndReadsOnAsRowsAreAskedFor)
{
    testy::TabelaTestowa tabela(3000);
    tabela.wa().goTo(2000);
    PlanTestowy plan(tabela.obszar());
    ASSERT_TRUE(plan.init());
    corekit::ProstaPrzegladarka& p = *plan.Przegladarka;
    // Read up to the area's record (it stays current), not to the end.
    EXPECT_EQ(p.biezacyWiersz(), 2000);
    EXPECT_LT(p.iloscWierszy(), 3000);
    p.refreshAll();
    EXPECT_EQ(p.biezacyWiersz(), 2000);
    tabela.wa().goTop();
    p.refreshAll();
    EXPECT_LE(p.iloscWierszy(), 256);
    EXPECT_EQ(p.tekstKomorki(2999, 1), "K2999");
    p.wybierzWiersz(3000);
    EXPECT_EQ(tabela.wa().recNo(), 3000u);
    EXPECT_EQ(p.iloscWierszy(), 3000);
}

TEST_F(PlanTest, ArrayBrowserFollowsNPosAndReadsColumnsFromTheRow)
{
    gui::OknoBazowe okno({400, 300}, "Tablica");
    okno.create();
    auto* p = new corekit::Przegladarka(okno.drawingArea(), {5, 5}, {390, 290},
                                        rt::Array{rt::Array{"A", 1}, rt::Array{"B", 2}, rt::Array{"C", 3}});
    p->addColumn(1, 10, "Litera");
    p->addColumn([](const rt::Value& w) -> rt::Value { return w.asArray()[1].asNumber() * rt::Decimal(10); }, 8, "Razy 10", 'N');
    p->addColumn([p]() -> rt::Value { return rt::Value(static_cast<long long>(p->nPos)); }, 4, "Nr", 'N');
    int wybrane = 0;
    p->ItemSelected = [&] { wybrane = p->nPos; };
    p->create();
    EXPECT_EQ(p->tekstKomorki(2, 1), "B");
    EXPECT_EQ(p->tekstKomorki(3, 2), "30");
    EXPECT_EQ(p->tekstKomorki(3, 3), "3");   // blocks see their row through nPos
    EXPECT_EQ(p->nPos, 1);                    // and nPos is back afterwards
    p->wybierzWiersz(2);
    EXPECT_EQ(p->nPos, 2);
    EXPECT_EQ(p->wiersz().asArray()[0], rt::Value("B"));
    p->zatwierdz();
    EXPECT_EQ(wybrane, 2);
    p->aArray.pop_back();
    p->nPos = 3;
    p->refreshAll();
    EXPECT_EQ(p->iloscWierszy(), 2);
    EXPECT_EQ(p->nPos, 2);
    EXPECT_EQ(p->biezacyWiersz(), 2);
}

} // namespace
