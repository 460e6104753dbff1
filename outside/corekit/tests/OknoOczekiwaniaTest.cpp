// Wait window: shown with its text at once, the text can change, gone after destroy.
#include "corekit/OknoOczekiwania.h"
#include "gui/Pilot.h"

#include <gtest/gtest.h>

TEST(OknoOczekiwania, ShowsItsTextUntilDestroyed)
{
    gui::Pilot::aplikacja();
    corekit::OknoOczekiwania okno("Zamykanie bazy danych");
    EXPECT_TRUE(okno.widoczne());
    EXPECT_EQ(okno.tekst(), "Zamykanie bazy danych");
    okno.ustawOpis("Usuwanie indeksów");
    EXPECT_EQ(okno.tekst(), "Usuwanie indeksów");
    okno.destroy();
    EXPECT_FALSE(okno.widoczne());
    EXPECT_EQ(okno.tekst(), "");
    okno.destroy();   // a second end changes nothing
}
