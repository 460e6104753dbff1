// Tests of the named settings stores: where they live, sharing within the process, saving
// and re-reading, and the persistent "do not show again" answers.
#include "corekit/Ustawienia.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include <unistd.h>

namespace fs = std::filesystem;
using corekit::IniFile;
using corekit::UkryteKomunikaty;
using corekit::Ustawienia;

namespace {

class UstawieniaTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string t = (fs::temp_directory_path() / "ustawienia-XXXXXX").string();
        ASSERT_NE(::mkdtemp(t.data()), nullptr);
        dir = t;
        ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
        Ustawienia::przywrocDomyslne();
    }
    void TearDown() override {
        Ustawienia::przywrocDomyslne();
        fs::remove_all(dir);
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir;
};

TEST_F(UstawieniaTest, FlagChoosesTheProgramOrTheUserFolder) {
    EXPECT_EQ(Ustawienia::sciezka("Ustawienia", true), dir / "Kalvero" / "Ustawienia.ini");
    EXPECT_EQ(Ustawienia::sciezka("Pasek Narzedzi", false),
              dir / "Kalvero" / "Uzytkownik" / "Pasek Narzedzi.ini");

    Ustawienia::ustawKatalog(dir / "Corekit" / "Kalvero" / "Ustawienia");
    Ustawienia::ustawKatalogUzytkownika(dir / "ja");
    EXPECT_EQ(Ustawienia::sciezka("Ustawienia", true),
              dir / "Corekit" / "Kalvero" / "Ustawienia" / "Ustawienia.ini");
    EXPECT_EQ(Ustawienia::sciezka("Urzadzenia fiskalne", false), dir / "ja" / "Urzadzenia fiskalne.ini");

    // Same name, other flag: another store and another file.
    auto program = Ustawienia::ini("Ustawienia", true);
    auto user = Ustawienia::ini("Ustawienia", false);
    EXPECT_NE(program, user);
    program->update("Aktualizacja", "Wersja", "2026.2.4.4886");
    program->save();
    EXPECT_TRUE(Ustawienia::plik("Ustawienia", true));
    EXPECT_FALSE(Ustawienia::plik("Ustawienia", false));
    EXPECT_EQ(user->get("Aktualizacja", "Wersja"), "");
}

TEST_F(UstawieniaTest, NamesThatAreNoPlainFileNameAreRefused) {
    for (const char* name : {"", ".", "..", "a/b", "..\\x", "Software\\Kalvero"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Ustawienia::ini(name, false), rt::Error);
        EXPECT_THROW(Ustawienia::plik(name, true), rt::Error);
    }
    EXPECT_FALSE(fs::exists(dir / "Kalvero"));
}

TEST_F(UstawieniaTest, StoresAreSharedPerNameAndSurviveTheProcessState) {
    auto a = Ustawienia::ini("Pasek Narzedzi", false);
    auto b = Ustawienia().ini("Pasek Narzedzi", false);
    ASSERT_EQ(a, b);
    a->update("Pasek Narzędzi", "Przycisk 1", "Faktura");
    EXPECT_EQ(b->get("Pasek Narzędzi", "Przycisk 1"), "Faktura");  // seen before any save
    EXPECT_EQ(b->get("Pasek Narzędzi", "Przycisk 2"), "");
    EXPECT_EQ(b->get("Brak", "Przycisk 1"), "");
    EXPECT_FALSE(Ustawienia::plik("Pasek Narzedzi", false));
    a->update("Pasek Narzędzi", "Przycisk 2", "Separator");
    b->save();

    Ustawienia::przywrocDomyslne();  // as a new process would start
    auto c = Ustawienia::ini("Pasek Narzedzi", false);
    EXPECT_NE(c, a);
    EXPECT_EQ(c->get("pasek narzędzi", "PRZYCISK 1"), "Faktura");
    EXPECT_EQ(c->keys("Pasek Narzędzi"), (std::vector<std::string>{"Przycisk 1", "Przycisk 2"}));
}

TEST_F(UstawieniaTest, ClearEmptiesOneSection) {
    auto s = Ustawienia::ini("Urzadzenia fiskalne", false);
    s->update("PTU", "A", "23");
    s->update("PTU", "B", "8");
    s->update("PTU-SUFIKS", "A", "x");
    s->clear("PTU");
    s->save();
    IniFile file(Ustawienia::sciezka("Urzadzenia fiskalne", false));
    EXPECT_TRUE(file.keys("PTU").empty());
    EXPECT_EQ(file.get("PTU-SUFIKS", "A"), "x");
}

TEST_F(UstawieniaTest, FileChangedOnDiskIsReadAgainUnlessChangesArePending) {
    auto s = Ustawienia::ini("Ustawienia", true);
    s->update("Archiwum", "Interwał", "30");
    s->save();

    // Another program changes the file; make its time differ for certain.
    const auto p = Ustawienia::sciezka("Ustawienia", true);
    {
        IniFile other(p);
        other.update("Archiwum", "Ostatnie", "01.03.2025");
        other.save();
        fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(2));
    }
    EXPECT_EQ(Ustawienia::ini("Ustawienia", true)->get("Archiwum", "Ostatnie"), "01.03.2025");

    // With an unsaved change the store is not thrown away; its save merges instead.
    s->update("Aktualizacja", "Wersja", "1");
    {
        IniFile other(p);
        other.update("Archiwum", "Interwał", "7");
        other.save();
        fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(4));
    }
    auto again = Ustawienia::ini("Ustawienia", true);
    EXPECT_EQ(again->get("Aktualizacja", "Wersja"), "1");
    again->save();
    IniFile file(p);
    EXPECT_EQ(file.get("Archiwum", "Interwał"), "7");
    EXPECT_EQ(file.get("Archiwum", "Ostatnie"), "01.03.2025");
    EXPECT_EQ(file.get("Aktualizacja", "Wersja"), "1");
}

TEST_F(UstawieniaTest, StoreInAFileTheCallerNames) {
    const fs::path p = dir / "Corekit" / "Officekit" / "Ustawienia" / "Ustawienia.ini";
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "[Inne]\nUzywajZdalnegoKatalogu=tak\n";
    auto s = Ustawienia::iniWskazany(p);
    EXPECT_EQ(s->get("Inne", "UzywajZdalnegoKatalogu"), "tak");
    EXPECT_EQ(s, Ustawienia::iniWskazany(dir / "Corekit" / "Officekit" / "." / "Ustawienia" / "Ustawienia.ini"));
    // The program pointing its folder there reaches the same store.
    Ustawienia::ustawKatalog(p.parent_path());
    EXPECT_EQ(s, Ustawienia::ini("Ustawienia", true));
}

TEST_F(UstawieniaTest, ConcurrentUpdatesFromThreadsAllLand) {
    auto s = Ustawienia::ini("Watki", false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i) {
                auto store = Ustawienia::ini("Watki", false);
                store->update("W" + std::to_string(t), "k" + std::to_string(i), std::to_string(i));
                if (i % 10 == 0) store->save();
            }
        });
    for (auto& th : threads) th.join();
    s->save();
    IniFile file(Ustawienia::sciezka("Watki", false));
    for (int t = 0; t < 4; ++t) EXPECT_EQ(file.keys("W" + std::to_string(t)).size(), 50u) << t;
}

// ---------------------------------------------------------------------------------------

TEST_F(UstawieniaTest, HiddenAnswersPersistForAnyKeyText) {
    const std::vector<std::string> keys = {
        "Czy chcesz zmienić ustawienia teraz?",
        "Akapit pierwszy.\r\n\r\nCzy chcesz zmienić ustawienia teraz?",
        "a=b", "a%3Db", "[sekcja]", "; komentarz", "  odstępy  ", "odstępy", "100%", ""};
    {
        UkryteKomunikaty store;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_FALSE(store.get(keys[i]).has_value()) << i;
            store.set(keys[i], static_cast<int>(i));
        }
    }
    Ustawienia::przywrocDomyslne();
    UkryteKomunikaty again;  // reads the file anew
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(again.get(keys[i]), static_cast<int>(i)) << i;
    EXPECT_FALSE(again.get("nigdy nie ukryty").has_value());
    EXPECT_TRUE(fs::exists(dir / "Kalvero" / "Uzytkownik" / "Komunikaty.ini"));
    for (const auto& k : keys) EXPECT_EQ(UkryteKomunikaty::kluczWPliku(k).find_first_of("\r\n="), std::string::npos);
}

TEST_F(UstawieniaTest, RememberedAnswerOfTheMessagesServiceIsKeptInTheStore) {
    auto face = std::make_shared<rt::ScriptedMessages>();
    rt::setMessageFace(face);
    rt::setHiddenMessageStore(std::make_shared<UkryteKomunikaty>());
    const std::string text = "Czy zaksięgować dokumenty?";

    face->answer(true, true);  // yes, and remember it
    EXPECT_TRUE(rt::PYTANIEZMOZLIWOSCIAZAPAMIETANIA(text));
    EXPECT_EQ(face->recorded().size(), 1u);

    // A new process: the store is read from the file, the question is not asked again.
    Ustawienia::przywrocDomyslne();
    rt::setHiddenMessageStore(std::make_shared<UkryteKomunikaty>());
    EXPECT_TRUE(rt::PYTANIEZMOZLIWOSCIAZAPAMIETANIA(text));
    EXPECT_EQ(face->recorded().size(), 1u);
    EXPECT_EQ(face->pendingAnswers(), 0u);

    rt::setHiddenMessageStore(nullptr);
    rt::setMessageFace(nullptr);
}

} // namespace
