// Test double of the OCR service: ready or not as the test says, answers each file with
// the documents prepared for its name, and records every call. For the tests of the forms
// that read documents through OCR; it recognises nothing itself.
#pragma once

#include "scankit/SerwisOCR.h"

#include <map>
#include <string>
#include <vector>

namespace scankit {

class SerwisOCRTestowy : public SerwisOCR {
public:
    struct Wywolanie {
        std::filesystem::path plik;
        std::string zakres;
        std::string uid;
    };

    bool gotowy = true;
    // Documents answered for a file, by its file name (without the folder).
    void przygotuj(const std::string& nazwaPliku, std::vector<std::shared_ptr<OcrLedgerEntry>> dokumenty);
    const std::vector<Wywolanie>& wywolania() const { return wywolania_; }

    bool jestZainicjalizowany() const override { return gotowy; }
    std::vector<std::shared_ptr<OcrLedgerEntry>> recognize(const std::filesystem::path& plik, const std::string& zakres,
                                                           const std::string& uid) override;

private:
    std::map<std::string, std::vector<std::shared_ptr<OcrLedgerEntry>>> dokumenty_;
    std::vector<Wywolanie> wywolania_;
};

} // namespace scankit
