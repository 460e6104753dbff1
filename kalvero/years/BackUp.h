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

    // Writes every file under `zrodlo` (paths relative to it, '/' separated) into `zip`.
    // Throws rt::Error naming the file that could not be read or written.
    static int spakuj(const std::filesystem::path& zrodlo, const std::filesystem::path& zip);

private:
    std::filesystem::path archiwum_;
};

} // namespace kalvero
