// The OCR service the forms reach through the process variable `oOCRApi`:
// `jestZainicjalizowany()` and `recognize(path, "*", uid)` -> array of OcrLedgerEntry.
// This system has no recognition engine: the service installed at start answers "not
// ready" and recognises nothing, so the forms' OCR actions quietly do nothing. An engine
// (or a test double) derives from this class and is installed with `zainstaluj`.
#pragma once

#include "runtime/Value.h"
#include "scankit/OcrLedgerEntry.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace scankit {

class SerwisOCR : public rt::Object {
public:
    static constexpr const char* ZMIENNA = "oOCRApi";

    std::string className() const override { return "OCRApi"; }

    virtual bool jestZainicjalizowany() const { return false; }
    // The documents found in the file; `zakres` "*" asks for every kind the engine knows.
    virtual std::vector<std::shared_ptr<OcrLedgerEntry>> recognize(const std::filesystem::path& plik,
                                                                   const std::string& zakres,
                                                                   const std::string& uid);

    // Makes the service the process's `oOCRApi`; null puts the engine-less one back.
    static void zainstaluj(std::shared_ptr<SerwisOCR> serwis);
    // The service in `oOCRApi` (the engine-less one when the variable holds none).
    static std::shared_ptr<SerwisOCR> biezacy();

    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;
};

} // namespace scankit
