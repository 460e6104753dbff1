// The worked example of an income-tax scale and the amount text of its formulas.
#include "ksiegi/registers/SkalaPodatkowa.h"

#include "companykit/TabelaRok.h"
#include "runtime/Value.h"

#include <algorithm>

namespace ksiegi {

void SkalaPodatkowa::oblicz(int rok, int zmienionyProg)
{
    // Boxes: a ticked box ticks every lower one, an unticked box unticks every higher one.
    for (int k = 2; k <= 4; ++k)
        if (zmienionyProg == k && kwotaWolnaWProgu[static_cast<std::size_t>(k - 1)])
            std::fill(kwotaWolnaWProgu.begin(), kwotaWolnaWProgu.begin() + (k - 1), true);
    for (int k = 1; k <= 3; ++k)
        if (!kwotaWolnaWProgu[static_cast<std::size_t>(k - 1)])
            std::fill(kwotaWolnaWProgu.begin() + k, kwotaWolnaWProgu.end(), false);

    if (kwotaZmniejszajaca.isZero())
        kwotaZmniejszajaca = obliczKwoteZmniejszajacaPodatek(rok, kwotaWolna, stawka[0]);

    // Tax at each threshold before any deduction, exact; rounded once the deduction is made.
    const rt::Decimal sto(100);
    constexpr int skala = 10;
    std::array<rt::Decimal, 3> t{};
    t[0] = (prog[0] * stawka[0]).divide(sto, skala);
    t[1] = ((prog[1] - prog[0]) * stawka[1]).divide(sto, skala) + t[0];
    t[2] = ((prog[2] - prog[1]) * stawka[2]).divide(sto, skala) + t[1];

    const rt::Decimal r = kwotaWolnaWProgu[0] ? kwotaZmniejszajaca : rt::Decimal(0);
    for (std::size_t i = 0; i < 3; ++i) {
        if (kwotaWolnaWProgu[i + 1])
            t[i] -= r;
        podatekNaProgu[i] = rt::ZAOKRAGLIJ(t[i], 2);
    }

    tekst[0] = rt::STRTRIM(stawka[0]) + " %";
    if (r > rt::Decimal(0))
        tekst[0] += " - " + formatuj(r);
    for (std::size_t i = 1; i < 4; ++i)
        tekst[i] = formatuj(podatekNaProgu[i - 1]) + " + " + rt::STRTRIM(stawka[i]) + "% ponad " +
                   formatuj(prog[i - 1]);
}

std::string SkalaPodatkowa::formatuj(const rt::Decimal& kwota)
{
    const rt::Decimal zaokraglona = rt::ZAOKRAGLIJ(kwota, 2);
    std::string cyfry = zaokraglona.abs().toString(2);     // "1234567.50"
    const std::size_t kropka = cyfry.find('.');
    const std::string calosc = cyfry.substr(0, kropka);
    std::string wynik;
    for (std::size_t i = 0; i < calosc.size(); ++i) {
        if (i > 0 && (calosc.size() - i) % 3 == 0)
            wynik += ' ';
        wynik += calosc[i];
    }
    wynik += ',' + cyfry.substr(kropka + 1);
    if (zaokraglona.sign() < 0)
        wynik.insert(0, "-");
    return wynik + " zł";
}

rt::Decimal SkalaPodatkowa::obliczKwoteZmniejszajacaPodatek(int /*rok*/, const rt::Decimal& kwotaWolna,
                                                            const rt::Decimal& stawka1)
{
    return rt::ZAOKRAGLIJ((kwotaWolna * stawka1).divide(rt::Decimal(100), 10), 2);
}

std::vector<tbl::Row> SkalaPodatkowa::wierszeWbudowane() { return companykit::TabelaRok::wierszeWbudowane(); }

} // namespace ksiegi
