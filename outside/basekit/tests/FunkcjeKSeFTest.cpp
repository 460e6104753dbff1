// KSeF answers: the texts per type, the obligation date from the company settings or the
// statutory start, sending switched on, and the same answers reached by name.
#include "basekit/FunkcjeKSeF.h"

#include "companykit/UstawieniaFirmy.h"
#include "companykit/WybierzTaFirme.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using basekit::FunkcjeKSeF;

// The program's company settings object, as the company selection sets it for a company
// with no row and no stored settings: a member nobody set is NIL.
class FunkcjeKSeFTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(katalog.isValid());
        tbl::Dictionary::instance().setDataRoot(katalog.path().toStdString());
        tbl::Dictionary::instance().setYear(2025);
        rt::Zmienne::instance().set("RokKsiegowy", 2025);
        companykit::WybierzTaFirme();
        u = rt::Zmienne::instance().object<companykit::UstawieniaFirmy>("oUstawieniaFirmy");
        ASSERT_TRUE(u);
    }
    void TearDown() override
    {
        rt::Zmienne::instance().set("oUstawieniaFirmy", rt::Value());
        rt::Zmienne::instance().set("oFirma", rt::Value());
        tbl::Dictionary::instance().setDataRoot(".");
    }
    QTemporaryDir katalog;
    std::shared_ptr<companykit::UstawieniaFirmy> u;
};

TEST(FunkcjeKSeF, TextsPerType)
{
    std::set<std::string> teksty;
    for (const std::string& t : FunkcjeKSeF::typy()) {
        const std::string o = FunkcjeKSeF::opisWedlugTypu(t);
        EXPECT_FALSE(o.empty()) << t;
        EXPECT_LE(o.size(), 45u) << t;   // fits the KSeF number field
        teksty.insert(o);
        EXPECT_EQ(FunkcjeKSeF::opisWedlugTypu(" " + t + " "), o);   // padded as stored
    }
    EXPECT_EQ(teksty.size(), FunkcjeKSeF::typy().size());
    EXPECT_EQ(FunkcjeKSeF::opisWedlugTypu(""), "");
    EXPECT_EQ(FunkcjeKSeF::opisWedlugTypu("XYZ"), "");
    EXPECT_EQ(FunkcjeKSeF::typy(), (std::vector<std::string>{"OFF", "BFK", "DI"}));
}

TEST_F(FunkcjeKSeFTest, ObligationFromJoiningDateOrStatutoryStart)
{
    EXPECT_FALSE(FunkcjeKSeF::obowiazuje(rt::Date()));
    EXPECT_FALSE(FunkcjeKSeF::obowiazuje(rt::Date(2026, 1, 31)));
    EXPECT_TRUE(FunkcjeKSeF::obowiazuje(rt::Date(2026, 2, 1)));

    u->set("KSEF_DATA", rt::Date(2026, 4, 1));
    EXPECT_FALSE(FunkcjeKSeF::obowiazuje(rt::Date(2026, 3, 31)));
    EXPECT_TRUE(FunkcjeKSeF::obowiazuje(rt::Date(2026, 4, 1)));

    u->set("KSEF_DATA", rt::Date());   // an empty setting: the statutory start again
    EXPECT_TRUE(FunkcjeKSeF::obowiazuje(rt::Date(2026, 2, 1)));
}

TEST_F(FunkcjeKSeFTest, SwitchedOnByTheCompanySetting)
{
    EXPECT_FALSE(FunkcjeKSeF::wlaczony());
    u->set("KSEF", true);
    EXPECT_TRUE(FunkcjeKSeF::wlaczony());
    u->set("KSEF", "");
    EXPECT_FALSE(FunkcjeKSeF::wlaczony());
    rt::Zmienne::instance().set("oUstawieniaFirmy", rt::Value());   // no company open
    EXPECT_FALSE(FunkcjeKSeF::wlaczony());
}

TEST_F(FunkcjeKSeFTest, ReachedByName)
{
    auto k = rt::NameRegistry::instance().classObject("FunkcjeKSeF");
    const std::vector<rt::Value> off{rt::Value("OFF")};
    EXPECT_EQ(k->send("opisWedlugTypu", off), rt::Value(FunkcjeKSeF::opisWedlugTypu("OFF")));
    const std::vector<rt::Value> data{rt::Value(rt::Date(2026, 3, 1))};
    EXPECT_EQ(k->send("obowiazuje", data), rt::Value(true));
    const std::vector<rt::Value> zlaData{rt::Value("2026-03-01")};
    EXPECT_EQ(k->send("obowiazuje", zlaData), rt::Value(false));
    u->set("KSEF", true);
    EXPECT_EQ(k->send("wlaczony", {}), rt::Value(true));
}

} // namespace
