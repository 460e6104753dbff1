// The SQLite side of XQL: the "dbf" virtual-table module that lets SQLite read and write
// dictionary tables through work areas, and the value conversions between the run time
// and SQLite. Internal to the tables module (callers use Xql.h).
#pragma once

#include "Tables.h"

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tbl::sqlitedbf {

// ---- values --------------------------------------------------------------------------
// A decimal as the nearest double (exact mantissas up to 2^53 divide once, so the result
// is correctly rounded).
double toDouble(const rt::Decimal& d);
// A finite double as the decimal of its shortest round-trip text ("0.1", not
// 0.1000000000000000055...). Throws rt::Error for infinities and NaN.
rt::Decimal fromDouble(double x);
// The same value carried at exactly `scale` places (rounded half away from zero when
// it has more).
rt::Decimal withScale(const rt::Decimal& d, int scale);
// "YYYY-MM-DD", "YYYYMMDD" or "" (the empty date); nullopt for anything else.
std::optional<rt::Date> parseIsoDate(std::string_view text);

// Binds a run-time value as a statement parameter: text as UTF-8 text, whole numbers as
// INTEGER, other numbers as REAL, dates as 'YYYY-MM-DD' ('' when empty), logicals 0/1,
// NIL as NULL. Arrays, objects and blocks throw rt::Error.
void bindValue(sqlite3_stmt* st, int index, const rt::Value& v);

// How a result column is read back: a plain dictionary-table column carries its field
// layout in its declared type; anything else goes by SQLite's storage class.
std::string declaredType(const FieldDef& f);
std::optional<FieldDef> fieldFromDeclaredType(std::string_view name, const char* decl);
// Reads the column of the current row: by `field` when known, else INTEGER/REAL to an
// exact decimal, TEXT to text, NULL to NIL.
rt::Value columnValue(sqlite3_stmt* st, int col, const FieldDef* field);
// A SQLite value as a value for a field of that layout (for writes).
rt::Value valueForField(sqlite3_value* v, const FieldDef& f);

// ---- the module ----------------------------------------------------------------------
// Registers the "dbf" module and the exact SUM and TOTAL aggregates on the connection.
void registerOn(sqlite3* db);

// Makes temp.<name> for a dictionary table (again, when its declaration gained fields).
// Returns false with the reason in `error` when SQLite refuses.
bool ensureTable(sqlite3* db, const TableDef& def, std::string& error);
// Is the name one of the virtual tables made here (case-insensitive).
bool isDbfTable(std::string_view name);

// Identity of the last record appended in this process: the ID field when the table has
// one holding a number, else the record number. Set by INSERTs through the module and
// by noteAppended (see Xql.h).
void setLastIdentity(std::int64_t id);
std::optional<std::int64_t> lastIdentity();

} // namespace tbl::sqlitedbf
