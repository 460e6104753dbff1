// The company settings object `oUstawieniaFirmy`: named settings of the open company
// (the columns of its row of the year, then the company's settings table `USTAW`, and what
// other libraries store in it). A setting that nobody set reads as NIL, so that readers of
// optional settings need no test.
#pragma once

#include "companykit/ObiektDanych.h"

#include <string_view>

namespace tbl {
class WorkArea;
}

namespace companykit {

class UstawieniaFirmy : public ObiektDanych {
public:
    static constexpr const char* KomunikatBlokady =
        "Ustawienia firmy są w tej chwili zmieniane na innym stanowisku. Zmiana nie została zapisana, "
        "spróbuj ponownie za chwilę.";

    std::string className() const override { return "UstawieniaFirmy"; }
    void wypelnij(const tbl::WorkArea& wiersz);

    // Takes the row of `USTAW` (one per company, in the shared tables) over the members;
    // nothing when the table is not declared or not made yet.
    void wczytaj();
    // `zapisz(key, value)`: stores one setting in the row of `USTAW` under the row's lock
    // and shows it at once. A refused lock, a table that cannot be written or a key that is
    // not one of its columns is reported and changes nothing; the result tells which.
    bool zapisz(std::string_view klucz, const rt::Value& wartosc);

    rt::Value send(std::string_view message, std::span<const rt::Value> args) override;
    bool hasMember(std::string_view message) const override;

protected:
    rt::Value brakCzlonka(std::string_view) const override { return {}; }
};

} // namespace companykit
