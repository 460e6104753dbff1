// The income-tax scale without a window: the amount text, the 2025 built-in scale, the
// worked example of each bracket and the leading run of "Kwota wolna" boxes.
#include "ksiegi/registers/SkalaPodatkowa.h"

#include <gtest/gtest.h>

using ksiegi::SkalaPodatkowa;
using rt::Decimal;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

SkalaPodatkowa zWiersza(const tbl::Row& w)
{
    auto v = [&](const char* pole) {
        for (const auto& [n, x] : w)
            if (n == pole)
                return x.asNumber();
        ADD_FAILURE() << "no field " << pole;
        return Decimal(0);
    };
    SkalaPodatkowa s;
    s.iloscStawek = static_cast<int>(v("ILOSC_PR").toInt64()) + 3;
    s.kwotaWolna = v("ULGA_POD");
    s.kwotaZmniejszajaca = v("KW_ZM_POD");
    s.prog = {v("PROG_POD1"), v("PROG_POD2"), v("PROG_POD3")};
    s.stawka = {v("STAWKA1"), v("STAWKA2"), v("STAWKA3"), v("STAWKA4")};
    s.kwotaWolnaWProgu = {v("PROG_RUP1").isZero(), v("PROG_RUP2").isZero(), v("PROG_RUP3").isZero(),
                          v("PROG_RUP4").isZero()};
    return s;
}

const tbl::Row& wierszRoku(const std::vector<tbl::Row>& wiersze, int rok)
{
    for (const tbl::Row& w : wiersze)
        if (w.front().first == "ROK_KS" && w.front().second.asNumber() == Decimal(rok))
            return w;
    throw std::runtime_error("no built-in row for " + std::to_string(rok));
}

} // namespace

TEST(SkalaPodatkowaTest, FormatujKwoteZGrupamiIPrzecinkiem)
{
    const struct {
        const char* kwota;
        const char* tekst;
    } przypadki[] = {
        {"10800", "10 800,00 zł"},
        {"0", "0,00 zł"},
        {"1234567.5", "1 234 567,50 zł"},
        {"100", "100,00 zł"},
        {"123456", "123 456,00 zł"},
        {"999.995", "1 000,00 zł"},      // rounded half away from zero, then grouped
        {"0.004", "0,00 zł"},
        {"-1234.5", "-1 234,50 zł"},
        {"-0.004", "0,00 zł"},           // rounds to zero: no minus sign left
        {"123456789012345678.25", "123 456 789 012 345 678,25 zł"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SkalaPodatkowa::formatuj(D(p.kwota)), p.tekst) << p.kwota;
}

TEST(SkalaPodatkowaTest, SkalaRoku2025ZWierszaWbudowanego)
{
    const auto wiersze = SkalaPodatkowa::wierszeWbudowane();
    SkalaPodatkowa s = zWiersza(wierszRoku(wiersze, 2025));
    EXPECT_EQ(s.iloscStawek, 2);
    s.oblicz(2025);

    EXPECT_EQ(s.kwotaZmniejszajaca, Decimal(3600));
    EXPECT_EQ(s.podatekNaProgu[0], Decimal(10800));
    EXPECT_EQ(s.tekst[0], "12 % - 3 600,00 zł");
    EXPECT_EQ(s.tekst[1], "10 800,00 zł + 32% ponad 120 000,00 zł");
    EXPECT_EQ(s.kwotaWolnaWProgu, (std::array<bool, 4>{true, true, false, false}));

    // Every year of the built-in list carries the same fields, ROK_KS first.
    for (const tbl::Row& w : wiersze) {
        ASSERT_EQ(w.size(), 15u);
        EXPECT_EQ(w.front().first, "ROK_KS");
    }
}

TEST(SkalaPodatkowaTest, PrzykladZTrzechProgow)
{
    // 10 % up to 100 000 less 1 000, 20 % up to 150 000, 35 % above it.
    SkalaPodatkowa s;
    s.kwotaWolna = 10000;
    s.kwotaZmniejszajaca = 1000;
    s.prog = {Decimal(100000), Decimal(150000), Decimal(0)};
    s.stawka = {Decimal(10), Decimal(20), D("35.5"), Decimal(0)};
    s.kwotaWolnaWProgu = {true, true, false, false};
    s.oblicz(2025);

    EXPECT_EQ(s.tekst[0], "10 % - 1 000,00 zł");
    EXPECT_EQ(s.tekst[1], "9 000,00 zł + 20% ponad 100 000,00 zł");
    // Bracket 3's box is not ticked: its tax at the lower bound keeps the full amount.
    EXPECT_EQ(s.podatekNaProgu[1], Decimal(20000));
    EXPECT_EQ(s.tekst[2], "20 000,00 zł + 35.5% ponad 150 000,00 zł");
    // Brackets above the number in use are computed too (threshold 3 is 0 here).
    EXPECT_EQ(s.podatekNaProgu[2], D("-33250"));
    EXPECT_EQ(s.tekst[3], "-33 250,00 zł + 0% ponad 0,00 zł");
}

TEST(SkalaPodatkowaTest, PodatekNaProguZaokraglonyPoOdliczeniu)
{
    // 17.75 % of 85 528.33 = 15 181.278575; less 525.12 = 14 656.158575 -> 14 656.16.
    SkalaPodatkowa s;
    s.kwotaZmniejszajaca = D("525.12");
    s.prog = {D("85528.33"), Decimal(0), Decimal(0)};
    s.stawka = {D("17.75"), Decimal(32), Decimal(0), Decimal(0)};
    s.kwotaWolnaWProgu = {true, true, false, false};
    s.oblicz(2019);
    EXPECT_EQ(s.podatekNaProgu[0], D("14656.16"));
    EXPECT_EQ(s.tekst[0], "17.75 % - 525,12 zł");
    EXPECT_EQ(s.tekst[1], "14 656,16 zł + 32% ponad 85 528,33 zł");
}

TEST(SkalaPodatkowaTest, BezKwotyWolnejWPierwszymProguNicNieOdlicza)
{
    SkalaPodatkowa s;
    s.kwotaZmniejszajaca = 3600;
    s.prog = {Decimal(120000), Decimal(200000), Decimal(0)};
    s.stawka = {Decimal(12), Decimal(32), Decimal(40), Decimal(0)};
    s.kwotaWolnaWProgu = {false, true, true, true};
    s.oblicz(2025);

    EXPECT_EQ(s.kwotaWolnaWProgu, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(s.tekst[0], "12 %");
    EXPECT_EQ(s.tekst[1], "14 400,00 zł + 32% ponad 120 000,00 zł");
    EXPECT_EQ(s.tekst[2], "40 000,00 zł + 40% ponad 200 000,00 zł");
    // The amount itself stays: only the texts leave it out.
    EXPECT_EQ(s.kwotaZmniejszajaca, Decimal(3600));
}

TEST(SkalaPodatkowaTest, ZnacznikiTworzaCiagOdPierwszegoProgu)
{
    using Z = std::array<bool, 4>;
    const struct {
        Z przed;
        int zmieniony;
        Z po;
    } przypadki[] = {
        {{false, false, true, false}, 3, {true, true, true, false}},   // ticking 3 ticks 1 and 2
        {{true, false, true, true}, 2, {true, false, false, false}},   // unticking 2 unticks 3, 4
        {{true, false, false, true}, 4, {true, true, true, true}},     // ticking 4 ticks 1 to 3
        {{false, true, true, true}, 1, {false, false, false, false}},  // unticking 1 unticks all
        {{true, false, true, false}, 0, {true, false, false, false}},  // a gap closes downwards
        {{false, false, true, false}, 0, {false, false, false, false}},// without the changed box
        {{true, true, false, false}, 2, {true, true, false, false}},   // already a run
    };
    for (const auto& p : przypadki) {
        SkalaPodatkowa s;
        s.kwotaZmniejszajaca = 1;
        s.kwotaWolnaWProgu = p.przed;
        s.oblicz(2025, p.zmieniony);
        EXPECT_EQ(s.kwotaWolnaWProgu, p.po) << "changed bracket " << p.zmieniony;
    }
}

TEST(SkalaPodatkowaTest, PustaKwotaZmniejszajacaUzupelnianaZaKazdymRazem)
{
    SkalaPodatkowa s;
    s.kwotaWolna = 30000;
    s.stawka[0] = 12;
    s.kwotaWolnaWProgu = {true, false, false, false};
    s.oblicz(2025);
    EXPECT_EQ(s.kwotaZmniejszajaca, Decimal(3600));

    // A given amount is kept, even when it disagrees with the rule.
    s.kwotaZmniejszajaca = 1000;
    s.oblicz(2025);
    EXPECT_EQ(s.kwotaZmniejszajaca, Decimal(1000));

    // Emptied again, it follows the new figures.
    s.kwotaZmniejszajaca = 0;
    s.kwotaWolna = D("30000.10");
    s.stawka[0] = D("17.5");
    s.oblicz(2025);
    EXPECT_EQ(s.kwotaZmniejszajaca, D("5250.02"));   // 5250.0175 rounded to the grosz
}
