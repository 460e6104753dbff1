// Guarded steps, the per-thread error handler and its scoped traps.
#include "Guard.h"

#include "Diagnostyka.h"
#include "Messages.h"

namespace rt {

namespace {

thread_local ErrorHandler currentHandler;

// Errors that no guard may swallow.
bool mustPropagate(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const FatalError&) {
        return true;
    } catch (const UnansweredQuestion&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

std::string errorText(const std::exception_ptr& e) {
    if (!e) return {};
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "nieznany błąd";
    }
}

bool guarded(std::string_view step, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        if (mustPropagate(e)) throw;
        Diagnostyka::raportujBlad(step, errorText(e));
        return false;
    }
}

bool guardedQuiet(const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        if (mustPropagate(std::current_exception())) throw;
        return false;
    }
}

ErrorHandler setErrorHandler(ErrorHandler handler) {
    ErrorHandler previous = std::move(currentHandler);
    currentHandler = std::move(handler);
    return previous;
}

const ErrorHandler& errorHandler() { return currentHandler; }

void handleCurrentException(std::string_view where) {
    const std::exception_ptr e = std::current_exception();
    if (!e) return;
    if (mustPropagate(e)) std::rethrow_exception(e);
    const ErrorInfo info{std::string(where), errorText(e)};
    if (currentHandler) {
        // A copy: the handler may install another one while it runs.
        const ErrorHandler h = currentHandler;
        h(info);
    } else {
        Diagnostyka::raportujBlad(info.where, info.text);
    }
}

ErrorTrap::ErrorTrap(ErrorHandler local) : previous_(setErrorHandler(std::move(local))) {}

ErrorTrap::~ErrorTrap() { currentHandler = std::move(previous_); }

bool ErrorTrap::run(std::string_view where, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        handleCurrentException(where);
        return false;
    }
}

void RAISEERROR(const std::string& text) { throw Error(text); }

} // namespace rt
