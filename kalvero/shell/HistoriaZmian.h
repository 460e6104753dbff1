// Change-history window over "Poprawki.text" of the program folder. Start-up mode opens
// once per program version with the changes since the version seen last; full mode (the
// Help menu) always opens with the whole history.
#pragma once

#include "kalvero/shell/OknoKreatora.h"

#include <filesystem>
#include <string>
#include <vector>

namespace corekit {
class PoleOpisu;
}

namespace kalvero {

class HistoriaZmian final : public OknoKreatora {
public:
    explicit HistoriaZmian(bool pelny = false);   // runs init

    void init(bool pelny);
    void content() override;
    void dostosuj() override;

    static std::filesystem::path plik();
    // The text shown: the lines from the third to the header "Wersja <ostatnia>" (or the
    // end), empty lines at the start and the end dropped.
    static std::string tekstZmian(const std::vector<std::string>& linie, const std::string& ostatniaWersja);
    static const char* const BrakZmian;

    std::string cOstatniaWersja;
    corekit::PoleOpisu* oTekst = nullptr;
};

} // namespace kalvero
