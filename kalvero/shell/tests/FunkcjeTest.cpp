// Every function of the catalogue FUNKCJE and every fixed button of the tool bar reaches
// something: a registered function or class operation, or a name marked unavailable that
// tells the user so. Every picture number they use comes from the icon theme, and
// different numbers give different icons.
#include "corekit/BitmapaIkony.h"
#include "kalvero/shell/Okno.h"
#include "kalvero/shell/TabelaFunkcje.h"
#include "runtime/Macro.h"
#include "runtime/NameRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace {

using corekit::BitmapaIkony;

// What a macro names that nothing answers: unknown functions and classes, and messages a
// registered class does not know, unless the name is marked unavailable.
std::vector<std::string> nieznane(const std::string& makro)
{
    auto& r = rt::NameRegistry::instance();
    auto oznaczona = [&](const std::string& n) { return !r.unavailable(n).empty(); };
    std::vector<std::string> w;
    const rt::Macro m = rt::Macro::compile(makro);
    for (const std::string& n : m.calledNames())
        if (!r.functionExists(n) && !oznaczona(n))
            w.push_back(n);
    for (const auto& [klasa, komunikat] : m.classSends()) {
        if (!r.classExists(klasa))
            continue;   // an unknown class is reported as a called name above
        if (!r.classObject(klasa)->hasMember(komunikat) && !oznaczona(klasa + ":" + komunikat))
            w.push_back(klasa + ":" + komunikat);
    }
    return w;
}

struct Pozycja {
    std::string nazwa, makro;
    int ikona;
};

// The catalogue's rows and the fixed buttons that run a macro.
std::vector<Pozycja> pozycje()
{
    std::vector<Pozycja> p;
    for (const auto& w : kalvero::TabelaFunkcje::wiersze()) {
        std::map<std::string, rt::Value> pola(w.begin(), w.end());
        p.push_back({pola.at("FUNKCJA").asText(), pola.at("MAKRO").asText(),
                     static_cast<int>(pola.at("IMAGE").asNumber().toInt64())});
    }
    for (const auto& b : kalvero::Okno::przyciskiStale())
        p.push_back({b.podpowiedz, b.makro, b.bitmapa});
    return p;
}

TEST(FunkcjeTest, TheCheckFindsWhatNothingAnswers)
{
    EXPECT_EQ(nieznane("NieMaTakiejFunkcji()"), std::vector<std::string>{"NieMaTakiejFunkcji"});
    EXPECT_EQ(nieznane("Ewidencje():NieMaTakiegoKomunikatu()"),
              std::vector<std::string>{"Ewidencje:NieMaTakiegoKomunikatu"});
    EXPECT_TRUE(nieznane("Ewidencje():ZmienPokazywana()").empty());
    // A mark makes a missing name known; a registered name needs none.
    rt::NameRegistry::instance().markUnavailable("TestowaNiedostepna", "Testowa funkcja");
    EXPECT_TRUE(nieznane("TestowaNiedostepna()").empty());
}

TEST(FunkcjeTest, EveryFunctionAndFixedButtonReachesARegisteredNameOrSaysItIsUnavailable)
{
    for (const Pozycja& p : pozycje()) {
        if (p.makro.empty())
            continue;   // the documents switch acts on the window itself
        EXPECT_EQ(nieznane(p.makro), std::vector<std::string>{}) << p.nazwa << ": " << p.makro;
    }
    // The warehouse module is the known gap: its button says so in Polish.
    EXPECT_EQ(rt::NameRegistry::instance().unavailable("ZmienMagazyn"), "Zmiana domyślnego magazynu");
    EXPECT_EQ(rt::NameRegistry::unavailableMessage("Zmiana domyślnego magazynu"),
              "Funkcja „Zmiana domyślnego magazynu” nie jest jeszcze dostępna w tej wersji programu.");
}

TEST(FunkcjeTest, EveryPictureNumberOfTheCatalogueAndTheToolBarIsAThemeIcon)
{
    std::vector<int> numery{2};   // the add button of the bar
    for (const Pozycja& p : pozycje())
        numery.push_back(p.ikona);
    for (int n : numery) {
        EXPECT_TRUE(BitmapaIkony::znana(n)) << n;
        for (bool ciemne : {false, true}) {
            const auto plik = BitmapaIkony::plikNumeru(n, BitmapaIkony::Rodzaj::Ikona, ciemne);
            EXPECT_TRUE(std::filesystem::is_regular_file(plik)) << n << " " << plik;
        }
    }
}

TEST(FunkcjeTest, DistinctFunctionsHaveDistinctIcons)
{
    // Different numbers name different icons and different pictures (no two names of one
    // file), and one function keeps one number wherever it appears.
    std::map<int, std::string> wedlugNumeru;
    std::map<std::string, int> nazwaDo, plikDo;
    std::map<std::string, int> makroDo;
    for (const Pozycja& p : pozycje()) {
        const std::string nazwa = BitmapaIkony::nazwa(p.ikona);
        const std::string plik =
            std::filesystem::canonical(BitmapaIkony::plikNumeru(p.ikona, BitmapaIkony::Rodzaj::Ikona, false)).string();
        if (auto [it, nowy] = nazwaDo.emplace(nazwa, p.ikona); !nowy) {
            EXPECT_EQ(it->second, p.ikona) << nazwa << " for " << p.nazwa;
        }
        if (auto [it, nowy] = plikDo.emplace(plik, p.ikona); !nowy) {
            EXPECT_EQ(it->second, p.ikona) << plik << " for " << p.nazwa;
        }
        if (p.makro.empty())
            continue;
        if (auto [it, nowy] = makroDo.emplace(p.makro, p.ikona); !nowy) {
            EXPECT_EQ(it->second, p.ikona) << p.makro;
            continue;
        }
        for (const auto& [makro, ikona] : makroDo) {
            if (makro != p.makro) {
                EXPECT_NE(ikona, p.ikona) << p.nazwa << " shares its icon with " << makro;
            }
        }
    }
}

} // namespace
