// The company source of the accounting-office mode (-f) may carry an FTP user and password,
// and every user of the machine can read a process's command line. So the source is also
// taken from a file or from the environment, and an argument that held it is wiped.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kalvero {

class ZrodloFirmy {
public:
    // Environment variable holding the source when the second argument is empty or missing.
    static constexpr const char* ZmiennaSrodowiska = "KALVERO_FIRMA_ZRODLO";

    // With "-f" among argv[1..]: reads the source from the second argument ("@<file>": the
    // file's first line; empty or missing: the environment variable, then removed from the
    // environment) and overwrites that argument's characters in argv with zeros. Throws
    // rt::Error naming the file or the variable when there is no source to read.
    static void przejmij(int argc, char** argv);
    // The program's arguments (argv[1..] as Qt left them) with the source put back in place
    // of the wiped argument, or as the second argument when none was given.
    static std::vector<std::string> argumenty(int argc, char** argv);

    static void zapomnij();   // tests: a new start

private:
    inline static std::optional<std::string> zrodlo_;
    inline static const char* wytarty_ = nullptr;   // the wiped argument's characters
};

} // namespace kalvero
