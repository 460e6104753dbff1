// A process killed with SIGKILL in the middle of appending leaves a table that opens and
// holds every record whose append had returned; concurrent appenders never collide.
#include "support/TableFixtures.h"
#include "tables/Dbf.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <set>

using namespace tbl;
using namespace std::chrono_literals;
using tbltest::Child;
using tbltest::ScratchDir;

namespace {

const std::vector<FieldDef> Layout = {
    {"NUMER", FieldType::Numeric, 8, 0},
    {"TEKST", FieldType::Character, 24, 0},
    {"KWOTA", FieldType::Numeric, 12, 2},
    {"NOTATKA", FieldType::Memo, 10, 0},
};

std::string textOf(std::uint32_t i) { return "Wpis nr " + std::to_string(i) + " żółw"; }

// Appends `n` records numbered from 1, reporting each one whose append had returned.
void appendLoop(Child& me, const std::filesystem::path& path, std::uint32_t n, std::uint32_t tag)
{
    auto t = openDbf(path);
    for (std::uint32_t i = 1; i <= n; ++i) {
        if (!t->append())
            throw std::runtime_error("append refused");
        t->put("NUMER", static_cast<long long>(tag * 100000 + i));
        t->put("TEKST", textOf(i));
        t->put("KWOTA", rt::Decimal::fromRaw(i, 2));
        if (i % 7 == 0)
            t->put("NOTATKA", textOf(i) + " notatka");
        t->recUnlock();
        me.sendNumber(i);
    }
}

} // namespace

TEST(Crash, KilledAppenderLosesNothingThatReturned)
{
    for (std::uint32_t killAt : {900u, 3500u, 6200u}) {
        SCOPED_TRACE("killed after " + std::to_string(killAt));
        ScratchDir dir;
        const auto path = dir / "DZIENNIK.dbf";
        ASSERT_TRUE(DbfFile::create(path, Layout, {}));

        std::uint32_t last = 0;
        {
            Child child([&](Child& me) { appendLoop(me, path, 10000, 0); });
            std::uint32_t n = 0;
            while (last < killAt && child.receiveNumber(n))
                last = n;
            child.kill();
            while (child.receiveNumber(n, 100ms))  // reports already in the pipe
                last = n;
        }
        ASSERT_GE(last, killAt);
        ASSERT_LT(last, 10000u) << "the child finished before the kill: nothing was tested";

        auto t = openDbf(path);
        const std::uint32_t count = t->recCount();
        EXPECT_GE(count, last);
        EXPECT_LE(count, last + 1) << "at most the record in flight is extra";
        std::uint32_t r = 0;
        for (t->goTop(); !t->eof() && r < last; t->skip()) {
            ++r;
            ASSERT_EQ(t->recNo(), r);
            ASSERT_EQ(t->getN("NUMER"), rt::Decimal(static_cast<long long>(r)));
            ASSERT_EQ(t->getC("TEKST"), textOf(r));
            ASSERT_EQ(t->getN("KWOTA"), rt::Decimal::fromRaw(r, 2));
            if (r % 7 == 0) {
                ASSERT_EQ(t->getC("NOTATKA"), textOf(r) + " notatka");
            }
        }
        EXPECT_EQ(r, last);
        // The table goes on: an append after the crash lands right after the counted ones.
        ASSERT_TRUE(t->append());
        EXPECT_EQ(t->recNo(), count + 1);
        t->put("TEKST", "po awarii");
        t->recUnlock();
        t.reset();
        const std::string json = tbltest::readWithDbfread(path);
        EXPECT_NE(json.find("po awarii"), std::string::npos);
    }
}

TEST(Crash, ConcurrentAppendersSerialise)
{
    ScratchDir dir;
    const auto path = dir / "WSPOLNE.dbf";
    ASSERT_TRUE(DbfFile::create(path, Layout, {}));
    constexpr std::uint32_t each = 1500;
    {
        std::vector<std::unique_ptr<Child>> children;
        for (std::uint32_t tag = 1; tag <= 3; ++tag)
            children.push_back(std::make_unique<Child>([&, tag](Child& me) { appendLoop(me, path, each, tag); }));
        for (auto& c : children)
            EXPECT_EQ(c->wait(), 0);
    }
    auto t = openDbf(path);
    ASSERT_EQ(t->recCount(), 3 * each);
    std::set<long long> seen;
    for (t->goTop(); !t->eof(); t->skip()) {
        const long long v = t->getN("NUMER").toInt64();
        EXPECT_TRUE(seen.insert(v).second) << v;
        EXPECT_EQ(t->getC("TEKST"), textOf(static_cast<std::uint32_t>(v % 100000)));
    }
    EXPECT_EQ(seen.size(), 3 * each);
}
