// XQL: the engine's connection, query results as work areas, the stack of open results
// and the Utilkit query calls. Results step the SQLite statement lazily (only the
// current row is held); moving back re-runs the statement.
#include "Xql.h"

#include "SqliteDbf.h"
#include "runtime/CodePage.h"
#include "runtime/Messages.h"

#include <optional>

namespace tbl {

namespace {

// What the authorizer last refused, for the error text: SQLite itself says only "not authorized".
thread_local std::string odmowa;


std::string upper(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

void identityFunction(sqlite3_context* ctx, int, sqlite3_value**) {
    if (auto id = sqlitedbf::lastIdentity()) sqlite3_result_int64(ctx, *id);
    else sqlite3_result_null(ctx);
}

// UPPER with the Polish letters, as the SQL server has it (SQLite's own folds ASCII only),
// so that a case-blind test gives the same rows here and on the DBF side.
void upperFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const std::string u = rt::upper(t ? t : "");
    sqlite3_result_text(ctx, u.c_str(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
}

// A query result: read-only, except that a single-table "SELECT *" result writes a
// field through to its record (the hidden first column holds the record number).
class XqlResult final : public WorkArea {
public:
    XqlResult(sqlite3_stmt* st, std::string sql, bool hiddenRecno, std::string table)
        : st_(st), sql_(std::move(sql)), table_(std::move(table)), first_(hiddenRecno ? 1 : 0) {
        const int n = sqlite3_column_count(st_);
        for (int c = first_; c < n; ++c) {
            const char* name = sqlite3_column_name(st_, c);
            auto typed = sqlitedbf::fieldFromDeclaredType(name ? name : "", sqlite3_column_decltype(st_, c));
            typedByDecl_.push_back(typed.has_value());
            fields_.push_back(typed ? *typed : FieldDef{upper(name ? name : ""), FieldType::Character, 0, 0});
        }
        row_.resize(fields_.size());
    }
    ~XqlResult() override { sqlite3_finalize(st_); }

    bool hasColumns() const { return sqlite3_column_count(st_) > 0; }

    const std::vector<FieldDef>& fields() const override { return fields_; }

    void goTop() override {
        restart();
        bof_ = !stepAccepted();
    }
    void goBottom() override {
        restart();
        long lastAccepted = 0;
        while (stepAccepted()) lastAccepted = pos_;
        if (lastAccepted > 0) goTo(static_cast<std::uint32_t>(lastAccepted));
        else bof_ = true;
    }
    void skip(long n = 1) override {
        if (n > 0) {
            bof_ = false;
            for (long i = 0; i < n && !eof_; ++i) stepAccepted();
        } else if (n < 0) {
            // Positions of the accepted rows before this one, found by walking again.
            const long here = pos_;
            std::vector<long> before;
            restart();
            while (stepAccepted() && pos_ < here) before.push_back(pos_);
            const auto back = static_cast<std::size_t>(-n);
            if (before.size() >= back) {
                goTo(static_cast<std::uint32_t>(before[before.size() - back]));
            } else {
                goTop();
                bof_ = true;
            }
        }
    }
    void goTo(std::uint32_t recno) override {
        bof_ = false;
        const long target = static_cast<long>(recno);
        if (!eof_ && target == pos_) return;
        if (eof_ || target < pos_ || target < 1) restart();
        if (target < 1) {
            eof_ = true;
            return;
        }
        while (pos_ < target && stepOnce()) {}
    }
    bool eof() const override { return eof_; }
    bool bof() const override { return bof_; }
    std::uint32_t recNo() const override { return static_cast<std::uint32_t>(pos_); }
    std::uint32_t recCount() const override {
        if (!count_) {
            auto* self = const_cast<XqlResult*>(this);
            const long here = pos_;
            const bool wasEof = eof_;
            while (self->stepOnce()) {}
            if (wasEof) return static_cast<std::uint32_t>(*count_);
            self->goTo(static_cast<std::uint32_t>(here));
        }
        return static_cast<std::uint32_t>(*count_);
    }
    bool deleted() const override { return false; }

    rt::Value get(int i) const override {
        checkIndex(i);
        if (eof_ || pos_ < 1) return {};
        auto& cell = row_[static_cast<std::size_t>(i)];
        if (!cell) {
            const std::size_t k = static_cast<std::size_t>(i);
            cell = sqlitedbf::columnValue(st_, i + first_, typedByDecl_[k] ? &fields_[k] : nullptr);
        }
        return *cell;
    }
    void put(int i, const rt::Value& v) override {
        checkIndex(i);
        WorkArea& w = writer("zapis pola " + fields_[static_cast<std::size_t>(i)].name);
        const int wi = w.fieldIndex(fields_[static_cast<std::size_t>(i)].name);
        if (wi < 0) throw TableError(describe() + ": pola " + fields_[static_cast<std::size_t>(i)].name + " nie ma w tabeli.");
        onRecord(w);
        w.put(wi, v);
        w.flush();
        row_[static_cast<std::size_t>(i)] = w.get(wi);
    }

    void setOrder(int order) override {
        if (order != 0) throw TableError(describe() + ": wynik zapytania nie ma indeksów.");
    }
    int order() const override { return 0; }
    bool seek(std::string_view, bool) override {
        throw TableError(describe() + ": w wyniku zapytania nie można szukać po kluczu.");
    }
    void setFilter(std::function<bool(const WorkArea&)> filter) override { filter_ = std::move(filter); }
    void clearFilter() override { filter_ = nullptr; }

    bool recLock() override {
        if (!writable()) return false;
        WorkArea& w = writer("blokada");
        onRecord(w);
        return w.recLock();
    }
    bool forceRecLock() override {
        if (!writable()) return false;
        WorkArea& w = writer("blokada");
        onRecord(w);
        return w.forceRecLock();
    }
    void recUnlock() override {
        if (writer_) writer_->recUnlock();
        closeWriterIfIdle();
    }
    bool fileLock() override { return writable() && writer("blokada").fileLock(); }
    bool forceFileLock() override { return writable() && writer("blokada").forceFileLock(); }
    void fileUnlock() override {
        if (writer_) writer_->fileUnlock();
        closeWriterIfIdle();
    }
    bool isLocked() const override {
        if (!writer_ || eof_ || pos_ < 1) return false;
        onRecord(*writer_);
        return writer_->isLocked();
    }
    bool append() override { return false; }
    void deleteRecord() override {
        WorkArea& w = writer("usunięcie rekordu");
        onRecord(w);
        w.deleteRecord();
        w.flush();
    }
    void flush() override {
        if (writer_) writer_->flush();
    }
    std::string describe() const override { return "zapytanie \"" + sql_ + "\""; }

    // Record number for XQLRECNO: the hidden record number, else ID, else the position.
    std::int64_t recordNumber() const {
        if (eof_ || pos_ < 1) return 0;
        // a view answers rowid with NULL: fall through to ID or the position
        if (first_ == 1 && sqlite3_column_type(st_, 0) != SQLITE_NULL) return sqlite3_column_int64(st_, 0);
        const int id = fieldIndex("ID");
        if (id >= 0) {
            const rt::Value v = get(id);
            if (v.isNumber()) return v.asNumber().toInt64();
        }
        return pos_;
    }

    // Steps to the first row; throws on an SQLite error.
    bool start() {
        const bool found = stepAccepted();
        if (!found) bof_ = true;
        return found;
    }

private:
    void checkIndex(int i) const {
        if (i < 0 || static_cast<std::size_t>(i) >= fields_.size())
            throw TableError(describe() + ": nie ma pola numer " + std::to_string(i + 1) + ".");
    }

    void restart() {
        sqlite3_reset(st_);
        pos_ = 0;
        eof_ = false;
        bof_ = false;
        clearRow();
    }
    void clearRow() {
        for (auto& c : row_) c.reset();
    }
    bool stepOnce() {
        if (eof_) return false;
        clearRow();
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) {
            ++pos_;
            if (pos_ == 1) refineTypes();
            return true;
        }
        if (rc == SQLITE_DONE) {
            count_ = pos_;
            ++pos_;
            eof_ = true;
            return false;
        }
        const std::string msg = sqlite3_errmsg(sqlite3_db_handle(st_));
        eof_ = true;
        throw TableError(msg);
    }
    bool stepAccepted() {
        while (stepOnce())
            if (!filter_ || filter_(*this)) return true;
        return false;
    }
    // Expression columns have no declared type: their first value tells what they hold.
    void refineTypes() {
        for (std::size_t k = 0; k < fields_.size(); ++k) {
            if (typedByDecl_[k]) continue;
            switch (sqlite3_column_type(st_, static_cast<int>(k) + first_)) {
            case SQLITE_INTEGER:
            case SQLITE_FLOAT: fields_[k].type = FieldType::Numeric; break;
            default: fields_[k].type = FieldType::Character; break;
            }
        }
    }

    bool writable() const { return first_ == 1 && sqlitedbf::isDbfTable(table_) && Dictionary::instance().find(table_); }
    WorkArea& writer(const std::string& what) {
        if (!writable())
            throw TableError(describe() + " jest tylko do odczytu (" + what + ").");
        if (eof_ || pos_ < 1) throw TableError(describe() + ": brak bieżącego wiersza (" + what + ").");
        if (!writer_) writer_ = openTable(*Dictionary::instance().find(table_));
        return *writer_;
    }
    void onRecord(WorkArea& w) const {
        const auto rec = static_cast<std::uint32_t>(sqlite3_column_int64(st_, 0));
        if (w.recNo() != rec || w.eof()) w.goTo(rec);
    }
    void closeWriterIfIdle() {
        if (writer_ && !writer_->isLocked()) writer_.reset();
    }

    sqlite3_stmt* st_;
    std::string sql_;
    std::string table_;
    int first_;                                  // 1 when column 0 is the record number
    std::vector<FieldDef> fields_;
    std::vector<bool> typedByDecl_;
    mutable std::vector<std::optional<rt::Value>> row_;
    long pos_ = 0;                               // 1-based row; count+1 at the end
    bool eof_ = false;
    bool bof_ = false;
    std::optional<long> count_;
    std::function<bool(const WorkArea&)> filter_;
    std::unique_ptr<WorkArea> writer_;
};

// ---- running a query -----------------------------------------------------------------

bool isServerText(std::string_view q) {
    std::size_t i = 0;
    while (i < q.size() && (q[i] == ' ' || q[i] == '\t' || q[i] == '\r' || q[i] == '\n')) ++i;
    return i < q.size() && q[i] == '#';
}

void reportNoServer(std::string_view query) {
    rt::NIEPOWODZENIE("Serwer SQL nie jest skonfigurowany; zapytanie do serwera nie zostało wykonane:\n" +
                      std::string(query));
}

bool onlyBlanksOrSemicolons(const char* tail) {
    for (; tail && *tail; ++tail)
        if (*tail != ';' && *tail != ' ' && *tail != '\n' && *tail != '\r' && *tail != '\t') return false;
    return true;
}

std::string tableAfterPrefix(const std::string& msg) {
    static const std::string prefix = "no such table: ";
    if (msg.rfind(prefix, 0) != 0) return {};
    std::string name = msg.substr(prefix.size());
    if (auto dot = name.find('.'); dot != std::string::npos) name = name.substr(dot + 1);
    return name;
}

// Prepares and binds the query; makes the virtual tables it names. Throws rt::Error.
std::unique_ptr<XqlResult> prepare(std::string_view query, const std::vector<rt::Value>& values) {
    sqlite3* db = xqlDatabase();
    xql::Translation tr = xql::translate(query, values);
    std::string error;
    for (const std::string& name : tr.tables)
        if (const TableDef* def = Dictionary::instance().find(name))
            if (!sqlitedbf::ensureTable(db, *def, error)) throw rt::Error(error);

    sqlite3_stmt* st = nullptr;
    for (int attempt = 0;; ++attempt) {
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(db, tr.sql.c_str(), static_cast<int>(tr.sql.size()), &st, &tail);
        if (rc == SQLITE_OK) {
            if (!st) throw rt::Error("Puste zapytanie.");
            if (!onlyBlanksOrSemicolons(tail)) {
                sqlite3_finalize(st);
                throw rt::Error("Zapytanie może zawierać tylko jedno polecenie.");
            }
            break;
        }
        if (rc == SQLITE_AUTH) {
            const std::string co = odmowa.empty() ? std::string("polecenie") : odmowa;
            odmowa.clear();
            throw rt::Error("Zapytanie zawiera niedozwolone polecenie " + co +
                            ": zapytania działają tylko na tabelach programu.");
        }
        const std::string msg = sqlite3_errmsg(db);
        if (tr.hiddenRecno && msg.find("rowid") != std::string::npos) {
            // a view or a table without rowid: the result goes without record numbers
            tr = xql::translate(query, values, false);
            continue;
        }
        const std::string missing = tableAfterPrefix(msg);
        if (attempt < 16 && !missing.empty() && !sqlitedbf::isDbfTable(missing))
            if (const TableDef* def = Dictionary::instance().find(missing)) {
                if (!sqlitedbf::ensureTable(db, *def, error)) throw rt::Error(error);
                continue;
            }
        throw rt::Error(msg);
    }

    auto result = std::make_unique<XqlResult>(st, tr.sql, tr.hiddenRecno, tr.tables.empty() ? "" : tr.tables.front());
    const int count = sqlite3_bind_parameter_count(st);
    for (int i = 1; i <= count; ++i) {
        if (!sqlite3_bind_parameter_name(st, i)) continue;   // a number the text skips
        if (static_cast<std::size_t>(i) > values.size())
            throw rt::Error("Brak wartości dla {" + std::to_string(i) + "}.");
        sqlitedbf::bindValue(st, i, values[static_cast<std::size_t>(i - 1)]);
    }
    return result;
}

template <class F>
auto reported(std::string_view query, F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const rt::FatalError&) {
        throw;
    } catch (const rt::UnansweredQuestion&) {
        throw;
    } catch (const std::exception& e) {
        rt::NIEPOWODZENIE("Błąd zapytania: " + std::string(e.what()) + "\n" + std::string(query));
        return decltype(f()){};
    }
}

// ---- the stack of results ------------------------------------------------------------

struct Entry {
    std::uint64_t id = 0;
    int area = 0;                 // 0: empty entry (nothing found)
    XqlResult* result = nullptr;
    int saved = 0;                // area selected before the XQL
    bool fresh = true;            // XQLNEXT has not been called yet
};

std::vector<Entry>& stack() {
    static std::vector<Entry> s;
    return s;
}
std::uint64_t nextId = 1;

bool alive(const Entry& e) {
    return e.area != 0 && WorkAreas::instance().find(e.area) == static_cast<WorkArea*>(e.result);
}

void reselect(int area) {
    WorkAreas& wa = WorkAreas::instance();
    if (area == 0 || wa.find(area)) wa.select(area);
}

void dropEmptyTop() {
    auto& s = stack();
    while (!s.empty() && s.back().area == 0) s.pop_back();
}

Entry* innermost() {
    dropEmptyTop();
    auto& s = stack();
    return s.empty() ? nullptr : &s.back();
}

void closeEntry(std::size_t index) {
    auto& s = stack();
    const Entry e = s[index];
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(index));
    if (alive(e)) WorkAreas::instance().close(e.area);
    if (index == s.size()) {
        reselect(e.saved);
    } else if (s[index].saved == e.area) {
        // an entry above this one remembered this area: it goes back to ours
        s[index].saved = e.saved;
    }
}

std::optional<std::size_t> indexOf(std::uint64_t id) {
    auto& s = stack();
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].id == id) return i;
    return std::nullopt;
}

bool nextOn(Entry& e) {
    if (!alive(e)) return false;
    if (e.fresh) {
        e.fresh = false;
        return !e.result->eof();
    }
    e.result->skip(1);
    return !e.result->eof();
}

// Runs a query and pushes its entry; returns the entry's id.
std::uint64_t open(std::string_view query, const std::vector<rt::Value>& values, bool& found) {
    dropEmptyTop();
    Entry e;
    e.id = nextId++;
    e.saved = WorkAreas::instance().selected();
    found = false;
    if (isServerText(query)) {
        reportNoServer(query);
    } else {
        auto result = reported(query, [&]() -> std::unique_ptr<XqlResult> {
            auto r = prepare(query, values);
            if (!r->start() || !r->hasColumns()) return nullptr;
            return r;
        });
        if (result) {
            XqlResult* raw = result.get();
            e.area = WorkAreas::instance().add(std::move(result), "XQL" + std::to_string(e.id));
            e.result = raw;
            WorkAreas::instance().select(e.area);
            found = true;
        }
    }
    stack().push_back(e);
    return e.id;
}

} // namespace

// ---- the Utilkit calls ---------------------------------------------------------------

namespace {

// Query texts come partly from data: the engine reads and writes the program's tables and
// nothing else, so it never attaches a file, detaches one or changes its own settings.
int straznik(void*, int akcja, const char* a1, const char* a2, const char*, const char*) {
    switch (akcja) {
    case SQLITE_ATTACH:
        odmowa = "ATTACH";
        return SQLITE_DENY;
    case SQLITE_DETACH:
        odmowa = "DETACH";
        return SQLITE_DENY;
    case SQLITE_PRAGMA:
        // A pragma with a value sets it; without one it only reads.
        if (a2) {
            odmowa = "PRAGMA " + std::string(a1 ? a1 : "");
            return SQLITE_DENY;
        }
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        if (a2 && upper(a2) == "LOAD_EXTENSION") {
            odmowa = "load_extension";
            return SQLITE_DENY;
        }
        return SQLITE_OK;
    default:
        return SQLITE_OK;
    }
}

} // namespace

sqlite3* xqlDatabase() {
    // Kept for the life of the process and never closed: results still open at exit
    // hold statements on it.
    static sqlite3* db = [] {
        sqlite3* d = nullptr;
        if (sqlite3_open(":memory:", &d) != SQLITE_OK) throw rt::Error("Nie można uruchomić silnika zapytań SQLite.");
        sqlitedbf::registerOn(d);
        sqlite3_set_authorizer(d, straznik, nullptr);
        sqlite3_limit(d, SQLITE_LIMIT_ATTACHED, 0);
        sqlite3_create_function(d, "xql_identity", 0, SQLITE_UTF8, nullptr, identityFunction, nullptr, nullptr);
        sqlite3_create_function(d, "UPPER", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, upperFunction, nullptr,
                                nullptr);
        return d;
    }();
    return db;
}

bool XQL(std::string_view query, const std::vector<rt::Value>& values) {
    bool found = false;
    open(query, values, found);
    return found;
}

bool XQLNEXT() {
    Entry* e = innermost();
    return e && nextOn(*e);
}

void XQLCLOSE() {
    if (!stack().empty()) closeEntry(stack().size() - 1);
}

bool XQLEXISTS(std::string_view query, const std::vector<rt::Value>& values) {
    if (isServerText(query)) {
        reportNoServer(query);
        return false;
    }
    return reported(query, [&] {
        auto r = prepare(query, values);
        return r->start() && r->hasColumns();
    });
}

std::int64_t XQLRECNO() {
    Entry* e = innermost();
    return e && alive(*e) ? e->result->recordNumber() : 0;
}

void noteAppended(const WorkArea& area) {
    const int id = area.fieldIndex("ID");
    if (id >= 0) {
        const rt::Value v = area.get(id);
        if (v.isNumber() && !v.asNumber().isZero()) {
            sqlitedbf::setLastIdentity(v.asNumber().toInt64());
            return;
        }
    }
    sqlitedbf::setLastIdentity(area.recNo());
}

// ---- scoped results ------------------------------------------------------------------

XqlQuery::XqlQuery(std::string_view query, const std::vector<rt::Value>& values) {
    id_ = open(query, values, found_);
}

XqlQuery::~XqlQuery() { close(); }

void XqlQuery::close() {
    if (auto i = indexOf(id_)) closeEntry(*i);
}

WorkArea* XqlQuery::area() const {
    auto i = indexOf(id_);
    return i && alive(stack()[*i]) ? stack()[*i].result : nullptr;
}

bool XqlQuery::next() {
    auto i = indexOf(id_);
    return i && nextOn(stack()[*i]);
}

rt::Value XqlQuery::get(std::string_view field) const {
    WorkArea* a = area();
    if (!a) throw TableError("Zapytanie nie ma bieżącego wiersza (pole " + std::string(field) + ").");
    return a->get(field);
}

std::int64_t XqlQuery::recNo() const {
    auto i = indexOf(id_);
    return i && alive(stack()[*i]) ? stack()[*i].result->recordNumber() : 0;
}

std::size_t xql::openResults() { return stack().size(); }

} // namespace tbl
