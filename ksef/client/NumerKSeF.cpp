// KSeF number format and the sale/purchase reading of its NIP part.
#include "ksef/client/NumerKSeF.h"

#include "runtime/Date.h"
#include "runtime/TekstLiczbowy.h"
#include "runtime/Value.h"
#include "runtime/Zmienne.h"

#include <cctype>
#include <string_view>

namespace ksef {

namespace {

constexpr std::string_view WZOR = "9999999999-RRRRMMDD-FFFFFFFFFFFF-FF";

std::string przytnij(const std::string& s) { return rt::przytnijBiale(s); }

int cyfry(const std::string& s, std::size_t od, std::size_t ile)
{
    int n = 0;
    for (std::size_t i = od; i < od + ile; ++i)
        n = n * 10 + (s[i] - '0');
    return n;
}

std::string nipFirmy()
{
    const rt::Value f = rt::Zmienne::instance().get("oFirma");
    if (!f.isObject() || !f.asObject() || !f.asObject()->hasMember("nip"))
        return {};
    const rt::Value n = f.asObject()->send("nip", {});
    return n.isText() ? n.asText() : std::string();
}

// Whether the number's first ten characters are the NIP; nullopt when no NIP is known
// (then the number tells neither a sale nor a purchase).
std::optional<bool> pierwszeDziesiecToNip(const std::string& numer, const std::optional<std::string>& nip)
{
    const std::string n = rt::tylkoCyfry(nip ? *nip : nipFirmy());
    if (n.empty())
        return std::nullopt;
    return przytnij(numer).substr(0, 10) == n;
}

} // namespace

bool poprawnyNumerKseF(const std::string& numer)
{
    const std::string t = przytnij(numer);
    if (t.size() != WZOR.size())
        return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto z = static_cast<unsigned char>(t[i]);
        switch (WZOR[i]) {
        case '9':
        case 'R':
        case 'M':
        case 'D':
            if (!std::isdigit(z))
                return false;
            break;
        case 'F':
            if (!std::isxdigit(z))
                return false;
            break;
        default:
            if (t[i] != WZOR[i])
                return false;
        }
    }
    const int rok = cyfry(t, 11, 4), miesiac = cyfry(t, 15, 2), dzien = cyfry(t, 17, 2);
    if (rok < 1 || miesiac < 1 || miesiac > 12 || dzien < 1)
        return false;
    return dzien <= rt::Date::lastDayOfMonth(rok, miesiac).day();
}

bool naPodstawieNumeruStwierdzamZeJestToSprzedaz(const std::string& numer, const std::optional<std::string>& nip)
{
    return poprawnyNumerKseF(numer) && pierwszeDziesiecToNip(numer, nip) == std::optional<bool>(true);
}

bool naPodstawieNumeruStwierdzamZeJestToZakup(const std::string& numer, const std::optional<std::string>& nip)
{
    return poprawnyNumerKseF(numer) && pierwszeDziesiecToNip(numer, nip) == std::optional<bool>(false);
}

} // namespace ksef
