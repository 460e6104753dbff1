// The set-up hooks that run before Kalvero's entry (ERRORSYS, DBESYS, APPSYS) and the
// orderly shutdown `AppExit`, in which every step is guarded: a failing step is reported
// to the diagnostics and the next one still runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kalvero {

class Zakonczenie {
public:
    static void ERRORSYS();
    static void DBESYS();
    // Creates the options object `Opcje` (kept when it exists) and the date format.
    static void APPSYS();
    static void AppExit(int kodWyjscia);

    // The run time's date format, from the options' separator: "dd.mm.yyyy" and the like.
    inline static std::string formatDaty = "dd.mm.yyyy";

    // The cloud data goes back at exit only when this run checked it out.
    inline static bool chmuraPobrana = false;
    // Called between the guarded steps and at the end of the temporary-file wait (tests).
    inline static std::function<void(std::string_view krok)> poKroku;
    // Sleep of the temporary-file wait, in milliseconds (tests shorten it).
    inline static int pauzaPlikowTymczasowych = 250;

    // Runs one exit step; an error is reported to the diagnostics and swallowed.
    static bool krok(std::string_view nazwa, const std::function<void()>& fn);
};

} // namespace kalvero
