// Form coordinates to Qt geometry and back, the scale factor, key codes, event blocks and
// 1-based slot arrays.
#include "gui/DpiScale.h"
#include "gui/Klawisze.h"
#include "gui/Pozycja.h"
#include "gui/Tablica.h"
#include "gui/Zdarzenie.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace {

// Restores the scale factor whatever a test set.
class PozycjaTest : public ::testing::Test {
protected:
    void TearDown() override { gui::DpiScale::nScale = 1.0; }
};

TEST_F(PozycjaTest, LowerLeftOriginBecomesTopLeftOnce)
{
    struct Przypadek { gui::Pos p; gui::Size s; int wysokosc; QRect qt; };
    const Przypadek przypadki[] = {
        {{10, 20}, {100, 24}, 300, QRect(10, 256, 100, 24)},   // y' = 300 - 20 - 24
        {{0, 0}, {50, 20}, 100, QRect(0, 80, 50, 20)},          // on the bottom edge
        {{5, 80}, {50, 20}, 100, QRect(5, 0, 50, 20)},          // touching the top edge
        {{140, -10}, {230, 200}, 600, QRect(140, 410, 230, 200)}, // drop-down lowered by 180
    };
    for (const auto& c : przypadki) {
        const QRect r = gui::Pozycja::naQt(c.p, c.s, c.wysokosc);
        EXPECT_EQ(r, c.qt) << c.p.x << "," << c.p.y;
        EXPECT_EQ(gui::Pozycja::zQt(r, c.wysokosc), c.p);
        EXPECT_EQ(gui::Pozycja::rozmiarZQt(r), c.s);
    }
}

TEST_F(PozycjaTest, ScaleAppliesToPositionAndSizeButNotToTheParentHeight)
{
    gui::DpiScale::nScale = 1.5;
    EXPECT_EQ(gui::DpiScale::Scale(10), 15);
    EXPECT_EQ(gui::DpiScale::Scale(3), 5);       // 4.5 rounds away from zero
    EXPECT_EQ(gui::DpiScale::DeScale(15), 10);
    // Parent 450 Qt pixels high: y' = 450 - 30 - 36.
    EXPECT_EQ(gui::Pozycja::naQt({10, 20}, {100, 24}, 450), QRect(15, 384, 150, 36));
    EXPECT_EQ(gui::Pozycja::zQt(QRect(15, 384, 150, 36), 450), gui::Pos(10, 20));
}

TEST_F(PozycjaTest, KeyCodesMapToQtKeysBothWays)
{
    struct Przypadek { int kod; QKeySequence qt; };
    const Przypadek przypadki[] = {
        {65649, QKeySequence(Qt::Key_F2)},
        {65651, QKeySequence(Qt::Key_F4)},
        {65652, QKeySequence(Qt::Key_F5)},
        {65570, QKeySequence(Qt::Key_PageDown)},
        {65576, QKeySequence(Qt::Key_Down)},
        {65649 + gui::Klawisze::Shift, QKeySequence(Qt::SHIFT | Qt::Key_F2)},
        {589824 + '1', QKeySequence(Qt::CTRL | Qt::Key_1)},
    };
    for (const auto& c : przypadki) {
        EXPECT_EQ(gui::Klawisze::sekwencja(c.kod), c.qt) << c.kod;
        const QKeyCombination k = c.qt[0];
        EXPECT_EQ(gui::Klawisze::kod(k.key(), k.keyboardModifiers()), c.kod) << c.kod;
    }
    EXPECT_EQ(gui::Klawisze::kod(Qt::Key_A, Qt::NoModifier, QStringLiteral("a")), 'a');
    EXPECT_EQ(gui::Klawisze::kod(Qt::Key_Shift, Qt::ShiftModifier), 0);
    EXPECT_TRUE(gui::Klawisze::sekwencja(65536 + 0xFF).isEmpty());
}

TEST_F(PozycjaTest, EventBlocksTakeWhatTheyAskFor)
{
    std::vector<std::string> slad;
    gui::Zdarzenie bez = [&] { slad.push_back("bez"); };
    gui::Zdarzenie jeden = [&](const rt::Value& a) { slad.push_back("1:" + a.toDisplay()); };
    gui::Zdarzenie dwa = [&](const rt::Value& a, const rt::Value& b) { slad.push_back(a.toDisplay() + ">" + b.toDisplay()); };
    gui::Zdarzenie puste;
    bez(1, 2);
    jeden();          // missing arguments are NIL
    dwa("x", 5);
    puste(1);         // no block: nothing
    EXPECT_FALSE(puste);
    EXPECT_EQ(slad, (std::vector<std::string>{"bez", "1:NIL", "x>5"}));
}

TEST_F(PozycjaTest, SlotArraysAreOneBasedAndCheckTheirBounds)
{
    gui::Tablica<int*> pole(3);
    int a = 7;
    pole[3] = &a;
    EXPECT_EQ(pole.get(3), &a);
    EXPECT_EQ(pole.get(4), nullptr);
    EXPECT_THROW(pole[0], rt::Error);
    EXPECT_THROW(pole[4], rt::Error);
    pole.dodaj(&a);
    EXPECT_EQ(pole.size(), 4);
    EXPECT_EQ(pole.znajdz(&a), 3);
    pole.usun(3);
    EXPECT_EQ(pole.znajdz(&a), 3);   // the appended one moved down
    pole.nowa(60);
    EXPECT_EQ(pole.size(), 60);
    EXPECT_EQ(pole.get(3), nullptr);
}

} // namespace
