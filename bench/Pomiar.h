// What every benchmark program needs: a stopwatch and a data root of its own in the
// temporary folder with the year 2025 open.
#pragma once

#include "tables/Tables.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace lawka {

using Clock = std::chrono::steady_clock;

inline double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// A new data root named after `nazwa` and the process, with the 2025 folder, made the
// dictionary's root and year; the caller removes it.
inline std::filesystem::path korzenDanych(const std::string& nazwa)
{
    const std::filesystem::path korzen = std::filesystem::temp_directory_path() / (nazwa + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(korzen / "2025");
    tbl::Dictionary::instance().setDataRoot(korzen);
    tbl::Dictionary::instance().setYear(2025);
    return korzen;
}

} // namespace lawka
