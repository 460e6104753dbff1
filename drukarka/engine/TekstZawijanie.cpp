// Line breaking of the text functions. Positions and cuts work on characters (code
// points); only the measuring function sees UTF-8.
#include "drukarka/engine/TekstZawijanie.h"

namespace drukarka::tekst {

std::u32string naZnaki(std::string_view s)
{
    std::u32string wynik;
    wynik.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int dlugosc = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t z = dlugosc == 1 ? b : dlugosc == 2 ? (b & 0x1F) : dlugosc == 3 ? (b & 0x0F) : (b & 0x07);
        bool dobry = dlugosc > 0 && i + static_cast<std::size_t>(dlugosc) <= s.size();
        for (int k = 1; dobry && k < dlugosc; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c >> 6) != 0x2) dobry = false;
            z = (z << 6) | (c & 0x3F);
        }
        if (!dobry) {
            // A byte that starts no valid sequence stands for itself as a replacement mark.
            wynik += U'\uFFFD';
            ++i;
            continue;
        }
        wynik += z;
        i += static_cast<std::size_t>(dlugosc);
    }
    return wynik;
}

std::string naUtf8(std::u32string_view znaki)
{
    std::string w;
    w.reserve(znaki.size());
    for (char32_t z : znaki) {
        if (z < 0x80) {
            w += static_cast<char>(z);
        } else if (z < 0x800) {
            w += static_cast<char>(0xC0 | (z >> 6));
            w += static_cast<char>(0x80 | (z & 0x3F));
        } else if (z < 0x10000) {
            w += static_cast<char>(0xE0 | (z >> 12));
            w += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            w += static_cast<char>(0x80 | (z & 0x3F));
        } else {
            w += static_cast<char>(0xF0 | (z >> 18));
            w += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
            w += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            w += static_cast<char>(0x80 | (z & 0x3F));
        }
    }
    return w;
}

namespace {

double zmierz(const Miara& miara, std::u32string_view s) { return miara(naUtf8(s)); }

std::u32string przytnij(std::u32string s, const std::u32string& znak, double szerokosc, const Miara& miara)
{
    s += znak;
    while (s.size() > 4) {
        const long long zostaw = static_cast<long long>(s.size()) - static_cast<long long>(znak.size()) - 3;
        s = (zostaw > 0 ? s.substr(0, static_cast<std::size_t>(zostaw)) : std::u32string()) + znak;
        if (zmierz(miara, s) <= szerokosc) break;
    }
    return s;
}

std::u32string bezBlankowNaKoncach(const std::u32string& s)
{
    const auto a = s.find_first_not_of(U' ');
    if (a == std::u32string::npos) return {};
    const auto b = s.find_last_not_of(U' ');
    return s.substr(a, b - a + 1);
}

} // namespace

std::string przytnijZeZnakiem(const std::string& tekst, const std::string& znak, double szerokosc,
                              const Miara& miara)
{
    return naUtf8(przytnij(naZnaki(tekst), naZnaki(znak), szerokosc, miara));
}

int zawinCaly(const std::string& tekst, double szerokosc, double szerokoscKolejnych, const Miara& miara,
              long long& maksLinii, const std::function<void(const Wiersz&)>& naWiersz)
{
    std::u32string reszta = naZnaki(tekst);
    double w = szerokosc;
    int wierszy = 0;
    bool ostatni = false;
    while (!ostatni && maksLinii > 0) {
        std::u32string kandydat = reszta;
        if (w > 0 && zmierz(miara, kandydat) > w) {
            kandydat += U'-';
            while (kandydat.size() > 4) {
                kandydat = kandydat.substr(0, kandydat.size() - 4) + U'-';
                if (zmierz(miara, kandydat) <= w) break;
            }
            // The first character left out is a blank: the line ends there, not with "-".
            const std::size_t pominiety = kandydat.size() - 1;
            if (pominiety < reszta.size() && reszta[pominiety] == U' ') kandydat.back() = U' ';
            const auto blank = kandydat.find_last_of(U' ');
            if (blank != std::u32string::npos) kandydat = kandydat.substr(0, blank + 1) + U' ';
            reszta = reszta.substr(std::min(reszta.size(), kandydat.size() - 1));
        } else {
            reszta.clear();
            ostatni = true;
        }
        Wiersz wiersz;
        const std::u32string linia = bezBlankowNaKoncach(kandydat);
        wiersz.tekst = naUtf8(linia);
        wiersz.szerokosc = w;
        wiersz.szerokoscTekstu = miara(wiersz.tekst);
        naWiersz(wiersz);
        ++wierszy;
        w = szerokoscKolejnych;
        --maksLinii;
    }
    return wierszy;
}

void zawinIles(const std::string& tekst, double szerokosc, int ile, const Miara& miara,
               const std::function<void(const Wiersz&)>& naWiersz)
{
    std::u32string reszta = naZnaki(tekst);
    static const std::u32string kreska = U"-";
    static const std::u32string wielokropek = U"...";
    for (int i = 1; i <= ile; ++i) {
        std::u32string linia = reszta;
        if (szerokosc > 0 && zmierz(miara, linia) > szerokosc) {
            const bool ostatnia = i == ile;
            linia = przytnij(linia, ostatnia ? wielokropek : kreska, szerokosc, miara);
            const std::size_t zjete = linia.size() - (ostatnia ? wielokropek.size() : kreska.size());
            reszta = reszta.substr(std::min(reszta.size(), zjete));
        } else {
            reszta.clear();
        }
        Wiersz wiersz;
        wiersz.tekst = naUtf8(linia);
        wiersz.szerokosc = szerokosc;
        wiersz.szerokoscTekstu = miara(wiersz.tekst);
        naWiersz(wiersz);
    }
}

int zawinOdLinii(const std::string& tekst, double szerokosc, const Miara& miara, int odLinii,
                 const std::function<bool(const std::string& wiersz)>& naWiersz)
{
    const std::u32string znaki = naZnaki(tekst);
    if (znaki.empty()) return 0;
    int licznik = 0;
    std::u32string budowana;
    std::size_t i = 0;
    // Hands the line on from `odLinii`; true when the bottom limit was reached.
    const auto wypusc = [&](const std::u32string& linia) {
        return licznik >= odLinii && naWiersz(naUtf8(linia));
    };
    while (i < znaki.size()) {
        std::u32string slowo;
        bool twardy = false;
        while (i < znaki.size()) {
            const char32_t z = znaki[i++];
            if (z >= 32) slowo += z;
            if (z <= 32) {
                twardy = z == U'\r' || i == znaki.size();
                break;
            }
        }
        if (!budowana.empty() && zmierz(miara, budowana + slowo) > szerokosc) {
            if (wypusc(budowana)) return -(licznik + 1);
            budowana = slowo;
            ++licznik;
            if (twardy) {
                if (wypusc(budowana)) return -(licznik + 1);
                ++licznik;
                budowana.clear();
            }
        } else {
            budowana += slowo;
            if (twardy) {
                if (wypusc(budowana)) return -(licznik + 1);
                ++licznik;
                budowana.clear();
            }
        }
    }
    // The last line of a text that ends with a printable character is not counted.
    if (!budowana.empty() && licznik >= odLinii) naWiersz(naUtf8(budowana));
    return licznik + 1;
}

} // namespace drukarka::tekst
