// The application object's switches and loading phase, quit with an exit code, and the
// unattended message face of headless runs.
#include "appkit/Aplikacja.h"
#include "appkit/KoniecProgramu.h"
#include "appkit/TwarzBezobslugowa.h"
#include "runtime/Guard.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string czytaj(const fs::path& p)
{
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path plikTymczasowy(const std::string& nazwa)
{
    const fs::path p = fs::temp_directory_path() / ("appkit-" + std::to_string(::getpid()) + "-" + nazwa);
    fs::remove(p);
    return p;
}

} // namespace

TEST(Aplikacja, SwitchesAreFoundWhereverTheyStandInEitherCase)
{
    const rt::Value a = rt::createByClassName("Aplikacja", std::vector<rt::Value>{rt::Value("2026.2.4.4886")});
    auto app = std::dynamic_pointer_cast<appkit::Aplikacja>(a.asObject());
    ASSERT_TRUE(app);
    app->ustawParametry({"", "/dane/firma", "12", "-X", "-f"});
    EXPECT_TRUE(app->Parametr("-x"));
    EXPECT_TRUE(app->Parametr("-f"));
    EXPECT_FALSE(app->Parametr("-c"));
    EXPECT_FALSE(app->Parametr("/dane"));
    EXPECT_EQ(app->send("cNumerWersji", {}).asText(), "2026.2.4.4886");
    const rt::Value arg = rt::Value("-f");
    EXPECT_TRUE(app->send("Parametr", std::span<const rt::Value>(&arg, 1)).asLogical());
    EXPECT_EQ(app->send("aParametry", {}).asArray().size(), 5u);

    // Without a Qt application the loading phase runs without its window.
    app->RozpocznijLadowanie(true);
    EXPECT_TRUE(app->trwaLadowanie());
    EXPECT_EQ(app->oknoLadowania(), nullptr);
    app->ustawNapisLadowania("Przygotowywanie do uruchomienia");
    EXPECT_EQ(app->napisLadowania(), "Przygotowywanie do uruchomienia");
    app->ZakonczLadowanie();
    EXPECT_FALSE(app->trwaLadowanie());
}

TEST(KoniecProgramu, QuitCarriesTheExitCodeThroughGuardedSteps)
{
    try {
        rt::guarded("krok", [] { appkit::AppQuit(1); });
        FAIL() << "the quit call was swallowed";
    } catch (const appkit::KoniecProgramu& k) {
        EXPECT_EQ(k.kod(), 1);
    }
}

TEST(TwarzBezobslugowa, MessagesAreLoggedAndQuestionsAnsweredInOrder)
{
    const fs::path plik = plikTymczasowy("komunikaty.txt");
    auto twarz = std::make_shared<appkit::TwarzBezobslugowa>(plik, "t,N,2,T");
    rt::setMessageFace(twarz);
    rt::POWIADOMIENIE("Zakończono tworzenie danych.");
    EXPECT_TRUE(rt::PYTANIE("Czy na pewno?"));
    EXPECT_FALSE(rt::PYTANIE("Czy na pewno\r\nteraz?"));
    EXPECT_EQ(rt::PytanieCustomowe("Wybierz rok", "Tworzenie nowej firmy", {"2025", "2026"}), 1);
    EXPECT_EQ(rt::PytanieCustomowe("Wybierz rok", "Tworzenie nowej firmy", {"2025", "2026"}), 0);
    // No answer left: the run ends with a clear error naming the question.
    try {
        rt::PYTANIE("Czy zamknąć okna?");
        ADD_FAILURE() << "an unanswered question went on";
    } catch (const appkit::BrakOdpowiedzi& e) {
        EXPECT_NE(std::string(e.what()).find("Czy zamknąć okna?"), std::string::npos);
    }
    rt::setMessageFace(nullptr);
    const std::string log = czytaj(plik);
    EXPECT_NE(log.find("POWIADOMIENIE: Zakończono tworzenie danych.\n"), std::string::npos) << log;
    EXPECT_NE(log.find("PYTANIE: Czy na pewno  teraz?\nODPOWIEDZ: N\n"), std::string::npos) << log;
    EXPECT_NE(log.find("PYTANIECUSTOMOWE: Wybierz rok\nODPOWIEDZ: 2\n"), std::string::npos) << log;
    EXPECT_NE(log.find("BRAK ODPOWIEDZI: Czy zamknąć okna?"), std::string::npos) << log;
    fs::remove(plik);
}

TEST(TwarzBezobslugowa, ChosenOnlyWhenTheEnvironmentNamesAFile)
{
    ::unsetenv("KALVERO_KOMUNIKATY");
    EXPECT_EQ(appkit::TwarzBezobslugowa::zeSrodowiska(), nullptr);
    ::setenv("KALVERO_KOMUNIKATY", plikTymczasowy("env.txt").c_str(), 1);
    ::setenv("KALVERO_ODPOWIEDZI", "N", 1);
    auto twarz = appkit::TwarzBezobslugowa::zeSrodowiska();
    ASSERT_NE(twarz, nullptr);
    rt::setMessageFace(twarz);
    EXPECT_FALSE(rt::PYTANIE("Czy?"));
    EXPECT_THROW(rt::PYTANIE("Czy jeszcze?"), appkit::BrakOdpowiedzi);
    rt::setMessageFace(nullptr);
    ::unsetenv("KALVERO_KOMUNIKATY");
    ::unsetenv("KALVERO_ODPOWIEDZI");
}
