// Prepared answers of the OCR test double.
#include "scankit/SerwisOCRTestowy.h"

namespace scankit {

void SerwisOCRTestowy::przygotuj(const std::string& nazwaPliku, std::vector<std::shared_ptr<OcrLedgerEntry>> dokumenty)
{
    dokumenty_[nazwaPliku] = std::move(dokumenty);
}

std::vector<std::shared_ptr<OcrLedgerEntry>> SerwisOCRTestowy::recognize(const std::filesystem::path& plik,
                                                                         const std::string& zakres,
                                                                         const std::string& uid)
{
    wywolania_.push_back({plik, zakres, uid});
    if (!gotowy)
        return {};
    auto it = dokumenty_.find(plik.filename().string());
    return it == dokumenty_.end() ? std::vector<std::shared_ptr<OcrLedgerEntry>>{} : it->second;
}

} // namespace scankit
