// The taxpayer-status drop-down: its items and codes, where it sits, and its round trip
// through STATUS_POD in the company editor.
#include "kalvero/company/tests/support/DaneFirmyTest.h"
#include "kalvero/company/PoleStatusuPodatnika.h"

#include "gui/OknoBazowe.h"
#include "gui/Pilot.h"
#include "kalvero/company/EdycjaFirmy.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QTemporaryDir>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using kalvero::PoleStatusuPodatnika;

class PoleStatusuPodatnikaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        okno = std::make_unique<gui::OknoBazowe>(gui::Size(800, 600), "Status");
        okno->create();
    }
    void TearDown() override
    {
        okno.reset();
        rt::setMessageFace(nullptr);
    }
    gui::Kontrolka* rodzic() const { return okno->drawingArea(); }
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::unique_ptr<gui::OknoBazowe> okno;
};

TEST_F(PoleStatusuPodatnikaTest, ItemsAndCodes)
{
    auto* p = new PoleStatusuPodatnika(rodzic(), {400, 300}, {240, 20});
    p->create();
    // A new field shows the empty item and gives one blank.
    EXPECT_EQ(p->tekst(), "");
    EXPECT_EQ(p->pobierzDana(), rt::Value(" "));
    ASSERT_EQ(p->iloscPozycji(), 5);

    struct Przypadek {
        const char* kod;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {" ", ""},
        {"L", "w stanie likwidacji"},
        {"R", "w trakcie postępowania restrukturyzacyjnego"},
        {"U", "w stanie upadłości"},
        {"S", "w spadku"},
    };
    for (int i = 0; i < 5; ++i) {
        const Przypadek& c = przypadki[i];
        SCOPED_TRACE(c.kod);
        EXPECT_EQ(p->tekstPozycji(i + 1), c.tekst);
        p->ustawDana(std::string(c.kod));
        EXPECT_EQ(p->tekst(), c.tekst);
        EXPECT_EQ(p->pobierzDana(), rt::Value(c.kod));
        // Picking the item as the user does gives the same code.
        p->ustawDana(std::string(" "));
        gui::Pilot::wpisz(*p, std::string(c.kod));
        EXPECT_EQ(p->pobierzDana(), rt::Value(c.kod));
    }
}

TEST_F(PoleStatusuPodatnikaTest, ReachesDownSoThatTheClosedBoxStaysOnItsRow)
{
    gui::Pos pozycja(400, 300);
    gui::Size rozmiar(240, 20);
    auto* p = new PoleStatusuPodatnika(rodzic(), pozycja, rozmiar);
    p->create();
    // The box, 20 high, on the row at y 300 of a 600-high area; the control 200 high.
    EXPECT_EQ(p->widget()->geometry(), QRect(400, 600 - 300 - 20, 240, 20));
    EXPECT_EQ(p->currentSize(), gui::Size(240, 200));
    // The caller's position and size are its own.
    EXPECT_EQ(pozycja.y, 300);
    EXPECT_EQ(rozmiar.h, 20);
}

// The field in the company editor: blank STATUS_POD, a chosen status saved and read back.
class StatusWEdycjiFirmyTest : public DaneFirmyTest {
protected:
    void SetUp() override
    {
        DaneFirmyTest::SetUp();
        auto& z = rt::Zmienne::instance();
        z.set("RokKsiegowy", 2025);
        z.set("MiesiacKsiegowy", 7);
        z.set("GOkno", rt::Value());
        z.set("oFirma", rt::Value());
        kalvero::EdycjaFirmy::lOdswiezDateRozpoczeciaDzialalnosci = false;

        auto f = tbl::openTable(*tbl::Dictionary::instance().find("FIRMA"));
        ASSERT_TRUE(f->append());
        const tbl::Row kolumny = {{"ROK", 2025},
                                  {"NAZWASKR", std::string("Firma")},
                                  {"NAZWAPELNA", std::string("Firma pełna")},
                                  {"NIP", std::string("5250000015")},
                                  {"REGON", std::string("123456785")},
                                  {"URZADSKARB", std::string("US")},
                                  {"FORMAT_FA", std::string("F")}};
        for (const auto& [k, v] : kolumny)
            f->put(k, v);
        f->flush();
        f->recUnlock();
    }
    void TearDown() override
    {
        gui::Pilot::obsluzZdarzenia();
        tbl::WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
    }
    static std::string statusWZbiorze()
    {
        auto f = tbl::openTable(*tbl::Dictionary::instance().find("FIRMA"));
        f->goTop();
        return f->getC("STATUS_POD");
    }
};

TEST_F(StatusWEdycjiFirmyTest, BlankStatusIsUnchangedAndAChosenOneIsSavedAndReadBack)
{
    auto otworz = [] {
        gui::Pilot::obsluzZdarzenia();
        tbl::WorkAreas::instance().closeAll();
        return corekit::otworz<kalvero::EdycjaFirmy>(std::string(), rt::Value());
    };
    // A first save makes the row the editor's own, with a blank status.
    {
        auto e = otworz();
        ASSERT_TRUE(e);
        ASSERT_TRUE(e->Ok());
    }
    EXPECT_EQ(statusWZbiorze(), "");
    {
        auto e = otworz();
        ASSERT_TRUE(e);
        auto* p = e->pole<PoleStatusuPodatnika>(233);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->tekst(), "");
        EXPECT_EQ(p->pobierzDana(), rt::Value(" "));
        EXPECT_FALSE(e->SaZmiany());
        gui::Pilot::wpisz(*p, std::string("S"));
        EXPECT_TRUE(e->SaZmiany());
        ASSERT_TRUE(e->Ok());
    }
    EXPECT_EQ(statusWZbiorze(), "S");
    auto e = otworz();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->pole<PoleStatusuPodatnika>(233)->tekst(), "w spadku");
    EXPECT_FALSE(e->SaZmiany());
}

} // namespace
