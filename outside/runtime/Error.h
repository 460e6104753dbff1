// Errors of the run time. rt::Error carries a Polish text fit for the user; operations
// that fail for a reason the user must see throw it, and guarded steps report it.
#pragma once

#include <stdexcept>
#include <string>

namespace rt {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// BLADKRYTYCZNY: after it the program does not go on. The program's entry catches it and
// ends; tests see it as this distinct exception.
class FatalError : public Error {
public:
    using Error::Error;
};

} // namespace rt
