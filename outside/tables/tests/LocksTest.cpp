// Record and file locks are OS locks: they exclude another process and another open of
// the same file, bounded waits give up, and a killed holder's locks vanish.
#include "support/TableFixtures.h"
#include "tables/Dbf.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <thread>

using namespace tbl;
using namespace std::chrono_literals;
using tbltest::Child;
using tbltest::ScratchDir;

namespace {

std::filesystem::path threeRecords(const ScratchDir& dir)
{
    const auto path = dir / "LOCKS.dbf";
    EXPECT_TRUE(DbfFile::create(path, {{"A", FieldType::Character, 10, 0}},
                                {{{"A", "one"}}, {{"A", "two"}}, {{"A", "three"}}}));
    return path;
}

// Restores the lock wait changed by a test.
struct WaitGuard {
    std::chrono::milliseconds saved = lockWait();
    ~WaitGuard() { setLockWait(saved); }
};

double secondsSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

TEST(Locks, RecordLockOfAnotherProcessRefusesUntilReleasedOrKilled)
{
    ScratchDir dir;
    const auto path = threeRecords(dir);
    Child child([&](Child& me) {
        auto t = openDbf(path);
        t->goTo(1);
        me.send(t->recLock() ? 'L' : 'E');
        while (char cmd = me.receive(30s)) {
            if (cmd == 'U') {
                t->recUnlock();
                me.send('u');
            } else if (cmd == 'R') {
                t->goTo(1);
                me.send(t->recLock() ? 'r' : 'E');
            }
        }
    });
    ASSERT_EQ(child.receive(), 'L');

    auto a = openDbf(path);
    a->goTo(1);
    EXPECT_FALSE(a->recLock());
    EXPECT_FALSE(a->isLocked());
    EXPECT_THROW(a->put("A", "mine"), TableError);
    EXPECT_FALSE(a->fileLock()) << "a record held elsewhere blocks the file lock";
    a->goTo(2);
    EXPECT_TRUE(a->recLock()) << "other records stay free";
    a->put("A", "two!");
    a->recUnlock();

    child.send('U');
    ASSERT_EQ(child.receive(), 'u');
    a->goTo(1);
    EXPECT_TRUE(a->recLock());
    a->recUnlock();

    child.send('R');
    ASSERT_EQ(child.receive(), 'r');
    EXPECT_FALSE(a->recLock());
    child.kill();
    EXPECT_TRUE(a->recLock()) << "a killed holder's lock vanishes";
    a->put("A", "mine");
    a->recUnlock();
    a->goTo(1);
    EXPECT_EQ(a->getC("A"), "mine");
}

TEST(Locks, FileLockOfAnotherProcessRefusesRecordsAppendsAndFileLocks)
{
    WaitGuard wg;
    ScratchDir dir;
    const auto path = threeRecords(dir);
    Child child([&](Child& me) {
        auto t = openDbf(path);
        me.send(t->fileLock() ? 'F' : 'E');
        while (char cmd = me.receive(30s)) {
            if (cmd == 'U') {
                t->fileUnlock();
                me.send('u');
            } else if (cmd == 'F') {
                me.send(t->fileLock() ? 'f' : 'E');
            }
        }
    });
    ASSERT_EQ(child.receive(), 'F');

    auto a = openDbf(path);
    EXPECT_FALSE(a->recLock());
    a->goTo(3);
    EXPECT_FALSE(a->recLock());
    EXPECT_FALSE(a->fileLock());
    EXPECT_FALSE(a->append());
    EXPECT_TRUE(a->eof()) << "a refused append leaves no record to write into";
    EXPECT_EQ(a->recCount(), 3u);

    setLockWait(300ms);
    a->goTo(1);
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(a->forceFileLock());
    EXPECT_GE(secondsSince(t0), 0.25);
    t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(a->forceRecLock());
    EXPECT_GE(secondsSince(t0), 0.25);
    EXPECT_LT(secondsSince(t0), 2.0);

    child.send('U');
    ASSERT_EQ(child.receive(), 'u');
    EXPECT_TRUE(a->fileLock());
    a->put("A", "all mine");  // the file lock lets every record be written
    a->goTo(2);
    a->put("A", "too");
    a->fileUnlock();

    child.send('F');
    ASSERT_EQ(child.receive(), 'f');
    EXPECT_FALSE(a->fileLock());
    child.kill();
    EXPECT_TRUE(a->fileLock());
    a->fileUnlock();
}

TEST(Locks, ForcedLockWaitsForTheHolderToLetGo)
{
    WaitGuard wg;
    ScratchDir dir;
    const auto path = threeRecords(dir);
    for (bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "file lock" : "record lock");
        Child child([&](Child& me) {
            auto t = openDbf(path);
            t->goTo(1);
            me.send(t->recLock() ? 'L' : 'E');
            std::this_thread::sleep_for(400ms);
            t->recUnlock();
            me.receive(30s);
        });
        ASSERT_EQ(child.receive(), 'L');
        auto a = openDbf(path);
        setLockWait(5s);
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_TRUE(whole ? a->forceFileLock() : a->forceRecLock());
        EXPECT_GE(secondsSince(t0), 0.2);
        EXPECT_LT(secondsSince(t0), 4.0);
        child.send('X');
        EXPECT_EQ(child.wait(), 0);
    }
}

TEST(Locks, TwoOpensInOneProcessExcludeEachOther)
{
    ScratchDir dir;
    const auto path = threeRecords(dir);
    auto a = openDbf(path);
    auto b = openDbf(path);
    ASSERT_TRUE(a->recLock());
    EXPECT_TRUE(a->recLock()) << "re-entrant";
    EXPECT_FALSE(b->recLock());
    EXPECT_FALSE(b->fileLock());
    a->recUnlock();
    EXPECT_TRUE(b->recLock());
    EXPECT_FALSE(a->fileLock());
    b->recUnlock();
    ASSERT_TRUE(a->fileLock());
    ASSERT_TRUE(a->recLock()) << "the file lock holder may lock its records";
    a->recUnlock();
    EXPECT_FALSE(b->recLock()) << "a record unlock must not punch a hole in the file lock";
    a->fileUnlock();
    EXPECT_TRUE(b->recLock());
}

TEST(Locks, SoleUseExcludesEveryOtherOpen)
{
    WaitGuard wg;
    setLockWait(100ms);
    ScratchDir dir;
    const auto path = threeRecords(dir);
    {
        auto shared = openDbf(path);
        EXPECT_THROW(openDbf(path, true), TableError);
    }
    Child child([&](Child& me) {
        auto t = openDbf(path, true);
        me.send('S');
        me.receive(30s);
    });
    ASSERT_EQ(child.receive(), 'S');
    try {
        openDbf(path);
        ADD_FAILURE() << "opened beside sole use";
    } catch (const TableError& e) {
        EXPECT_NE(std::string(e.what()).find("LOCKS.dbf"), std::string::npos);
    }
    child.kill();
    auto sole = openDbf(path, true);
    EXPECT_TRUE(sole->isLocked()) << "sole use writes without record locks";
    sole->put("A", "sole");
    EXPECT_EQ(sole->getC("A"), "sole");
}

TEST(Locks, OtherProcessesAppendsAndChangesAreSeen)
{
    ScratchDir dir;
    const auto path = threeRecords(dir);
    auto a = openDbf(path);
    a->goBottom();
    EXPECT_EQ(a->getC("A"), "three");
    a->goTo(1);
    EXPECT_EQ(a->getC("A"), "one");

    Child child([&](Child& me) {
        auto t = openDbf(path);
        if (!t->append())
            throw std::runtime_error("append refused");
        t->put("A", "four");
        t->recUnlock();
        t->goTo(1);
        if (!t->recLock())
            throw std::runtime_error("lock refused");
        t->put("A", "changed");
        t->recUnlock();
        me.send('D');
    });
    ASSERT_EQ(child.receive(), 'D');
    EXPECT_EQ(child.wait(), 0);

    ASSERT_TRUE(a->recLock());
    EXPECT_EQ(a->getC("A"), "changed") << "locking re-reads the record";
    a->recUnlock();
    a->goTo(3);
    a->skip();
    ASSERT_FALSE(a->eof()) << "walking past the known end looks at the header again";
    EXPECT_EQ(a->recNo(), 4u);
    EXPECT_EQ(a->getC("A"), "four");
    EXPECT_EQ(a->recCount(), 4u);
}
