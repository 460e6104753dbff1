// Look-up field over a catalogue table: typed or picked values bring the row's hidden
// column along; the multi-line field keeps CR LF line ends.
#include "corekit/OknoModalne.h"
#include "corekit/PoleOpisu.h"
#include "corekit/PolePrzegladarki.h"
#include "gui/Pilot.h"
#include "support/OknaTestowe.h"

#include <gtest/gtest.h>

#include <QComboBox>

namespace {

class PolePrzegladarkiTest : public ::testing::Test {
protected:
    void SetUp() override { komunikaty_ = testy::przygotujOkna(); }
    std::shared_ptr<rt::ScriptedMessages> komunikaty_;
};

TEST_F(PolePrzegladarkiTest, ValueFindsItsCatalogueRow)
{
    testy::TabelaTestowa tabela(3);   // KOD "K1".."K3", KWOTA 1.50 * i
    const int wybrany = tbl::WorkAreas::instance().selected();
    tabela.wa().goTo(2);
    corekit::OknoModalne okno(gui::Size(300, 100), "Test");
    okno.create();
    auto* p = new corekit::PolePrzegladarki(okno.drawingArea(), gui::Pos(10, 50), gui::Size(130, 20), "OKNATEST",
                                            {"KOD", "KWOTA"});
    p->create(356);
    ASSERT_EQ(p->wiersze().size(), 3u);
    EXPECT_EQ(p->Rekord, (rt::Array{rt::Value(std::string()), rt::Value(0)}));

    gui::Pilot::wpisz(*p, " K2 ");
    EXPECT_EQ(p->pobierzDana(), rt::Value("K2"));
    EXPECT_EQ(p->Rekord.at(0), rt::Value("K2"));
    EXPECT_EQ(p->Rekord.at(1), rt::Value(rt::Decimal::fromRaw(300, 2)));
    // Picking from the list as the user does.
    auto* lista = qobject_cast<QComboBox*>(p->widget());
    ASSERT_NE(lista, nullptr);
    lista->setCurrentIndex(2);
    emit lista->activated(2);
    EXPECT_EQ(p->Rekord.at(0), rt::Value("K3"));
    // A value that no row holds carries the empty second column.
    p->ustawDana("K9");
    EXPECT_EQ(p->Rekord, (rt::Array{rt::Value("K9"), rt::Value(0)}));
    // The caller's work area stayed where it was.
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), wybrany);
    EXPECT_EQ(tabela.wa().recNo(), 2u);
}

TEST_F(PolePrzegladarkiTest, MultiLineFieldKeepsCrLfAndItsSwitches)
{
    corekit::OknoModalne okno(gui::Size(300, 200), "Test");
    okno.create();
    auto* o = new corekit::PoleOpisu(okno.drawingArea(), gui::Pos(10, 10), gui::Size(200, 100), false, true, false);
    o->ustawDana("a\r\n\r\nb");
    EXPECT_EQ(o->pobierzDana(), rt::Value("a\r\n\r\nb"));
    EXPECT_FALSE(o->czyEdytowalne());
    o->edytowalne(true);
    o->ramka(false);
    EXPECT_TRUE(o->czyEdytowalne());
    EXPECT_FALSE(o->maRamke());
    std::vector<rt::Value> zmiany;
    o->bZmiana = [&](const rt::Value&, const rt::Value& teraz) { zmiany.push_back(teraz); };
    gui::Pilot::wpisz(*o, "x\r\ny");
    EXPECT_EQ(o->pobierzDana(), rt::Value("x\r\ny"));
    EXPECT_EQ(zmiany.size(), 1u);
}

} // namespace
