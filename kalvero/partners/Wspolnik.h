// The owner record's share history of the year: reading and writing the month fields
// UDZIAL01..UDZIAL12 and ZMIANA01..ZMIANA12, and the dated rows the share editor shows.
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"
#include "runtime/Value.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace kalvero {

class Wspolnik {
public:
    // One change of the share: in force from `od`.
    struct Zmiana {
        rt::Date od;
        rt::Decimal udzial;
    };
    using Udzialy = std::array<rt::Decimal, 12>;
    using Zmiany = std::array<std::string, 12>;

    // "UDZIAL" and 3 -> "UDZIAL03".
    static std::string nazwaPola(const std::string& przedrostek, int miesiac);

    // The items of a month's change text, {day, share} in the text's order; an empty or
    // unreadable item is skipped, an empty text gives none.
    static std::vector<std::pair<int, rt::Decimal>> ParsujZmiany(const std::string& tekst);
    // The same items as dates of that month of the year.
    static std::vector<Zmiana> ParsujZmiany(const std::string& tekst, int rok, int miesiac);

    // Stored form of the rows (in date order): the share on each month's first day, and
    // the changes inside each month. A row equal to the one before it is not stored.
    static Udzialy udzialy(const std::vector<Zmiana>& wiersze);
    static Zmiany zmiany(const std::vector<Zmiana>& wiersze);
    // Rows back from the stored form: the first dated 1 January, then every change.
    static std::vector<Zmiana> wiersze(const Udzialy& u, const Zmiany& z, int rok);

    // The stored form read from the current record of an owner table.
    static Udzialy udzialy(const tbl::WorkArea& a);
    static Zmiany zmiany(const tbl::WorkArea& a);

    // The share on a day of month `miesiac`: the month's first-day share, then every
    // change of the month dated on or before the day.
    static rt::Decimal udzialWDniu(const rt::Decimal& udzialMiesiaca, const std::string& zmianaMiesiaca,
                                   int dzien);

    // Exemption periods, each {reason "L4" or "Inny", first day, last day, illness code},
    // as the XML text of OKR_ZWOL and back; an empty text is an empty list.
    static std::string okresyZwolnieniaDoXML(const rt::Array& okresy);
    static rt::Array okresyZwolnieniaZXML(const std::string& xml);
};

} // namespace kalvero
