// User rights of the network version: refusals per logged-in user, kept in the program's
// settings store, reachable by name; the single-user version refuses nothing.
#include "corekit/KontrolaUzytkownikow.h"
#include "corekit/Logowanie.h"
#include "corekit/Siec.h"
#include "corekit/Ustawienia.h"
#include "runtime/NameRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using corekit::KontrolaUzytkownikow;

namespace {

class KontrolaUzytkownikowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        katalog = fs::temp_directory_path() /
                  ("corekit-prawa-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(katalog);
        corekit::Ustawienia::przywrocDomyslne();
        corekit::Ustawienia::ustawKatalog(katalog);
        corekit::Siec::wersjaSieciowa = true;
        corekit::Logowanie::ustawUzytkownika("jan");
    }
    void TearDown() override
    {
        corekit::Siec::wersjaSieciowa = false;
        corekit::Logowanie::wyloguj();
        corekit::Ustawienia::przywrocDomyslne();
        fs::remove_all(katalog);
    }
    fs::path katalog;
};

const std::string Nowy = "Wywołanie w oknie \"Kontrahenci\" funkcji \"Nowy\"";

TEST_F(KontrolaUzytkownikowTest, RefusalsBelongToOneUserAndOneFunction)
{
    // Descriptions with the characters an INI file treats specially.
    const std::string trudny = "Wywołanie w oknie \"A=B; [C]\" funkcji \"# 50%\"";
    KontrolaUzytkownikow::zabron("jan", Nowy);
    KontrolaUzytkownikow::zabron("jan", trudny);
    KontrolaUzytkownikow::zabron("ewa", "Otworzenie okna \"Firma\"");

    struct Przypadek {
        const char* uzytkownik;
        std::string opis;
        bool dostep;
    };
    const Przypadek przypadki[] = {
        {"jan", Nowy, false},
        {"jan", trudny, false},
        {"jan", "Wywołanie w oknie \"Kontrahenci\" funkcji \"Popraw\"", true},
        {"jan", "Otworzenie okna \"Firma\"", true},
        {"ewa", Nowy, true},
        {"ewa", "Otworzenie okna \"Firma\"", false},
        {"", Nowy, false},                            // nobody logged in: no rights
        {"", "Otworzenie okna \"Firma\"", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.uzytkownik) + ": " + p.opis);
        corekit::Logowanie::ustawUzytkownika(p.uzytkownik);
        EXPECT_EQ(KontrolaUzytkownikow::dostep(p.opis), p.dostep);
    }

    corekit::Logowanie::ustawUzytkownika("jan");
    KontrolaUzytkownikow::zezwol("jan", Nowy);
    EXPECT_TRUE(KontrolaUzytkownikow::dostep(Nowy));
    EXPECT_FALSE(KontrolaUzytkownikow::dostep(trudny));
}

TEST_F(KontrolaUzytkownikowTest, TheSingleUserVersionRefusesNothing)
{
    KontrolaUzytkownikow::zabron("jan", Nowy);
    corekit::Siec::wersjaSieciowa = false;
    EXPECT_TRUE(KontrolaUzytkownikow::dostep(Nowy));
    corekit::Logowanie::wyloguj();
    EXPECT_TRUE(KontrolaUzytkownikow::dostep(Nowy));
}

TEST_F(KontrolaUzytkownikowTest, RefusalsAreSavedAndSeenByOtherWorkstations)
{
    KontrolaUzytkownikow::zabron("jan", Nowy);
    // A fresh process reads the store from its file.
    corekit::Ustawienia::przywrocDomyslne();
    corekit::Ustawienia::ustawKatalog(katalog);
    ASSERT_TRUE(corekit::Ustawienia::plik("Uprawnienia", true));
    EXPECT_FALSE(KontrolaUzytkownikow::dostep(Nowy));

    // Another workstation gives the right back in the shared file: seen at the next check.
    {
        corekit::MagazynUstawien inny(corekit::Ustawienia::sciezka("Uprawnienia", true));
        ASSERT_FALSE(inny.keys("jan").empty());
        inny.clear("jan");
        inny.save();
    }
    EXPECT_TRUE(KontrolaUzytkownikow::dostep(Nowy));
}

TEST_F(KontrolaUzytkownikowTest, ReachableByName)
{
    KontrolaUzytkownikow::zabron("jan", Nowy);
    auto k = rt::NameRegistry::instance().classObject("KontrolaUzytkownikow");
    const rt::Value odmowa[] = {rt::Value(Nowy)};
    EXPECT_EQ(k->send("dostep", odmowa), rt::Value(false));
    const rt::Value zgoda[] = {rt::Value("Otworzenie okna \"Firma\"")};
    EXPECT_EQ(k->send("DOSTEP", zgoda), rt::Value(true));
    // The exit's end of the session keeps the refusals for the next one.
    EXPECT_NO_THROW(k->send("zakoncz", {}));
    EXPECT_EQ(k->send("dostep", odmowa), rt::Value(false));
}

} // namespace
