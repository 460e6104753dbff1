// The version check against a local answering server: newer, same and older versions,
// an unset or non-web address, a server that is down or answers an error.
#include "appkit/Aplikacja.h"
#include "appkit/SprawdzWersje.h"
#include "corekit/Ustawienia.h"
#include "gui/OpenWeb.h"
#include "net/SerwerTestowy.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using appkit::SprawdzWersje;

class SprawdzWersjeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("wersje-" + std::to_string(::getpid()));
        ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        corekit::Ustawienia::przywrocDomyslne();
        komunikaty_ = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty_);
        rt::Zmienne::instance().set(
            "oApp", rt::Value(std::shared_ptr<rt::Object>(std::make_shared<appkit::Aplikacja>("2026.2.4.4886"))));
        gui::ustawOtwieranieStron([this](const std::string& a) {
            otwarte.push_back(a);
            return true;
        });
    }
    void TearDown() override
    {
        gui::ustawOtwieranieStron({});
        rt::setMessageFace(nullptr);
        std::error_code e;
        std::filesystem::remove_all(folder_, e);
    }
    static void adresSerwera(const std::string& a)
    {
        auto u = corekit::Ustawienia::ini("Ustawienia", true);
        u->update("Aktualizacja", "AdresSerwera", a);
        u->save();
    }
    std::filesystem::path folder_;
    std::shared_ptr<rt::ScriptedMessages> komunikaty_;
    std::vector<std::string> otwarte;
};

TEST_F(SprawdzWersjeTest, VersionsCompareByTheirNumberedParts)
{
    EXPECT_EQ(SprawdzWersje::porownaj("2026.2.4.4886", "2026.2.4.4886"), 0);
    EXPECT_EQ(SprawdzWersje::porownaj("2026.2.10.1", "2026.2.9.9999"), 1);
    EXPECT_EQ(SprawdzWersje::porownaj("2026.2", "2026.2.0.0"), 0);
    EXPECT_EQ(SprawdzWersje::porownaj("2025.9.9.9", "2026.1"), -1);
}

TEST_F(SprawdzWersjeTest, ServerAnswersDecideWhatTheUserIsTold)
{
    net::SerwerTestowy serwer;
    adresSerwera(serwer.adres());

    serwer.odpowiadaj({200, "2026.3.0.5000\r\nhttps://pobierz.example/kalvero\r\n", "text/plain"});
    komunikaty_->answer(true);
    EXPECT_EQ(SprawdzWersje::sprawdz(), SprawdzWersje::Wynik::Nowsza);
    EXPECT_EQ(otwarte, std::vector<std::string>{"https://pobierz.example/kalvero"});
    ASSERT_EQ(serwer.zadania().size(), 1u);
    EXPECT_EQ(serwer.zadania()[0].sciezka, "/wersja");

    // Declined: nothing opens. A download line that is no web address: the server's page.
    serwer.odpowiadaj({200, "2026.3.0.5000\nfile:///etc/passwd", "text/plain"});
    komunikaty_->answer(false);
    EXPECT_EQ(SprawdzWersje::sprawdz(), SprawdzWersje::Wynik::Nowsza);
    EXPECT_EQ(otwarte.size(), 1u);
    komunikaty_->answer(true);
    SprawdzWersje::sprawdz();
    EXPECT_EQ(otwarte.back(), serwer.adres() + "/");

    for (const char* w : {"2026.2.4.4886", "2025.12.1.1"}) {
        serwer.odpowiadaj({200, w, "text/plain"});
        komunikaty_->clear();
        EXPECT_EQ(SprawdzWersje::sprawdz(), SprawdzWersje::Wynik::Aktualna) << w;
        EXPECT_EQ(komunikaty_->texts(), std::vector<std::string>{"Posiadasz najnowszą wersję programu (2026.2.4.4886)."});
    }

    serwer.odpowiadaj({500, "błąd", "text/plain"});
    komunikaty_->clear();
    EXPECT_EQ(SprawdzWersje::sprawdz(), SprawdzWersje::Wynik::BladPolaczenia);
    ASSERT_EQ(komunikaty_->recorded().size(), 1u);
    EXPECT_EQ(komunikaty_->recorded()[0].kind, rt::MessageKind::Niepowodzenie);
    EXPECT_NE(komunikaty_->texts()[0].find("500"), std::string::npos);
}

TEST_F(SprawdzWersjeTest, WithoutAUsableAddressOrServerTheUserIsToldNoCheckWasPossible)
{
    for (const char* a : {"", "ftp://serwer/", "serwer.example"}) {
        adresSerwera(a);
        komunikaty_->clear();
        EXPECT_EQ(SprawdzWersje::sprawdz(), SprawdzWersje::Wynik::BrakAdresu) << a;
        EXPECT_EQ(komunikaty_->texts(),
                  std::vector<std::string>{"Nie można sprawdzić, czy dostępna jest nowsza wersja programu: nie ustawiono "
                                           "adresu serwera uaktualnień."});
    }
    std::string adres;
    {
        net::SerwerTestowy serwer;
        adres = serwer.adres();
    }
    adresSerwera(adres);   // nobody listens there any more
    komunikaty_->clear();
    EXPECT_EQ(rt::callByName("SprawdzWersje"), rt::Value());
    ASSERT_EQ(komunikaty_->texts().size(), 1u);
    EXPECT_EQ(komunikaty_->texts()[0].rfind("Nie można sprawdzić, czy dostępna jest nowsza wersja programu: ", 0), 0u);
    EXPECT_TRUE(otwarte.empty());
}

} // namespace
