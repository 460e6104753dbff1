// Durations of the table's time columns.
#include "drukarka/engine/TabelaCzas.h"

#include <cstdio>
#include <cstdlib>

namespace drukarka {

long long MinutyCzasu(const rt::Value& czas)
{
    if (czas.isNumber())
        return (czas.asNumber() * 60).round(0).toInt64();
    if (!czas.isText())
        return 0;
    const std::string t = rt::przytnij(czas.asText());
    if (t.empty())
        return 0;
    std::size_t i = 0;
    const bool ujemny = t[0] == '-';
    if (ujemny)
        ++i;
    long long godziny = 0, minuty = 0;
    bool dwukropek = false, cyfry = false;
    for (; i < t.size(); ++i) {
        const char z = t[i];
        if (z == ':' && !dwukropek) {
            dwukropek = true;
            continue;
        }
        if (z < '0' || z > '9')
            return 0;
        cyfry = true;
        long long& cel = dwukropek ? minuty : godziny;
        cel = cel * 10 + (z - '0');
        if (cel > 1'000'000'000LL)
            return 0;
    }
    if (!cyfry)
        return 0;
    const long long razem = godziny * 60 + minuty;
    return ujemny ? -razem : razem;
}

long long DODAJCZAS(const rt::Value& a, const rt::Value& b) { return MinutyCzasu(a) + MinutyCzasu(b); }

std::string FORMATUJCZAS(long long minuty)
{
    const bool ujemny = minuty < 0;
    const long long m = std::llabs(minuty);
    char bufor[48];
    std::snprintf(bufor, sizeof bufor, "%s%02lld:%02lld", ujemny ? "-" : "", m / 60, m % 60);
    return bufor;
}

} // namespace drukarka
