// The printing variables are declared with their defaults and keep values set before.
#include "drukarka/engine/DrukarkaInit.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"

#include <gtest/gtest.h>

TEST(DrukarkaInit, VariablesGetTheirDefaultsAndKeepEarlierValues)
{
    auto& z = rt::Zmienne::instance();
    z.set("IglowaDrukarka", "COM2");
    drukarka::DRUKARKAINIT();
    rt::callByName("DRUKARKAIGLOWAINIT");   // by name, as the program calls it
    EXPECT_TRUE(z.exists("WymusWydrukDoPlikuPDF"));
    EXPECT_FALSE(z.logical("WymusWydrukDoPlikuPDF"));
    EXPECT_EQ(z.text("IglowaProtokol"), "ESC/POS");
    EXPECT_EQ(z.text("IglowaDrukarka"), "COM2");
    for (const char* n : {"IglowaSzerokosc", "IglowaWysokosc", "IglowaZageszczenie", "IglowaSzerokoscZMarginesem",
                          "IglowaMarginesLewy", "IglowaWysokoscZMarginesem", "IglowaMarginesGorny", "IglowaX",
                          "IglowaY", "IglowaKonwertuj", "IglowaBufor"})
        EXPECT_TRUE(z.exists(n)) << n;
    z.clear();
    rt::callByName("DRUKARKAIGLOWAINIT");
    EXPECT_EQ(z.text("IglowaDrukarka"), "LPT1");
}
