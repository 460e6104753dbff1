// The manual opens local pages through OPENWEB; topics cannot leave the manual's folder,
// and OPENWEB hands over only web and file addresses.
#include "gui/OpenWeb.h"
#include "helpkit/Instrukcja.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

namespace {

class InstrukcjaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rt::Zmienne::instance().set("KatalogProgramu", "/opt/kalvero/");
        gui::ustawOtwieranieStron([this](const std::string& a) {
            otwarte.push_back(a);
            return true;
        });
    }
    void TearDown() override { gui::ustawOtwieranieStron({}); }
    std::vector<std::string> otwarte;
};

TEST_F(InstrukcjaTest, TopicsOpenTheirPagesInsideTheManualsFolder)
{
    EXPECT_TRUE(helpkit::Instrukcja().show());
    const rt::Value temat("sprzedaz/dokumenty/ksef.html");
    rt::createByClassName("Instrukcja", std::span(&temat, 1));   // a topic opens at once
    const rt::Value obiekt = rt::createByClassName("Instrukcja");   // the bare object waits
    EXPECT_EQ(otwarte.size(), 2u);
    EXPECT_EQ(obiekt.asObject()->send("show", {}), rt::Value(true));
    EXPECT_EQ(otwarte, (std::vector<std::string>{"file:///opt/kalvero/Instrukcja/index.html",
                                                 "file:///opt/kalvero/Instrukcja/sprzedaz/dokumenty/ksef.html",
                                                 "file:///opt/kalvero/Instrukcja/index.html"}));

    for (const char* zly : {"../../etc/passwd", "/etc/passwd", "a/../../b.html"}) {
        EXPECT_FALSE(helpkit::Instrukcja(zly).show()) << zly;
        EXPECT_TRUE(helpkit::Instrukcja(zly).strona().empty()) << zly;
    }
    EXPECT_EQ(otwarte.size(), 3u);
}

TEST_F(InstrukcjaTest, OpenWebHandsOverOnlyWebAndFileAddresses)
{
    for (const char* dobry : {"https://www.youtube.com/watch?v=x", "http://localhost/", "file:///tmp/a.html",
                              "www.kalvero.pl"})
        EXPECT_TRUE(gui::OPENWEB(dobry)) << dobry;
    for (const char* zly : {"", "javascript:alert(1)", "smb://serwer/udzial", "mailto:a@b.pl"})
        EXPECT_FALSE(gui::OPENWEB(zly)) << zly;
    EXPECT_EQ(otwarte.size(), 4u);
    const rt::Value adres("https://example.org/");
    EXPECT_EQ(rt::callByName("OPENWEB", std::span(&adres, 1)), rt::Value(true));
    EXPECT_EQ(otwarte.back(), "https://example.org/");
}

} // namespace
