// The query engine XQL: query texts run by SQLite over the dictionary's DBF tables, their
// results as read-only work areas, the stack of open results and the literal formatter.
// The SQL-server ("#") mode is not built yet.
#pragma once

#include "Tables.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct sqlite3;

namespace tbl {

// Runs a query. "{1}", "{2}"... take the values in order and are bound as parameters,
// never pasted into the text. Accepted forms besides plain SQLite SQL:
//   "FROM T WHERE ..."                     -> SELECT * FROM T WHERE ...
//   "FROM T WHERE ... SELECT NEXT_FREE(F)" -> one row, column NEXT_FREE: one above the
//                                             highest F of the rows (1 when none)
//   "FROM T WHERE ... SELECT FIRST_FREE(F)"-> one row, column FIRST_FREE: the lowest
//                                             number from 1 that no row uses
//   [name] quoting, SELECT @@IDENTITY, 'a'+{1} text concatenation, WITH (INDEX(n)).
// A dictionary table named in the text is reached as a virtual table over its file in
// the current data root and year.
//
// True when a row was found: the result is then a new work area, selected, on its first
// row; fields are read by name. Errors (bad SQL, a table that cannot be opened) are
// reported through NIEPOWODZENIE and give false. A text starting with "#" is meant for
// the SQL server, which this build does not have: reported, false.
//
// Every call pushes one entry on the stack of results, an empty one when nothing was
// found, so that XQLCLOSE after every XQL is balanced. Callers that never close after a
// false XQL are served too: an empty entry on top of the stack is dropped by the next
// XQL, XQLNEXT or XQLRECNO before it acts. The one sequence that reads both ways -
// found, then not found, then XQLCLOSE - closes the empty entry and leaves the outer
// result open (closing the outer one early would end its caller's loop silently).
bool XQL(std::string_view query, const std::vector<rt::Value>& values = {});

template <class... A>
    requires(sizeof...(A) > 0 && (std::is_constructible_v<rt::Value, const A&> && ...))
bool XQL(std::string_view query, const A&... values) {
    return XQL(query, std::vector<rt::Value>{rt::Value(values)...});
}

// Moves the innermost result on: the first call after a true XQL stays on row 1, each
// later call moves one row; false after the last row (and when no result is open).
// The selection of work areas is not changed. A read error on the way throws TableError:
// a loop must not end early as if the rows had run out.
bool XQLNEXT();
// Closes the innermost result and selects again the work area that was selected before
// its XQL. Does nothing when no result is open; safe to call more than once.
void XQLCLOSE();
// True when the query finds a row; opens no result and leaves the selection alone.
bool XQLEXISTS(std::string_view query, const std::vector<rt::Value>& values = {});

template <class... A>
    requires(sizeof...(A) > 0 && (std::is_constructible_v<rt::Value, const A&> && ...))
bool XQLEXISTS(std::string_view query, const A&... values) {
    return XQLEXISTS(query, std::vector<rt::Value>{rt::Value(values)...});
}
// The text with every "{n}" outside quotes replaced by an SQL literal of the value: texts
// in single quotes with ' doubled, numbers plain, dates 'YYYY-MM-DD' ('' when empty),
// logicals 1/0, NIL NULL. Throws rt::Error for a missing value or an array/object.
std::string XQLPARSE(std::string_view text, const std::vector<rt::Value>& values = {});
// Record number of the innermost result's current row: the DBF record number for a
// "SELECT * FROM <table> ..." result, else its ID column, else the row's position; 0 when
// no result is open.
std::int64_t XQLRECNO();

// Notes the identity that "SELECT @@IDENTITY" answers next: the ID field of an appended
// record when it holds a number, else its record number. INSERTs through XQL note it
// themselves; the table engine's append notes it through this call.
void noteAppended(const WorkArea& area);

// A query result closed by the destructor, restoring the work area selected before it.
// next() and the field reads act on this result wherever it stands on the stack.
class XqlQuery {
public:
    explicit XqlQuery(std::string_view query, const std::vector<rt::Value>& values = {});
    ~XqlQuery();
    XqlQuery(const XqlQuery&) = delete;
    XqlQuery& operator=(const XqlQuery&) = delete;

    bool found() const { return found_; }
    explicit operator bool() const { return found_; }
    bool next();                        // as XQLNEXT, on this result
    WorkArea* area() const;             // null when nothing was found or after close()
    rt::Value get(std::string_view field) const;
    std::int64_t recNo() const;         // as XQLRECNO, on this result
    void close();

private:
    std::uint64_t id_ = 0;
    bool found_ = false;
};

// The engine's connection (UI thread), for tools that load native tables; made on first use.
sqlite3* xqlDatabase();

namespace xql {
// The text handed to SQLite for a query (exposed for tests of the translation).
struct Translation {
    std::string sql;
    bool hiddenRecno = false;   // column 0 is the record number of a single-table SELECT *
    std::vector<std::string> tables;   // names after FROM, JOIN, INTO, UPDATE
};
// withRecno false: no hidden record-number column (for views and tables without rowid).
Translation translate(std::string_view query, const std::vector<rt::Value>& values, bool withRecno = true);
// Depth of the result stack, empty entries included (for tests).
std::size_t openResults();
} // namespace xql

} // namespace tbl
