// One document recognised by the OCR service: named values that carry the names of the
// book-entry fields (NAZWA_PEL, NIP, NUMER_DOK, DATA, NETTO22, GTU_01, ...).
// Members read by name; `isFieldDefined(name)` and `getNoIVar(name)` as the forms ask.
#pragma once

#include "runtime/Value.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scankit {

class OcrLedgerEntry : public rt::Object {
public:
    std::string className() const override { return "OcrLedgerEntry"; }

    void ustaw(std::string_view nazwa, rt::Value wartosc);
    bool isFieldDefined(std::string_view nazwa) const;
    // The value, NIL when the document has no such member.
    rt::Value getNoIVar(std::string_view nazwa) const;

    // `isFieldDefined`, `getNoIVar` and every member by its name; an unknown member
    // read as `entry:NAME` raises, as a missing member does.
    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;

private:
    std::vector<std::pair<std::string, rt::Value>> pola_;   // key: folded name
};

} // namespace scankit
