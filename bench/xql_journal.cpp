// Benchmark of XQL over a journal-sized DBF table: a plain work-area walk, a GROUP BY with
// money sums through the virtual table, and the same query on a native SQLite table.
// Usage: bench_xql_journal [records]   (default 100000). Exit code 1 when sums disagree.
#include "tables/SqliteDbf.h"
#include "tables/Xql.h"

#include "Pomiar.h"
#include "runtime/Messages.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>

namespace fs = std::filesystem;
using namespace tbl;
using rt::Date;
using rt::Decimal;
using rt::Value;

namespace {

using lawka::Clock;
using lawka::seconds;

TableDef journal() {
    TableDef d;
    d.name = "DZIENNIKB";
    d.fileName = "DZIENNIKB.dbf";
    d.folder = Folder::Year;
    using F = FieldType;
    d.fields = {{"MIES_KS", F::Numeric, 2, 0},  {"LP", F::Numeric, 6, 0},        {"NR_EWID", F::Numeric, 3, 0},
                {"DATA", F::Date, 8, 0},        {"DATA_DOK", F::Date, 8, 0},     {"DATA_WPL", F::Date, 8, 0},
                {"NUMER_DOK", F::Character, 20, 0}, {"NAZWA", F::Character, 50, 0}, {"ADRES", F::Character, 40, 0},
                {"MIASTO", F::Character, 20, 0}, {"KOD_KR", F::Character, 2, 0}, {"KRAJ", F::Character, 2, 0},
                {"NIP", F::Character, 13, 0},   {"OPIS", F::Character, 30, 0},   {"KSEF_NR", F::Character, 20, 0}};
    for (int k = 7; k <= 16; ++k) d.fields.push_back({"K_" + std::to_string(k), F::Numeric, 12, 2});
    const std::vector<FieldDef> rest = {
        {"ZAKSIEG", F::Logical, 1, 0}, {"STORNO", F::Logical, 1, 0},    {"KASOWY", F::Logical, 1, 0},
        {"ZAPLAC", F::Logical, 1, 0},  {"KOREKTA", F::Logical, 1, 0},   {"UWAGI", F::Memo, 10, 0},
        {"ID", F::Numeric, 10, 0},     {"FIRMA_ID", F::Numeric, 6, 0},  {"UZYTK", F::Character, 10, 0},
        {"WALUTA", F::Character, 3, 0}, {"KURS", F::Numeric, 10, 4},    {"ROK", F::Numeric, 4, 0},
        {"PLATNIK", F::Character, 10, 0}, {"TYP", F::Character, 2, 0}, {"ZRODLO", F::Character, 8, 0}};
    d.fields.insert(d.fields.end(), rest.begin(), rest.end());
    return d;
}

// One record's values in field order, from a fixed seed so every run sees the same data.
std::vector<Value> makeRow(std::mt19937& rng, int i) {
    auto cents = [&](int max) { return Decimal::fromRaw(static_cast<long long>(rng() % static_cast<unsigned>(max)), 2); };
    const int month = static_cast<int>(rng() % 12) + 1;
    const Date day(2025, month, static_cast<int>(rng() % 28) + 1);
    std::vector<Value> v = {Value(month), Value(i + 1), Value(static_cast<int>(rng() % 5)), Value(day),
                            Value(day.addDays(-3)), Value(i % 3 ? Date() : day.addDays(10)),
                            Value("FV/" + std::to_string(i + 1) + "/2025"),
                            Value("Kontrahent numer " + std::to_string(rng() % 5000) + " spółka z o.o."),
                            Value("ul. Długa " + std::to_string(rng() % 200)), Value("Łódź"), Value("10"), Value("PL"),
                            Value(std::to_string(1000000000 + rng() % 899999999)), Value("Zakup towarów handlowych"),
                            Value(std::string())};
    for (int k = 7; k <= 16; ++k) v.push_back(Value(k == 7 || k == 13 ? cents(10000000) : cents(100000)));
    v.insert(v.end(), {Value(true), Value(false), Value(i % 7 == 0), Value(i % 2 == 0), Value(false),
                       Value(i % 100 == 0 ? std::string("uwaga do wpisu ") + std::to_string(i) : std::string()),
                       Value(i + 1), Value(1), Value("ADMIN"), Value("PLN"), Value(Decimal(1)), Value(2025),
                       Value(std::string()), Value("Z"), Value("RECZNIE")});
    return v;
}

struct Sums {
    Decimal k7, k13;
    bool operator==(const Sums&) const = default;
};
using ByMonth = std::map<int, Sums>;

ByMonth groupedBy(const char* query) {
    ByMonth out;
    if (XQL(query)) {
        while (XQLNEXT()) {
            const WorkArea& r = WorkAreas::instance().current();
            out[static_cast<int>(r.get(0).asNumber().toInt64())] = {r.get(1).asNumber(), r.get(2).asNumber()};
        }
    }
    XQLCLOSE();
    return out;
}

void check(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(2);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int records = argc > 1 ? std::atoi(argv[1]) : 100000;
    rt::setMessageFace(std::make_shared<rt::ScriptedMessages>());
    const fs::path root = lawka::korzenDanych("xql-bench");
    const TableDef def = journal();
    Dictionary::instance().declare(def);

    // The same rows into the DBF table and into a native SQLite table.
    sqlite3* db = xqlDatabase();
    std::string ddl = "CREATE TABLE main.NATYWNY(", ins = "INSERT INTO main.NATYWNY VALUES(";
    for (std::size_t i = 0; i < def.fields.size(); ++i) {
        ddl += (i ? ", " : "") + def.fields[i].name + " " + sqlitedbf::declaredType(def.fields[i]);
        ins += i ? ",?" : "?";
    }
    check(db, sqlite3_exec(db, (ddl + ")").c_str(), nullptr, nullptr, nullptr), "create");
    check(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), "begin");
    sqlite3_stmt* st = nullptr;
    check(db, sqlite3_prepare_v2(db, (ins + ")").c_str(), -1, &st, nullptr), "prepare");

    ByMonth expected;
    Decimal expectedWalk;   // what walk (a) must add up to
    auto t0 = Clock::now();
    {
        auto area = openTable(def, true);
        std::mt19937 rng(20250101);
        for (int i = 0; i < records; ++i) {
            const std::vector<Value> row = makeRow(rng, i);
            if (!area->append()) {
                std::fprintf(stderr, "append failed at %d\n", i);
                return 2;
            }
            for (std::size_t f = 0; f < row.size(); ++f) {
                area->put(static_cast<int>(f), row[f]);
                sqlitedbf::bindValue(st, static_cast<int>(f) + 1, row[f]);
            }
            area->recUnlock();
            check(db, sqlite3_step(st), "insert");
            sqlite3_reset(st);
            Sums& s = expected[static_cast<int>(row[0].asNumber().toInt64())];
            s.k7 += row[15].asNumber();
            s.k13 += row[21].asNumber();
            expectedWalk += row[0].asNumber() + row[15].asNumber() + row[21].asNumber();
        }
        area->flush();
    }
    sqlite3_finalize(st);
    check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), "commit");
    const double load = seconds(t0);
    std::printf("records: %d, record length: %lld bytes, file: %.1f MB, load (DBF + native): %.2f s\n", records,
                static_cast<long long>((fs::file_size(Dictionary::instance().pathOf(def)) - 1) / std::max(records, 1)),
                static_cast<double>(fs::file_size(Dictionary::instance().pathOf(def))) / 1e6, load);

    // (a) a work-area walk reading three fields by name
    double walkBest = 1e9;
    Decimal walkSum;
    for (int run = 0; run < 3; ++run) {
        auto area = openTable(def);
        t0 = Clock::now();
        Decimal sum;
        for (area->goTop(); !area->eof(); area->skip())
            sum += area->getN("MIES_KS") + area->getN("K_7") + area->getN("K_13");
        walkBest = std::min(walkBest, seconds(t0));
        walkSum = sum;
    }

    const char* viaDbf = "SELECT MIES_KS, SUM(K_7), SUM(K_13) FROM DZIENNIKB GROUP BY MIES_KS";
    const char* native = "SELECT MIES_KS, SUM(K_7), SUM(K_13) FROM NATYWNY GROUP BY MIES_KS";
    double dbfBest = 1e9, nativeBest = 1e9;
    ByMonth fromDbf, fromNative;
    for (int run = 0; run < 3; ++run) {
        t0 = Clock::now();
        fromDbf = groupedBy(viaDbf);
        dbfBest = std::min(dbfBest, seconds(t0));
        t0 = Clock::now();
        fromNative = groupedBy(native);
        nativeBest = std::min(nativeBest, seconds(t0));
    }

    std::printf("(a) work-area walk, 3 fields:            %.3f s  (aim < 0.3 s)\n", walkBest);
    std::printf("(b) XQL GROUP BY over the DBF table:     %.3f s\n", dbfBest);
    std::printf("(c) same query on a native SQLite table: %.3f s\n", nativeBest);
    std::printf("ratio (b)/(c): %.2f  (aim <= 3)\n", dbfBest / nativeBest);

    const bool walkOk = walkSum == expectedWalk;
    std::printf("walk (a) read every row right: %s\n", walkOk ? "yes" : "NO");
    const bool ok = walkOk && fromDbf == expected && fromNative == expected && fromDbf.size() == 12;
    std::printf("sums (b) = (c) = exact sums of the rows: %s\n", ok ? "yes" : "NO");
    if (!fromDbf.empty())
        std::printf("  month 1: SUM(K_7) = %s, SUM(K_13) = %s\n", fromDbf.begin()->second.k7.toString().c_str(),
                    fromDbf.begin()->second.k13.toString().c_str());

    WorkAreas::instance().closeAll();
    std::error_code ec;
    fs::remove_all(root, ec);
    return ok ? 0 : 1;
}
