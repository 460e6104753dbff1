// A work area over one DBF file: navigation in natural or index order (deleted records and
// filtered-out records skipped), field access on a record buffer, record and file locks.
// Field writes go to the buffer and reach the file when the area moves, unlocks or flushes.
// Record locks add up (locking another record keeps the earlier ones) until recUnlock;
// fileUnlock drops the record locks too. Locking a record re-reads it.
#pragma once

#include "Dbf.h"
#include "Index.h"
#include "Tables.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tbl {

class DbfWorkArea final : public WorkArea {
public:
    DbfWorkArea(std::unique_ptr<DbfFile> file, std::vector<IndexDef> indexes);
    ~DbfWorkArea() override;

    const std::vector<FieldDef>& fields() const override { return file_->fields(); }
    void goTop() override;
    void goBottom() override;
    void skip(long n = 1) override;
    void goTo(std::uint32_t recno) override;
    bool eof() const override { return eof_; }
    bool bof() const override { return bof_; }
    std::uint32_t recNo() const override;
    std::uint32_t recCount() const override;
    bool deleted() const override { return !eof_ && rec_[0] == '*'; }

    rt::Value get(int fieldIndex0) const override;
    void put(int fieldIndex0, const rt::Value& v) override;
    bool copyFieldBytes(int fieldIndex0, const WorkArea& from, int fromField) override;
    using WorkArea::get;
    using WorkArea::put;
    using WorkArea::setOrder;

    void setOrder(int order) override;
    int order() const override { return order_; }
    int orderByTag(std::string_view tag) const override;
    bool seek(std::string_view key, bool soft = false) override;

    void setFilter(std::function<bool(const WorkArea&)> filter) override;
    void clearFilter() override;

    bool recLock() override;
    bool forceRecLock() override;
    void recUnlock() override;
    bool fileLock() override;
    bool forceFileLock() override;
    void fileUnlock() override;
    bool isLocked() const override;

    bool append() override;
    void deleteRecord() override;
    void flush() override;
    std::string describe() const override { return file_->path().string(); }

    DbfFile& file() { return *file_; }
    // The current record holds nothing but spaces (not even the deleted mark).
    bool pustyRekord() const;

private:
    bool fileLockGranted();
    enum class Ahead { None, Forward, Backward };
    void load(std::uint32_t recno, Ahead ahead);
    void dropCache() { cacheCount_ = 0; }
    void setEof();
    bool visible();
    MemIndex* activeIndex();
    std::size_t currentPosition(MemIndex& idx);
    void stand(std::uint32_t recno);
    void requireWritable(int field) const;
    void beforeWrite();
    void afterWrite(std::uint32_t recno, const std::vector<std::string>& oldKeys);
    std::vector<std::string> currentKeys() const;
    bool lockGranted(bool granted);

    std::unique_ptr<DbfFile> file_;
    std::vector<IndexDef> indexDefs_;
    std::vector<std::unique_ptr<MemIndex>> indexes_;
    int order_ = 0;

    std::uint32_t recno_ = 0;
    bool eof_ = true;
    bool bof_ = true;
    std::string rec_;             // current record bytes
    bool dirty_ = false;
    std::vector<std::string> keysAtLoad_;  // index keys of the record as read
    bool modified_ = false;

    std::vector<char> cache_;     // records read ahead while walking
    std::uint32_t cacheFirst_ = 0;
    std::uint32_t cacheCount_ = 0;
    std::uint32_t ostatnioWczytany_ = 0;   // the record the last single read brought in

    std::function<bool(const WorkArea&)> filter_;
    std::set<std::uint32_t> locked_;
    bool fileLocked_ = false;
};

} // namespace tbl
