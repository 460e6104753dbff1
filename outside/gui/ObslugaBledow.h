// The boundary between Qt's signal dispatch and the system's blocks: an error raised by a
// block must not unwind through Qt's event loop.
#pragma once

#include <functional>
#include <string_view>

namespace gui {

// Runs a block started by a Qt signal or event. Ordinary errors go to the error handler
// in force. rt::FatalError and rt::UnansweredQuestion must reach the caller: inside a
// running loop they are handed to the run time, which ends EVENTLOOP/STABLEEVENTS and
// rethrows them there; outside any loop (a test pressing a button) they are rethrown.
void zSygnalu(std::string_view gdzie, const std::function<void()>& fn);

} // namespace gui
