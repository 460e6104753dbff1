// The income-tax scale of one year without a window: up to four brackets, the tax-free
// amount and the tax-reducing amount, the worked example (the tax formula of each bracket)
// and the built-in scales of the years this release knows. The editing panel
// (PoleSkaliPodatkowej) and the year table ROK stay outside.
#pragma once

#include "runtime/Decimal.h"
#include "tables/Tables.h"

#include <array>
#include <string>
#include <vector>

namespace ksiegi {

struct SkalaPodatkowa {
    int iloscStawek = 3;                       // 1 to 4 brackets
    rt::Decimal kwotaWolna;                    // tax-free amount (ULGA_POD)
    rt::Decimal kwotaZmniejszajaca;            // tax-reducing amount (KW_ZM_POD); 0: empty
    std::array<rt::Decimal, 3> prog{};         // upper thresholds of brackets 1 to 3
    std::array<rt::Decimal, 4> stawka{};       // rates of brackets 1 to 4, percent
    std::array<bool, 4> kwotaWolnaWProgu{};    // the "Kwota wolna" boxes of brackets 1 to 4

    // Results of oblicz: tax at the thresholds 1 to 3 (after the deduction, 2 decimals)
    // and the formula texts of brackets 1 to 4.
    std::array<rt::Decimal, 3> podatekNaProgu{};
    std::array<std::string, 4> tekst{};

    // The worked example, in this order: the boxes become a leading run again (a ticked
    // box of bracket `zmienionyProg` ticks those below it, an unticked box unticks those
    // above it; 0 when no box changed), an empty tax-reducing amount is supplied for the
    // year, then the taxes at the thresholds and the four texts are computed. Every text
    // is computed whatever the number of brackets.
    void oblicz(int rok, int zmienionyProg = 0);

    // "10 800,00 zł": grouped by three with blanks, a decimal comma, two decimals
    // (rounded half away from zero), "-" before a negative amount.
    static std::string formatuj(const rt::Decimal& kwota);

    // The tax-reducing amount of a year: the tax-free amount taxed at the rate of the
    // lowest bracket, to the grosz (30 000 zł at 12 % gives 3 600 zł).
    static rt::Decimal obliczKwoteZmniejszajacaPodatek(int rok, const rt::Decimal& kwotaWolna,
                                                       const rt::Decimal& stawka1);

    // The built-in rows of the year table ROK, one per year (the rows of its declaration,
    // companykit::TabelaRok).
    static std::vector<tbl::Row> wierszeWbudowane();
};

} // namespace ksiegi
