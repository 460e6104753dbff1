// Guarded steps and error-handler traps: a failing step is reported and left, the next
// one goes on (the shutdown sequence, toolbar conditions, trying a shortcut).
#pragma once

#include "Error.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace rt {

// Runs the step. An error (rt::Error, any std::exception, anything else thrown) is
// reported through Diagnostyka::raportujBlad with the step's name and swallowed; the
// result is false. Not swallowed: rt::FatalError (the program must end) and
// UnansweredQuestion (a test's missing answer must fail the test, never hide).
bool guarded(std::string_view step, const std::function<void()>& fn);
// The same without a report, for steps whose errors the caller ignores on purpose.
bool guardedQuiet(const std::function<void()>& fn);

// What an error handler is told.
struct ErrorInfo {
    std::string where;  // the step or place that caught it
    std::string text;   // the error's text
};
using ErrorHandler = std::function<void(const ErrorInfo&)>;

// The handler in force on this thread. Without one, errors are reported to Diagnostyka.
// The program installs its own (the error dialog) at start-up.
ErrorHandler setErrorHandler(ErrorHandler handler);  // returns the previous one
const ErrorHandler& errorHandler();

// For code at a boundary that must not let an exception through (event dispatch, a
// button's action): call inside a catch block. Passes the caught error to the handler in
// force; rt::FatalError and UnansweredQuestion are rethrown.
void handleCurrentException(std::string_view where);

// A local trap: installs `local` as this thread's handler and restores the previous one
// when it goes out of scope, on every way out.
//   ErrorTrap trap([&](const ErrorInfo& e) { NIEPOWODZENIE(...); });
//   trap.run("Uruchom", [&] { evaluateMacro(text); });
class ErrorTrap {
public:
    explicit ErrorTrap(ErrorHandler local);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Runs fn; an error abandons it and goes to the trap's handler; false then.
    bool run(std::string_view where, const std::function<void()>& fn);

private:
    ErrorHandler previous_;
};

// RAISEERROR: a run-time error for the handler; the caller does not go on.
[[noreturn]] void RAISEERROR(const std::string& text);

// The text of an exception_ptr's error, for reports ("nieznany błąd" for non-standard ones).
std::string errorText(const std::exception_ptr& e);

} // namespace rt
