// Restore of a backup. Restoring needs the backup archive format of the application
// library, which this build does not have: the dialog tells the user so and ends as a
// cancel (its `bAnuluj` runs).
#pragma once

#include "runtime/Value.h"

namespace kalvero {

class BackDown : public rt::Object {
public:
    std::string className() const override { return "BackDown"; }

    bool lPytajCzyPrzedPrzywroceniemUtworzycKopie = true;
    rt::Value bAnuluj;

    // The dialog's modal run.
    void petlaZdarzen();

    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;
};

} // namespace kalvero
