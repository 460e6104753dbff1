// Backup of the whole data root into a ZIP archive (stored entries) in the program's folder
// "Kopie"; after a completed backup the options remember its date.
#pragma once

#include "runtime/Value.h"

#include <filesystem>

namespace kalvero {

class BackUp : public rt::Object {
public:
    BackUp();   // runs at once
    std::string className() const override { return "BackUp"; }

    // The archive written; empty when the backup did not run.
    const std::filesystem::path& archiwum() const { return archiwum_; }

private:
    std::filesystem::path archiwum_;
};

} // namespace kalvero
