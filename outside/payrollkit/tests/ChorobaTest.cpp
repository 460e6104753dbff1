// The illness-code table: codes the ZUS reports accept (three digits, no repeats, in
// ascending order, each described) and the same table by name.
#include "payrollkit/Choroba.h"

#include "runtime/NameRegistry.h"

#include <gtest/gtest.h>

namespace {

using payrollkit::Choroba;

TEST(ChorobaTest, CodesAreThreeDigitUniqueAscendingAndDescribed)
{
    const auto& k = Choroba::kody();
    ASSERT_FALSE(k.empty());
    for (std::size_t i = 0; i < k.size(); ++i) {
        EXPECT_GE(k[i].kod, 100) << k[i].kod;
        EXPECT_LE(k[i].kod, 999) << k[i].kod;
        EXPECT_FALSE(k[i].opis.empty()) << k[i].kod;
        if (i > 0) {
            EXPECT_LT(k[i - 1].kod, k[i].kod);
        }
    }
    EXPECT_EQ(Choroba::opis(313), "zasiłek chorobowy z ubezpieczenia chorobowego");
    EXPECT_EQ(Choroba::opis(999), "");
}

TEST(ChorobaTest, ByNameGivesPairsOfCodeAndDescription)
{
    const rt::Value v = rt::NameRegistry::instance().classObject("Choroba")->send("aKodyChorob", {});
    ASSERT_TRUE(v.isArray());
    ASSERT_EQ(v.asArray().size(), Choroba::kody().size());
    const rt::Value& pierwszy = v.asArray()[0];
    ASSERT_TRUE(pierwszy.isArray());
    ASSERT_EQ(pierwszy.asArray().size(), 2u);
    EXPECT_EQ(pierwszy.asArray()[0], rt::Value(rt::Decimal(Choroba::kody()[0].kod)));
    EXPECT_EQ(pierwszy.asArray()[1], rt::Value(Choroba::kody()[0].opis));
}

} // namespace
