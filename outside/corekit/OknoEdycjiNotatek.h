// Editor of the company notes: the file "Notatki.txt" of the company's data root
// (KatalogKorzenia), plain text, saved with "Zapisz".
#pragma once

#include "corekit/OknoNormalne.h"

#include <filesystem>
#include <string>

class QPlainTextEdit;

namespace corekit {

class OknoEdycjiNotatek : public OknoNormalne {
public:
    OknoEdycjiNotatek();

    static std::filesystem::path plikNotatek();
    std::string tekst() const;
    void ustawTekst(const std::string& t);
    // Writes the file (through a temporary file, so a failed write keeps the old notes);
    // false with a failure message when it cannot.
    bool zapisz();

private:
    QPlainTextEdit* pole_ = nullptr;
};

} // namespace corekit
