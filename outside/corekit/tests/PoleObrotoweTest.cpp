// The spin field: bounds, the direction blocks of the user's steps, and values set by the
// program that run no block.
#include "corekit/OknoModalne.h"
#include "corekit/PoleObrotowe.h"
#include "gui/Pilot.h"

#include <gtest/gtest.h>

#include <string>

TEST(PoleObrotoweTest, KrokiUzytkownikaWGranicach)
{
    gui::Pilot::aplikacja();
    corekit::OknoModalne okno(gui::Size(200, 100), "Progi");
    okno.create();
    auto* pole = new corekit::PoleObrotowe(okno.drawingArea(), {10, 10}, {50, 20});
    pole->Ustaw(1, 4);
    std::string slad;
    pole->up = [&](const rt::Value& v) { slad += "+" + rt::STRTRIM(v); };
    pole->down = [&](const rt::Value& v) { slad += "-" + rt::STRTRIM(v); };

    pole->ustawDana(rt::Decimal(3));
    EXPECT_EQ(pole->pobierzDana(), rt::Value(rt::Decimal(3)));
    pole->krokWGore();
    pole->krokWGore();                 // already at the maximum: no step, no block
    pole->krokWDol();
    pole->wprowadz(rt::Decimal(1));    // a typed number counts by its direction
    pole->krokWDol();                  // at the minimum
    EXPECT_EQ(slad, "+4-3-1");

    pole->ustawDana(rt::Decimal(9));   // kept within the bounds, without a block
    EXPECT_EQ(pole->wartosc(), 4);
    pole->ustawDana(rt::Value());
    EXPECT_EQ(pole->wartosc(), 1);
    EXPECT_EQ(slad, "+4-3-1");
}
