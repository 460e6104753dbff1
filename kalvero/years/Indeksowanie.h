// Table maintenance at start: every declared table of the shared folder and of each year
// is opened, which creates a missing table, brings an old file's structure up to its
// declaration and rebuilds its indexes.
#pragma once

#include "runtime/Value.h"

#include <string>
#include <vector>

namespace kalvero {

class Indeksowanie : public rt::Object {
public:
    // lata empty: every year with data. Runs at once.
    Indeksowanie(std::vector<int> lata, bool archiwum, bool szybki);
    std::string className() const override { return "Indeksowanie"; }

    // Tables that could not be opened, "NAME (year): reason".
    const std::vector<std::string>& bledy() const { return bledy_; }
    int otwarte() const { return otwarte_; }

private:
    void wykonaj();
    std::vector<int> lata_;
    bool archiwum_;
    bool szybki_;
    std::vector<std::string> bledy_;
    int otwarte_ = 0;
};

} // namespace kalvero
