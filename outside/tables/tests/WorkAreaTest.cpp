// Work areas: navigation rules (deleted and filtered records, eof and bof), the Utilkit
// table functions on the selected area, and the speed of a full walk of a journal.
#include "support/TableFixtures.h"
#include "tables/Dbf.h"
#include "tables/Tables.h"
#include "runtime/Messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace tbl;
using tbltest::ScratchDir;

namespace {

rt::Decimal dec(const char* t) { return *rt::Decimal::parse(t); }

std::filesystem::path fiveRecords(const ScratchDir& dir, const char* name = "PIEC.dbf")
{
    const auto path = dir / name;
    std::vector<Row> rows;
    for (int i = 1; i <= 5; ++i)
        rows.push_back({{"NR", i}, {"NAZWA", "rekord " + std::to_string(i)}});
    EXPECT_TRUE(DbfFile::create(path, {{"NR", FieldType::Numeric, 4, 0}, {"NAZWA", FieldType::Character, 20, 0},
                                       {"KWOTA", FieldType::Numeric, 10, 2}},
                                rows));
    return path;
}

std::shared_ptr<rt::ScriptedMessages> scriptedMessages()
{
    auto m = std::make_shared<rt::ScriptedMessages>();
    rt::setMessageFace(m);
    return m;
}

} // namespace

TEST(WorkArea, EmptyTableIsAtBothEnds)
{
    ScratchDir dir;
    const auto path = dir / "PUSTA.dbf";
    ASSERT_TRUE(DbfFile::create(path, {{"A", FieldType::Character, 5, 0}, {"N", FieldType::Numeric, 5, 1}}, {}));
    auto a = openDbf(path);
    EXPECT_TRUE(a->eof());
    EXPECT_TRUE(a->bof());
    EXPECT_EQ(a->recNo(), 1u);
    EXPECT_EQ(a->recCount(), 0u);
    a->skip(-1);
    EXPECT_TRUE(a->eof());
    a->goBottom();
    EXPECT_TRUE(a->eof());
    EXPECT_EQ(a->getC("A"), "");
    EXPECT_TRUE(a->getN("N").isZero());
    EXPECT_FALSE(a->recLock());
    EXPECT_THROW(a->put("A", "x"), TableError);
}

TEST(WorkArea, NavigationSkipsDeletedAndFilteredRecords)
{
    ScratchDir dir;
    const auto path = fiveRecords(dir);
    auto a = openDbf(path);
    for (std::uint32_t r : {1u, 3u, 5u}) {
        a->goTo(r);
        ASSERT_TRUE(a->recLock());
        a->deleteRecord();
    }
    a->recUnlock();
    a->goTop();
    EXPECT_EQ(a->recNo(), 2u);
    a->skip();
    EXPECT_EQ(a->recNo(), 4u);
    a->skip();
    EXPECT_TRUE(a->eof());
    EXPECT_EQ(a->recNo(), 6u);
    a->skip(-1);
    EXPECT_EQ(a->recNo(), 4u);
    a->skip(-1);
    EXPECT_EQ(a->recNo(), 2u);
    EXPECT_FALSE(a->bof());
    a->skip(-1);
    EXPECT_TRUE(a->bof());
    EXPECT_EQ(a->recNo(), 2u) << "bof stays on the first visible record";
    a->goBottom();
    EXPECT_EQ(a->recNo(), 4u);
    a->goTo(3);
    EXPECT_EQ(a->recNo(), 3u) << "goTo stands on a deleted record";
    EXPECT_TRUE(a->deleted());
    a->goTo(99);
    EXPECT_TRUE(a->eof());
    a->goTo(0);
    EXPECT_TRUE(a->eof());

    a->setFilter([](const WorkArea& w) { return w.getN("NR") > rt::Decimal(2); });
    a->goTop();
    EXPECT_EQ(a->recNo(), 4u);
    a->skip(2);
    EXPECT_TRUE(a->eof());
    a->clearFilter();
    a->goTop();
    a->skip(5);
    EXPECT_TRUE(a->eof());
}

TEST(WorkArea, UtilkitFunctionsActOnTheSelectedArea)
{
    auto messages = scriptedMessages();
    ScratchDir dir;
    const auto src = fiveRecords(dir, "ZRODLO.dbf");
    const auto dst = fiveRecords(dir, "CEL.dbf");
    WorkAreas& w = WorkAreas::instance();

    const int s = OTWORZZBIOR(src.string());
    ASSERT_GT(s, 0);
    EXPECT_EQ(w.selected(), s);
    EXPECT_EQ(w.current().recNo(), 1u);
    EXPECT_EQ(w.current().alias(), "ZRODLO");
    EXPECT_EQ(w.findAlias("zrodlo"), w.find(s));
    w.current().skip(2);  // record 3 is the copy's source
    auto column = BLOKPOLA("NAZWA");
    EXPECT_EQ(column({}).asText(), "rekord 3");

    const int d = OTWORZZBIOR("CEL", OpenOptions{dir.path(), "DOCELOWY", false});
    ASSERT_GT(d, 0);
    EXPECT_NE(d, s);
    EXPECT_EQ(w.current().alias(), "DOCELOWY");
    EXPECT_EQ(column({}).asText(), "rekord 3") << "the block stays with its own area";

    ASSERT_TRUE(COPYRECORDFAST(s, {}, {{"KWOTA", dec("12.34")}}));
    WorkArea& cel = w.current();
    EXPECT_EQ(cel.recNo(), 6u);
    EXPECT_TRUE(cel.isLocked());
    EXPECT_EQ(cel.getC("NAZWA"), "rekord 3");
    EXPECT_EQ(cel.getN("NR"), rt::Decimal(3));
    EXPECT_EQ(cel.getN("KWOTA"), dec("12.34"));
    ASSERT_TRUE(COPYRECORDFAST(s, {"NR"}));
    EXPECT_EQ(cel.getC("NAZWA"), "");
    RECUNLOCK();
    EXPECT_FALSE(cel.isLocked());

    cel.goTo(2);
    EXPECT_THROW(cel.put("NAZWA", "bez blokady"), TableError);
    ASSERT_TRUE(RECLOCK());
    cel.put("NAZWA", "z blokadą");
    RECUNLOCK();
    USUNREKORD();
    EXPECT_TRUE(cel.deleted());

    ASSERT_TRUE(RECAPPEND());
    EXPECT_EQ(cel.recNo(), 8u);
    cel.put("NAZWA", "dopisany");
    RECUNLOCK();
    EXPECT_TRUE(FORCEFILELOCK());
    FILEUNLOCK();

    {
        SelectGuard guard;
        w.select(s);
        EXPECT_EQ(w.current().describe(), src.string());
    }
    EXPECT_EQ(w.selected(), d);

    ZAMKNIJZBIOR();
    EXPECT_EQ(w.find(d), nullptr);
    EXPECT_THROW(w.current(), TableError);
    EXPECT_EQ(column({}).asText(), "rekord 3") << "its own area is still open";
    PULAZBIOROW().zamknijWszystkie();
    EXPECT_EQ(w.find(s), nullptr);
    EXPECT_THROW(column({}), TableError);

    auto reopened = openDbf(dst);
    reopened->goTo(2);
    EXPECT_EQ(reopened->getC("NAZWA"), "z blokadą");
    EXPECT_TRUE(reopened->deleted());
    reopened->goTo(8);
    EXPECT_EQ(reopened->getC("NAZWA"), "dopisany");

    messages->clear();
    EXPECT_EQ(OTWORZZBIOR("NIEISTNIEJACA_TABELA"), -1);
    ASSERT_EQ(messages->recorded().size(), 1u);
    EXPECT_EQ(messages->recorded()[0].kind, rt::MessageKind::Niepowodzenie);
    EXPECT_NE(messages->recorded()[0].text.find("NIEISTNIEJACA_TABELA"), std::string::npos);
}

TEST(WorkArea, RefusedLocksAreReported)
{
    auto messages = scriptedMessages();
    ScratchDir dir;
    const auto path = fiveRecords(dir);
    auto holder = openDbf(path);
    ASSERT_TRUE(holder->fileLock());
    const auto saved = lockWait();
    setLockWait(std::chrono::milliseconds(50));
    const int n = OTWORZZBIOR(path.string());
    ASSERT_GT(n, 0);
    EXPECT_FALSE(RECLOCK());
    EXPECT_FALSE(FORCERECLOCK());
    EXPECT_FALSE(FORCEFILELOCK());
    EXPECT_FALSE(RECAPPEND());
    USUNREKORD();
    setLockWait(saved);
    EXPECT_EQ(messages->recorded().size(), 3u) << "FORCERECLOCK, FORCEFILELOCK and RECAPPEND report";
    EXPECT_EQ(WorkAreas::instance().current().recCount(), 5u);
    ZAMKNIJZBIOR(n);
    holder->goTo(1);
    EXPECT_FALSE(holder->deleted()) << "USUNREKORD without the lock must not delete";
}

TEST(WorkArea, FullWalkOfAJournalIsFast)
{
    ScratchDir dir;
    const auto path = dir / "DZIENNIK.dbf";
    const auto fields = tbltest::journalFields();
    constexpr std::uint32_t count = 100000;
    {
        // Built byte by byte: the engine's own append is not what is measured here.
        std::string data = dbf::encodeHeader(fields, count);
        const std::size_t len = dbf::recordLength(fields);
        ASSERT_GE(len, 380u);
        ASSERT_EQ(fields.size(), 40u);
        std::string rec(len, ' ');
        for (std::uint32_t i = 1; i <= count; ++i) {
            std::size_t off = 1;
            for (const FieldDef& f : fields) {
                if (f.name == "ID") {
                    const std::string t = std::to_string(i);
                    std::memcpy(&rec[off + 10 - t.size()], t.data(), t.size());
                } else if (f.name == "K_1") {
                    std::memcpy(&rec[off], "    123.45", 10);
                } else if (f.name == "NAZWA") {
                    std::memcpy(&rec[off], "Kontrahent sp. z o.o.", 21);
                }
                off += static_cast<std::size_t>(f.width);
            }
            data += rec;
        }
        data.push_back('\x1A');
        tbltest::writeFileBytes(path, data);
    }
    auto a = openDbf(path);
    const auto t0 = std::chrono::steady_clock::now();
    std::uint64_t ids = 0;
    rt::Decimal sum;
    std::size_t names = 0;
    std::uint32_t seen = 0;
    for (a->goTop(); !a->eof(); a->skip()) {
        ids += static_cast<std::uint64_t>(a->getN("ID").toInt64());
        sum += a->getN("K_1");
        names += a->getC("NAZWA").size();
        ++seen;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("full walk of %u records: %.3f s\n", count, seconds);
    EXPECT_EQ(seen, count);
    EXPECT_EQ(ids, static_cast<std::uint64_t>(count) * (count + 1) / 2);
    EXPECT_EQ(sum, dec("12345000"));
    EXPECT_EQ(names, 21u * count);
#ifdef NDEBUG
    EXPECT_LT(seconds, 0.3);  // optimised builds only; sanitiser builds are many times slower
#endif
}
