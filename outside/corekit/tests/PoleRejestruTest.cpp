// The VAT register drop-down: the offer per book column, lump sum, car account and the
// account's register, values kept when not offered, and the change hook.
#include "corekit/OknoModalne.h"
#include "corekit/PoleRejestru.h"
#include "gui/Pilot.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PoleRejestruTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        okno = std::make_unique<corekit::OknoModalne>(gui::Size(800, 640), "Wpis");
        okno->create();
        pole = new corekit::PoleRejestru(okno->drawingArea(), {455, 300}, {325, 300});
        pole->bKsiega = [this] { return rt::Value(ksiega); };
        pole->bRyczalt = [this] { return rt::Value(ryczalt); };
        pole->bSamochod = [this] { return rt::Value(samochod); };
        pole->bRejestr = [this] { return rt::Value(zKonta); };
        pole->bMoznaZmienicRodzajRejestru = [this] { return rt::Value(mozna); };
        pole->zmianaRodzajuRejestru = [this] { ++zmiany; };
        pole->create(11);
    }

    std::unique_ptr<corekit::OknoModalne> okno;
    corekit::PoleRejestru* pole = nullptr;
    int ksiega = 0;
    bool ryczalt = false;
    bool samochod = false;
    int zKonta = 0;
    bool mozna = true;
    int zmiany = 0;
};

std::vector<int> zakres(int od, int doR)
{
    std::vector<int> w;
    for (int i = od; i <= doR; ++i)
        w.push_back(i);
    return w;
}

TEST(PoleRejestru, OfferRuleByColumnLumpSumAndCar)
{
    struct Przypadek {
        int ksiega;
        bool ryczalt;
        bool samochod;
        std::vector<int> oczekiwane;
    };
    std::vector<int> wszystkieBezAut = zakres(0, 7);
    std::vector<int> zakupyBezSprzedazy{0, 2, 3, 4, 5, 6, 7};
    std::vector<int> zakupyZAutami{0};
    for (int r = 2; r <= 13; ++r)
        zakupyZAutami.push_back(r);
    const Przypadek przypadki[] = {
        {0, false, false, wszystkieBezAut},   // no column: every register
        {7, false, false, {0, 1}},            // revenue
        {8, false, false, {0, 1}},
        {10, false, false, zakupyBezSprzedazy},
        {16, false, false, zakupyBezSprzedazy},
        {14, false, true, zakupyZAutami},     // car account adds kinds 8..13
        {0, false, true, zakres(0, 13)},
        {3, true, false, {0, 1}},             // any lump-sum rate is revenue
        {10, true, false, {0, 1}},            // 10 is a rate position for a lump sum, not a cost
        {0, true, false, wszystkieBezAut},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(corekit::PoleRejestru::dostepne(p.ksiega, p.ryczalt, p.samochod), p.oczekiwane)
            << "ksiega " << p.ksiega << " ryczalt " << p.ryczalt << " samochod " << p.samochod;
}

TEST(PoleRejestru, KindPredicatesPartitionThePurchaseRegisters)
{
    using P = corekit::PoleRejestru;
    for (int r = 0; r <= P::liczbaRejestrow(); ++r) {
        const int zwiazki = P::nabycieZwiazaneZCzynnosciamiOpodatkowanymi(r)
                            + P::nabycieZwiazaneZCzynnosciamiOpodatkowanymiIZwolnionymi(r)
                            + P::nabycieZwiazaneZCzynnosciamiZwolnionymi(r);
        const int rodzaje = P::nabycieSrodkowTrwalych(r) + P::nabycieTowarowIUslugPozostalych(r)
                            + P::nabycieSamochodow(r);
        EXPECT_EQ(zwiazki, r >= 2 ? 1 : 0) << r;
        EXPECT_EQ(rodzaje, r >= 2 ? 1 : 0) << r;
        EXPECT_FALSE(P::nazwa(r).empty()) << r;
    }
    // The exempt-only purchases are the ones the editor gives no deduction (4 and 7).
    EXPECT_TRUE(P::nabycieZwiazaneZCzynnosciamiZwolnionymi(4));
    EXPECT_TRUE(P::nabycieZwiazaneZCzynnosciamiZwolnionymi(7));
    EXPECT_TRUE(P::dostawaTowarowIUslug(1));
    EXPECT_EQ(P::nazwa(14), "");
    EXPECT_EQ(P::nazwa(-1), "");
    EXPECT_EQ(P::filtr(3), "REJESTR==3");
    EXPECT_EQ(P::filtr(3, true), "REJESTR = 3");
}

TEST_F(PoleRejestruTest, ValueRoundTripAndInvalidInput)
{
    for (int r = 0; r <= 13; ++r) {
        pole->ustawDana(r);
        EXPECT_EQ(pole->pobierzDana(), rt::Value(r)) << r;
        EXPECT_EQ(pole->tekst(), corekit::PoleRejestru::nazwa(r));
    }
    for (const rt::Value& v : {rt::Value(), rt::Value(14), rt::Value(-1), rt::Value("5")}) {
        pole->ustawDana(5);
        pole->ustawDana(v);
        EXPECT_EQ(pole->pobierzDana(), rt::Value(0)) << v.toDisplay();
    }
    EXPECT_EQ(zmiany, 0);
}

TEST_F(PoleRejestruTest, OfferFollowsTheBlocksAndKeepsTheValue)
{
    ksiega = 7;
    pole->ustawDana(1);
    EXPECT_EQ(pole->oferowane(), (std::vector<int>{0, 1}));

    // The column turns to a cost: the sales register is no longer offered, yet a value
    // already in the field stays until someone changes it.
    ksiega = 10;
    pole->odswiez();
    EXPECT_EQ(pole->pobierzDana(), rt::Value(1));
    EXPECT_EQ(pole->oferowane(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // The account's register is offered even when the rule alone would leave it out.
    ksiega = 7;
    zKonta = 9;
    pole->ustawDana(0);
    EXPECT_EQ(pole->oferowane(), (std::vector<int>{0, 1, 9}));

    // No change allowed: only the current register.
    mozna = false;
    pole->odswiez();
    EXPECT_EQ(pole->oferowane(), (std::vector<int>{0}));
    EXPECT_EQ(pole->iloscPozycji(), 1);
}

TEST_F(PoleRejestruTest, EmptyBlocksOfferEveryNonCarRegister)
{
    auto* goly = new corekit::PoleRejestru(okno->drawingArea(), {10, 10}, {325, 300});
    goly->create();
    EXPECT_EQ(goly->oferowane(), zakres(0, 7));
    EXPECT_EQ(goly->pobierzDana(), rt::Value(0));
}

TEST_F(PoleRejestruTest, HookRunsOnceOnUserChangeOnly)
{
    pole->ustawDana(5);
    pole->odswiez();
    EXPECT_EQ(zmiany, 0);
    gui::Pilot::wpisz(*pole, 1);
    EXPECT_EQ(zmiany, 1);
    EXPECT_EQ(pole->pobierzDana(), rt::Value(1));
    gui::Pilot::wpisz(*pole, 1);   // the same value again: no change
    EXPECT_EQ(zmiany, 1);
}

} // namespace
