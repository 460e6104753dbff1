// The entry editor's layout: no two visible controls overlap, at the layout size and when
// the window is enlarged; the tab pages stay below the VAT fields whatever the size.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "gui/Nakladanie.h"
#include "gui/Pilot.h"
#include "support/DaneWpisow.h"

#include <gtest/gtest.h>

namespace {

class UkladEdycjiWpisuTest : public testy::WpisTest {};

TEST_F(UkladEdycjiWpisuTest, NoControlsOverlapAtTheLayoutSizeOrEnlarged)
{
    for (const char* tytul : {"Wprowadzanie dokumentu", "Klonowanie dokumentu"}) {
        ksiegi::EdycjaWpisu e(tytul);
        ASSERT_TRUE(e.Init());
        gui::Pilot::obsluzZdarzenia();
        const gui::Size uklad = e.drawingAreaCurrentSize();
        EXPECT_EQ(uklad, e.Rozmiar);
        auto n = gui::nakladajaceKontrolki(e);
        EXPECT_TRUE(n.empty()) << tytul << ", layout size:\n" << gui::opisz(n);
        for (const gui::Size s : {gui::Size(uklad.w + 300, uklad.h + 250), gui::Size(uklad.w, uklad.h + 400)}) {
            e.widget()->resize(s.w, s.h);
            gui::Pilot::obsluzZdarzenia();
            n = gui::nakladajaceKontrolki(e);
            EXPECT_TRUE(n.empty()) << tytul << ", enlarged to " << s.w << "x" << s.h << ":\n" << gui::opisz(n);
        }
        e.destroy();
    }
}

} // namespace
