// Named network sections: an operation that one workstation at a time may run on a company's
// data (posting, un-posting). A section is an fcntl OFD write lock on a lock file of its own
// in the data root, so every process on that root shares it and a killed holder frees it.
// Reached by name as `SekcjaSieciowa():wejdz(name)` and `SekcjaSieciowa():opusc(name)`.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace corekit {

class SekcjaSieciowa {
public:
    // Enters the section, waiting at most `czekaj` (the table engine's lock wait when not
    // given) for another holder to leave. A refusal is reported to the user (NIEPOWODZENIE)
    // and answered with false. Entering a section this process already holds only counts
    // the entry; it is left when every entry was left.
    static bool wejdz(const std::string& nazwa);
    static bool wejdz(const std::string& nazwa, std::chrono::milliseconds czekaj);
    // Leaves one entry; the section is freed with the last one. Leaving a section that is
    // not held does nothing.
    static void opusc(const std::string& nazwa);
    // Whether this process holds the section.
    static bool trzymana(const std::string& nazwa);

    // The lock file of a section: in the data root, named from the section name so that
    // every process derives the same file.
    static std::filesystem::path plikBlokady(const std::string& nazwa);

    // The text reported when another workstation holds the section.
    static std::string komunikatZajetej(const std::string& nazwa);
};

// Enters on construction and leaves on every way out of the scope when it entered.
class WSekcji {
public:
    explicit WSekcji(std::string nazwa) : nazwa_(std::move(nazwa)), weszla_(SekcjaSieciowa::wejdz(nazwa_)) {}
    ~WSekcji()
    {
        if (weszla_)
            SekcjaSieciowa::opusc(nazwa_);
    }
    WSekcji(const WSekcji&) = delete;
    WSekcji& operator=(const WSekcji&) = delete;
    explicit operator bool() const { return weszla_; }

private:
    std::string nazwa_;
    bool weszla_;
};

} // namespace corekit
