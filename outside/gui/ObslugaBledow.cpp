// Error boundary for blocks run from Qt signals.
#include "gui/ObslugaBledow.h"

#include "runtime/Guard.h"
#include "runtime/Messages.h"
#include "runtime/UserEvents.h"

#include <QThread>

#include <exception>

namespace gui {

void zSygnalu(std::string_view gdzie, const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const rt::FatalError&) {
        if (QThread::currentThread()->loopLevel() == 0)
            throw;
        auto e = std::current_exception();
        rt::postBlock([e](std::span<const rt::Value>) -> rt::Value { std::rethrow_exception(e); });
    } catch (const rt::UnansweredQuestion&) {
        if (QThread::currentThread()->loopLevel() == 0)
            throw;
        auto e = std::current_exception();
        rt::postBlock([e](std::span<const rt::Value>) -> rt::Value { std::rethrow_exception(e); });
    } catch (...) {
        rt::handleCurrentException(gdzie);
    }
}

} // namespace gui
