// KSeF answers: the texts per type, the obligation date from the company settings or the
// statutory start, sending switched on, and the same answers reached by name.
#include "basekit/FunkcjeKSeF.h"

#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using basekit::FunkcjeKSeF;

// Company settings as the settings object answers them: a member nobody set is NIL.
class Ustawienia : public rt::Object {
public:
    std::map<std::string, rt::Value> m;
    std::string className() const override { return "UstawieniaFirmy"; }
    rt::Value send(std::string_view n, std::span<const rt::Value>) override
    {
        auto it = m.find(std::string(n));
        return it == m.end() ? rt::Value() : it->second;
    }
};

class FunkcjeKSeFTest : public ::testing::Test {
protected:
    void SetUp() override { rt::Zmienne::instance().set("oUstawieniaFirmy", rt::Value(std::shared_ptr<rt::Object>(u))); }
    void TearDown() override { rt::Zmienne::instance().set("oUstawieniaFirmy", rt::Value()); }
    std::shared_ptr<Ustawienia> u = std::make_shared<Ustawienia>();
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

    u->m["KSEF_DATA"] = rt::Date(2026, 4, 1);
    EXPECT_FALSE(FunkcjeKSeF::obowiazuje(rt::Date(2026, 3, 31)));
    EXPECT_TRUE(FunkcjeKSeF::obowiazuje(rt::Date(2026, 4, 1)));

    u->m["KSEF_DATA"] = rt::Date();   // an empty setting: the statutory start again
    EXPECT_TRUE(FunkcjeKSeF::obowiazuje(rt::Date(2026, 2, 1)));
}

TEST_F(FunkcjeKSeFTest, SwitchedOnByTheCompanySetting)
{
    EXPECT_FALSE(FunkcjeKSeF::wlaczony());
    u->m["KSEF"] = true;
    EXPECT_TRUE(FunkcjeKSeF::wlaczony());
    u->m["KSEF"] = "";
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
    u->m["KSEF"] = true;
    EXPECT_EQ(k->send("wlaczony", {}), rt::Value(true));
}

} // namespace
