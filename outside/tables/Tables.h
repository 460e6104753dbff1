// The table engine as the deliverables see it: field layouts, the data dictionary, work
// areas with navigation, field access, record and file locks, and the Utilkit plain
// functions that act on the selected work area. DBF files are one back end (Dbf*.h);
// query results of XQL are another work-area kind (Xql.h).
#pragma once

#include "runtime/Date.h"
#include "runtime/Decimal.h"
#include "runtime/Error.h"
#include "runtime/Value.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <string_view>
#include <utility>
#include <vector>

namespace tbl {

// Errors of the engine; the text names the file (and record or field) at fault.
class TableError : public rt::Error {
public:
    using rt::Error::Error;
};

enum class FieldType : char { Character = 'C', Numeric = 'N', Date = 'D', Logical = 'L', Memo = 'M' };

struct FieldDef {
    std::string name;        // upper case, at most 10 characters
    FieldType type = FieldType::Character;
    int width = 0;           // D: 8, L: 1, M: 10
    int decimals = 0;
    bool operator==(const FieldDef&) const = default;
};

// Shorthands for declarations: C("NAZWA", 40), N("KWOTA", 14, 2), D("DATA"), L("ZNAK"), M("OPIS").
namespace pola {
inline FieldDef C(std::string n, int w) { return {std::move(n), FieldType::Character, w, 0}; }
inline FieldDef N(std::string n, int w, int d = 0) { return {std::move(n), FieldType::Numeric, w, d}; }
inline FieldDef D(std::string n) { return {std::move(n), FieldType::Date, 8, 0}; }
inline FieldDef L(std::string n) { return {std::move(n), FieldType::Logical, 1, 0}; }
inline FieldDef M(std::string n) { return {std::move(n), FieldType::Memo, 10, 0}; }
} // namespace pola

// ---------------------------------------------------------------------------------------
// Data dictionary: each table declared once, next to the subsystem that owns it.
enum class Folder {
    Shared,     // the company's tables shared by all years: <data root>/Tabele
    Year,       // the accounting year's folder: <data root>/<year>
    Root,       // the data root itself (Kontrola.dbf)
    Temporary,  // work tables: a new empty file in the process's temporary folder
};

struct IndexDef {
    std::string tag;                       // order name
    std::vector<std::string> keyFields;    // key = the fields' key texts concatenated
    bool caseInsensitive = false;          // key upper-cased (Polish letters too)
};

using Row = std::vector<std::pair<std::string, rt::Value>>;

struct TableDef {
    std::string name;                      // dictionary name, e.g. "WPISY"
    std::string fileName;                  // e.g. "WPISY.dbf", "Kontrola.dbf"
    Folder folder = Folder::Year;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;         // order n is indexes[n-1]
    std::vector<Row> initialRows;          // written when the table is created (XDLDATA)
    // False: the rows are reference data the dictionary hands out (XDLDATA) and a new table
    // starts empty (the year table's statutory scales are copied year by year).
    bool writeInitialRows = true;
};

class Dictionary {
public:
    static Dictionary& instance();
    // Declares (or re-declares with more fields) a table. Names are case-insensitive.
    void declare(TableDef def);
    const TableDef* find(std::string_view name) const;
    std::vector<std::string> names() const;

    // Where the folders are. Set by the program from its data paths; the default is
    // the current folder.
    void setDataRoot(std::filesystem::path root);
    void setYear(int year);              // year folder <root>/<year>
    // The year's folder as the program's paths give it (KatalogDanych); setYear drops it.
    // The dictionary follows the variables KatalogKorzenia and KatalogDanych by itself.
    void setYearFolder(std::filesystem::path folder);
    const std::filesystem::path& dataRoot() const;
    int year() const;
    std::filesystem::path folderPath(Folder f) const;
    // The year folder of a year: the open one's (folderPath(Folder::Year)) for the
    // dictionary's year, else <data root>/<year>, whether it exists or not.
    std::filesystem::path folderOfYear(int year) const;
    std::filesystem::path pathOf(const TableDef& def) const;

private:
    Dictionary() = default;
    struct Impl;
    std::shared_ptr<Impl> impl_;
    Impl& impl() const;
};

// Registers a declaration at load time: static tbl::Declare d{TableDef{...}};
// Each table is declared once across the linked libraries: a second load-time declaration of
// a name is refused (the first one stays) and reported by `zdublowaneDeklaracje`.
struct Declare {
    explicit Declare(TableDef def);
};
// The names declared more than once at load time, in the order the second ones came.
std::vector<std::string> zdublowaneDeklaracje();

// Utilkit dictionary services.
bool XDLISSQLTABLE(std::string_view table = {});     // false: no SQL server configured
int XDLLENGTH(std::string_view table, std::string_view field);  // width; 0 when unknown
std::vector<Row> XDLDATA(std::string_view table);    // the table's initial rows

// ---------------------------------------------------------------------------------------
// Work area: one open table or query result with a current record.
// Navigation skips deleted records. Field names are case-insensitive. Texts are UTF-8
// read with trailing blanks removed; numbers are exact decimals with the field's scale;
// a blank number reads as 0; a blank date as the empty date.
class WorkArea {
public:
    virtual ~WorkArea() = default;

    int number() const { return number_; }
    const std::string& alias() const { return alias_; }

    virtual const std::vector<FieldDef>& fields() const = 0;
    int fieldIndex(std::string_view name) const;            // -1 when absent
    bool isFieldDefined(std::string_view name) const { return fieldIndex(name) >= 0; }

    virtual void goTop() = 0;
    virtual void goBottom() = 0;
    virtual void skip(long n = 1) = 0;
    virtual void goTo(std::uint32_t recno) = 0;
    virtual bool eof() const = 0;
    virtual bool bof() const = 0;
    virtual std::uint32_t recNo() const = 0;
    virtual std::uint32_t recCount() const = 0;
    virtual bool deleted() const = 0;

    // Field access on the current record. An unknown field throws TableError naming
    // the table and the field.
    virtual rt::Value get(int fieldIndex0) const = 0;
    rt::Value get(std::string_view field) const;
    rt::Decimal getN(std::string_view field) const;
    std::string getC(std::string_view field) const;
    rt::Date getD(std::string_view field) const;
    bool getL(std::string_view field) const;
    // Writing needs the current record's lock, the file lock or sole use; otherwise it
    // throws TableError. A value that does not fit the field throws TableError naming it;
    // only a text longer than a C field is cut to the field's width, as DBF engines do.
    virtual void put(int fieldIndex0, const rt::Value& v) = 0;
    void put(std::string_view field, const rt::Value& v);
    // Copies a field of from's current record as its stored bytes, when both tables store
    // it alike (same type, width and decimals, not a memo). False when they do not: the
    // caller then copies the value with get and put. Needs the lock, as put.
    virtual bool copyFieldBytes(int /*fieldIndex0*/, const WorkArea& /*from*/, int /*fromField*/) { return false; }

    // Index orders: 0 natural order, n the n-th index of the declaration.
    virtual void setOrder(int order) = 0;
    virtual int order() const = 0;
    void setOrder(std::string_view tag);      // unknown tag: TableError
    // The order number of an index tag (case-insensitive); -1 when absent.
    virtual int orderByTag(std::string_view /*tag*/) const { return -1; }
    // Seek on the current order: exact (key is a prefix of the record key) or soft
    // (stops on the first key >= the given one). True when found.
    virtual bool seek(std::string_view key, bool soft = false) = 0;

    // Filter: records the predicate refuses are skipped by navigation.
    virtual void setFilter(std::function<bool(const WorkArea&)> filter) = 0;
    virtual void clearFilter() = 0;

    // Locks: real OS locks that exclude other processes. recLock locks the current
    // record (true when granted; re-entrant); recUnlock releases every record lock of
    // the area. force* wait (bounded) and return false only when the wait ran out.
    virtual bool recLock() = 0;
    virtual bool forceRecLock() = 0;
    virtual void recUnlock() = 0;
    virtual bool fileLock() = 0;
    virtual bool forceFileLock() = 0;
    virtual void fileUnlock() = 0;
    virtual bool isLocked() const = 0;        // may the current record be written

    // Appends a blank record, makes it current and keeps it locked; returns false when
    // the table could not be extended.
    virtual bool append() = 0;
    // Marks the current record deleted (needs the lock, as put).
    virtual void deleteRecord() = 0;
    // Writes buffered changes through to the file.
    virtual void flush() = 0;

    virtual std::string describe() const = 0;  // file or query, for messages

protected:
    friend class WorkAreas;
    int number_ = 0;
    std::string alias_;

private:
    // Field names upper-cased to positions, made on the first look-up of a field list.
    mutable std::unordered_map<std::string, int> indeksPol_;
    mutable const void* polaIndeksu_ = nullptr;
    mutable std::size_t ilePolIndeksu_ = 0;
};

// A field of the current record when the table has it, read leniently: 0 or "" when the
// table has no such field or the value is of another kind (texts trimmed on the right).
int liczbaZPola(const WorkArea& a, std::string_view pole);
rt::Decimal kwotaZPola(const WorkArea& a, std::string_view pole);
std::string tekstZPola(const WorkArea& a, std::string_view pole);

// The current record of a DBF work area is entirely blank: every byte a space, not deleted,
// no data at all (what an append killed before its fields were written leaves). False for
// other kinds of work area.
bool rekordPusty(const WorkArea& a);

// rok when above 0, else the accounting year: the process variable RokKsiegowy, else the
// dictionary's year.
int rokKsiegowy(int rok = 0);

// The key text of a value for an index field, for building seek keys: C padded to the
// width, N right-aligned in the width (negative numbers encoded so that they sort below
// zero in numeric order), D "YYYYMMDD", L "T"/"F". A composite key is the concatenation.
std::string indexKey(const FieldDef& f, const rt::Value& v, bool caseInsensitive = false);

// How long FORCERECLOCK / FORCEFILELOCK (and the short internal header lock) wait;
// default 3 seconds.
void setLockWait(std::chrono::milliseconds wait);
std::chrono::milliseconds lockWait();

// Opens a DBF file as a work area outside the registry of work areas (the query engine
// and tools use it), standing on its first record. `def` gives the index declarations
// when known. Sole use (`exclusive`) is refused while another process has the file open.
// Throws TableError naming the file for a missing or damaged file.
std::unique_ptr<WorkArea> openDbf(const std::filesystem::path& path, bool exclusive = false,
                                  const TableDef* def = nullptr);
// Opens (creating or updating its structure first) a dictionary table. Throws TableError.
std::unique_ptr<WorkArea> openTable(const TableDef& def, bool exclusive = false,
                                    const std::filesystem::path& folder = {});

// The work areas of the process (UI thread) and the selected one.
class WorkAreas {
public:
    static WorkAreas& instance();
    int add(std::unique_ptr<WorkArea> area, std::string alias);   // returns its number
    WorkArea* find(int number) const;
    WorkArea* findAlias(std::string_view alias) const;
    void close(int number);
    void closeAll();
    int selected() const;
    void select(int number);
    WorkArea& current() const;    // throws TableError when no area is selected
private:
    WorkAreas() = default;
    struct Impl;
    std::shared_ptr<Impl> impl_;
    Impl& impl() const;
};

// Restores the selected work area on every way out of a scope.
class SelectGuard {
public:
    SelectGuard() : saved_(WorkAreas::instance().selected()) {}
    ~SelectGuard() { WorkAreas::instance().select(saved_); }
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;
private:
    int saved_;
};

// ---------------------------------------------------------------------------------------
// Utilkit table functions; they act on the selected work area.
struct OpenOptions {
    std::filesystem::path folder;   // overrides the declaration's folder
    std::string alias;
    bool exclusive = false;         // sole use
};
// A dictionary name or a path to a .dbf. Opens in a new work area, selects it, stands
// on the first record; returns the area number, or -1 on failure (the reason through
// NIEPOWODZENIE). A Folder::Temporary name gives a new empty table.
int OTWORZZBIOR(std::string_view nameOrPath, const OpenOptions& opts = {});
void ZAMKNIJZBIOR(int area = 0);          // 0: the selected area
bool RECLOCK();
bool FORCERECLOCK();
void RECUNLOCK();
bool FORCEFILELOCK();
void FILEUNLOCK();
bool RECAPPEND(bool locked = true);
void USUNREKORD();
// A block reading the field of the current record of the area selected when called.
rt::Block BLOKPOLA(std::string_view field, std::string_view typeLetter = {});
// Appends to the selected (target) area a copy of `source`'s current record, listed
// fields only (all common fields when empty), plus the given field values; the new
// record is current and locked.
bool COPYRECORDFAST(int sourceArea, const std::vector<std::string>& fields = {},
                    const Row& extra = {});

class PulaZbiorow {
public:
    void zamknijWszystkie();
};
PulaZbiorow& PULAZBIOROW();

} // namespace tbl
