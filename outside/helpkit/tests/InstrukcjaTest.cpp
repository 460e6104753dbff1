// The manual opens local pages through OPENWEB; topics cannot leave the manual's folder,
// a manual that is not installed is reported, and OPENWEB hands over only web and file
// addresses.
#include "gui/OpenWeb.h"
#include "helpkit/Instrukcja.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class InstrukcjaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("instrukcja-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "Instrukcja" / "sprzedaz" / "dokumenty");
        for (const char* strona : {"index.html", "sprzedaz/dokumenty/ksef.html"})
            std::ofstream(folder_ / "Instrukcja" / strona) << "<html></html>";
        rt::Zmienne::instance().set("KatalogProgramu", folder_.generic_string() + "/");
        komunikaty_ = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty_);
        gui::ustawOtwieranieStron([this](const std::string& a) {
            otwarte.push_back(a);
            return przegladarka;
        });
    }
    void TearDown() override
    {
        gui::ustawOtwieranieStron({});
        rt::setMessageFace(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string adres(const std::string& strona) const
    {
        return "file://" + (folder_ / "Instrukcja" / strona).generic_string();
    }
    std::filesystem::path folder_;
    std::shared_ptr<rt::ScriptedMessages> komunikaty_;
    std::vector<std::string> otwarte;
    bool przegladarka = true;
};

TEST_F(InstrukcjaTest, TopicsOpenTheirPagesInsideTheManualsFolder)
{
    EXPECT_TRUE(helpkit::Instrukcja().show());
    const rt::Value temat("sprzedaz/dokumenty/ksef.html");
    rt::createByClassName("Instrukcja", std::span(&temat, 1));   // a topic opens at once
    const rt::Value obiekt = rt::createByClassName("Instrukcja");   // the bare object waits
    EXPECT_EQ(otwarte.size(), 2u);
    EXPECT_EQ(obiekt.asObject()->send("show", {}), rt::Value(true));
    EXPECT_EQ(otwarte, (std::vector<std::string>{adres("index.html"), adres("sprzedaz/dokumenty/ksef.html"),
                                                 adres("index.html")}));
    EXPECT_TRUE(obiekt.asObject()->hasMember("open"));
    EXPECT_EQ(obiekt.asObject()->send("open", {}), rt::Value(true));
    EXPECT_EQ(otwarte.size(), 4u);
    EXPECT_TRUE(komunikaty_->recorded().empty());

    for (const char* zly : {"../../etc/passwd", "/etc/passwd", "a/../../b.html"}) {
        EXPECT_FALSE(helpkit::Instrukcja(zly).show()) << zly;
        EXPECT_TRUE(helpkit::Instrukcja(zly).strona().empty()) << zly;
    }
    EXPECT_EQ(otwarte.size(), 4u);
}

TEST_F(InstrukcjaTest, AManualThatIsNotInstalledOrCannotBeOpenedIsReported)
{
    // A topic page that is missing, then no manual at all: the user is told, nothing opens.
    EXPECT_FALSE(helpkit::Instrukcja("brak/strony.html").show());
    std::filesystem::remove_all(folder_ / "Instrukcja");
    EXPECT_FALSE(helpkit::Instrukcja().show());
    EXPECT_TRUE(otwarte.empty());
    std::filesystem::create_directories(folder_ / "Instrukcja");
    std::ofstream(folder_ / "Instrukcja" / "index.html") << "<html></html>";
    przegladarka = false;
    EXPECT_FALSE(helpkit::Instrukcja().show());
    const auto& k = komunikaty_->recorded();
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0].text, helpkit::Instrukcja::BrakInstrukcji);
    EXPECT_EQ(k[1].text, helpkit::Instrukcja::BrakInstrukcji);
    EXPECT_EQ(k[1].kind, rt::MessageKind::Powiadomienie);
    EXPECT_EQ(k[2].text, helpkit::Instrukcja::BrakPrzegladarki);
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
