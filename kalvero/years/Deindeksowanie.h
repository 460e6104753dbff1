// Closing the database at exit: the index files of the data root and its folders are
// removed (they are derived data, rebuilt when the tables are opened again), then, as the
// options ask, the automatic daily archive is made or the user is reminded of the last backup.
#pragma once

#include "runtime/Value.h"

#include <filesystem>

namespace kalvero {

class Deindeksowanie : public rt::Object {
public:
    // wymus: the automatic archive even when the options do not ask for it without a
    // question (still only when the archive at the end is on). Runs at once.
    explicit Deindeksowanie(bool wymus = false);
    std::string className() const override { return "Deindeksowanie"; }
    int usuniete() const { return usuniete_; }
    // The automatic archive written by this run; empty when none.
    const std::filesystem::path& archiwum() const { return archiwum_; }

    // Folder of the automatic daily archives.
    static std::filesystem::path katalogArchiwowDziennych();

private:
    void automatycznaArchiwizacja();
    int usuniete_ = 0;
    std::filesystem::path archiwum_;
};

} // namespace kalvero
