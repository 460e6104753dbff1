// Settings texts of the notices, read leniently: what cannot be read counts as missing.
#include "kalvero/shell/OdczytUstawien.h"

#include "appkit/Aplikacja.h"
#include "optionkit/Opcje.h"

#include <cctype>

namespace kalvero {

long long OdczytUstawien::liczba(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    bool minus = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        minus = t[i++] == '-';
    long long n = 0;
    bool cyfra = false;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
        cyfra = true;
        if (n < 100000000)     // far beyond any interval; keeps the number from overflowing
            n = n * 10 + (t[i] - '0');
        ++i;
    }
    if (!cyfra)
        return 0;
    return minus ? -n : n;
}

long long OdczytUstawien::interwal(std::string_view tekst)
{
    const long long n = liczba(tekst);
    return n == 0 ? 30 : n;
}

rt::Date OdczytUstawien::data(std::string_view tekst)
{
    std::string t(tekst);
    const std::string sep = optionkit::Opcje::biezace()->separatorDaty();
    // A separator of the options other than the ones the date reader knows.
    if (sep.size() == 1 && sep[0] != '.' && sep[0] != '-' && sep[0] != '/')
        for (char& c : t)
            if (c == sep[0])
                c = '.';
    return rt::PARSUJDATE(t);
}

std::string OdczytUstawien::tekstDaty(const rt::Date& d)
{
    const std::string sep = optionkit::Opcje::biezace()->separatorDaty();
    return d.toString(sep.empty() ? '.' : sep[0]);
}

std::string OdczytUstawien::numerWersji()
{
    const auto app = appkit::Aplikacja::biezaca();
    return app ? app->cNumerWersji() : std::string();
}

} // namespace kalvero
