// Process-wide variables: declaring keeps an existing value, names ignore case, a switch
// is undone on every way out.
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <stdexcept>

using rt::Value;
using rt::Zmienne;

class ZmienneTest : public ::testing::Test {
protected:
    void SetUp() override { Zmienne::instance().clear(); }
    void TearDown() override { Zmienne::instance().clear(); }
};

TEST_F(ZmienneTest, DeclareKeepsAnExistingValueAndNamesIgnoreCase)
{
    auto& z = Zmienne::instance();
    z.set("Opcje", Value("obiekt opcji"));
    z.declare("OPCJE");                       // a second declaration leaves it alone
    EXPECT_EQ(z.text("opcje"), "obiekt opcji");
    z.declare("MiesiacKsiegowy", 1);
    EXPECT_EQ(z.integer("MIESIACKSIEGOWY"), 1);
    EXPECT_TRUE(z.exists("miesiacksiegowy"));
    EXPECT_FALSE(z.exists("Nieznana"));
    EXPECT_TRUE(z.get("Nieznana").isNil());
    z.declare("GOkno");                        // declared with no value
    EXPECT_TRUE(z.exists("GOkno"));
    EXPECT_TRUE(z.get("GOkno").isNil());
    EXPECT_EQ(z.text("GOkno"), "");
}

TEST_F(ZmienneTest, SwitchIsUndoneOnErrorsToo)
{
    auto& z = Zmienne::instance();
    z.set("RokKsiegowy", 2025);
    z.set("KatalogDanych", "/d/Dane/2025/");
    try {
        rt::ZachowajZmienne guard{"RokKsiegowy", "KatalogDanych", "Chwilowa"};
        z.set("RokKsiegowy", 2024);
        z.set("KatalogDanych", "/d/Dane/2024/");
        z.set("Chwilowa", true);
        throw std::runtime_error("błąd w trakcie");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(z.integer("RokKsiegowy"), 2025);
    EXPECT_EQ(z.text("KatalogDanych"), "/d/Dane/2025/");
    EXPECT_TRUE(z.get("Chwilowa").isNil());
}

TEST_F(ZmienneTest, ObserversSeeAssignmentsAndFolderTextsEndWithASeparator)
{
    auto& z = Zmienne::instance();
    std::vector<std::string> seen;
    const int id = z.observe([&](const std::string& n, const Value& v) { seen.push_back(n + "=" + v.toDisplay()); });
    z.declare("KatalogKorzenia", "/a/");
    z.set("katalogkorzenia", "/b/");
    z.declare("KatalogKorzenia", "/c/");      // exists: no change, no notice
    z.unobserve(id);
    z.set("KatalogKorzenia", "/d/");
    EXPECT_EQ(seen, (std::vector<std::string>{"KatalogKorzenia=/a/", "KatalogKorzenia=/b/"}));
    EXPECT_EQ(rt::tekstKatalogu("/x/Dane"), "/x/Dane/");
    EXPECT_EQ(rt::tekstKatalogu("/x/Dane/"), "/x/Dane/");
    EXPECT_EQ(rt::katalog("KatalogKorzenia"), std::filesystem::path("/d/"));
}
