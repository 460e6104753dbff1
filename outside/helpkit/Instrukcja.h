// The program manual: pages under the folder "Instrukcja" of the program folder, opened
// in the default browser (gui::OPENWEB). `Instrukcja():new(topic)` opens the page of the
// topic at once; the object kept in `oInstrukcja` opens the manual's first page on `show`.
#pragma once

#include "runtime/Value.h"

#include <filesystem>
#include <string>

namespace helpkit {

class Instrukcja : public rt::Object {
public:
    explicit Instrukcja(std::string temat = {});
    std::string className() const override { return "Instrukcja"; }

    // Opens the topic's page (the first page when the topic is empty); `open` is the same.
    // When the page is not installed the user is told the manual is not available, when
    // no browser takes the address that it could not be opened; false then.
    bool show() const;
    static constexpr const char* BrakInstrukcji = "Instrukcja programu nie jest dostępna w tej wersji programu.";
    static constexpr const char* BrakPrzegladarki =
        "Nie udało się otworzyć instrukcji programu: w systemie nie ma programu do przeglądania stron.";
    const std::string& temat() const { return temat_; }

    // The page's file: <KatalogProgramu>/Instrukcja/<topic>, "index.html" for none. Empty
    // for a topic that would leave the manual's folder.
    std::filesystem::path strona() const;
    static std::filesystem::path katalog();

    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;

private:
    std::string temat_;
};

} // namespace helpkit
