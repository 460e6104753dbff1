// User events of the run time on the Qt event loop, the cross-thread hand-off of code
// blocks to the UI thread, and the Utilkit loops EVENTLOOP and STABLEEVENTS.
//
// Windows are created and touched on the UI thread only; other threads post events.
#pragma once

#include "Value.h"

#include <functional>

class QObject;

namespace rt {

// Codes fixed by the libraries that post them.
namespace UserEvent {
inline constexpr int Base = 134217728;
inline constexpr int SetPointer = Base + 2;      // the target's setPointer(NIL, mp1, mp2)
inline constexpr int Wait = Base + 3;            // the loop waits half a second
inline constexpr int Quit = Base + 4;            // the main loop ends
inline constexpr int RefreshAll = Base + 5;      // the target's list: RefreshAll(mp1, mp2)
inline constexpr int StartupWindows = Base + 7;  // the start-up notices
inline constexpr int EvalBlock = Base + 8;       // mp1 evaluated with mp2 on the UI thread
} // namespace UserEvent

// Posts a user event to the UI thread's queue; callable from any thread. Needs a
// QCoreApplication (or QApplication). The target may be null and is not owned; if it is
// destroyed before the event is read, the handler sees a null target.
void postUserEvent(int code, Value mp1 = {}, Value mp2 = {}, QObject* target = nullptr);
// The block is evaluated on the UI thread with `arg` as its one argument (event +8).
void postBlock(Block block, Value arg = {});

// The program's treatment of user events (the main loop's rules). Called on the UI thread
// for every user event, after the run time's own part: an event +8 has already evaluated
// its block, whether or not a handler is set. An empty handler removes it.
using UserEventHandler = std::function<void(int code, const Value& mp1, const Value& mp2)>;
void setUserEventHandler(UserEventHandler handler);
// Inside the handler: the event's target, or null.
QObject* userEventTarget();

// Errors raised by a posted block or by the handler cannot pass through Qt's dispatch:
// ordinary ones go to the error handler in force (Guard.h); rt::FatalError and
// UnansweredQuestion stop the running EVENTLOOP/STABLEEVENTS, which rethrow them to their
// caller. When neither is running, the application's loop is told to exit(1) and the
// program's entry calls this after it to rethrow the failure (no-op when none).
void rethrowUserEventFailure();

// EVENTLOOP(window): dispatches events until the object is destroyed; returns at once when
// it is null. UI thread only.
void EVENTLOOP(QObject* window);
// STABLEEVENTS(): lets pending events run until a round finds none (bounded, so a timer
// that fires at once cannot hold it for ever). UI thread only.
void STABLEEVENTS();

} // namespace rt
