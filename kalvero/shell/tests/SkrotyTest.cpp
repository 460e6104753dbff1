// Keyboard shortcuts end to end over real tables in a temporary data folder: a binding made
// in the list's editor runs through the shortcut service, one key holds one function, a
// refused record lock keeps the editor open, trying and deleting bindings from the list.
#include "corekit/PolePrzegladarki.h"
#include "corekit/SkrotyKlawiszowe.h"
#include "corekit/Ustawienia.h"
#include "gui/Pilot.h"
#include "kalvero/shell/EdycjaSkrotu.h"
#include "kalvero/shell/PlanSkrotow.h"
#include "runtime/Macro.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using kalvero::PlanSkrotow;

constexpr int F5 = 65652;
constexpr int F6 = 65653;

class SkrotyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> licznik{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("skroty-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++));
        std::filesystem::create_directories(folder_ / "Tabele");
        ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        corekit::Ustawienia::przywrocDomyslne();
        gui::Pilot::aplikacja();
        komunikaty_ = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty_);
        tbl::Dictionary::instance().setDataRoot(folder_);

        rt::NameRegistry::instance().registerFunction("TestowaFunkcjaA", [this](std::span<const rt::Value>) {
            ++wywolaniaA;
            return rt::Value(true);
        });
        rt::NameRegistry::instance().registerFunction("TestowaFunkcjaB", [this](std::span<const rt::Value>) {
            ++wywolaniaB;
            return rt::Value(true);
        });
        dopiszFunkcje("Funkcja A", "TestowaFunkcjaA()");
        dopiszFunkcje("Funkcja B", "TestowaFunkcjaB()");
        corekit::SkrotyKlawiszowe::wlaczone = true;
    }

    void TearDown() override
    {
        corekit::SkrotyKlawiszowe::wlaczone = false;
        for (gui::OknoBazowe* o : gui::OknoBazowe::otwarte())
            o->destroy();
        gui::Pilot::obsluzZdarzenia();
        tbl::WorkAreas::instance().closeAll();
        rt::NameRegistry::instance().unregister("TestowaFunkcjaA");
        rt::NameRegistry::instance().unregister("TestowaFunkcjaB");
        rt::setMessageFace(nullptr);
        std::error_code e;
        std::filesystem::remove_all(folder_, e);
    }

    static void dopiszFunkcje(const std::string& nazwa, const std::string& makro)
    {
        auto a = tbl::openTable(*tbl::Dictionary::instance().find("FUNKCJE"));
        ASSERT_TRUE(a->append());
        a->put("FUNKCJA", nazwa);
        a->put("MAKRO", makro);
        a->flush();
        a->recUnlock();
    }

    static void zmienMakroFunkcji(const std::string& nazwa, const std::string& makro)
    {
        auto a = tbl::openTable(*tbl::Dictionary::instance().find("FUNKCJE"));
        for (a->goTop(); !a->eof(); a->skip())
            if (a->getC("FUNKCJA") == nazwa) {
                ASSERT_TRUE(a->recLock());
                a->put("MAKRO", makro);
                a->flush();
                a->recUnlock();
            }
    }

    struct Wiersz {
        std::string klawisz;
        long long kod;
        std::string funkcja;
        std::string makro;
    };
    static std::vector<Wiersz> wiersze()
    {
        std::vector<Wiersz> w;
        auto a = tbl::openTable(*tbl::Dictionary::instance().find("SKROTY"));
        for (a->goTop(); !a->eof(); a->skip())
            w.push_back({a->getC("KLAWISZ"), a->getN("KOD").toInt64(), a->getC("FUNKCJA"), a->getC("MAKRO")});
        return w;
    }

    // Opens the list, presses "Nowy", fills the editor and presses OK; returns the editor.
    corekit::OknoEdycji* wiazanie(PlanSkrotow& plan, const std::string& klawisz, const std::string& funkcja)
    {
        gui::Pilot::nacisnij(plan, "Nowy");
        corekit::OknoEdycji* e = plan.oknoEdycji();
        if (!e)
            return nullptr;
        gui::Pilot::wpisz(*e->Pole[1], klawisz);
        gui::Pilot::wpisz(*e->Pole[2], funkcja);
        gui::Pilot::nacisnij(*e, "OK");
        return e;
    }

    std::filesystem::path folder_;
    std::shared_ptr<rt::ScriptedMessages> komunikaty_;
    int wywolaniaA = 0;
    int wywolaniaB = 0;
};

TEST_F(SkrotyTest, BindingMadeInTheEditorRunsThroughTheShortcutService)
{
    PlanSkrotow plan;
    ASSERT_TRUE(plan.init());
    EXPECT_EQ(plan.title(), "Skróty klawiszowe");
    EXPECT_EQ(gui::Pilot::przyciski(plan), (std::vector<std::string>{"Nowy", "Edytuj", "Usuń", "Uruchom", }));
    EXPECT_EQ(plan.Ramka->przycisk("Nowy")->kodSkrotu(), 65649);
    EXPECT_EQ(plan.Ramka->przycisk("Uruchom")->kodSkrotu(), 65656);

    corekit::OknoEdycji* e = wiazanie(plan, "F5", "Funkcja A");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->status(), 0) << ::testing::PrintToString(komunikaty_->texts());
    const auto w = wiersze();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].klawisz, "F5");
    EXPECT_EQ(w[0].kod, F5);
    EXPECT_EQ(w[0].funkcja, "Funkcja A");
    EXPECT_EQ(w[0].makro, "TestowaFunkcjaA()");
    // The first column is the function's icon from the catalogue.
    EXPECT_EQ(plan.Przegladarka->tekstKomorki(1, 1), "");
    EXPECT_FALSE(plan.Przegladarka->obrazKomorki(1, 1).isNull());
    EXPECT_EQ(plan.Przegladarka->tekstKomorki(1, 2), "F5");
    EXPECT_EQ(plan.Przegladarka->tekstKomorki(1, 3), "Funkcja A");

    // The service takes the bound key and runs its macro; other keys pass on.
    EXPECT_TRUE(corekit::SkrotyKlawiszowe::obsluz(F5, {}, nullptr));
    EXPECT_EQ(wywolaniaA, 1);
    EXPECT_FALSE(corekit::SkrotyKlawiszowe::obsluz(F6, {}, nullptr));
    EXPECT_FALSE(corekit::SkrotyKlawiszowe::obsluz('a', {}, nullptr));
    // Through the name registry as the event loop of another library reaches it.
    const rt::Value kod(F5);
    EXPECT_EQ(rt::NameRegistry::instance().classObject("SkrotyKlawiszowe")->send("obsluz", std::span(&kod, 1)),
              rt::Value(true));
    EXPECT_EQ(wywolaniaA, 2);
    // Switched off: no key is taken.
    corekit::SkrotyKlawiszowe::wlaczone = false;
    EXPECT_FALSE(corekit::SkrotyKlawiszowe::obsluz(F5, {}, nullptr));
    EXPECT_EQ(wywolaniaA, 2);
    EXPECT_TRUE(komunikaty_->texts().empty());
}

TEST_F(SkrotyTest, OneKeyHoldsOneFunctionAtMost)
{
    PlanSkrotow plan;
    ASSERT_TRUE(plan.init());
    ASSERT_EQ(wiazanie(plan, "F5", "Funkcja A")->status(), 0);
    ASSERT_EQ(wiazanie(plan, "F6", "Funkcja B")->status(), 0);
    const std::string duplikat =
        "Do tego klawisza przypisana jest już funkcja, usuń najpierw asocjację tego klawisza, lub edytuj ją";

    // A new binding of a held key is refused, even for another function, and also while
    // the list stands on the very row that holds the key.
    plan.Przegladarka->wybierzWiersz(1);
    corekit::OknoEdycji* e = wiazanie(plan, "F5", "Funkcja B");
    EXPECT_EQ(e->status(), 1);
    EXPECT_EQ(komunikaty_->texts(), std::vector<std::string>{duplikat});
    e->destroy();

    // Editing a binding onto another row's key is refused too.
    komunikaty_->clear();
    plan.Przegladarka->wybierzWiersz(2);
    gui::Pilot::nacisnij(plan, "Edytuj");
    e = plan.oknoEdycji();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Pole[1]->pobierzDana(), rt::Value("F6"));
    EXPECT_EQ(e->Pole[2]->pobierzDana(), rt::Value("Funkcja B"));
    EXPECT_FALSE(e->SaZmiany());
    gui::Pilot::wpisz(*e->Pole[1], "F5");
    EXPECT_TRUE(e->SaZmiany());
    gui::Pilot::nacisnij(*e, "OK");
    EXPECT_EQ(e->status(), 1);
    EXPECT_EQ(komunikaty_->texts(), std::vector<std::string>{duplikat});

    // Saving its own key again passes: its own row is skipped.
    komunikaty_->clear();
    gui::Pilot::wpisz(*e->Pole[1], "F6");
    gui::Pilot::nacisnij(*e, "OK");
    EXPECT_EQ(e->status(), 0);
    EXPECT_TRUE(komunikaty_->texts().empty());
    const auto w = wiersze();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].kod, F5);
    EXPECT_EQ(w[1].kod, F6);
}

TEST_F(SkrotyTest, EmptyFieldsAreReportedInOrder)
{
    PlanSkrotow plan;
    ASSERT_TRUE(plan.init());
    const struct {
        const char* klawisz;
        const char* funkcja;
        const char* komunikat;
    } przypadki[] = {
        {"", "Funkcja A", "Pole klawisza nie zostało wypełnione"},
        {"   ", "", "Pole klawisza nie zostało wypełnione"},
        {"F5", "", "Pole funkcji nie zostało wypełnione"},
    };
    for (const auto& p : przypadki) {
        komunikaty_->clear();
        gui::Pilot::nacisnij(plan, "Nowy");
        corekit::OknoEdycji* e = plan.oknoEdycji();
        e->Pole[1]->ustawDana(p.klawisz);
        e->Pole[2]->ustawDana(p.funkcja);
        gui::Pilot::nacisnij(*e, "OK");
        EXPECT_EQ(e->status(), 1) << p.komunikat;
        EXPECT_EQ(komunikaty_->texts(), std::vector<std::string>{p.komunikat});
        e->destroy();
    }
    EXPECT_TRUE(wiersze().empty());
}

TEST_F(SkrotyTest, RefusedRecordLockKeepsTheEditorOpenAndTellsTheUser)
{
    PlanSkrotow plan;
    ASSERT_TRUE(plan.init());
    ASSERT_EQ(wiazanie(plan, "F5", "Funkcja A")->status(), 0);

    // Another workstation holds the row.
    auto inny = tbl::openDbf(tbl::Dictionary::instance().pathOf(*tbl::Dictionary::instance().find("SKROTY")));
    inny->goTo(1);
    ASSERT_TRUE(inny->recLock());

    gui::Pilot::nacisnij(plan, "Edytuj");
    corekit::OknoEdycji* e = plan.oknoEdycji();
    ASSERT_NE(e, nullptr);
    gui::Pilot::wpisz(*e->Pole[2], "Funkcja B");
    komunikaty_->clear();
    gui::Pilot::nacisnij(*e, "OK");
    EXPECT_EQ(e->status(), 1);
    ASSERT_EQ(komunikaty_->recorded().size(), 1u);
    EXPECT_EQ(komunikaty_->recorded()[0].kind, rt::MessageKind::Niepowodzenie);
    EXPECT_NE(komunikaty_->texts()[0].find("zablokowany"), std::string::npos);
    EXPECT_EQ(wiersze()[0].funkcja, "Funkcja A");
    EXPECT_EQ(wiersze()[0].makro, "TestowaFunkcjaA()");

    // Once the lock is gone the same editor saves.
    inny->recUnlock();
    gui::Pilot::nacisnij(*e, "OK");
    EXPECT_EQ(e->status(), 0);
    EXPECT_EQ(wiersze()[0].funkcja, "Funkcja B");
    EXPECT_EQ(wiersze()[0].makro, "TestowaFunkcjaB()");
}

TEST_F(SkrotyTest, TryingABindingRunsItsOwnCopyOfTheMacroAndReportsAFailingOne)
{
    PlanSkrotow plan;
    ASSERT_TRUE(plan.init());
    ASSERT_EQ(wiazanie(plan, "F5", "Funkcja A")->status(), 0);
    gui::Pilot::nacisnij(plan, "Uruchom");
    EXPECT_EQ(wywolaniaA, 1);

    // The catalogue's macro changes: the binding keeps its copy until saved again.
    zmienMakroFunkcji("Funkcja A", "TestowaFunkcjaB()");
    gui::Pilot::nacisnij(plan, "Uruchom");
    EXPECT_EQ(wywolaniaA, 2);
    EXPECT_EQ(wywolaniaB, 0);

    // A macro that does not compile, or calls an unknown name: the message quotes the
    // trimmed text, the window stays.
    for (const std::string makro : {"  TestowaFunkcjaA(  ", "NieMaTakiejFunkcji()  "}) {
        komunikaty_->clear();
        {
            tbl::WorkAreas::instance().select(plan.WorkSpace);
            tbl::WorkArea& a = tbl::WorkAreas::instance().current();
            ASSERT_TRUE(a.recLock());
            a.put("MAKRO", makro);
            a.recUnlock();
        }
        gui::Pilot::nacisnij(plan, "Uruchom");
        std::string t = makro;
        t.erase(0, t.find_first_not_of(' '));
        t.erase(t.find_last_not_of(' ') + 1);
        EXPECT_EQ(komunikaty_->texts(),
                  std::vector<std::string>{"Wystąpił problem ze skrótem (\"" + t +
                                           "\"). Jeśli problem będzie się powtarzał skontaktuj się z producentem "
                                           "oprogramowania."});
        EXPECT_EQ(plan.status(), 1);
        // The same failure through the service when the key is pressed.
        komunikaty_->clear();
        EXPECT_TRUE(corekit::SkrotyKlawiszowe::obsluz(F5, {}, nullptr));
        EXPECT_EQ(komunikaty_->texts().size(), 1u);
    }
    EXPECT_EQ(wywolaniaA, 2);
}

TEST_F(SkrotyTest, DeleteAsksFirstAndTheButtonsDoNothingOnAnEmptyList)
{
    PlanSkrotow plan;
    ASSERT_TRUE(plan.init());
    for (const char* przycisk : {"Edytuj", "Usuń", "Uruchom"})
        gui::Pilot::nacisnij(plan, przycisk);
    EXPECT_EQ(plan.oknoEdycji(), nullptr);
    EXPECT_TRUE(komunikaty_->recorded().empty());

    ASSERT_EQ(wiazanie(plan, "F5", "Funkcja A")->status(), 0);
    komunikaty_->answer(false);
    gui::Pilot::nacisnij(plan, "Usuń");
    EXPECT_EQ(wiersze().size(), 1u);
    komunikaty_->answer(true);
    gui::Pilot::nacisnij(plan, "Usuń");
    EXPECT_TRUE(wiersze().empty());
    EXPECT_EQ(plan.Przegladarka->iloscWierszy(), 0);
    EXPECT_EQ(komunikaty_->texts(),
              (std::vector<std::string>{"Czy jesteś pewien, że chcesz usunąć wybrany skrót klawiszowy?",
                                        "Czy jesteś pewien, że chcesz usunąć wybrany skrót klawiszowy?"}));
    EXPECT_FALSE(corekit::SkrotyKlawiszowe::obsluz(F5, {}, nullptr));
}

TEST_F(SkrotyTest, TheListOpensByNameAsTheFunctionCatalogueDoes)
{
    const rt::Value uchwyt = rt::evaluateMacro("PlanSkrotow():new()");
    ASSERT_TRUE(uchwyt.isObject());
    EXPECT_EQ(uchwyt.asObject()->send("status", {}), rt::Value(1));
    // The same list a second time: no second window.
    const rt::Value drugi = rt::createByClassName("PlanSkrotow");
    EXPECT_EQ(drugi.asObject()->send("status", {}), rt::Value(0));
    uchwyt.asObject()->send("zamknij", {});
    EXPECT_EQ(uchwyt.asObject()->send("status", {}), rt::Value(0));
}

} // namespace
