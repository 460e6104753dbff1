// Index orders kept in memory: ordered walks, exact and soft seeks, keys of every field
// type (negative numbers included), upkeep for own writes and rebuild after other writes.
#include "support/TableFixtures.h"
#include "tables/Dbf.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

using namespace tbl;
using tbltest::ScratchDir;

namespace {

rt::Decimal dec(const char* t) { return *rt::Decimal::parse(t); }

const std::vector<FieldDef> Fields = {
    {"NAZWA", FieldType::Character, 10, 0},
    {"KWOTA", FieldType::Numeric, 8, 2},
    {"DATA", FieldType::Date, 8, 0},
    {"FLAGA", FieldType::Logical, 1, 0},
};

TableDef indexedDef()
{
    TableDef d;
    d.name = "INDEKSY";
    d.fields = Fields;
    d.indexes = {
        {"NAZWA", {"NAZWA"}, true},
        {"KWOTA", {"KWOTA"}, false},
        {"DATA_NAZWA", {"DATA", "NAZWA"}, false},
        {"NAZWA_CS", {"NAZWA"}, false},
        {"FLAGA", {"FLAGA", "KWOTA"}, false},
    };
    return d;
}

struct Sample {
    const char* name;
    const char* amount;
    rt::Date date;
    bool flag;
};

const Sample Samples[] = {
    {"delta", "25", rt::Date(2025, 3, 1), true},     // 1
    {"Alfa", "-2", rt::Date(2025, 1, 15), false},    // 2
    {"ćma", "100", rt::Date(2024, 12, 31), true},    // 3
    {"Beta", "-100.5", rt::Date(2025, 1, 15), false},// 4
    {"alfa", "0", rt::Date(), true},                 // 5
    {"Charlie", "3.25", rt::Date(2025, 3, 1), false},// 6
    {"echo", "-10", rt::Date(2025, 2, 1), true},     // 7
};

std::filesystem::path makeTable(const ScratchDir& dir)
{
    const auto path = dir / "INDEKSY.dbf";
    std::vector<Row> rows;
    for (const Sample& s : Samples)
        rows.push_back({{"NAZWA", s.name}, {"KWOTA", dec(s.amount)}, {"DATA", s.date}, {"FLAGA", s.flag}});
    EXPECT_TRUE(DbfFile::create(path, Fields, rows));
    return path;
}

std::vector<std::uint32_t> walk(WorkArea& a)
{
    std::vector<std::uint32_t> out;
    for (a.goTop(); !a.eof(); a.skip())
        out.push_back(a.recNo());
    return out;
}

std::vector<std::uint32_t> walkBack(WorkArea& a)
{
    std::vector<std::uint32_t> out;
    for (a.goBottom(); !a.bof(); a.skip(-1))
        out.push_back(a.recNo());
    return out;
}

} // namespace

TEST(Index, OrderedWalksFollowTheKeys)
{
    ScratchDir dir;
    const auto path = makeTable(dir);
    const TableDef def = indexedDef();
    auto a = openDbf(path, false, &def);
    using V = std::vector<std::uint32_t>;
    const std::pair<int, V> cases[] = {
        {0, {1, 2, 3, 4, 5, 6, 7}},
        {1, {2, 5, 4, 6, 1, 7, 3}},   // upper-cased; Polish letters after the Latin ones
        {2, {4, 7, 2, 5, 6, 1, 3}},   // numeric order with negative numbers
        {3, {5, 3, 2, 4, 7, 6, 1}},   // blank date first, then date, then name
        {4, {2, 4, 6, 5, 1, 7, 3}},   // byte order: capitals before small letters
        {5, {4, 2, 6, 7, 5, 1, 3}},   // F before T, then amount
    };
    for (const auto& [order, expected] : cases) {
        SCOPED_TRACE("order " + std::to_string(order));
        a->setOrder(order);
        EXPECT_EQ(walk(*a), expected);
        V back(expected.rbegin(), expected.rend());
        EXPECT_EQ(walkBack(*a), back);
    }
    a->setOrder(std::string_view("kwota"));
    EXPECT_EQ(a->order(), 2);
    EXPECT_THROW(a->setOrder(std::string_view("BRAK")), TableError);
    EXPECT_THROW(a->setOrder(9), TableError);
}

TEST(Index, SeekExactSoftAndMissing)
{
    ScratchDir dir;
    const auto path = makeTable(dir);
    const TableDef def = indexedDef();
    auto a = openDbf(path, false, &def);
    EXPECT_THROW(a->seek("X"), TableError) << "natural order has no keys";

    a->setOrder(1);  // case-insensitive name
    EXPECT_TRUE(a->seek("charlie"));
    EXPECT_EQ(a->recNo(), 6u);
    EXPECT_TRUE(a->seek("AL"));            // a prefix finds the first of its keys
    EXPECT_EQ(a->recNo(), 2u);
    a->skip();
    EXPECT_EQ(a->recNo(), 5u);
    EXPECT_FALSE(a->seek("BZ"));
    EXPECT_TRUE(a->eof());
    EXPECT_FALSE(a->seek("BZ", true));     // soft: stands on the next key
    EXPECT_FALSE(a->eof());
    EXPECT_EQ(a->recNo(), 6u);
    EXPECT_FALSE(a->seek("ŻŻ", true));
    EXPECT_TRUE(a->eof());
    EXPECT_TRUE(a->seek("ĆMA"));
    EXPECT_EQ(a->recNo(), 3u);

    a->setOrder(2);
    const FieldDef& kw = Fields[1];
    const std::pair<const char*, std::uint32_t> amounts[] = {{"-100.5", 4}, {"-10", 7}, {"-2", 2}, {"0", 5}, {"100", 3}};
    for (const auto& [v, rec] : amounts) {
        EXPECT_TRUE(a->seek(indexKey(kw, dec(v)))) << v;
        EXPECT_EQ(a->recNo(), rec) << v;
    }
    EXPECT_FALSE(a->seek(indexKey(kw, dec("-5")), true));
    EXPECT_EQ(a->recNo(), 2u) << "soft seek of -5 stands on -2";
    EXPECT_FALSE(a->seek(indexKey(kw, dec("50")), true));
    EXPECT_EQ(a->recNo(), 3u);

    a->setOrder(3);
    EXPECT_TRUE(a->seek(indexKey(Fields[2], rt::Date(2025, 1, 15)) + indexKey(Fields[0], "Beta")));
    EXPECT_EQ(a->recNo(), 4u);
    EXPECT_TRUE(a->seek(indexKey(Fields[2], rt::Date(2025, 3, 1))));
    EXPECT_EQ(a->recNo(), 6u);
}

TEST(Index, DeletedAndFilteredRecordsAreSkippedInOrder)
{
    ScratchDir dir;
    const auto path = makeTable(dir);
    const TableDef def = indexedDef();
    auto a = openDbf(path, false, &def);
    a->setOrder(2);
    a->goTo(2);
    ASSERT_TRUE(a->recLock());
    a->deleteRecord();
    a->recUnlock();
    EXPECT_EQ(walk(*a), (std::vector<std::uint32_t>{4, 7, 5, 6, 1, 3}));
    EXPECT_FALSE(a->seek(indexKey(Fields[1], dec("-2"))));
    a->setFilter([](const WorkArea& w) { return w.getL("FLAGA"); });
    EXPECT_EQ(walk(*a), (std::vector<std::uint32_t>{7, 5, 1, 3}));
    EXPECT_EQ(walkBack(*a), (std::vector<std::uint32_t>{3, 1, 5, 7}));
    EXPECT_FALSE(a->seek(indexKey(Fields[1], dec("3.25")), true));
    EXPECT_EQ(a->recNo(), 1u) << "soft seek stands on the next visible key";
    a->clearFilter();
    EXPECT_EQ(walk(*a).size(), 6u);
}

TEST(Index, OwnWritesKeepTheOrderCurrent)
{
    ScratchDir dir;
    const auto path = makeTable(dir);
    const TableDef def = indexedDef();
    auto a = openDbf(path, false, &def);
    a->setOrder(2);
    ASSERT_EQ(walk(*a).front(), 4u);
    a->goTo(3);
    ASSERT_TRUE(a->recLock());
    a->put("KWOTA", dec("-500"));
    a->recUnlock();
    ASSERT_TRUE(a->append());
    a->put("KWOTA", dec("1.5"));
    a->put("NAZWA", "nowy");
    a->recUnlock();
    EXPECT_EQ(walk(*a), (std::vector<std::uint32_t>{3, 4, 7, 2, 5, 8, 6, 1}));
    a->setOrder(1);  // built after the writes
    EXPECT_TRUE(a->seek("NOWY"));
    EXPECT_EQ(a->recNo(), 8u);
    // Moving off a changed record goes on from its new place in the order.
    a->setOrder(2);
    a->goTop();
    ASSERT_EQ(a->recNo(), 3u);
    ASSERT_TRUE(a->recLock());
    a->put("KWOTA", dec("99"));
    a->skip();
    EXPECT_TRUE(a->eof());
    a->skip(-1);
    EXPECT_EQ(a->recNo(), 3u);
    a->skip(-1);
    EXPECT_EQ(a->recNo(), 1u);
    a->recUnlock();
}

TEST(Index, ChangesByAnotherOpenAreSeenInOrder)
{
    ScratchDir dir;
    const auto path = makeTable(dir);
    const TableDef def = indexedDef();
    auto a = openDbf(path, false, &def);
    a->setOrder(2);
    ASSERT_EQ(walk(*a).size(), 7u);
    {
        auto b = openDbf(path);
        b->goTo(1);
        ASSERT_TRUE(b->recLock());
        b->put("KWOTA", dec("-1000"));
        b->recUnlock();
        ASSERT_TRUE(b->append());
        b->put("KWOTA", dec("1000"));
        b->recUnlock();
    }
    const auto order = walk(*a);
    ASSERT_EQ(order.size(), 8u);
    EXPECT_EQ(order.front(), 1u);
    EXPECT_EQ(order.back(), 8u);
}

TEST(Index, IndexOnAMissingFieldIsRefused)
{
    ScratchDir dir;
    const auto path = makeTable(dir);
    TableDef def = indexedDef();
    def.indexes.push_back({"ZLY", {"NIEMA"}, false});
    try {
        openDbf(path, false, &def);
        ADD_FAILURE() << "opened";
    } catch (const TableError& e) {
        EXPECT_NE(std::string(e.what()).find("NIEMA"), std::string::npos);
    }
}
