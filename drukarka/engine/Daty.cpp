// Dates on printouts.
#include "drukarka/engine/Daty.h"

#include "drukarka/engine/Naglowek.h"
#include "drukarka/engine/Tekst.h"
#include "runtime/NameRegistry.h"
#include "runtime/Value.h"
#include "runtime/Zmienne.h"

#include <cctype>
#include <cstdio>

namespace drukarka {

namespace {

std::string dwieCyfry(int n)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n % 100);
    return b;
}

bool zaczynaSie(const std::string& wzorzec, std::size_t i, std::string_view co)
{
    if (wzorzec.size() - i < co.size()) return false;
    for (std::size_t k = 0; k < co.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(wzorzec[i + k])) != co[k]) return false;
    return true;
}

} // namespace

std::string DTOCDRUK(const rt::Date& data)
{
    std::string wzorzec = rt::Zmienne::instance().text("DrukarkaFormatDaty");
    if (wzorzec.empty()) wzorzec = "dd-mm-yyyy";
    std::string t;
    for (std::size_t i = 0; i < wzorzec.size();) {
        if (zaczynaSie(wzorzec, i, "yyyy")) {
            if (!data.empty()) t += std::to_string(data.year());
            i += 4;
        } else if (zaczynaSie(wzorzec, i, "yy")) {
            if (!data.empty()) t += dwieCyfry(data.year());
            i += 2;
        } else if (zaczynaSie(wzorzec, i, "mm")) {
            if (!data.empty()) t += dwieCyfry(data.month());
            i += 2;
        } else if (zaczynaSie(wzorzec, i, "dd")) {
            if (!data.empty()) t += dwieCyfry(data.day());
            i += 2;
        } else {
            t += wzorzec[i++];
        }
    }
    t = rt::przytnij(t);
    // The empty date leaves only the separators.
    return t.size() < wzorzec.size() ? std::string() : t;
}

void DRUKUJDATE(double nY, PrzestrzenDruku* oPS)
{
    if (!rt::Zmienne::instance().logical("DrukarkaDate")) return;
    // The program's general date format, not the printout one: the date of page headers.
    DrukujTekst(oPS, PunktDruku{0, nY - 95}, 2100, 60, DataNaglowka(), 1);
}

namespace {
RT_REGISTER_FUNCTION("DTOCDRUK", [](std::span<const rt::Value> a) -> rt::Value {
    return DTOCDRUK(!a.empty() && a[0].isDate() ? a[0].asDate() : rt::Date());
});
} // namespace

} // namespace drukarka
