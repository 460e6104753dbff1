// User events on the Qt loop: worker threads' blocks run on the UI thread, EVENTLOOP ends
// with its window, STABLEEVENTS drains the queue, errors do not escape through Qt.
#include "runtime/Guard.h"
#include "runtime/UserEvents.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

using namespace rt;

namespace {

int appArgc = 1;
char appName[] = "runtime_UserEventsTest";
char* appArgv[] = {appName, nullptr};

class QtApp : public ::testing::Environment {
public:
    void SetUp() override { app = new QCoreApplication(appArgc, appArgv); }
    void TearDown() override { delete app; }
    QCoreApplication* app = nullptr;
};
const auto* const qtApp = ::testing::AddGlobalTestEnvironment(new QtApp);

struct Seen {
    int code;
    Value mp1, mp2;
    QObject* target;
};

class UserEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setUserEventHandler([this](int code, const Value& a, const Value& b) {
            seen.push_back({code, a, b, userEventTarget()});
        });
    }
    void TearDown() override {
        setUserEventHandler(nullptr);
        setErrorHandler(nullptr);
        STABLEEVENTS();
    }
    std::vector<Seen> seen;
};

} // namespace

TEST_F(UserEventsTest, BlockPostedFromAWorkerRunsOnTheUiThread) {
    const auto ui = std::this_thread::get_id();
    std::thread::id ranOn;
    Value argSeen;
    std::thread worker([&] {
        postBlock([&](std::span<const Value> a) -> Value {
            ranOn = std::this_thread::get_id();
            argSeen = a.empty() ? Value() : a[0];
            return Value();
        }, Value("z wątku"));
    });
    worker.join();
    EXPECT_EQ(ranOn, std::thread::id()) << "nothing runs before the UI thread reads its queue";
    STABLEEVENTS();
    EXPECT_EQ(ranOn, ui);
    EXPECT_EQ(argSeen, Value("z wątku"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].code, 134217736);
    EXPECT_TRUE(seen[0].mp1.isBlock());
    EXPECT_EQ(seen[0].mp2, Value("z wątku"));
}

TEST_F(UserEventsTest, HandlerGetsCodeParametersAndTargetInPostingOrder) {
    QObject okno;
    auto* gone = new QObject;
    postUserEvent(UserEvent::Base + 7, {}, {}, &okno);
    postUserEvent(UserEvent::RefreshAll, Value("NIP = ?"), Value(Array{Value(1)}), &okno);
    postUserEvent(UserEvent::SetPointer, Value(5), Value(), gone);
    delete gone;  // destroyed before the event is read
    postUserEvent(UserEvent::Quit);
    STABLEEVENTS();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].code, 134217735);
    EXPECT_EQ(seen[0].target, &okno);
    EXPECT_EQ(seen[1].code, 134217733);
    EXPECT_EQ(seen[1].mp1, Value("NIP = ?"));
    EXPECT_EQ(seen[1].mp2, Value(Array{Value(1)}));
    EXPECT_EQ(seen[2].code, 134217730);
    EXPECT_EQ(seen[2].target, nullptr) << "a destroyed target reads as none";
    EXPECT_EQ(seen[3].code, 134217732);
    EXPECT_EQ(seen[3].target, nullptr);
    EXPECT_EQ(userEventTarget(), nullptr) << "only valid inside the handler";
}

TEST_F(UserEventsTest, EventLoopRunsUntilItsWindowIsDestroyed) {
    EVENTLOOP(nullptr);  // nothing to wait for
    QPointer<QObject> already = new QObject;
    delete already.data();
    EVENTLOOP(already);

    auto* okno = new QObject;
    std::atomic<int> blocksRun{0};
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            postBlock([&](std::span<const Value>) { ++blocksRun; return Value(); });
        }
        postBlock([okno](std::span<const Value>) { okno->deleteLater(); return Value(); });
    });
    const auto start = std::chrono::steady_clock::now();
    EVENTLOOP(okno);
    worker.join();
    EXPECT_EQ(blocksRun.load(), 3) << "the loop dispatched until the window went";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(UserEventsTest, StableEventsDrainsChainedEventsAndDeferredDeletes) {
    int depth = 0;
    std::function<void()> chain = [&] {
        if (++depth < 5) postBlock([&](std::span<const Value>) { chain(); return Value(); });
    };
    postBlock([&](std::span<const Value>) { chain(); return Value(); });
    QPointer<QObject> later = new QObject;
    later->deleteLater();
    STABLEEVENTS();
    EXPECT_EQ(depth, 5);
    EXPECT_TRUE(later.isNull());

    // A timer that always fires at once cannot hold it for ever.
    QTimer busy;
    int ticks = 0;
    QObject::connect(&busy, &QTimer::timeout, [&] { ++ticks; });
    busy.start(0);
    const auto start = std::chrono::steady_clock::now();
    STABLEEVENTS();
    busy.stop();
    EXPECT_GT(ticks, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(UserEventsTest, ErrorsInPostedBlocksGoToTheHandlerAndTheLoopGoesOn) {
    std::vector<std::string> errors;
    setErrorHandler([&](const ErrorInfo& e) { errors.push_back(e.text); });
    bool secondRan = false;
    postBlock([](std::span<const Value>) -> Value { throw Error("Nieznana funkcja: Brak"); });
    postBlock([&](std::span<const Value>) { secondRan = true; return Value(); });
    EXPECT_NO_THROW(STABLEEVENTS());
    EXPECT_EQ(errors, (std::vector<std::string>{"Nieznana funkcja: Brak"}));
    EXPECT_TRUE(secondRan);
}

TEST_F(UserEventsTest, FatalErrorInAPostedBlockEndsTheLoopAndReachesItsCaller) {
    QObject okno;  // never destroyed: only the fatal error can end the loop
    bool afterFatal = false;
    postBlock([](std::span<const Value>) -> Value { throw FatalError("Brak pliku Kontrola.dbf"); });
    postBlock([&](std::span<const Value>) { afterFatal = true; return Value(); });
    EXPECT_THROW(EVENTLOOP(&okno), FatalError);
    EXPECT_FALSE(afterFatal);
    EXPECT_NO_THROW(rethrowUserEventFailure()) << "reported once";
    STABLEEVENTS();
    EXPECT_TRUE(afterFatal) << "the queue stays usable afterwards";
}

TEST_F(UserEventsTest, LoopsBelongToTheUiThread) {
    std::string error;
    std::thread worker([&] {
        try {
            STABLEEVENTS();
        } catch (const Error& e) {
            error = e.what();
        }
    });
    worker.join();
    EXPECT_NE(error.find("STABLEEVENTS"), std::string::npos) << error;
}
