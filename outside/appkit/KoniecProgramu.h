// The application library's quit call: ends the program with an exit code. It unwinds to
// the program's entry, which then runs the exit procedure with that code.
#pragma once

#include "runtime/Error.h"

namespace appkit {

// A FatalError, so that no guarded step, event loop or error handler swallows it on its way
// to the entry.
class KoniecProgramu : public rt::FatalError {
public:
    explicit KoniecProgramu(int kod);
    int kod() const { return kod_; }

private:
    int kod_;
};

// AppQuit(code): 0 a normal end, 1 an abandoned start.
[[noreturn]] void AppQuit(int kod);

} // namespace appkit
