// Every table the program and the libraries it links declare is declared once: no name is
// declared a second time anywhere in the process.
#include "tables/Tables.h"

#include <gtest/gtest.h>

namespace {

TEST(DeklaracjeTabelTest, KazdaTabelaZadeklarowanaRaz)
{
    EXPECT_EQ(tbl::zdublowaneDeklaracje(), std::vector<std::string>{});
    // The tables of the company library, the base library and the books are all there.
    for (const char* t : {"FIRMA", "WSPOLNIK", "USTAW", "STVAT", "KONTA", "WPISY", "DZIENNIK"})
        EXPECT_NE(tbl::Dictionary::instance().find(t), nullptr) << t;
}

} // namespace
