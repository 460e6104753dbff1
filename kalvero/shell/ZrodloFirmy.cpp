// The company source of -f, kept out of the process's command line.
#include "kalvero/shell/ZrodloFirmy.h"

#include "runtime/CodePage.h"
#include "runtime/Error.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>

namespace kalvero {

namespace {

bool przelacznikF(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] && rt::upper(argv[i]) == "-F")
            return true;
    return false;
}

} // namespace

void ZrodloFirmy::przejmij(int argc, char** argv)
{
    zapomnij();
    if (!przelacznikF(argc, argv))
        return;
    char* argument = argc > 2 ? argv[2] : nullptr;
    const std::string_view tekst = argument ? std::string_view(argument) : std::string_view();
    std::string zrodlo;
    if (!tekst.empty() && tekst.front() == '@') {
        const std::string plik(tekst.substr(1));
        std::ifstream in(plik, std::ios::binary);
        if (!in || !std::getline(in, zrodlo))
            throw rt::Error("Nie można odczytać źródła danych firmy z pliku " + plik + ".");
        while (!zrodlo.empty() && (zrodlo.back() == '\r' || zrodlo.back() == '\n'))
            zrodlo.pop_back();
    } else if (tekst.empty()) {
        const char* z = std::getenv(ZmiennaSrodowiska);
        if (!z || !*z)
            throw rt::Error(std::string("Nie podano źródła danych firmy: drugi argument po -f, plik \"@plik\" "
                                        "albo zmienna środowiska ") +
                            ZmiennaSrodowiska + ".");
        zrodlo = z;
        ::unsetenv(ZmiennaSrodowiska);   // programs started from this one do not inherit it
    } else {
        zrodlo = std::string(tekst);
    }
    if (argument)
        std::memset(argument, 0, tekst.size());
    zrodlo_ = zrodlo;
    wytarty_ = argument;
}

std::vector<std::string> ZrodloFirmy::argumenty(int argc, char** argv)
{
    std::vector<std::string> wynik;
    bool wstawione = false;
    for (int i = 1; i < argc; ++i) {
        if (zrodlo_ && wytarty_ && argv[i] == wytarty_) {
            wynik.push_back(*zrodlo_);
            wstawione = true;
        } else {
            wynik.emplace_back(argv[i] ? argv[i] : "");
        }
    }
    if (zrodlo_ && !wstawione) {
        if (wynik.size() < 2)
            wynik.resize(2);
        wynik[1] = *zrodlo_;
    }
    return wynik;
}

void ZrodloFirmy::zapomnij()
{
    zrodlo_.reset();
    wytarty_ = nullptr;
}

} // namespace kalvero
