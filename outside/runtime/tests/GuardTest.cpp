// Guarded steps and error traps: a failing step is reported and the next one runs; fatal
// errors and unanswered test questions are never swallowed; traps always restore.
#include "runtime/Diagnostyka.h"
#include "runtime/Guard.h"
#include "runtime/Messages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <unistd.h>

using namespace rt;
namespace fs = std::filesystem;

namespace {

class GuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        errors = fs::temp_directory_path() /
                 ("rt-guard-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
        fs::remove(errors);
        Diagnostyka::ustawPlikBledow(errors);
    }
    void TearDown() override {
        Diagnostyka::ustawPlikBledow({});
        fs::remove(errors);
        setErrorHandler(nullptr);
    }
    std::string reported() const {
        std::ifstream f(errors);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    fs::path errors;
};

} // namespace

TEST_F(GuardTest, FailingStepsAreReportedAndTheNextStepsRun) {
    std::vector<std::string> ran;
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"KSeF():zakoncz", [&] { ran.push_back("1"); throw Error("brak połączenia z KSeF"); }},
        {"ZakonczenieFormularza", [&] { ran.push_back("2"); }},
        {"UstawieniaOkna():zakoncz", [&] { ran.push_back("3"); throw std::runtime_error("zapis ustawień"); }},
        {"PulaZbiorow():zamknijWszystkie", [&] { ran.push_back("4"); throw 42; }},
        {"Opcje:zapisz", [&] { ran.push_back("5"); }},
    };
    std::vector<bool> results;
    for (const auto& [name, fn] : steps) results.push_back(guarded(name, fn));

    EXPECT_EQ(ran, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(results, (std::vector<bool>{false, true, false, false, true}));
    const std::string log = reported();
    EXPECT_NE(log.find("[KSeF():zakoncz]: brak połączenia z KSeF"), std::string::npos) << log;
    EXPECT_NE(log.find("[UstawieniaOkna():zakoncz]: zapis ustawień"), std::string::npos) << log;
    EXPECT_NE(log.find("[PulaZbiorow():zamknijWszystkie]: nieznany błąd"), std::string::npos) << log;
    EXPECT_EQ(log.find("ZakonczenieFormularza"), std::string::npos) << "a good step is not an error";
}

TEST_F(GuardTest, FatalErrorsAndUnansweredQuestionsAreNotSwallowed) {
    EXPECT_THROW(guarded("krok", [] { throw FatalError("koniec"); }), FatalError);
    EXPECT_THROW(guardedQuiet([] { throw FatalError("koniec"); }), FatalError);

    setMessageFace(std::make_shared<ScriptedMessages>());
    EXPECT_THROW(guarded("krok", [] { PYTANIE("Zapisać?"); }), UnansweredQuestion);
    ErrorTrap trap([](const ErrorInfo&) {});
    EXPECT_THROW(trap.run("krok", [] { PYTANIE("Zapisać?"); }), UnansweredQuestion);
    setMessageFace(nullptr);

    EXPECT_TRUE(reported().empty());
}

TEST_F(GuardTest, QuietGuardReportsNothing) {
    EXPECT_FALSE(guardedQuiet([] { throw Error("Diagnostyka():zakoncz"); }));
    EXPECT_TRUE(guardedQuiet([] {}));
    EXPECT_TRUE(reported().empty());
}

TEST_F(GuardTest, TrapHandlesErrorsLocallyAndRestoresOnEveryExit) {
    std::vector<std::string> outer, inner;
    setErrorHandler([&](const ErrorInfo& e) { outer.push_back(e.where + ": " + e.text); });
    {
        ErrorTrap trap([&](const ErrorInfo& e) { inner.push_back(e.where + ": " + e.text); });
        bool after = false;
        EXPECT_FALSE(trap.run("Uruchom", [&] {
            RAISEERROR("Nieznana funkcja: Brak");
            after = true;
        }));
        EXPECT_FALSE(after) << "the caller of RAISEERROR does not go on";
        EXPECT_TRUE(trap.run("Uruchom", [] {}));
    }
    // Leaving through an exception restores too.
    try {
        ErrorTrap trap([&](const ErrorInfo&) { inner.push_back("wrong"); });
        throw FatalError("x");
    } catch (const FatalError&) {
    }
    try {
        throw Error("po pułapce");
    } catch (...) {
        handleCurrentException("zdarzenie");
    }
    EXPECT_EQ(inner, (std::vector<std::string>{"Uruchom: Nieznana funkcja: Brak"}));
    EXPECT_EQ(outer, (std::vector<std::string>{"zdarzenie: po pułapce"}));
}

TEST_F(GuardTest, WithoutHandlerErrorsGoToDiagnosticsAndHandlersArePerThread) {
    std::vector<std::string> uiThread;
    setErrorHandler([&](const ErrorInfo& e) { uiThread.push_back(e.text); });
    std::thread worker([] {
        try {
            throw std::runtime_error("w wątku");
        } catch (...) {
            handleCurrentException("wątek roboczy");
        }
    });
    worker.join();
    EXPECT_TRUE(uiThread.empty()) << "the UI thread's trap must not catch another thread's error";
    EXPECT_NE(reported().find("[wątek roboczy]: w wątku"), std::string::npos) << reported();
}
