// Tests of the query engine XQL over DBF tables: translation, bound values, typed read
// back, exact sums, the result stack, FIRST_FREE/NEXT_FREE, writes and @@IDENTITY.
#include "tables/SqliteDbf.h"
#include "tables/Xql.h"

#include "runtime/Messages.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <filesystem>
#include <limits>
#include <random>

namespace fs = std::filesystem;
using namespace tbl;
using rt::Date;
using rt::Decimal;
using rt::Value;

namespace {

Decimal dec(std::string_view s) { return *Decimal::parse(s); }

TableDef partnerTable() {
    TableDef def;
    def.name = "XQLT";
    def.fileName = "XQLT.dbf";
    def.folder = Folder::Year;
    def.fields = {{"NAZWA", FieldType::Character, 40, 0},  {"MIASTO", FieldType::Character, 20, 0},
                  {"KWOTA", FieldType::Numeric, 12, 2},    {"ILOSC", FieldType::Numeric, 5, 0},
                  {"DATA", FieldType::Date, 8, 0},         {"ZAPLAC", FieldType::Logical, 1, 0},
                  {"UWAGI", FieldType::Memo, 10, 0}};
    return def;
}

struct Partner {
    std::string nazwa, miasto;
    Decimal kwota;
    int ilosc;
    Date data;
    bool zaplac;
    std::string uwagi;
};

const std::vector<Partner> kPartners = {
    {"Zięba Sp. z o.o.", "Kraków", dec("120.50"), 3, Date(2025, 3, 14), true, "stały klient"},
    {"Abacus", "Łódź", dec("0.10"), 1, Date(2025, 1, 2), false, ""},
    {"Mąka i Syn", "Kraków", dec("-15.00"), 0, Date(), false, "zwrot"},
    {"Bednarek", "Kraków", dec("99999.99"), 12, Date(2024, 12, 31), true, ""},
    {"O'Brien", "Gdańsk", dec("7.25"), 2, Date(2025, 2, 28), false, "apostrof w nazwie"},
};

void appendRows(const TableDef& def, const std::vector<Partner>& rows) {
    auto a = openTable(def, true);
    for (const Partner& p : rows) {
        ASSERT_TRUE(a->append());
        a->put("NAZWA", p.nazwa);
        a->put("MIASTO", p.miasto);
        a->put("KWOTA", p.kwota);
        a->put("ILOSC", p.ilosc);
        a->put("DATA", p.data);
        a->put("ZAPLAC", p.zaplac);
        a->put("UWAGI", p.uwagi);
        a->recUnlock();
    }
    a->flush();
}

// Every row of the table as "NAZWA|KWOTA", read through the table engine.
std::vector<std::string> fileRows(const TableDef& def) {
    std::vector<std::string> out;
    auto a = openTable(def);
    for (a->goTop(); !a->eof(); a->skip()) out.push_back(a->getC("NAZWA") + "|" + a->getN("KWOTA").toString());
    return out;
}

// Values of one field over the rest of the innermost result, XQLNEXT style.
std::vector<std::string> walk(std::string_view field) {
    std::vector<std::string> out;
    while (XQLNEXT()) out.push_back(WorkAreas::instance().current().get(field).toDisplay());
    return out;
}

class XqlTest : public ::testing::Test {
protected:
    void SetUp() override {
        messages = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(messages);
        root = fs::temp_directory_path() /
               ("xqltest-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "2025");
        fs::create_directories(root / "2024");
        fs::create_directories(root / "Tabele");
        Dictionary::instance().setDataRoot(root);
        Dictionary::instance().setYear(2025);
        def = partnerTable();
        Dictionary::instance().declare(def);
        appendRows(def, kPartners);
    }
    void TearDown() override {
        while (xql::openResults() > 0) XQLCLOSE();
        WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::vector<std::string> failures() const { return messages->texts(); }

    std::shared_ptr<rt::ScriptedMessages> messages;
    fs::path root;
    TableDef def;
};

// ---- translation and literals --------------------------------------------------------

TEST(XqlTranslate, HabitsBecomeSqliteAndValuesStayOutOfTheText) {
    const std::vector<Value> v = {Value("abc"), Value(5), Value(Date(2025, 1, 31))};
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"SELECT * FROM T WHERE [NAZWA] = {1} ORDER BY [NAZWA]",
         "SELECT rowid AS xql_recno, * FROM T WHERE \"NAZWA\" = ?1 ORDER BY \"NAZWA\""},
        {"FROM T WHERE A={1} AND B={2}", "SELECT rowid AS xql_recno, * FROM T WHERE A=?1 AND B=?2"},
        {"SELECT * FROM T WHERE N LIKE '%'+{1}+'%'",
         "SELECT rowid AS xql_recno, * FROM T WHERE N LIKE '%'||?1||'%'"},
        // + between numbers stays arithmetic
        {"SELECT A+{2} FROM T", "SELECT A+?2 FROM T"},
        {"SELECT * FROM T WITH (INDEX(0)) WHERE ID = 0", "SELECT rowid AS xql_recno, * FROM T  WHERE ID = 0"},
        {"SELECT @@IDENTITY", "SELECT xql_identity()"},
        // quotes and brackets inside literals are not touched
        {"SELECT '[x]{1}+' || [a b] FROM T", "SELECT '[x]{1}+' || \"a b\" FROM T"},
        {"SELECT A, B FROM T GROUP BY A", "SELECT A, B FROM T GROUP BY A"},
        {"SELECT * FROM T, U WHERE T.A = U.A", "SELECT * FROM T, U WHERE T.A = U.A"},
    };
    for (const Case& c : cases) EXPECT_EQ(xql::translate(c.in, v).sql, c.out) << c.in;

    const auto tr = xql::translate("SELECT * FROM A JOIN [B] ON A.X = B.X WHERE A.Y IN (SELECT Y FROM C)", v);
    EXPECT_EQ(tr.tables, (std::vector<std::string>{"A", "B", "C"}));
}

TEST(XqlParse, LiteralsAreTypedQuotedAndEscaped) {
    const std::vector<Value> v = {Value("O'Brien; DROP"), Value(dec("12.50")), Value(Date(2025, 2, 3)),
                                  Value(true),            Value(false),      Value(),
                                  Value(Date()),          Value(-7)};
    EXPECT_EQ(XQLPARSE("N={1} AND K={2} AND D={3} AND L={4} AND M={5} AND X={6} AND E={7} AND I={8}", v),
              "N='O''Brien; DROP' AND K=12.50 AND D='2025-02-03' AND L=1 AND M=0 AND X=NULL AND E='' AND I=-7");
    // placeholders inside quotes and names in brackets are kept as written
    EXPECT_EQ(XQLPARSE("[INDEX]={1} AND A='{1}'", v), "[INDEX]='O''Brien; DROP' AND A='{1}'");
    EXPECT_THROW(XQLPARSE("A={9}", v), rt::Error);
    EXPECT_THROW(XQLPARSE("A={1}", {Value(rt::Array{Value(1)})}), rt::Error);
}

TEST(XqlValues, DoublesComeBackAsTheirShortestDecimal) {
    struct Case {
        double x;
        const char* text;
    } cases[] = {{0.1, "0.1"},         {1000.0, "1000"},         {-15.0, "-15"},    {99999.99, "99999.99"},
                 {0.1 + 0.2, "0.30000000000000004"}, {1e-12, "0.000000000001"}, {123456789012.34, "123456789012.34"}};
    for (const Case& c : cases) EXPECT_EQ(sqlitedbf::fromDouble(c.x).toString(), c.text) << c.text;
    for (const char* s : {"0.10", "-2.68", "12345678.91", "0.01"})
        EXPECT_EQ(sqlitedbf::fromDouble(sqlitedbf::toDouble(dec(s))), dec(s)) << s;
    EXPECT_EQ(sqlitedbf::withScale(dec("2.5"), 2).toString(), "2.50");
    EXPECT_EQ(sqlitedbf::withScale(dec("2.675"), 2).toString(), "2.68");
    EXPECT_THROW(sqlitedbf::fromDouble(std::numeric_limits<double>::infinity()), rt::Error);
}

// ---- reading DBF tables --------------------------------------------------------------

TEST_F(XqlTest, SelectWhereOrderByReturnsTheRowsInOrderWithTheirTypes) {
    ASSERT_TRUE(XQL("SELECT * FROM XQLT WHERE MIASTO = {1} ORDER BY [NAZWA]", {"Kraków"}));
    WorkArea& r = WorkAreas::instance().current();
    // first row current at once
    EXPECT_EQ(r.getC("NAZWA"), "Bednarek");
    EXPECT_EQ(r.getN("KWOTA").toString(), "99999.99");
    EXPECT_EQ(r.getN("ILOSC"), Decimal(12));
    EXPECT_EQ(r.getD("DATA"), Date(2024, 12, 31));
    EXPECT_TRUE(r.getL("ZAPLAC"));
    EXPECT_EQ(XQLRECNO(), 4);

    std::vector<std::string> names, kwoty, recnos;
    while (XQLNEXT()) {
        names.push_back(r.getC("NAZWA"));
        kwoty.push_back(r.getN("KWOTA").toString());
        recnos.push_back(std::to_string(XQLRECNO()));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Bednarek", "Mąka i Syn", "Zięba Sp. z o.o."}));
    EXPECT_EQ(kwoty, (std::vector<std::string>{"99999.99", "-15.00", "120.50"}));
    EXPECT_EQ(recnos, (std::vector<std::string>{"4", "3", "1"}));
    EXPECT_FALSE(XQLNEXT());
    XQLCLOSE();

    // the empty date, memo text and the short form "FROM T WHERE"
    ASSERT_TRUE(XQL("FROM XQLT WHERE DATA = {1}", {Value(Date())}));
    EXPECT_EQ(WorkAreas::instance().current().getC("NAZWA"), "Mąka i Syn");
    EXPECT_TRUE(WorkAreas::instance().current().getD("DATA").empty());
    EXPECT_EQ(WorkAreas::instance().current().getC("UWAGI"), "zwrot");
    XQLCLOSE();
    EXPECT_TRUE(failures().empty());
}

TEST_F(XqlTest, BoundValuesCompareByTypeAndConcatenate) {
    struct Case {
        const char* query;
        std::vector<Value> values;
        std::vector<std::string> names;
    } cases[] = {
        {"SELECT NAZWA FROM XQLT WHERE DATA >= {1} ORDER BY DATA", {Value(Date(2025, 2, 1))},
         {"O'Brien", "Zięba Sp. z o.o."}},
        {"SELECT NAZWA FROM XQLT WHERE ZAPLAC = {1} ORDER BY NAZWA", {Value(true)}, {"Bednarek", "Zięba Sp. z o.o."}},
        {"SELECT NAZWA FROM XQLT WHERE KWOTA = {1}", {Value(dec("0.10"))}, {"Abacus"}},
        {"SELECT NAZWA FROM XQLT WHERE KWOTA < {1} ORDER BY KWOTA", {Value(1)}, {"Mąka i Syn", "Abacus"}},
        {"SELECT NAZWA FROM XQLT WHERE NAZWA LIKE '%'+{1}+'%'", {Value("Brien")}, {"O'Brien"}},
        {"SELECT NAZWA FROM XQLT WHERE NAZWA = {1}", {Value("O'Brien")}, {"O'Brien"}},
        {"SELECT NAZWA FROM XQLT WITH (INDEX(0)) WHERE ILOSC = {2} AND MIASTO = {1}", {Value("Łódź"), Value(1)},
         {"Abacus"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        if (XQL(c.query, c.values)) got = walk("NAZWA");
        XQLCLOSE();
        EXPECT_EQ(got, c.names) << c.query;
    }
    EXPECT_TRUE(failures().empty());
}

TEST_F(XqlTest, HostileValuesFindNothingAndChangeNothing) {
    const auto before = fileRows(def);
    for (const char* hostile : {"x' OR '1'='1", "x'; DELETE FROM XQLT; --", "Kraków' --", "\"; DROP TABLE XQLT; --"}) {
        EXPECT_FALSE(XQL("SELECT * FROM XQLT WHERE NAZWA = {1} ORDER BY [NAZWA]", {hostile})) << hostile;
        XQLCLOSE();
        EXPECT_FALSE(XQLEXISTS("FROM XQLT WHERE MIASTO = {1}", {hostile})) << hostile;
    }
    EXPECT_EQ(fileRows(def), before);
    // a text pasted by XQLPARSE is a literal too
    EXPECT_FALSE(XQL(XQLPARSE("SELECT * FROM XQLT WHERE NAZWA = {1}", {"x'; DELETE FROM XQLT; --"})));
    XQLCLOSE();
    // more than one statement in one query is refused, even when written by the program
    EXPECT_FALSE(XQL("SELECT 1; DELETE FROM XQLT"));
    XQLCLOSE();
    EXPECT_EQ(fileRows(def), before);
    EXPECT_TRUE(failures().size() == 1 && failures()[0].find("jedno polecenie") != std::string::npos)
        << ::testing::PrintToString(failures());
}

TEST_F(XqlTest, ViewsAndTextColumnsHoldingDigits) {
    // a memo and a text field holding digits still compare as texts
    EXPECT_FALSE(XQL("UPDATE XQLT SET UWAGI = {1}, MIASTO = {2} WHERE NAZWA = {3}", 123, 45, "Abacus"));
    XQLCLOSE();
    ASSERT_TRUE(XQL("SELECT NAZWA, UWAGI, MIASTO FROM XQLT WHERE UWAGI = {1} AND MIASTO = {2}", "123", "45"));
    EXPECT_EQ(WorkAreas::instance().current().getC("NAZWA"), "Abacus");
    EXPECT_EQ(WorkAreas::instance().current().getC("UWAGI"), "123");
    XQLCLOSE();

    // SELECT * over a view has no record numbers to carry: rows are numbered by position
    EXPECT_FALSE(XQL("CREATE TEMP VIEW XQLV AS SELECT NAZWA, MIASTO FROM XQLT WHERE MIASTO = 'Kraków'"));
    XQLCLOSE();
    ASSERT_TRUE(XQL("SELECT * FROM XQLV ORDER BY NAZWA"));
    EXPECT_EQ(WorkAreas::instance().current().fields().size(), 2u);
    EXPECT_EQ(walk("NAZWA"), (std::vector<std::string>{"Bednarek", "Mąka i Syn", "Zięba Sp. z o.o."}));
    XQLCLOSE();
    ASSERT_TRUE(XQL("SELECT * FROM XQLV ORDER BY NAZWA DESC"));
    EXPECT_EQ(XQLRECNO(), 1);
    XQLCLOSE();
    EXPECT_TRUE(failures().empty()) << ::testing::PrintToString(failures());
}

// ---- exact sums ----------------------------------------------------------------------

TEST_F(XqlTest, MoneySumsAreExact) {
    TableDef t;
    t.name = "XQLSUM";
    t.fileName = "XQLSUM.dbf";
    t.fields = {{"MIES_KS", FieldType::Numeric, 2, 0}, {"K_7", FieldType::Numeric, 12, 2}};
    Dictionary::instance().declare(t);
    {
        auto a = openTable(t, true);
        for (int i = 0; i < 10000; ++i) {
            ASSERT_TRUE(a->append());
            a->put("MIES_KS", i % 12 + 1);
            a->put("K_7", dec("0.10"));
            a->recUnlock();
        }
        a->flush();
    }
    ASSERT_TRUE(XQL("SELECT SUM(K_7) AS S, TOTAL(K_7) AS T, SUM(MIES_KS) AS M, COUNT(*) AS N FROM XQLSUM"));
    WorkArea& r = WorkAreas::instance().current();
    EXPECT_EQ(r.getN("S"), dec("1000.00"));
    EXPECT_EQ(r.getN("T"), dec("1000.00"));
    EXPECT_EQ(r.getN("M"), Decimal(64984));   // 834 x (1..4) + 833 x (5..12)
    EXPECT_EQ(r.getN("N"), Decimal(10000));
    XQLCLOSE();

    ASSERT_TRUE(XQL("SELECT MIES_KS, SUM(K_7) FROM XQLSUM GROUP BY MIES_KS ORDER BY MIES_KS"));
    std::vector<std::string> sums = walk("SUM(K_7)");
    XQLCLOSE();
    ASSERT_EQ(sums.size(), 12u);
    EXPECT_EQ(sums.front(), "83.4");
    EXPECT_EQ(sums.back(), "83.3");

    // nothing summed: SUM is NIL, TOTAL is 0
    ASSERT_TRUE(XQL("SELECT SUM(K_7) AS S, TOTAL(K_7) AS T FROM XQLSUM WHERE MIES_KS > 12"));
    EXPECT_TRUE(WorkAreas::instance().current().get("S").isNil());
    EXPECT_EQ(WorkAreas::instance().current().getN("T"), Decimal(0));
    XQLCLOSE();

    // the running sum of a window frame takes values away exactly as well
    ASSERT_TRUE(XQL("SELECT SUM(x) OVER (ORDER BY i ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) AS W FROM "
                    "(SELECT 1 AS i, 0.1 AS x UNION ALL SELECT 2, 0.2 UNION ALL SELECT 3, 0.7) ORDER BY i"));
    EXPECT_EQ(walk("W"), (std::vector<std::string>{"0.1", "0.3", "0.9"}));
    XQLCLOSE();
    EXPECT_TRUE(failures().empty()) << ::testing::PrintToString(failures());
}

// ---- the result stack ----------------------------------------------------------------

TEST_F(XqlTest, NestedQueriesLeaveTheOuterRowAndSelection) {
    const int base = OTWORZZBIOR("XQLT");
    ASSERT_GT(base, 0);
    WorkAreas::instance().current().goTo(2);

    ASSERT_TRUE(XQL("SELECT NAZWA, MIASTO FROM XQLT ORDER BY NAZWA"));
    const int outer = WorkAreas::instance().selected();
    EXPECT_NE(outer, base);
    std::vector<std::string> seen;
    while (XQLNEXT()) {
        const std::string name = WorkAreas::instance().current().getC("NAZWA");
        seen.push_back(name);
        // close after a found and after a not-found inner query
        if (XQL("SELECT * FROM XQLT WHERE MIASTO = {1}", {WorkAreas::instance().current().getC("MIASTO")})) {
            EXPECT_NE(WorkAreas::instance().selected(), outer);
        }
        XQLCLOSE();
        EXPECT_FALSE(XQL("SELECT * FROM XQLT WHERE NAZWA = {1}", {"nikt"}));
        XQLCLOSE();
        // a caller that never closes a not-found query
        EXPECT_FALSE(XQL("SELECT * FROM XQLT WHERE NAZWA = {1}", {"nikt"}));
        // an inner scoped result
        {
            XqlQuery q("SELECT COUNT(*) AS N FROM XQLT WHERE MIASTO = {1}", {Value("Kraków")});
            ASSERT_TRUE(q.found());
            EXPECT_EQ(q.get("N").asNumber(), Decimal(3));
        }
        EXPECT_EQ(WorkAreas::instance().selected(), outer);
        EXPECT_EQ(WorkAreas::instance().current().getC("NAZWA"), name);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Abacus", "Bednarek", "Mąka i Syn", "O'Brien", "Zięba Sp. z o.o."}));
    XQLCLOSE();
    EXPECT_EQ(xql::openResults(), 0u);
    EXPECT_EQ(WorkAreas::instance().selected(), base);
    EXPECT_EQ(WorkAreas::instance().current().recNo(), 2u);
    EXPECT_EQ(WorkAreas::instance().find(outer), nullptr);

    // closing with nothing open does nothing
    XQLCLOSE();
    XQLCLOSE();
    EXPECT_EQ(WorkAreas::instance().selected(), base);
    EXPECT_TRUE(failures().empty()) << ::testing::PrintToString(failures());
}

TEST_F(XqlTest, NavigationOfAResult) {
    ASSERT_TRUE(XQL("SELECT NAZWA FROM XQLT ORDER BY NAZWA"));
    WorkArea& r = WorkAreas::instance().current();
    EXPECT_EQ(r.recCount(), 5u);
    EXPECT_EQ(r.getC("NAZWA"), "Abacus");   // recCount did not move the row
    r.goBottom();
    EXPECT_EQ(r.getC("NAZWA"), "Zięba Sp. z o.o.");
    r.skip(-2);
    EXPECT_EQ(r.getC("NAZWA"), "Mąka i Syn");
    r.skip(-10);
    EXPECT_TRUE(r.bof());
    EXPECT_EQ(r.getC("NAZWA"), "Abacus");
    r.goTo(4);
    EXPECT_EQ(r.getC("NAZWA"), "O'Brien");
    r.skip(2);
    EXPECT_TRUE(r.eof());
    EXPECT_TRUE(r.get("NAZWA").isNil());
    r.setFilter([](const WorkArea& a) { return a.getC("NAZWA").find('a') != std::string::npos; });
    r.goTop();
    std::vector<std::string> names;
    for (; !r.eof(); r.skip()) names.push_back(r.getC("NAZWA"));
    EXPECT_EQ(names, (std::vector<std::string>{"Abacus", "Bednarek", "Mąka i Syn", "Zięba Sp. z o.o."}));
    EXPECT_THROW(r.get("NIEMA"), TableError);
    EXPECT_THROW(r.setOrder(1), TableError);
    XQLCLOSE();
}

TEST_F(XqlTest, ServerTextsAndErrorsAreReportedAndBalanced) {
    const std::size_t depth = xql::openResults();
    EXPECT_FALSE(XQL("#SELECT * FROM XQLT WITH (INDEX(0)) WHERE ID = 0"));
    ASSERT_EQ(failures().size(), 1u);
    EXPECT_NE(failures()[0].find("Serwer SQL nie jest skonfigurowany"), std::string::npos);
    XQLCLOSE();
    EXPECT_FALSE(XQLEXISTS("  #SELECT 1"));
    EXPECT_FALSE(XQL("SELEKT * FROM XQLT"));
    XQLCLOSE();
    EXPECT_FALSE(XQL("SELECT * FROM NIEZNANA"));
    XQLCLOSE();
    EXPECT_FALSE(XQL("SELECT * FROM XQLT WHERE NAZWA = {2}", {"tylko jedna"}));
    XQLCLOSE();
    EXPECT_EQ(xql::openResults(), depth);
    const auto texts = failures();
    ASSERT_EQ(texts.size(), 5u) << ::testing::PrintToString(texts);
    EXPECT_NE(texts[2].find("SELEKT"), std::string::npos);
    EXPECT_NE(texts[3].find("NIEZNANA"), std::string::npos);
    EXPECT_NE(texts[4].find("{2}"), std::string::npos);
}

// ---- numbering helpers ---------------------------------------------------------------

TEST_F(XqlTest, FirstFreeAndNextFree) {
    TableDef t;
    t.name = "XQLDW";
    t.fileName = "XQLDW.dbf";
    t.fields = {{"ROK", FieldType::Numeric, 4, 0}, {"MIESIAC", FieldType::Numeric, 2, 0},
                {"NUMER", FieldType::Numeric, 5, 0}};
    Dictionary::instance().declare(t);
    {
        auto a = openTable(t, true);
        const int rows[][3] = {{2025, 1, 1}, {2025, 1, 2}, {2025, 1, 4}, {2025, 1, 5}, {2025, 2, 2},
                               {2025, 2, 3}, {2024, 1, 7}, {2025, 3, 1}, {2025, 3, 2}};
        for (const auto& r : rows) {
            ASSERT_TRUE(a->append());
            a->put("ROK", r[0]);
            a->put("MIESIAC", r[1]);
            a->put("NUMER", r[2]);
            a->recUnlock();
        }
    }
    struct Case {
        int month;
        int first, next;
    } cases[] = {{1, 3, 6}, {2, 1, 4}, {3, 3, 3}, {4, 1, 1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(XQL("FROM XQLDW WHERE ROK={1} AND MIESIAC={2} SELECT FIRST_FREE(NUMER)", 2025, c.month));
        EXPECT_EQ(WorkAreas::instance().current().getN("FIRST_FREE"), Decimal(c.first)) << c.month;
        XQLCLOSE();
        ASSERT_TRUE(XQL("FROM XQLDW WHERE ROK={1} AND MIESIAC={2} SELECT NEXT_FREE(NUMER)", 2025, c.month));
        EXPECT_EQ(WorkAreas::instance().current().get(0).asNumber(), Decimal(c.next)) << c.month;
        XQLCLOSE();
    }
}

// ---- writes --------------------------------------------------------------------------

TEST_F(XqlTest, InsertUpdateDeleteReachTheFileAndIdentityFollowsInserts) {
    EXPECT_FALSE(XQL("INSERT INTO XQLT (NAZWA, MIASTO, KWOTA, ILOSC, DATA, ZAPLAC) VALUES ({1}, {2}, {3}, {4}, {5}, {6})",
                     {Value("Nowy"), Value("Opole"), Value(dec("3.45")), Value(7), Value(Date(2025, 5, 6)), Value(true)}));
    XQLCLOSE();
    ASSERT_TRUE(XQL("SELECT @@IDENTITY"));
    EXPECT_EQ(WorkAreas::instance().current().get(0).asNumber(), Decimal(6));
    XQLCLOSE();
    {
        auto a = openTable(def);
        a->goTo(6);
        EXPECT_EQ(a->getC("NAZWA"), "Nowy");
        EXPECT_EQ(a->getN("KWOTA"), dec("3.45"));
        EXPECT_EQ(a->getD("DATA"), Date(2025, 5, 6));
        EXPECT_TRUE(a->getL("ZAPLAC"));
    }

    EXPECT_FALSE(XQL("UPDATE XQLT SET KWOTA = KWOTA + {1} WHERE MIASTO = {2}", dec("0.01"), "Kraków"));
    XQLCLOSE();
    EXPECT_FALSE(XQL("DELETE FROM XQLT WHERE NAZWA = {1}", "Abacus"));
    XQLCLOSE();
    EXPECT_EQ(fileRows(def), (std::vector<std::string>{"Zięba Sp. z o.o.|120.51", "Mąka i Syn|-14.99",
                                                       "Bednarek|100000.00", "O'Brien|7.25", "Nowy|3.45"}));

    // an append through a work area (RECAPPEND) is the identity too
    {
        const int area = OTWORZZBIOR(def.name);
        ASSERT_GT(area, 0);
        ASSERT_TRUE(RECAPPEND());
        RECUNLOCK();
        ZAMKNIJZBIOR(area);
    }
    ASSERT_TRUE(XQL("SELECT @@IDENTITY"));
    EXPECT_EQ(WorkAreas::instance().current().get(0).asNumber(), Decimal(7));
    XQLCLOSE();
    EXPECT_TRUE(failures().empty()) << ::testing::PrintToString(failures());
}

TEST_F(XqlTest, SingleTableResultWritesThroughUnderTheRecordLock) {
    ASSERT_TRUE(XQL("SELECT * FROM XQLT WHERE NAZWA = {1}", {"Abacus"}));
    WorkArea& r = WorkAreas::instance().current();
    EXPECT_THROW(r.put("KWOTA", dec("1.00")), TableError);   // no lock yet
    ASSERT_TRUE(RECLOCK());
    r.put("KWOTA", dec("5.55"));
    r.put("UWAGI", "dopisek");
    EXPECT_EQ(r.getN("KWOTA"), dec("5.55"));
    RECUNLOCK();
    XQLCLOSE();
    EXPECT_EQ(fileRows(def)[1], "Abacus|5.55");

    ASSERT_TRUE(XQL("SELECT MIASTO, COUNT(*) FROM XQLT GROUP BY MIASTO"));
    EXPECT_FALSE(RECLOCK());
    EXPECT_THROW(WorkAreas::instance().current().put("MIASTO", "x"), TableError);
    XQLCLOSE();
}

// ---- data root, year and declarations ------------------------------------------------

TEST_F(XqlTest, TablesFollowTheYearAndGrowWithTheirDeclaration) {
    Dictionary::instance().setYear(2024);
    appendRows(def, {kPartners[1]});
    EXPECT_TRUE(XQL("SELECT COUNT(*) AS N FROM XQLT"));
    EXPECT_EQ(WorkAreas::instance().current().getN("N"), Decimal(1));
    XQLCLOSE();
    Dictionary::instance().setYear(2025);
    EXPECT_TRUE(XQL("SELECT COUNT(*) AS N FROM XQLT"));
    EXPECT_EQ(WorkAreas::instance().current().getN("N"), Decimal(5));
    XQLCLOSE();

    TableDef grown = def;
    grown.fields.push_back({"NIP", FieldType::Character, 13, 0});
    Dictionary::instance().declare(grown);
    ASSERT_TRUE(XQL("SELECT NIP, NAZWA FROM XQLT WHERE NIP = {1}", ""));
    EXPECT_EQ(WorkAreas::instance().current().recCount(), 5u);
    XQLCLOSE();
    EXPECT_TRUE(failures().empty()) << ::testing::PrintToString(failures());
}

} // namespace

// Query texts partly come from data: no file beside the program's tables is attached,
// created or detached, and the engine's settings are not changed; each refusal is reported.
TEST_F(XqlTest, AttachDetachAndWritingPragmasAreRefused) {
    const fs::path obcy = root / "obcy.db";
    const std::string sciezka = obcy.string();
    const std::string zapytania[] = {
        "ATTACH DATABASE '" + sciezka + "' AS obcy",
        "attach '" + sciezka + "' as x",
        "DETACH DATABASE main",
        "PRAGMA writable_schema = ON",
        "PRAGMA journal_mode = OFF",
        "PRAGMA foreign_keys(1)",
        "VACUUM INTO '" + sciezka + "'",
        "SELECT load_extension('" + sciezka + "')",
    };
    for (const std::string& q : zapytania) {
        SCOPED_TRACE(q);
        const std::size_t przed = failures().size();
        EXPECT_FALSE(XQL(q));
        XQLCLOSE();
        ASSERT_EQ(failures().size(), przed + 1);
        EXPECT_NE(failures().back().find("Błąd zapytania"), std::string::npos) << failures().back();
        EXPECT_FALSE(fs::exists(obcy));
    }
    EXPECT_NE(failures()[0].find("niedozwolone polecenie ATTACH"), std::string::npos) << failures()[0];
    // Reading a setting and querying the tables still work.
    EXPECT_TRUE(XQL("PRAGMA foreign_keys"));
    XQLCLOSE();
    EXPECT_TRUE(XQLEXISTS("SELECT * FROM XQLT"));
    EXPECT_EQ(xql::openResults(), 0u);
}
