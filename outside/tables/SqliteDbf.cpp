// The "dbf" SQLite virtual-table module over dictionary tables, the exact SUM/TOTAL
// aggregates and the value conversions between SQLite and the run time.
// Scans walk a work area in natural order and decode only the columns SQLite asks for;
// the only constraint used is rowid = value (goTo).
#include "SqliteDbf.h"

#include "runtime/Messages.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

namespace tbl::sqlitedbf {

namespace {

constexpr std::array<double, 23> kPow10d = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr double kExactLimit = 9007199254740992.0;  // 2^53

rt::Int128 pow10i(int n) {
    rt::Int128 r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

std::string upper(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::string quoteIdent(std::string_view name) {
    std::string r = "\"";
    for (char c : name) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + '"';
}

} // namespace

// ---- values --------------------------------------------------------------------------

double toDouble(const rt::Decimal& d) {
    const rt::Int128 m = d.mantissa();
    const int s = d.scale();
    const rt::Int128 lim = static_cast<rt::Int128>(1) << 53;
    if (m < lim && m > -lim && s < static_cast<int>(kPow10d.size()))
        return static_cast<double>(static_cast<long long>(m)) / kPow10d[static_cast<std::size_t>(s)];
    return d.toDouble();
}

rt::Decimal fromDouble(double x) {
    if (!std::isfinite(x)) throw rt::Error("Wartość liczbowa spoza zakresu (nieskończoność lub NaN).");
    // Fewest decimal places that give back the same double; this is the shortest text
    // for amounts of up to 15 significant digits and avoids formatting on every row.
    for (int s = 0; s <= 9; ++s) {
        const double scaled = x * kPow10d[static_cast<std::size_t>(s)];
        if (std::fabs(scaled) >= kExactLimit) break;
        const double r = std::nearbyint(scaled);
        if (r / kPow10d[static_cast<std::size_t>(s)] == x)
            return rt::Decimal::fromRaw(static_cast<long long>(r), s);
    }
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    if (res.ec != std::errc{} || text.size() > 60) {
        const auto sci = std::to_chars(buf, buf + sizeof buf, x);
        throw rt::Error("Liczby " + std::string(buf, sci.ptr) + " nie da się zapisać dokładnie.");
    }
    // Past MaxScale places only the leading digits matter for money; keep MaxScale.
    if (auto dot = text.find('.'); dot != std::string_view::npos &&
                                   text.size() - dot - 1 > static_cast<std::size_t>(rt::Decimal::MaxScale))
        text = text.substr(0, dot + 1 + rt::Decimal::MaxScale);
    auto d = rt::Decimal::parse(text);
    if (!d) throw rt::Error("Nieczytelna liczba: " + std::string(text));
    return *d;
}

rt::Decimal withScale(const rt::Decimal& d, int scale) {
    rt::Decimal r = d.scale() > scale ? d.round(scale) : d;
    if (r.scale() == scale) return r;
    if (r.scale() < scale) return rt::Decimal::fromRaw(r.mantissa() * pow10i(scale - r.scale()), scale);
    // round() may keep a longer scale with trailing zeros
    return rt::Decimal::fromRaw(r.mantissa() / pow10i(r.scale() - scale), scale);
}

std::optional<rt::Date> parseIsoDate(std::string_view t) {
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    if (t.empty()) return rt::Date{};
    auto num = [&](std::size_t pos, std::size_t len, int& out) {
        const auto r = std::from_chars(t.data() + pos, t.data() + pos + len, out);
        return r.ec == std::errc{} && r.ptr == t.data() + pos + len;
    };
    int y = 0, m = 0, d = 0;
    if (t.size() == 10 && t[4] == '-' && t[7] == '-' && num(0, 4, y) && num(5, 2, m) && num(8, 2, d))
        return rt::Date::make(y, m, d);
    if (t.size() == 8 && num(0, 4, y) && num(4, 2, m) && num(6, 2, d)) return rt::Date::make(y, m, d);
    return std::nullopt;
}

void bindValue(sqlite3_stmt* st, int index, const rt::Value& v) {
    int rc = SQLITE_OK;
    if (v.isNil()) {
        rc = sqlite3_bind_null(st, index);
    } else if (v.isLogical()) {
        rc = sqlite3_bind_int(st, index, v.asLogical() ? 1 : 0);
    } else if (v.isNumber()) {
        const rt::Decimal& d = v.asNumber();
        if (d.isWhole() && d.abs() < rt::Decimal(9007199254740992LL))
            rc = sqlite3_bind_int64(st, index, d.toInt64());
        else
            rc = sqlite3_bind_double(st, index, toDouble(d));
    } else if (v.isText()) {
        const std::string& s = v.asText();
        rc = sqlite3_bind_text(st, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    } else if (v.isDate()) {
        const std::string s = v.asDate().toIso();
        rc = sqlite3_bind_text(st, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    } else {
        throw rt::Error("Wartości typu " + std::string(1, v.type()) + " nie można użyć w zapytaniu.");
    }
    if (rc != SQLITE_OK) throw rt::Error(std::string("Nie można podstawić wartości: ") + sqlite3_errstr(rc));
}

std::string declaredType(const FieldDef& f) {
    switch (f.type) {
    case FieldType::Character: return "CHAR(" + std::to_string(f.width) + ")";
    case FieldType::Numeric:
        return "NUMERIC(" + std::to_string(f.width) + "," + std::to_string(f.decimals) + ")";
    case FieldType::Date: return "DATE";
    case FieldType::Logical: return "LOGICAL";
    case FieldType::Memo: return "MEMO TEXT";   // "TEXT": compared as text, as CHAR is
    }
    return "TEXT";
}

std::optional<FieldDef> fieldFromDeclaredType(std::string_view name, const char* decl) {
    if (!decl) return std::nullopt;
    const std::string t = upper(decl);
    FieldDef f;
    f.name = upper(name);
    auto args = [&](int& a, int& b) {
        a = b = 0;
        const auto open = t.find('(');
        if (open == std::string::npos) return;
        const char* p = t.c_str() + open + 1;
        const char* end = t.c_str() + t.size();
        auto r = std::from_chars(p, end, a);
        if (r.ptr < end && *r.ptr == ',') std::from_chars(r.ptr + 1, end, b);
    };
    if (t.rfind("CHAR(", 0) == 0) {
        f.type = FieldType::Character;
        int unused = 0;
        args(f.width, unused);
    } else if (t.rfind("NUMERIC(", 0) == 0) {
        f.type = FieldType::Numeric;
        args(f.width, f.decimals);
    } else if (t == "DATE") {
        f.type = FieldType::Date;
        f.width = 8;
    } else if (t == "LOGICAL") {
        f.type = FieldType::Logical;
        f.width = 1;
    } else if (t == "MEMO TEXT" || t == "MEMO") {
        f.type = FieldType::Memo;
        f.width = 10;
    } else {
        return std::nullopt;
    }
    return f;
}

namespace {

std::string_view textOf(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(v))) : std::string_view{};
}

// The storage-class reading shared by result columns and written values.
rt::Value byStorageClass(int type, long long i, double r, std::string_view text) {
    switch (type) {
    case SQLITE_INTEGER: return rt::Value(rt::Decimal(i));
    case SQLITE_FLOAT: return rt::Value(fromDouble(r));
    case SQLITE_NULL: return {};
    default: return rt::Value(std::string(text));
    }
}

rt::Value typed(const FieldDef& f, int type, long long i, double r, std::string_view text) {
    if (type == SQLITE_NULL) return {};
    switch (f.type) {
    case FieldType::Character:
    case FieldType::Memo:
        if (type == SQLITE_INTEGER) return rt::Value(std::to_string(i));
        if (type == SQLITE_FLOAT) return rt::Value(fromDouble(r).toString());
        return rt::Value(std::string(text));
    case FieldType::Numeric: {
        rt::Decimal d;
        if (type == SQLITE_INTEGER) d = rt::Decimal(i);
        else if (type == SQLITE_FLOAT) d = fromDouble(r);
        else if (auto p = rt::Decimal::parse(text)) d = *p;
        else if (!text.empty()) throw rt::Error("Pole " + f.name + ": \"" + std::string(text) + "\" nie jest liczbą.");
        return rt::Value(withScale(d, f.decimals));
    }
    case FieldType::Date: {
        if (auto d = parseIsoDate(text)) return rt::Value(*d);
        throw rt::Error("Pole " + f.name + ": \"" + std::string(text) + "\" nie jest datą.");
    }
    case FieldType::Logical:
        if (type == SQLITE_INTEGER) return rt::Value(i != 0);
        if (type == SQLITE_FLOAT) return rt::Value(r != 0.0);
        return rt::Value(text == "T" || text == "t" || text == "Y" || text == "y" || text == "1" ||
                         text == ".T." || text == ".t.");
    }
    return {};
}

} // namespace

rt::Value columnValue(sqlite3_stmt* st, int col, const FieldDef* field) {
    const int type = sqlite3_column_type(st, col);
    long long i = 0;
    double r = 0;
    std::string_view text;
    if (type == SQLITE_INTEGER) i = sqlite3_column_int64(st, col);
    else if (type == SQLITE_FLOAT) r = sqlite3_column_double(st, col);
    else if (type != SQLITE_NULL) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        if (p) text = std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
    }
    return field ? typed(*field, type, i, r, text) : byStorageClass(type, i, r, text);
}

rt::Value valueForField(sqlite3_value* v, const FieldDef& f) {
    const int type = sqlite3_value_type(v);
    long long i = 0;
    double r = 0;
    std::string_view text;
    if (type == SQLITE_INTEGER) i = sqlite3_value_int64(v);
    else if (type == SQLITE_FLOAT) r = sqlite3_value_double(v);
    else if (type != SQLITE_NULL) text = textOf(v);
    return typed(f, type, i, r, text);
}

// ---- identity ------------------------------------------------------------------------

namespace {
std::optional<std::int64_t>& identitySlot() {
    static std::optional<std::int64_t> id;
    return id;
}
} // namespace

void setLastIdentity(std::int64_t id) { identitySlot() = id; }
std::optional<std::int64_t> lastIdentity() { return identitySlot(); }

// ---- exact SUM and TOTAL -------------------------------------------------------------

namespace {

struct SumState {
    rt::Decimal sum;
    bool any = false;
    bool real = false;   // a non-integer input was seen: the result is REAL, as SQLite's
};
struct SumSlot {
    SumState* state;     // sqlite3_aggregate_context hands out zeroed memory
};

SumState* sumState(sqlite3_context* ctx, bool create) {
    auto* slot = static_cast<SumSlot*>(sqlite3_aggregate_context(ctx, create ? sizeof(SumSlot) : 0));
    if (!slot) return nullptr;
    if (!slot->state && create) slot->state = new SumState;
    return slot->state;
}

// Adds (sign 1) or removes (sign -1, window frames) one input.
void sumInput(sqlite3_context* ctx, sqlite3_value* v, int sign) {
    try {
        SumState* s = sumState(ctx, true);
        if (!s) {
            sqlite3_result_error_nomem(ctx);
            return;
        }
        rt::Decimal d;
        switch (sqlite3_value_numeric_type(v)) {
        case SQLITE_NULL: return;
        case SQLITE_INTEGER: d = rt::Decimal(static_cast<long long>(sqlite3_value_int64(v))); break;
        case SQLITE_FLOAT:
            d = fromDouble(sqlite3_value_double(v));
            s->real = true;
            break;
        default: {   // text or blob that does not read as a number counts as 0
            s->real = true;
            if (auto p = rt::Decimal::parse(textOf(v))) d = *p;
        }
        }
        s->any = true;
        if (sign > 0) s->sum += d;
        else s->sum -= d;
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void sumResult(sqlite3_context* ctx, bool total, bool final) {
    SumState* s = sumState(ctx, false);
    try {
        if (!s || !s->any) {
            if (total) sqlite3_result_double(ctx, 0.0);
            else sqlite3_result_null(ctx);
        } else if (!s->real && !total) {
            sqlite3_result_int64(ctx, s->sum.toInt64());
        } else {
            // The nearest double to the exact sum: its shortest text is the sum itself.
            sqlite3_result_double(ctx, std::strtod(s->sum.toString().c_str(), nullptr));
        }
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
    if (final && s) {
        delete s;
        static_cast<SumSlot*>(sqlite3_aggregate_context(ctx, 0))->state = nullptr;
    }
}

void sumStep(sqlite3_context* ctx, int, sqlite3_value** argv) { sumInput(ctx, argv[0], 1); }
void sumInverse(sqlite3_context* ctx, int, sqlite3_value** argv) { sumInput(ctx, argv[0], -1); }
void sumFinal(sqlite3_context* ctx) { sumResult(ctx, sqlite3_user_data(ctx) != nullptr, true); }
void sumValue(sqlite3_context* ctx) { sumResult(ctx, sqlite3_user_data(ctx) != nullptr, false); }

// ---- the virtual table ---------------------------------------------------------------

// Names of the tables made by ensureTable, with the fields they were declared with.
std::map<std::string, std::vector<FieldDef>>& madeTables() {
    static std::map<std::string, std::vector<FieldDef>> m;
    return m;
}

struct VTab : sqlite3_vtab {
    std::string name;               // dictionary name
    std::vector<FieldDef> fields;   // column order
    std::unique_ptr<WorkArea> writer;   // open only inside a write transaction
    std::vector<int> writerIndex;       // column -> writer field index
};

struct Cursor : sqlite3_vtab_cursor {
    std::unique_ptr<WorkArea> area;
    std::vector<int> index;         // column -> area field index (-1: absent)
    bool single = false;            // rowid lookup: one row at most
    bool done = false;
};

void setError(sqlite3_vtab* vt, const std::string& text) {
    sqlite3_free(vt->zErrMsg);
    vt->zErrMsg = sqlite3_mprintf("%s", text.c_str());
}

const TableDef& definitionOf(const std::string& name) {
    const TableDef* def = Dictionary::instance().find(name);
    if (!def) throw TableError("Tabela " + name + " nie jest opisana w słowniku danych.");
    return *def;
}

std::vector<int> fieldIndexes(const WorkArea& a, const std::vector<FieldDef>& fields) {
    std::vector<int> r;
    r.reserve(fields.size());
    for (const FieldDef& f : fields) r.push_back(a.fieldIndex(f.name));
    return r;
}

std::string unquote(const char* arg) {
    std::string s = arg ? arg : "";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

int xConnect(sqlite3* db, void*, int argc, const char* const* argv, sqlite3_vtab** out, char** err) {
    try {
        if (argc < 4) throw TableError("Tabela wirtualna dbf wymaga nazwy tabeli słownika.");
        const TableDef& def = definitionOf(unquote(argv[3]));
        std::string ddl = "CREATE TABLE x(";
        for (std::size_t i = 0; i < def.fields.size(); ++i) {
            if (i) ddl += ", ";
            ddl += quoteIdent(def.fields[i].name) + " " + declaredType(def.fields[i]);
        }
        ddl += ")";
        if (int rc = sqlite3_declare_vtab(db, ddl.c_str()); rc != SQLITE_OK) return rc;
        auto vt = std::make_unique<VTab>();
        std::memset(static_cast<sqlite3_vtab*>(vt.get()), 0, sizeof(sqlite3_vtab));
        vt->name = def.name;
        vt->fields = def.fields;
        *out = vt.release();
        return SQLITE_OK;
    } catch (const std::exception& e) {
        *err = sqlite3_mprintf("%s", e.what());
        return SQLITE_ERROR;
    }
}

int xDisconnect(sqlite3_vtab* vt) {
    delete static_cast<VTab*>(vt);
    return SQLITE_OK;
}

int xBestIndex(sqlite3_vtab*, sqlite3_index_info* info) {
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& c = info->aConstraint[i];
        if (c.usable && c.iColumn == -1 && c.op == SQLITE_INDEX_CONSTRAINT_EQ) {
            info->aConstraintUsage[i].argvIndex = 1;
            info->aConstraintUsage[i].omit = 1;
            info->idxNum = 1;
            info->estimatedCost = 1;
            info->estimatedRows = 1;
            info->idxFlags = SQLITE_INDEX_SCAN_UNIQUE;
            return SQLITE_OK;
        }
    }
    info->idxNum = 0;
    info->estimatedCost = 1e6;
    info->estimatedRows = 100000;
    return SQLITE_OK;
}

int xOpen(sqlite3_vtab* vtab, sqlite3_vtab_cursor** out) {
    auto* vt = static_cast<VTab*>(vtab);
    try {
        auto c = std::make_unique<Cursor>();
        std::memset(static_cast<sqlite3_vtab_cursor*>(c.get()), 0, sizeof(sqlite3_vtab_cursor));
        // Resolved on every open, so that the same virtual table follows a change of
        // the data root or the year.
        c->area = openTable(definitionOf(vt->name));
        c->index = fieldIndexes(*c->area, vt->fields);
        *out = c.release();
        return SQLITE_OK;
    } catch (const std::exception& e) {
        setError(vt, e.what());
        return SQLITE_ERROR;
    }
}

int xClose(sqlite3_vtab_cursor* cur) {
    delete static_cast<Cursor*>(cur);
    return SQLITE_OK;
}

int xFilter(sqlite3_vtab_cursor* cur, int idxNum, const char*, int argc, sqlite3_value** argv) {
    auto* c = static_cast<Cursor*>(cur);
    try {
        c->single = idxNum == 1;
        c->done = false;
        if (c->single) {
            const sqlite3_int64 id = argc > 0 ? sqlite3_value_int64(argv[0]) : 0;
            if (id < 1 || static_cast<std::uint64_t>(id) > c->area->recCount()) {
                c->done = true;
            } else {
                c->area->goTo(static_cast<std::uint32_t>(id));
                c->done = c->area->eof() || c->area->deleted();
            }
        } else {
            c->area->goTop();
        }
        return SQLITE_OK;
    } catch (const std::exception& e) {
        setError(cur->pVtab, e.what());
        return SQLITE_ERROR;
    }
}

int xNext(sqlite3_vtab_cursor* cur) {
    auto* c = static_cast<Cursor*>(cur);
    try {
        if (c->single) c->done = true;
        else c->area->skip(1);
        return SQLITE_OK;
    } catch (const std::exception& e) {
        setError(cur->pVtab, e.what());
        return SQLITE_ERROR;
    }
}

int xEof(sqlite3_vtab_cursor* cur) {
    auto* c = static_cast<Cursor*>(cur);
    return c->done || c->area->eof() ? 1 : 0;
}

void resultFor(sqlite3_context* ctx, const FieldDef& f, const rt::Value& v) {
    if (v.isNil()) {
        sqlite3_result_null(ctx);
        return;
    }
    switch (f.type) {
    case FieldType::Numeric: {
        const rt::Decimal& d = v.asNumber();
        if (f.decimals == 0 && d.isWhole()) sqlite3_result_int64(ctx, d.toInt64());
        else sqlite3_result_double(ctx, toDouble(d));
        return;
    }
    case FieldType::Date: {
        const std::string s = v.asDate().toIso();
        sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        return;
    }
    case FieldType::Logical: sqlite3_result_int(ctx, v.asLogical() ? 1 : 0); return;
    case FieldType::Character:
    case FieldType::Memo: {
        const std::string& s = v.asText();
        sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

int xColumn(sqlite3_vtab_cursor* cur, sqlite3_context* ctx, int col) {
    auto* c = static_cast<Cursor*>(cur);
    auto* vt = static_cast<VTab*>(cur->pVtab);
    try {
        const int idx = c->index[static_cast<std::size_t>(col)];
        if (idx < 0) {
            sqlite3_result_null(ctx);
            return SQLITE_OK;
        }
        resultFor(ctx, vt->fields[static_cast<std::size_t>(col)], c->area->get(idx));
        return SQLITE_OK;
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
        return SQLITE_ERROR;
    }
}

int xRowid(sqlite3_vtab_cursor* cur, sqlite3_int64* rowid) {
    *rowid = static_cast<Cursor*>(cur)->area->recNo();
    return SQLITE_OK;
}

// Writes: the writer work area is opened at the start of SQLite's write transaction and
// closed at its end, so no file stays open between statements.
WorkArea& writerOf(VTab* vt) {
    if (!vt->writer) {
        vt->writer = openTable(definitionOf(vt->name));
        vt->writerIndex = fieldIndexes(*vt->writer, vt->fields);
    }
    return *vt->writer;
}

std::int64_t identityOf(const WorkArea& a) {
    const int id = a.fieldIndex("ID");
    if (id >= 0) {
        const rt::Value v = a.get(id);
        if (v.isNumber() && !v.asNumber().isZero()) return v.asNumber().toInt64();
    }
    return a.recNo();
}

void writeColumns(VTab* vt, WorkArea& w, int argc, sqlite3_value** argv, bool insert) {
    for (int i = 2; i < argc; ++i) {
        const std::size_t col = static_cast<std::size_t>(i - 2);
        if (col >= vt->fields.size()) break;
        const int idx = vt->writerIndex[col];
        if (idx < 0) continue;
        sqlite3_value* v = argv[i];
        if (!insert && sqlite3_value_nochange(v)) continue;
        if (sqlite3_value_type(v) == SQLITE_NULL) {
            if (insert) continue;       // a new record is blank already
        }
        rt::Value value = valueForField(v, vt->fields[col]);
        if (value.isNil()) {
            // NULL written to a field: the field's blank value
            switch (vt->fields[col].type) {
            case FieldType::Numeric: value = rt::Value(rt::Decimal(0)); break;
            case FieldType::Date: value = rt::Value(rt::Date{}); break;
            case FieldType::Logical: value = rt::Value(false); break;
            default: value = rt::Value(std::string()); break;
            }
        }
        w.put(idx, value);
    }
}

int xUpdate(sqlite3_vtab* vtab, int argc, sqlite3_value** argv, sqlite3_int64* rowid) {
    auto* vt = static_cast<VTab*>(vtab);
    try {
        WorkArea& w = writerOf(vt);
        if (argc == 1 || sqlite3_value_type(argv[0]) != SQLITE_NULL) {
            const sqlite3_int64 id = sqlite3_value_int64(argv[0]);
            if (argc > 1 && sqlite3_value_int64(argv[1]) != id)
                throw TableError("Numeru rekordu tabeli " + vt->name + " nie można zmienić.");
            w.goTo(static_cast<std::uint32_t>(id));
            if (w.eof()) throw TableError("Tabela " + vt->name + ": brak rekordu " + std::to_string(id) + ".");
            if (!w.recLock())
                throw TableError("Rekord " + std::to_string(id) + " tabeli " + vt->name +
                                 " jest zablokowany przez innego użytkownika.");
            try {
                if (argc == 1) w.deleteRecord();
                else writeColumns(vt, w, argc, argv, false);
                w.flush();
            } catch (...) {
                w.recUnlock();
                throw;
            }
            w.recUnlock();
        } else {
            if (!w.append()) throw TableError("Nie można dopisać rekordu do tabeli " + vt->name + ".");
            try {
                writeColumns(vt, w, argc, argv, true);
                w.flush();
            } catch (...) {
                w.recUnlock();
                throw;
            }
            w.recUnlock();
            *rowid = w.recNo();
            setLastIdentity(identityOf(w));
        }
        return SQLITE_OK;
    } catch (const std::exception& e) {
        setError(vt, e.what());
        return SQLITE_ERROR;
    }
}

int xBegin(sqlite3_vtab*) { return SQLITE_OK; }
int xSync(sqlite3_vtab*) { return SQLITE_OK; }
int xEnd(sqlite3_vtab* vtab) {
    auto* vt = static_cast<VTab*>(vtab);
    vt->writer.reset();
    vt->writerIndex.clear();
    return SQLITE_OK;
}

int xRename(sqlite3_vtab*, const char*) { return SQLITE_ERROR; }

sqlite3_module makeModule() {
    sqlite3_module m{};
    m.iVersion = 1;
    m.xCreate = xConnect;
    m.xConnect = xConnect;
    m.xBestIndex = xBestIndex;
    m.xDisconnect = xDisconnect;
    m.xDestroy = xDisconnect;
    m.xOpen = xOpen;
    m.xClose = xClose;
    m.xFilter = xFilter;
    m.xNext = xNext;
    m.xEof = xEof;
    m.xColumn = xColumn;
    m.xRowid = xRowid;
    m.xUpdate = xUpdate;
    m.xBegin = xBegin;
    m.xSync = xSync;
    m.xCommit = xEnd;
    m.xRollback = xEnd;
    m.xRename = xRename;
    return m;
}

const sqlite3_module& module() {
    static const sqlite3_module m = makeModule();
    return m;
}

} // namespace

void registerOn(sqlite3* db) {
    static int totalTag = 1;
    auto check = [&](int rc, const char* what) {
        if (rc != SQLITE_OK) throw rt::Error(std::string("SQLite: ") + what + ": " + sqlite3_errmsg(db));
    };
    check(sqlite3_create_module(db, "dbf", &module(), nullptr), "moduł dbf");
    check(sqlite3_create_window_function(db, "SUM", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                         sumStep, sumFinal, sumValue, sumInverse, nullptr),
          "SUM");
    check(sqlite3_create_window_function(db, "TOTAL", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, &totalTag,
                                         sumStep, sumFinal, sumValue, sumInverse, nullptr),
          "TOTAL");
}

bool ensureTable(sqlite3* db, const TableDef& def, std::string& error) {
    const std::string key = upper(def.name);
    auto& made = madeTables();
    auto it = made.find(key);
    if (it != made.end()) {
        if (it->second == def.fields) return true;
        // The declaration gained fields: declare the columns again.
        const std::string drop = "DROP TABLE IF EXISTS temp." + quoteIdent(def.name);
        if (sqlite3_exec(db, drop.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db);
            return false;
        }
        made.erase(it);
    }
    const std::string ddl = "CREATE VIRTUAL TABLE IF NOT EXISTS temp." + quoteIdent(def.name) + " USING dbf(" +
                            quoteIdent(def.name) + ")";
    if (sqlite3_exec(db, ddl.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    made[key] = def.fields;
    return true;
}

bool isDbfTable(std::string_view name) { return madeTables().count(upper(name)) > 0; }

} // namespace tbl::sqlitedbf
