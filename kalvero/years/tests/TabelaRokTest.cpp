// The year table ROK as the program declares it: a new table holds no year, the statutory
// scales are the dictionary's rows, and the scale panel fetches a year's scale into the
// year's record and stores it in the table's own fields.
#include "kalvero/years/TabelaRok.h"
#include "ksiegi/registers/PoleSkaliPodatkowej.h"

#include "corekit/OknoModalne.h"
#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using rt::Decimal;

namespace {

class TabelaRokTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        korzen = fs::temp_directory_path() / ("kalvero-rok-" + std::to_string(::getpid()));
        fs::remove_all(korzen);
        fs::create_directories(korzen / "2025");
        tbl::Dictionary::instance().setDataRoot(korzen);
        tbl::Dictionary::instance().setYear(2025);
        rt::Zmienne::instance().set("RokKsiegowy", 2025);
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
    }
    void TearDown() override
    {
        tbl::WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
        fs::remove_all(korzen);
    }
    fs::path korzen;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

TEST_F(TabelaRokTest, NewTableHoldsNoYearAndTheScalesAreTheDictionarysRows)
{
    ASSERT_NE(tbl::Dictionary::instance().find("rok"), nullptr);
    const int n = tbl::OTWORZZBIOR("ROK");
    ASSERT_GT(n, 0);
    EXPECT_EQ(tbl::WorkAreas::instance().find(n)->recCount(), 0u);
    EXPECT_TRUE(fs::exists(korzen / "Tabele" / "Rok.dbf"));
    bool rok2025 = false;
    for (const tbl::Row& w : tbl::XDLDATA("ROK"))
        for (const auto& [pole, v] : w)
            if (pole == "ROK_KS" && v == rt::Value(2025))
                rok2025 = true;
    EXPECT_TRUE(rok2025);
}

TEST_F(TabelaRokTest, FetchedScaleIsStoredInTheYearsRecord)
{
    gui::Pilot::aplikacja();
    corekit::OknoModalne okno(gui::Size(620, 260), "Rok");
    okno.create();
    auto* panel = new ksiegi::PoleSkaliPodatkowej(okno.drawingArea(), {5, 5}, {600, 240});
    panel->create();

    const int n = tbl::OTWORZZBIOR("ROK");
    ASSERT_GT(n, 0);
    tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
    ASSERT_TRUE(w.append());
    w.put("ROK_KS", Decimal(2025));
    panel->pobierz();
    panel->ZapiszZmiany();
    w.recUnlock();
    tbl::ZAMKNIJZBIOR(n);

    auto t = tbl::openTable(kalvero::TabelaRok::definicja());
    ASSERT_EQ(t->recCount(), 1u);
    t->goTop();
    EXPECT_EQ(t->getN("ROK_KS"), Decimal(2025));
    EXPECT_EQ(t->getN("ILOSC_PR"), Decimal(-1)) << "two brackets are stored as 2 - 3";
    EXPECT_EQ(t->getN("PROG_POD1"), Decimal(120000));
    EXPECT_EQ(t->getN("STAWKA1"), Decimal(12));
    EXPECT_EQ(t->getN("STAWKA2"), Decimal(32));
    EXPECT_EQ(t->getN("ULGA_POD"), Decimal(30000));
    EXPECT_EQ(t->getN("KW_ZM_POD"), Decimal(3600));
    EXPECT_EQ(t->getN("PROG_RUP1"), Decimal(0)) << "the tax-free amount is granted in the first bracket";
    EXPECT_TRUE(komunikaty->texts().empty());
}

} // namespace
