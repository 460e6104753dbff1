// An owner's social-insurance data of one year (`ZUSWspolnika`), as the payroll library
// keeps it in the owner's WSPOLNIK row of that year (field ZUS_WSP, our own small XML):
// for each month the payment date of that month's contributions and the social, health
// and Labour Fund amounts to book in that month. Computing the amounts from bases and
// rates is not part of this version: they are stored as the payroll data holds them.
// Reachable by name as `ZUSWspolnika():wczytaj(cPESEL, nRok)` and
// `ZUSWspolnika():funduszPracyDoKsiegowania(cPESEL, nRok, nMiesiac)`.
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"

#include <array>
#include <optional>
#include <string>

namespace tbl {
class WorkArea;
}

namespace payrollkit {

class ZUSWspolnika {
public:
    struct Miesiac {
        rt::Date dataZaplaty;                 // payment date of the month's contributions
        rt::Decimal spoleczneDoKsiegowania;   // social insurance to book in the month
        rt::Decimal zdrowotneDoKsiegowania;   // health insurance to book in the month
        rt::Decimal funduszPracyDoKsiegowania;  // Labour Fund to book in the month
        bool operator==(const Miesiac&) const = default;
    };

    ZUSWspolnika() = default;
    ZUSWspolnika(std::string pesel, int rok) : cPESEL(std::move(pesel)), nRok(rok) {}

    // The data of the owner with that PESEL in the WSPOLNIK table of that year; none when
    // the year's table or the owner's row is missing, or the row holds no data.
    static std::optional<ZUSWspolnika> wczytaj(const std::string& pesel, int rok);
    // The Labour Fund to book in that month of that year; 0 without data.
    static rt::Decimal funduszPracyDoKsiegowania(const std::string& pesel, int rok, int miesiac);

    // From the current WSPOLNIK row (PESEL, ZUS_WSP); the year is the folder's, given by
    // the caller. False when the row holds no data or data that cannot be read.
    bool fromDB(const tbl::WorkArea& wspolnik, int rok);
    // The text stored in ZUS_WSP, and back. fromXML changes nothing when it returns false.
    std::string toXML() const;
    bool fromXML(const std::string& xml);

    // Month 1..12; another month gives an empty date or 0.
    rt::Date dataZaplaty(int miesiac) const;
    rt::Decimal ubezpieczenieSpoleczneDoKsiegowania(int miesiac) const;
    rt::Decimal ubezpieczenieZdrowotneDoKsiegowania(int miesiac) const;
    rt::Decimal funduszPracyDoKsiegowania(int miesiac) const;

    Miesiac& miesiac(int m) { return aMiesiace.at(static_cast<std::size_t>(m - 1)); }
    const Miesiac& miesiac(int m) const { return aMiesiace.at(static_cast<std::size_t>(m - 1)); }

    std::string cPESEL;
    int nRok = 0;
    std::array<Miesiac, 12> aMiesiace{};
};

} // namespace payrollkit
