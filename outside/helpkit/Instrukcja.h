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

    // Opens the topic's page (the first page when the topic is empty); false when the
    // topic is no page of the manual's folder or the browser refused the address.
    bool show() const;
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
