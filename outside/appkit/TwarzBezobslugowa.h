// Message face of unattended runs (end-to-end tests, scripts): every message is appended to
// a file and printed on stderr; questions take their answers from a prepared list.
#pragma once

#include "runtime/Messages.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <string>

namespace appkit {

// Answers: "T" (yes) or "N" (no) for yes/no questions; a number n chooses the n-th button of
// a question with buttons of its own (T is the first, N the second). A question with no
// answer left throws BrakOdpowiedzi: the run ends with a clear error.
class BrakOdpowiedzi : public rt::FatalError {
public:
    using rt::FatalError::FatalError;
};

class TwarzBezobslugowa : public rt::MessageFace {
public:
    // An empty `plik`: messages on stderr only.
    TwarzBezobslugowa(std::filesystem::path plik, const std::string& odpowiedzi);
    rt::Answer show(const rt::Message& m) override;

    // From KALVERO_KOMUNIKATY (the file) and KALVERO_ODPOWIEDZI (the answers); null when the
    // first is not set.
    static std::shared_ptr<TwarzBezobslugowa> zeSrodowiska();
    static const char* nazwaRodzaju(rt::MessageKind kind);

private:
    void zapisz(const std::string& linia) const;
    std::filesystem::path plik_;
    std::deque<std::string> odpowiedzi_;
};

} // namespace appkit
