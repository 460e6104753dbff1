// The VAT-rate fields read from the current record of the selected work area, in a table
// that has them and in one of an earlier layout that does not.
#include "basekit/Pole.h"

#include "runtime/NameRegistry.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

int otworz(const QTemporaryDir& folder, const std::string& nazwa, std::vector<tbl::FieldDef> pola) {
    tbl::TableDef d;
    d.name = nazwa;
    d.fileName = nazwa + ".dbf";
    d.folder = tbl::Folder::Root;
    d.fields = std::move(pola);
    const int n = tbl::WorkAreas::instance().add(tbl::openTable(d, false, folder.path().toStdString()), nazwa);
    tbl::WorkAreas::instance().select(n);
    return n;
}

} // namespace

TEST(Pole, VatRateOfTheCurrentRecordOrEmptyWhenTheTableHasNone) {
    QTemporaryDir folder;
    const int z = otworz(folder, "ZKURSEM", {{"NUMER_DOK", tbl::FieldType::Character, 20, 0},
                                              {"KURSV", tbl::FieldType::Numeric, 10, 4},
                                              {"TABELAV", tbl::FieldType::Character, 25, 0},
                                              {"TABELA_DV", tbl::FieldType::Date, 8, 0}});
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    for (int i = 1; i <= 2; ++i) {
        ASSERT_TRUE(a.append());
        a.put("NUMER_DOK", "FV " + std::to_string(i));
        a.put("KURSV", *rt::Decimal::parse(i == 1 ? "4.3009" : "3.9886"));
        a.put("TABELAV", i == 1 ? "063/A/NBP/2024" : "062/A/NBP/2024");
        a.put("TABELA_DV", rt::Date(2024, 3, i == 1 ? 29 : 28));
        a.recUnlock();
    }
    a.goTop();
    a.skip();   // the second record is current
    EXPECT_EQ(basekit::Pole::KURSV(), *rt::Decimal::parse("3.9886"));
    EXPECT_EQ(basekit::Pole::TABELAV(), "062/A/NBP/2024");
    EXPECT_EQ(basekit::Pole::TABELA_DV(), rt::Date(2024, 3, 28));
    const rt::Value klasa = rt::callByName("Pole");
    EXPECT_EQ(klasa.asObject()->send("TABELAV", {}).asText(), "062/A/NBP/2024");
    EXPECT_EQ(klasa.asObject()->send("kursv", {}).asNumber(), *rt::Decimal::parse("3.9886"));

    // A table of an earlier layout, selected now: empty values, no error.
    const int s = otworz(folder, "BEZKURSU", {{"NUMER_DOK", tbl::FieldType::Character, 20, 0}});
    ASSERT_TRUE(tbl::WorkAreas::instance().current().append());
    EXPECT_TRUE(basekit::Pole::KURSV().isZero());
    EXPECT_EQ(basekit::Pole::TABELAV(), "");
    EXPECT_TRUE(basekit::Pole::TABELA_DV().empty());
    EXPECT_TRUE(klasa.asObject()->send("TABELA_DV", {}).asDate().empty());
    tbl::WorkAreas::instance().close(s);
    tbl::WorkAreas::instance().close(z);
}
