// Options object: defaults, a save and a fresh read give the same typed values, by-name access.
#include "optionkit/Opcje.h"

#include "corekit/Ustawienia.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

class OpcjeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("opcje-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        corekit::Ustawienia::przywrocDomyslne();
        corekit::Ustawienia::ustawKatalogUzytkownika(dir_);
        rt::Zmienne::instance().clear();
    }
    void TearDown() override
    {
        corekit::Ustawienia::przywrocDomyslne();
        rt::Zmienne::instance().clear();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(OpcjeTest, SavedOptionsReadBackWithTheirTypes)
{
    optionkit::Opcje a;
    EXPECT_EQ(a.interfejs(), "MDI");
    EXPECT_EQ(a.separatorDaty(), ".");
    a.set("interfejs", "TDI");
    a.set("darkMode", true);
    a.set("wielkoscPaskaNarzedzi", 2);
    a.set("ArchiwumOstatnie", rt::Date(2025, 11, 30));
    a.set("Nowosci", "N");
    ASSERT_TRUE(a.zapisz());

    corekit::Ustawienia::przywrocDomyslne();
    corekit::Ustawienia::ustawKatalogUzytkownika(dir_);
    optionkit::Opcje b;
    ASSERT_TRUE(b.wczytaj());
    EXPECT_EQ(b.interfejs(), "TDI");
    EXPECT_TRUE(b.darkMode());
    EXPECT_EQ(b.wielkoscPaskaNarzedzi(), 2);
    EXPECT_EQ(b.ArchiwumOstatnie(), rt::Date(2025, 11, 30));
    EXPECT_EQ(b.Nowosci(), "N");
    EXPECT_EQ(b.get("darkMode").type(), 'L');
}

TEST_F(OpcjeTest, ProcessObjectSurvivesAndAnswersByName)
{
    auto o = optionkit::Opcje::biezace();
    o->set("separatorDaty", "-");
    EXPECT_EQ(optionkit::Opcje::biezace().get(), o.get());      // one object per process
    const std::span<const rt::Value> args;
    EXPECT_EQ(o->send("SEPARATORDATY", args).asText(), "-");
    EXPECT_TRUE(o->hasMember("wczytaj"));
    EXPECT_FALSE(o->hasMember("nieistniejaca"));
    EXPECT_THROW(o->send("nieistniejaca", args), rt::Error);
}
