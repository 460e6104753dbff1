// The country dictionary of the official schemas: two-letter codes and Polish names.
#pragma once

#include <string>
#include <vector>

namespace corekit {

class SlownikKrajow {
public:
    struct Kraj {
        const char* kod;
        const char* nazwa;
    };
    static const std::vector<Kraj>& lista();
    static std::string kod(const std::string& nazwa);    // "" when unknown
    static std::string nazwa(const std::string& kod);    // "" when unknown
};

} // namespace corekit
