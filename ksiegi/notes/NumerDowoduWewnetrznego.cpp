// Text form of internal-proof numbers.
#include "ksiegi/notes/NumerDowoduWewnetrznego.h"

#include "ksiegi/entry/EdycjaWpisuWspolne.h"

#include <cstdio>
#include <vector>

namespace ksiegi {

namespace {

std::optional<int> liczba(const std::string& s)
{
    if (s.empty() || s.size() > 9)
        return std::nullopt;
    int w = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        w = w * 10 + (c - '0');
    }
    return w;
}

} // namespace

std::optional<NumerDowodu> NumerDowoduWewnetrznego::parsuj(const std::string& tekst)
{
    std::string t = wpis::przytnij(tekst);
    bool zPrefiksem = false;
    for (const std::string& p : {std::string(PREFIKS_PELNY), std::string(PREFIKS)})
        if (t.rfind(p, 0) == 0) {
            t = wpis::przytnij(t.substr(p.size()));
            zPrefiksem = true;
            break;
        }
    if (!zPrefiksem)
        return std::nullopt;
    std::vector<std::string> czesci{{}};
    for (char c : t) {
        if (c == '/')
            czesci.emplace_back();
        else
            czesci.back() += c;
    }
    if (czesci.size() != 2 && czesci.size() != 3)
        return std::nullopt;
    const auto numer = liczba(wpis::przytnij(czesci.front()));
    const auto rok = liczba(wpis::przytnij(czesci.back()));
    if (!numer || !rok || *numer == 0 || *rok == 0)
        return std::nullopt;
    NumerDowodu n{*rok, 0, *numer};
    if (czesci.size() == 3) {
        const auto m = liczba(wpis::przytnij(czesci[1]));
        if (!m || *m < 1 || *m > 12)
            return std::nullopt;
        n.miesiac = *m;
    }
    return n;
}

bool NumerDowoduWewnetrznego::formatZawieraMiesiac()
{
    const rt::Value s = wpis::firma("sposobNumeracjiDowodowWewnetrznych");
    return s.isNumber() && s.asNumber() == rt::Decimal(1);
}

std::string NumerDowoduWewnetrznego::format()
{
    return formatZawieraMiesiac() ? "nnnnn/MM/RRRR" : "nnnnn/RRRR";
}

std::string NumerDowoduWewnetrznego::pelenNumer(const NumerDowodu& n, bool lPrefiks)
{
    char bufor[48];
    if (n.miesiac != 0)
        std::snprintf(bufor, sizeof bufor, "%d/%02d/%d", n.numer, n.miesiac, n.rok);
    else
        std::snprintf(bufor, sizeof bufor, "%d/%d", n.numer, n.rok);
    return (lPrefiks ? std::string(PREFIKS) : std::string()) + bufor;
}

} // namespace ksiegi
