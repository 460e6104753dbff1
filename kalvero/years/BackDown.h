// Restore of a backup made by `BackUp`: the chosen ZIP archive replaces the contents of the
// data root (the running program's Kontrola.dbf stays), then a year with a folder is
// selected or created, the tables are maintained and the company is selected again.
#pragma once

#include "runtime/Value.h"

#include <filesystem>
#include <string>

namespace kalvero {

class BackDown : public rt::Object {
public:
    std::string className() const override { return "BackDown"; }

    bool lPytajCzyPrzedPrzywroceniemUtworzycKopie = true;
    rt::Value bAnuluj;          // run when the dialog closes without a restore
    // The backup file to restore; empty: the dialog asks for one.
    std::filesystem::path cPlik;

    // The dialog's modal run: a restore, or `bAnuluj`.
    void petlaZdarzen();
    // The restore of one archive; false (with the reason shown) leaves the data as it was.
    bool przywroc(const std::filesystem::path& archiwum);
    bool przywrocono() const { return przywrocono_; }

    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;

private:
    void anuluj();
    void poZakonczeniu();
    bool przywrocono_ = false;
};

} // namespace kalvero
