// Field positions of a table layout, looked up once per layout instead of by name on
// every read: the registers read and write some thirty fields of every copied document.
#pragma once

#include "tables/Tables.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ksiegi {

class UkladPol {
public:
    // The layout of the area (kept for the life of the process; few layouts exist).
    static const UkladPol& dla(const tbl::WorkArea& a);

    int operator[](std::string_view nazwa) const;   // -1 when absent; names in upper case
    bool ma(std::string_view nazwa) const { return (*this)[nazwa] >= 0; }
    const std::vector<tbl::FieldDef>& pola() const { return pola_; }

    // Readers by position; a missing field reads as 0, "", false or the empty date.
    rt::Decimal liczba(const tbl::WorkArea& a, std::string_view nazwa) const;
    bool logiczna(const tbl::WorkArea& a, std::string_view nazwa) const;
    std::string tekst(const tbl::WorkArea& a, std::string_view nazwa) const;
    rt::Date data(const tbl::WorkArea& a, std::string_view nazwa) const;
    // Writes a field that the layout has (TableError from the area otherwise).
    void zapisz(tbl::WorkArea& a, std::string_view nazwa, const rt::Value& v) const;

private:
    std::vector<tbl::FieldDef> pola_;
    std::unordered_map<std::string, int> indeksy_;
};

} // namespace ksiegi
