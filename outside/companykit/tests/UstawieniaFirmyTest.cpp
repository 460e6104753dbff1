// The company settings row of USTAW: a setting stored through `zapisz` is in the file and
// in the object at once, the company selection reads it back for any year, and a write
// that cannot take the row (or names no column) is reported and changes nothing.
#include "companykit/TabelaUstaw.h"
#include "companykit/UstawieniaFirmy.h"
#include "companykit/WybierzTaFirme.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class UstawieniaFirmyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        katalog = fs::temp_directory_path() / ("ustaw-" + std::to_string(::getpid()));
        fs::create_directories(katalog / "2025");
        auto& d = tbl::Dictionary::instance();
        d.setDataRoot(katalog);
        d.setYear(2025);
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        czekanie = tbl::lockWait();
        tbl::setLockWait(50ms);
    }
    void TearDown() override
    {
        tbl::setLockWait(czekanie);
        rt::setMessageFace(nullptr);
        std::error_code ec;
        fs::remove_all(katalog, ec);
    }
    fs::path plik() const { return tbl::Dictionary::instance().pathOf(companykit::TabelaUstaw::definicja()); }
    // What another station reads from the file.
    rt::Value zapisane() const
    {
        if (!fs::exists(plik()))
            return {};
        auto t = tbl::openDbf(plik());
        t->goTop();
        return t->eof() ? rt::Value() : t->get("ZAMK_DATA");
    }
    std::uint32_t wiersze() const { return tbl::openDbf(plik())->recCount(); }

    fs::path katalog;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::chrono::milliseconds czekanie{};
};

TEST_F(UstawieniaFirmyTest, StoredSettingIsInTheFileAndTheObjectAndSurvivesASelection)
{
    companykit::UstawieniaFirmy u;
    const rt::Value args[] = {rt::Value("zamk_data"), rt::Value(rt::Date(2025, 3, 31))};
    EXPECT_EQ(u.send("zapisz", args), rt::Value(true));
    EXPECT_EQ(u.send("ZAMK_DATA", {}), rt::Value(rt::Date(2025, 3, 31)));
    EXPECT_EQ(zapisane(), rt::Value(rt::Date(2025, 3, 31)));

    // A second write changes the one row; an empty date clears it.
    EXPECT_TRUE(u.zapisz("ZAMK_DATA", rt::Date(2025, 4, 30)));
    EXPECT_TRUE(u.zapisz("ZAMK_DATA", rt::Date()));
    EXPECT_EQ(wiersze(), 1u);
    EXPECT_EQ(zapisane(), rt::Value(rt::Date()));
    EXPECT_TRUE(u.zapisz("ZAMK_DATA", rt::Date(2024, 12, 31)));
    EXPECT_TRUE(komunikaty->recorded().empty());

    // The company's setting holds for a year with no company row as well.
    auto& z = rt::Zmienne::instance();
    z.set("oUstawieniaFirmy", rt::Value());
    z.set("RokKsiegowy", 2019);
    companykit::WybierzTaFirme();
    auto wczytane = z.object<companykit::UstawieniaFirmy>("oUstawieniaFirmy");
    ASSERT_TRUE(wczytane);
    EXPECT_EQ(wczytane->send("ZAMK_DATA", {}), rt::Value(rt::Date(2024, 12, 31)));
}

TEST_F(UstawieniaFirmyTest, AWriteThatCannotTakeTheRowChangesNothing)
{
    struct Przypadek {
        const char* opis;
        bool wierszJest;      // the row exists before the write
        bool blokadaPliku;    // the other station holds the whole file
    };
    const Przypadek przypadki[] = {
        {"row locked elsewhere", true, false},
        {"file locked elsewhere, no row yet", false, true},
        {"file locked elsewhere, row there", true, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        std::error_code ec;
        fs::remove(plik(), ec);
        komunikaty->clear();
        companykit::UstawieniaFirmy u;
        if (p.wierszJest) {
            ASSERT_TRUE(u.zapisz("ZAMK_DATA", rt::Date(2025, 1, 31)));
        }
        const rt::Value przed = zapisane();
        auto inna = tbl::openTable(*tbl::Dictionary::instance().find("USTAW"));
        inna->goTop();
        ASSERT_TRUE(p.blokadaPliku ? inna->fileLock() : inna->recLock());

        EXPECT_FALSE(u.zapisz("ZAMK_DATA", rt::Date(2025, 6, 30)));
        EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{companykit::UstawieniaFirmy::KomunikatBlokady});
        EXPECT_EQ(u.send("ZAMK_DATA", {}), p.wierszJest ? rt::Value(rt::Date(2025, 1, 31)) : rt::Value());
        EXPECT_EQ(zapisane(), przed);

        // Once the other station lets go, the same write goes through.
        inna.reset();
        EXPECT_TRUE(u.zapisz("ZAMK_DATA", rt::Date(2025, 6, 30)));
        EXPECT_EQ(zapisane(), rt::Value(rt::Date(2025, 6, 30)));
        EXPECT_EQ(wiersze(), 1u);
    }
}

TEST_F(UstawieniaFirmyTest, ASettingTheTableDoesNotHoldIsReportedNotKept)
{
    companykit::UstawieniaFirmy u;
    EXPECT_FALSE(u.zapisz("NIE_MA", rt::Value("x")));
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_NE(komunikaty->recorded()[0].text.find("NIE_MA"), std::string::npos);
    EXPECT_TRUE(u.send("NIE_MA", {}).isNil());
    // A value the column cannot hold is refused by the table and reported.
    komunikaty->clear();
    EXPECT_FALSE(u.zapisz("ZAMK_DATA", rt::Value("jutro")));
    EXPECT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_TRUE(u.send("ZAMK_DATA", {}).isNil());
}

} // namespace
