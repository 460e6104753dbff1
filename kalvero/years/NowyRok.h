// A new accounting year: its folder under the data root with the year's tables, and the
// process's year, month and data folder switched to it.
#pragma once

#include "runtime/Value.h"

namespace kalvero {

class NowyRok : public rt::Object {
public:
    NowyRok();
    std::string className() const override { return "NowyRok"; }

    int rok;                 // proposed: RokKsiegowy + 1
    rt::Value oOkno;         // the wizard's window; none: the year is made without questions
    // False for a run without a user (-u): the year is made and no window opens.
    bool lZUzytkownikiem = true;

    // False with "Dane dla roku <year> już istnieją" when the year's folder exists, or with
    // the reason when the folder or a table cannot be made.
    bool utworz();

    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;
};

} // namespace kalvero
