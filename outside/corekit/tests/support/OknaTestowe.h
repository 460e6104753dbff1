// Fixtures of the window tests: the offscreen application with scripted messages, and a
// small DBF table in a temporary data folder, open in a work area.
#pragma once

#include "runtime/Messages.h"
#include "tables/Tables.h"

#include <filesystem>
#include <memory>

namespace testy {

// The application exists and messages go to a fresh scripted face, which is returned.
std::shared_ptr<rt::ScriptedMessages> przygotujOkna();

// Table OKNATEST (KOD C 10, NAZWA C 30, KWOTA N 12.2, DATA D) with rows KOD "K1".."Kn",
// NAZWA "Nazwa 1".., KWOTA i * 1.50, DATA 2025-01-i (day wraps at 28); selected, on the
// first record.
class TabelaTestowa {
public:
    explicit TabelaTestowa(int wierszy = 3);
    ~TabelaTestowa();
    TabelaTestowa(const TabelaTestowa&) = delete;
    TabelaTestowa& operator=(const TabelaTestowa&) = delete;

    int obszar() const { return obszar_; }
    tbl::WorkArea& wa() const;
    const std::filesystem::path& plik() const { return plik_; }
    // The table opened once more, as a second workstation would (own locks).
    std::unique_ptr<tbl::WorkArea> drugieOtwarcie() const;

private:
    std::filesystem::path folder_;
    std::filesystem::path plik_;
    int obszar_ = 0;
};

} // namespace testy
