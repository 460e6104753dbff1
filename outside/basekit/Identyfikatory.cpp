// Checksums of NIP, REGON, PESEL and NRB as the issuing authorities define them.
#include "basekit/Identyfikatory.h"

#include <array>
#include <cctype>

namespace basekit {
namespace {

bool cyfra(char c) { return c >= '0' && c <= '9'; }
bool litera(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char duza(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string_view bezBialych(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    return t;
}

// The digits of a text that may hold only digits, blanks and dashes; "" otherwise.
std::string cyfryZSeparatorami(std::string_view t) {
    std::string wynik;
    for (char c : t) {
        if (cyfra(c)) wynik += c;
        else if (c == ' ' || c == '-' || c == '\t') continue;
        else return {};
    }
    return wynik;
}

// Drops a leading "PL" (any case, blanks after it allowed).
std::string_view bezPL(std::string_view t) {
    t = bezBialych(t);
    if (t.size() >= 2 && duza(t[0]) == 'P' && duza(t[1]) == 'L') t.remove_prefix(2);
    return t;
}

template <std::size_t N>
int sumaWazona(std::string_view cyfry, const std::array<int, N>& wagi) {
    int suma = 0;
    for (std::size_t i = 0; i < N; ++i) suma += (cyfry[i] - '0') * wagi[i];
    return suma;
}

} // namespace

NumerNIP rozdzielNIP(std::string_view text) {
    NumerNIP wynik;
    std::string_view t = bezBialych(text);
    if (t.size() >= 2 && litera(t[0]) && litera(t[1])) {
        wynik.kod = {duza(t[0]), duza(t[1])};
        t.remove_prefix(2);
    }
    for (char c : t)
        if (c != ' ' && c != '-' && c != '\t') wynik.numer += c;
    return wynik;
}

std::string normalizujNIP(std::string_view text) {
    std::string cyfry = cyfryZSeparatorami(bezPL(text));
    return cyfry.size() == 10 ? cyfry : std::string{};
}

bool poprawnyNIP(std::string_view text) {
    const std::string n = normalizujNIP(text);
    if (n.empty()) return false;
    static constexpr std::array<int, 9> wagi{6, 5, 7, 2, 3, 4, 5, 6, 7};
    const int reszta = sumaWazona(n, wagi) % 11;
    return reszta != 10 && reszta == n[9] - '0';
}

std::string normalizujREGON(std::string_view text) {
    std::string cyfry = cyfryZSeparatorami(bezBialych(text));
    return (cyfry.size() == 9 || cyfry.size() == 14) ? cyfry : std::string{};
}

bool poprawnyREGON(std::string_view text) {
    const std::string n = normalizujREGON(text);
    if (n.empty()) return false;
    static constexpr std::array<int, 8> wagi9{8, 9, 2, 3, 4, 5, 6, 7};
    static constexpr std::array<int, 13> wagi14{2, 4, 8, 5, 0, 9, 7, 3, 6, 1, 2, 4, 8};
    auto kontrolna = [](int suma) { return suma % 11 % 10; };
    if (kontrolna(sumaWazona(n, wagi9)) != n[8] - '0') return false;
    if (n.size() == 14 && kontrolna(sumaWazona(n, wagi14)) != n[13] - '0') return false;
    return true;
}

std::string normalizujNRB(std::string_view text) {
    std::string cyfry = cyfryZSeparatorami(bezPL(text));
    return cyfry.size() == 26 ? cyfry : std::string{};
}

bool poprawnyNRB(std::string_view text) {
    const std::string n = normalizujNRB(text);
    if (n.empty()) return false;
    // IBAN check: the account after the check digits, then "PL" as 25 21, then the
    // check digits; the whole number mod 97 must be 1.
    const std::string iban = n.substr(2) + "2521" + n.substr(0, 2);
    int reszta = 0;
    for (char c : iban) reszta = (reszta * 10 + (c - '0')) % 97;
    return reszta == 1;
}

std::string formatujNRB(std::string_view text, bool zPrefiksem) {
    const std::string n = normalizujNRB(text);
    if (n.empty() || !poprawnyNRB(n)) return std::string(text);
    std::string wynik = zPrefiksem ? "PL" : "";
    wynik += n.substr(0, 2);
    for (std::size_t i = 2; i < n.size(); i += 4) wynik += ' ' + n.substr(i, 4);
    return wynik;
}

namespace {
int mod97(const std::string& cyfry) {
    int reszta = 0;
    for (char c : cyfry) reszta = (reszta * 10 + (c - '0')) % 97;
    return reszta;
}
} // namespace

std::string mikrorachunekPodatkowy(std::string_view nip) {
    if (!poprawnyNIP(nip)) return {};
    const std::string konto = "10100071" "222" "2" + normalizujNIP(nip) + "00";
    const int kontrolne = 98 - mod97(konto + "252100");
    std::string wynik = kontrolne < 10 ? "0" : "";
    return wynik + std::to_string(kontrolne) + konto;
}

rt::Date dataUrodzeniaZPESEL(std::string_view text) {
    const std::string_view t = bezBialych(text);
    if (t.size() != 11) return {};
    for (char c : t)
        if (!cyfra(c)) return {};
    static constexpr std::array<int, 10> wagi{1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    if ((10 - sumaWazona(t, wagi) % 10) % 10 != t[10] - '0') return {};
    const int rr = (t[0] - '0') * 10 + (t[1] - '0');
    int mm = (t[2] - '0') * 10 + (t[3] - '0');
    const int dd = (t[4] - '0') * 10 + (t[5] - '0');
    const int stulecie = mm / 20;  // 0: 1900, 1: 2000, 2: 2100, 3: 2200, 4: 1800
    static constexpr std::array<int, 5> lata{1900, 2000, 2100, 2200, 1800};
    if (stulecie > 4) return {};
    mm -= stulecie * 20;
    return rt::Date::make(lata[static_cast<std::size_t>(stulecie)] + rr, mm, dd).value_or(rt::Date{});
}

bool poprawnyPESEL(std::string_view text) { return !dataUrodzeniaZPESEL(text).empty(); }

} // namespace basekit
