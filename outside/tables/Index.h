// In-memory index orders of a DBF work area. Indexes are derived data: built from the
// table on first use, kept current for this process's writes, rebuilt when the file
// changed under us (record count, size or modification time).
#pragma once

#include "Dbf.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tbl {

// Key text of one field from its stored bytes. C: the stored text padded to the width
// (upper-cased when asked); N: the stored right-aligned text for numbers >= 0 and, for
// negative numbers, 0x01 and the nines' complement of the magnitude, so that keys of one
// field keep numeric order; D: "YYYYMMDD" (blank date first); L: "T" or "F".
std::string keyFromRecord(const FieldDef& f, const char* raw, bool upperCase);

class MemIndex {
public:
    struct Entry {
        std::string key;
        std::uint32_t rec;
    };

    // Throws TableError when a key field is missing or is a memo.
    MemIndex(IndexDef def, const DbfFile& file);

    const IndexDef& def() const { return def_; }
    std::string keyOf(const char* record) const;
    bool built() const { return built_; }
    // Built and not overtaken by another process's change.
    bool fresh(DbfFile& file) const;
    void build(DbfFile& file);
    void invalidate() { built_ = false; }
    // After this process wrote the file: note the file's new state.
    void restamp(DbfFile& file);

    const std::vector<Entry>& entries() const { return entries_; }
    // Position of (key, rec), or of the entry for rec found by a scan; entries().size()
    // when the record is not in the index.
    std::size_t position(const std::string& key, std::uint32_t rec) const;
    std::size_t lowerBound(std::string_view key) const;
    void insert(std::uint32_t rec, std::string key);
    void update(std::uint32_t rec, const std::string& oldKey, std::string newKey);

private:
    IndexDef def_;
    std::vector<int> fieldIdx_;
    std::vector<std::size_t> fieldOff_;
    std::vector<FieldDef> fieldDefs_;
    std::vector<Entry> entries_;
    bool built_ = false;
    std::uint32_t count_ = 0;
    DbfFile::Stamp stamp_;
};

} // namespace tbl
