// User events as custom QEvents to one dispatcher object on the UI thread, and the
// EVENTLOOP / STABLEEVENTS loops that tests drive headless.
#include "UserEvents.h"

#include "Guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QThread>

#include <memory>
#include <mutex>
#include <vector>

namespace rt {

namespace {

QEvent::Type userEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

class UserQEvent : public QEvent {
public:
    UserQEvent(int c, Value a, Value b, QObject* t)
        : QEvent(userEventType()), code(c), mp1(std::move(a)), mp2(std::move(b)), target(t) {}
    int code;
    Value mp1, mp2;
    QPointer<QObject> target;
};

std::mutex& handlerMutex() { static std::mutex m; return m; }
UserEventHandler& handlerSlot() { static UserEventHandler h; return h; }

// State of the UI thread only.
QObject* currentTarget = nullptr;
std::exception_ptr pendingFailure;
std::vector<QEventLoop*> runningLoops;  // EVENTLOOPs, innermost last
int loopDepth = 0;                      // EVENTLOOP and STABLEEVENTS in progress
std::vector<std::unique_ptr<UserQEvent>> deferredEvents;  // read while a failure was pending

void failureFromDispatch(std::exception_ptr e) {
    if (!pendingFailure) pendingFailure = std::move(e);
    if (loopDepth == 0) {
        QCoreApplication::exit(1);
        return;
    }
    for (QEventLoop* l : runningLoops) l->quit();
}

class Dispatcher : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() != userEventType()) return QObject::event(e);
        auto* ue = static_cast<UserQEvent*>(e);
        if (pendingFailure) {
            // After a fatal failure nothing more runs before the loop's caller sees it
            // (the same pass over Qt's queue may still hold events); they wait here.
            deferredEvents.push_back(std::make_unique<UserQEvent>(ue->code, ue->mp1, ue->mp2, ue->target.data()));
            return true;
        }
        QObject* const previousTarget = currentTarget;
        currentTarget = ue->target.data();
        try {
            if (ue->code == UserEvent::EvalBlock && ue->mp1.isBlock()) {
                const Value arg = ue->mp2;
                ue->mp1.eval(std::span<const Value>(&arg, 1));
            }
            UserEventHandler h;
            {
                std::lock_guard lock(handlerMutex());
                h = handlerSlot();
            }
            if (h) h(ue->code, ue->mp1, ue->mp2);
        } catch (...) {
            try {
                handleCurrentException("Zdarzenie użytkownika " + std::to_string(ue->code));
            } catch (...) {
                failureFromDispatch(std::current_exception());
            }
        }
        currentTarget = previousTarget;
        return true;
    }
};

std::mutex& dispatcherMutex() { static std::mutex m; return m; }
QObject* dispatcher();

// The failure has reached plain code: the events held back go to the queue again.
[[noreturn]] void rethrowPending() {
    std::exception_ptr e = std::move(pendingFailure);
    pendingFailure = nullptr;
    if (QCoreApplication::instance()) {
        for (auto& ev : deferredEvents) QCoreApplication::postEvent(dispatcher(), ev.release());
    }
    deferredEvents.clear();
    std::rethrow_exception(e);
}

// One dispatcher per application object, living on its thread; a test that makes a new
// application gets a new dispatcher.
QObject* dispatcher() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) throw Error("Zdarzenie użytkownika bez obiektu aplikacji (brak pętli zdarzeń)");
    std::lock_guard lock(dispatcherMutex());
    static QPointer<QCoreApplication> owner;
    static QPointer<QObject> current;
    if (owner != app || !current) {
        auto* d = new Dispatcher;
        if (d->thread() != app->thread()) d->moveToThread(app->thread());
        QObject::connect(app, &QObject::destroyed, d, [d] { delete d; }, Qt::DirectConnection);
        owner = app;
        current = d;
    }
    return current.data();
}

void requireUiThread(const char* what) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) throw Error(std::string(what) + ": brak obiektu aplikacji");
    if (QThread::currentThread() != app->thread())
        throw Error(std::string(what) + " wywołane poza wątkiem interfejsu");
}

// Counts the events delivered while STABLEEVENTS runs a round.
class EventCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent*) override {
        ++count;
        return false;
    }
};

// Entered by EVENTLOOP and STABLEEVENTS; on leaving the outermost one outside any Qt loop,
// a failure from dispatch is rethrown to plain C++ code.
struct LoopScope {
    LoopScope() { ++loopDepth; }
    ~LoopScope() { --loopDepth; }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;
};

void rethrowIfOutermost() {
    if (pendingFailure && loopDepth == 0 && QThread::currentThread()->loopLevel() == 0) rethrowPending();
}

} // namespace

void postUserEvent(int code, Value mp1, Value mp2, QObject* target) {
    QCoreApplication::postEvent(dispatcher(), new UserQEvent(code, std::move(mp1), std::move(mp2), target));
}

void postBlock(Block block, Value arg) {
    if (!block) throw Error("postBlock: pusty blok kodu");
    postUserEvent(UserEvent::EvalBlock, Value(std::move(block)), std::move(arg));
}

void setUserEventHandler(UserEventHandler handler) {
    std::lock_guard lock(handlerMutex());
    handlerSlot() = std::move(handler);
}

QObject* userEventTarget() { return currentTarget; }

void rethrowUserEventFailure() {
    if (pendingFailure) rethrowPending();
}

void EVENTLOOP(QObject* window) {
    requireUiThread("EVENTLOOP");
    const QPointer<QObject> w(window);
    if (!w) return;
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    {
        LoopScope scope;
        runningLoops.push_back(&loop);
        if (w && !pendingFailure) loop.exec();
        runningLoops.pop_back();
    }
    rethrowIfOutermost();
}

void STABLEEVENTS() {
    requireUiThread("STABLEEVENTS");
    constexpr int MaxRounds = 200;
    EventCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    {
        LoopScope scope;
        for (int round = 0; round < MaxRounds && !pendingFailure; ++round) {
            counter.count = 0;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (counter.count == 0) break;
        }
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    rethrowIfOutermost();
}

} // namespace rt
