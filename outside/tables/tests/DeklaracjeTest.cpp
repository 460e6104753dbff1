// Load-time declarations: a table name declared a second time is refused and reported, so
// that no library or test can quietly replace another's declaration.
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tbl::pola;

tbl::TableDef tabela(std::vector<tbl::FieldDef> pola)
{
    tbl::TableDef t;
    t.name = "DEKLTEST";
    t.folder = tbl::Folder::Year;
    t.fields = std::move(pola);
    return t;
}

const tbl::Declare pierwsza{tabela({C("NAZWA", 20)})};

TEST(DeklaracjeTest, DrugaDeklaracjaTejNazwyOdrzuconaIZgloszona)
{
    EXPECT_TRUE(tbl::zdublowaneDeklaracje().empty());

    // Another declaration of the name, with other fields and the name in other letter case.
    tbl::TableDef druga = tabela({C("NAZWA", 40), N("KWOTA", 12, 2)});
    druga.name = "dekltest";
    const tbl::Declare powtorzona{druga};

    EXPECT_EQ(tbl::zdublowaneDeklaracje(), std::vector<std::string>{"DEKLTEST"});
    const tbl::TableDef* def = tbl::Dictionary::instance().find("DEKLTEST");
    ASSERT_NE(def, nullptr);
    ASSERT_EQ(def->fields.size(), 1u);
    EXPECT_EQ(def->fields[0].width, 20);
}

} // namespace
