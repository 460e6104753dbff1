// DBF file format: every field type written and read back, the bytes other readers rely
// on, an independent reader (python's dbfread), numbers that do not fit, damaged files.
#include "support/TableFixtures.h"
#include "tables/Dbf.h"
#include "tables/Tables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tbl;
using tbltest::ScratchDir;

namespace {

const std::string Polish = "Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ";

std::string longMemo()
{
    std::string s;
    for (int i = 0; i < 40; ++i)
        s += "Wiersz " + std::to_string(i) + ": ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ\n";
    return s;  // well over one 512-byte block
}

rt::Decimal dec(const char* text) { return *rt::Decimal::parse(text); }

// Three records: full values, small values, and a blank record.
std::filesystem::path writeSample(const ScratchDir& dir)
{
    const auto path = dir / "PROBA.dbf";
    EXPECT_TRUE(DbfFile::create(path, tbltest::everyTypeFields(), {}));
    auto a = openDbf(path);
    EXPECT_TRUE(a->append());
    a->put("NAZWA", Polish);
    a->put("KWOTA", dec("-1234.56"));
    a->put("ILOSC", 42);
    a->put("DATA", rt::Date(2025, 2, 28));
    a->put("ZNACZNIK", true);
    a->put("OPIS", longMemo());
    EXPECT_TRUE(a->append());
    a->put("NAZWA", "ABC");
    a->put("KWOTA", dec("0.5"));
    a->put("ILOSC", -7);
    a->put("ZNACZNIK", false);
    a->put("OPIS", "krótka ż");
    EXPECT_TRUE(a->append());
    a->recUnlock();
    return path;
}

} // namespace

TEST(DbfFile, EveryFieldTypeReadsBackAsWritten)
{
    ScratchDir dir;
    const auto path = writeSample(dir);
    auto a = openDbf(path);
    ASSERT_EQ(a->recCount(), 3u);
    ASSERT_EQ(a->recNo(), 1u);
    EXPECT_EQ(a->getC("NAZWA"), Polish);
    EXPECT_EQ(a->getN("KWOTA"), dec("-1234.56"));
    EXPECT_EQ(a->getN("KWOTA").scale(), 2);
    EXPECT_EQ(a->getN("ILOSC"), rt::Decimal(42));
    EXPECT_EQ(a->getD("DATA"), rt::Date(2025, 2, 28));
    EXPECT_TRUE(a->getL("ZNACZNIK"));
    EXPECT_EQ(a->getC("opis"), longMemo());

    a->skip();
    EXPECT_EQ(a->getC("NAZWA"), "ABC");
    EXPECT_EQ(a->getN("KWOTA"), dec("0.50"));
    EXPECT_EQ(a->getN("ILOSC"), rt::Decimal(-7));
    EXPECT_TRUE(a->getD("DATA").empty());
    EXPECT_FALSE(a->getL("ZNACZNIK"));
    EXPECT_EQ(a->getC("OPIS"), "krótka ż");

    a->skip();  // the blank record
    EXPECT_EQ(a->getC("NAZWA"), "");
    EXPECT_TRUE(a->getN("KWOTA").isZero());
    EXPECT_EQ(a->getN("KWOTA").scale(), 2);
    EXPECT_TRUE(a->getD("DATA").empty());
    EXPECT_FALSE(a->getL("ZNACZNIK"));
    EXPECT_EQ(a->getC("OPIS"), "");

    a->skip();
    EXPECT_TRUE(a->eof());
    EXPECT_THROW(a->get("NIEMA"), TableError);
    try {
        a->get("NIEMA");
    } catch (const TableError& e) {
        EXPECT_NE(std::string(e.what()).find("NIEMA"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("PROBA.dbf"), std::string::npos);
    }
}

TEST(DbfFile, BytesFollowDbaseThree)
{
    ScratchDir dir;
    const auto path = writeSample(dir);
    {
        auto a = openDbf(path);
        a->goTo(2);
        ASSERT_TRUE(a->recLock());
        a->deleteRecord();
    }
    const std::string b = tbltest::readFileBytes(path);
    const auto fields = tbltest::everyTypeFields();
    const std::size_t headerLen = 32 + 32 * fields.size() + 1;
    const std::size_t recLen = 1 + 40 + 12 + 5 + 8 + 1 + 10;
    ASSERT_GE(b.size(), headerLen + 3 * recLen + 1);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 0x83);  // memo present
    EXPECT_EQ(static_cast<unsigned char>(b[4]), 3);      // record count
    EXPECT_EQ(static_cast<unsigned char>(b[8]) | (static_cast<unsigned char>(b[9]) << 8), headerLen);
    EXPECT_EQ(static_cast<unsigned char>(b[10]) | (static_cast<unsigned char>(b[11]) << 8), recLen);
    EXPECT_EQ(static_cast<unsigned char>(b[29]), 0x64);  // code page 852
    EXPECT_EQ(b[headerLen - 1], '\x0D');
    EXPECT_EQ(b.substr(32, 5), std::string("NAZWA"));
    EXPECT_EQ(b[32 + 11], 'C');
    EXPECT_EQ(static_cast<unsigned char>(b[32 + 32 + 16]), 12);  // KWOTA width
    EXPECT_EQ(static_cast<unsigned char>(b[32 + 32 + 17]), 2);   // and decimals
    EXPECT_EQ(b.back(), '\x1A');

    const std::string r1 = b.substr(headerLen, recLen);
    EXPECT_EQ(r1[0], ' ');
    EXPECT_EQ(static_cast<unsigned char>(r1[1 + 2]), 0xBE);  // 'ż' in code page 852
    EXPECT_EQ(r1.substr(41, 12), "    -1234.56");
    EXPECT_EQ(r1.substr(53, 5), "   42");
    EXPECT_EQ(r1.substr(58, 8), "20250228");
    EXPECT_EQ(r1[66], 'T');
    EXPECT_EQ(r1.substr(67, 10), "0000000001");
    const std::string r2 = b.substr(headerLen + recLen, recLen);
    EXPECT_EQ(r2[0], '*');
    EXPECT_EQ(r2.substr(41, 12), "        0.50");
    EXPECT_EQ(r2.substr(58, 8), "        ");
    const std::string r3 = b.substr(headerLen + 2 * recLen, recLen);
    EXPECT_EQ(r3.substr(67, 10), std::string(10, ' '));

    // The memo file: next free block in its header, texts ended by 0x1A 0x1A.
    const std::string m = tbltest::readFileBytes(MemoFile::pathFor(path));
    ASSERT_EQ(m.size() % 512, 0u);
    const unsigned next = static_cast<unsigned char>(m[0]) | (static_cast<unsigned char>(m[1]) << 8);
    EXPECT_EQ(next * 512u, m.size());
    const std::size_t end = m.find("\x1A\x1A", 512);
    ASSERT_NE(end, std::string::npos);
    EXPECT_GT(end, 1024u);  // the long text spans blocks
}

TEST(DbfFile, IndependentReaderSeesTheSameRecords)
{
    ScratchDir dir;
    const auto path = writeSample(dir);
    std::string errors;
    const std::string json = tbltest::readWithDbfread(path, &errors);
    ASSERT_FALSE(json.empty()) << errors;
    const QJsonObject doc = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    EXPECT_EQ(doc["encoding"].toString().toStdString(), "cp852");

    const QJsonArray fields = doc["fields"].toArray();
    const auto declared = tbltest::everyTypeFields();
    ASSERT_EQ(fields.size(), static_cast<qsizetype>(declared.size()));
    for (std::size_t i = 0; i < declared.size(); ++i) {
        const QJsonArray f = fields[static_cast<qsizetype>(i)].toArray();
        EXPECT_EQ(f[0].toString().toStdString(), declared[i].name);
        EXPECT_EQ(f[1].toString().toStdString(), std::string(1, static_cast<char>(declared[i].type)));
        EXPECT_EQ(f[2].toInt(), declared[i].width);
        EXPECT_EQ(f[3].toInt(), declared[i].decimals);
    }

    const QJsonArray records = doc["records"].toArray();
    ASSERT_EQ(records.size(), 3);
    // Against the values written, not only against our own reader.
    EXPECT_EQ(records[0].toObject()["NAZWA"].toString().toStdString(), Polish);
    EXPECT_EQ(records[0].toObject()["OPIS"].toString().toStdString(), longMemo());
    EXPECT_EQ(records[0].toObject()["KWOTA"].toString().toStdString(), "-1234.56");
    EXPECT_EQ(records[0].toObject()["DATA"].toString().toStdString(), "2025-02-28");
    EXPECT_EQ(records[1].toObject()["ILOSC"].toInteger(), -7);
    auto a = openDbf(path);
    for (int r = 0; r < 3; ++r, a->skip()) {
        SCOPED_TRACE("record " + std::to_string(r + 1));
        const QJsonObject rec = records[r].toObject();
        EXPECT_EQ(rec["NAZWA"].toString().toStdString(), a->getC("NAZWA"));
        EXPECT_EQ(rec["OPIS"].toString().toStdString(), a->getC("OPIS"));
        for (const char* n : {"KWOTA", "ILOSC"}) {
            const QJsonValue v = rec[n];
            if (v.isNull()) {
                EXPECT_TRUE(a->getN(n).isZero());
                EXPECT_EQ(r, 2) << "only the blank record has blank numbers";
            } else {
                const std::string text = v.isString() ? v.toString().toStdString()
                                                      : std::to_string(v.toInteger());
                EXPECT_EQ(dec(text.c_str()), a->getN(n)) << n << " " << text;
            }
        }
        const QJsonValue d = rec["DATA"];
        if (a->getD("DATA").empty())
            EXPECT_TRUE(d.isNull());
        else
            EXPECT_EQ(d.toString().toStdString(), a->getD("DATA").toIso());
        if (r == 2)
            EXPECT_TRUE(rec["ZNACZNIK"].isNull());  // blank logical: unknown
        else
            EXPECT_EQ(rec["ZNACZNIK"].toBool(), a->getL("ZNACZNIK"));
    }
}

TEST(DbfFile, NumbersKeepWidthAndDecimalsOrFailNamingTheField)
{
    ScratchDir dir;
    const auto path = dir / "N.dbf";
    ASSERT_TRUE(DbfFile::create(path, {{"A", FieldType::Numeric, 6, 2}, {"B", FieldType::Numeric, 3, 0}}, {}));
    auto a = openDbf(path);
    ASSERT_TRUE(a->append());
    struct Case {
        const char* field;
        const char* value;
        const char* stored;  // nullptr: does not fit
    };
    const Case cases[] = {
        {"A", "999.99", "999.99"}, {"A", "1000", nullptr},   {"A", "-99.99", "-99.99"},
        {"A", "-100", nullptr},    {"A", "1.005", "  1.01"}, {"A", "-1.005", " -1.01"},
        {"A", "0.1", "  0.10"},    {"B", "-99", "-99"},      {"B", "-100", nullptr},
        {"B", "12.5", " 13"},      {"B", "0", "  0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        if (!c.stored) {
            try {
                a->put(c.field, dec(c.value));
                ADD_FAILURE() << "no error";
            } catch (const TableError& e) {
                EXPECT_NE(std::string(e.what()).find(std::string("pole ") + c.field), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find("N.dbf"), std::string::npos) << e.what();
            }
            continue;
        }
        a->put(c.field, dec(c.value));
        a->flush();
        const std::string b = tbltest::readFileBytes(path);
        const std::size_t off = 32 + 64 + 1 + 1 + (c.field[0] == 'B' ? 6 : 0);
        EXPECT_EQ(b.substr(off, c.field[0] == 'B' ? 3 : 6), c.stored);
        EXPECT_EQ(a->getN(c.field), dec(c.stored));
    }
}

TEST(DbfFile, StoredNumberTextsDecodeExactly)
{
    const FieldDef f{"K", FieldType::Numeric, 8, 2};
    const std::pair<const char*, const char*> ok[] = {
        {"   12.50", "12.5"}, {"      12", "12"},   {"   -0.50", "-0.5"}, {"    -.50", "-0.5"},
        {"        ", "0"},    {"    1,25", "1.25"}, {"12345.67", "12345.67"}, {"  1.005 ", "1.01"},
    };
    for (const auto& [raw, value] : ok) {
        const rt::Decimal d = dbf::decodeNumber(f, raw, {});
        EXPECT_EQ(d, dec(value)) << raw;
        EXPECT_EQ(d.scale(), 2) << raw;
    }
    for (const char* raw : {"   12a.5", "  --1.00", "   .    ", "  1.2.3 "})
        EXPECT_THROW(dbf::decodeNumber(f, raw, {}), TableError) << raw;
}

TEST(DbfFile, TextsAreTrimmedAndCutToTheWidth)
{
    ScratchDir dir;
    const auto path = dir / "C.dbf";
    ASSERT_TRUE(DbfFile::create(path, {{"T", FieldType::Character, 5, 0}}, {}));
    auto a = openDbf(path);
    ASSERT_TRUE(a->append());
    a->put("T", "ab   ");
    EXPECT_EQ(a->getC("T"), "ab");
    a->put("T", "  ab");
    EXPECT_EQ(a->getC("T"), "  ab");
    a->put("T", "ąęćżźabc");
    EXPECT_EQ(a->getC("T"), "ąęćżź");
    a->put("T", "中uro");  // not in code page 852
    EXPECT_EQ(a->getC("T"), "?uro");
    EXPECT_THROW(a->put("T", 5), TableError);
}

namespace {

// Applies a damage to a valid file's bytes; `countRecords` is set in the header where
// the damage needs it.
struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
};

void setU16(std::string& b, std::size_t at, unsigned v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}

} // namespace

TEST(DbfFile, DamagedFilesAreRefusedNamingTheFile)
{
    ScratchDir dir;
    const auto good = dir / "GOOD.dbf";
    const std::vector<FieldDef> fields = {{"A", FieldType::Character, 10, 0}, {"B", FieldType::Numeric, 5, 0}};
    ASSERT_TRUE(DbfFile::create(good, fields, {{{"A", "x"}}, {{"A", "y"}}, {{"A", "z"}}}));
    const std::string bytes = tbltest::readFileBytes(good);
    const std::size_t headerLen = 32 + 64 + 1;
    const std::size_t recLen = 16;

    const Damage damages[] = {
        {"too short", [](std::string& b) { b.resize(20); }},
        {"unknown version", [](std::string& b) { b[0] = 0x42; }},
        {"header length beyond the file", [](std::string& b) { setU16(b, 8, 60000); }},
        {"header length too small", [](std::string& b) { setU16(b, 8, 40); }},
        {"record length not matching the fields", [](std::string& b) { setU16(b, 10, 17); }},
        {"no terminator", [&](std::string& b) { b[headerLen - 1] = 'X'; }},
        {"unknown field type", [](std::string& b) { b[32 + 11] = 'Q'; }},
        {"logical field of width 3", [](std::string& b) { b[32 + 32 + 11] = 'L'; b[32 + 32 + 16] = 3; setU16(b, 10, 14); }},
        {"cut-off record area", [&](std::string& b) { b.resize(headerLen + recLen + recLen / 2); }},
        {"count beyond the records", [](std::string& b) { b[4] = 9; }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        std::string b = bytes;
        d.apply(b);
        const auto path = dir / "BAD.dbf";
        tbltest::writeFileBytes(path, b);
        try {
            auto a = openDbf(path);
            ADD_FAILURE() << "opened";
        } catch (const TableError& e) {
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
    }
    // The cut-off rule: the header count is trusted only when the file holds the records.
    std::string fewer = bytes;
    fewer[4] = 2;
    tbltest::writeFileBytes(dir / "FEWER.dbf", fewer);
    EXPECT_EQ(openDbf(dir / "FEWER.dbf")->recCount(), 2u);
}

TEST(DbfFile, PartialRecordPastTheCountIsIgnoredAndOverwritten)
{
    ScratchDir dir;
    const auto path = dir / "T.dbf";
    ASSERT_TRUE(DbfFile::create(path, {{"A", FieldType::Character, 10, 0}}, {{{"A", "one"}}, {{"A", "two"}}}));
    // What a process killed in the middle of an append leaves: some record bytes, no count.
    std::string b = tbltest::readFileBytes(path);
    b.pop_back();  // the end mark
    b += " hal";
    tbltest::writeFileBytes(path, b);
    {
        auto a = openDbf(path);
        EXPECT_EQ(a->recCount(), 2u);
        a->goBottom();
        EXPECT_EQ(a->getC("A"), "two");
        ASSERT_TRUE(a->append());
        a->put("A", "three");
        a->recUnlock();
    }
    auto a = openDbf(path);
    ASSERT_EQ(a->recCount(), 3u);
    a->goTo(3);
    EXPECT_EQ(a->getC("A"), "three");
    const std::string after = tbltest::readFileBytes(path);
    EXPECT_EQ(after.size(), 32 + 32 + 1 + 3 * 11 + 1u);
    EXPECT_EQ(after.back(), '\x1A');
}

TEST(DbfFile, MemoPointerPastTheEndIsAnErrorForThatField)
{
    ScratchDir dir;
    const auto path = writeSample(dir);
    std::string b = tbltest::readFileBytes(path);
    const std::size_t headerLen = 32 + 32 * 6 + 1;
    b.replace(headerLen + 66 + 1, 10, "0000099999");
    tbltest::writeFileBytes(path, b);
    auto a = openDbf(path);
    EXPECT_EQ(a->getC("NAZWA"), Polish);  // the rest of the record reads
    try {
        a->get("OPIS");
        ADD_FAILURE() << "no error";
    } catch (const TableError& e) {
        const std::string w = e.what();
        EXPECT_NE(w.find("PROBA.dbf"), std::string::npos) << w;
        EXPECT_NE(w.find("rekord 1"), std::string::npos) << w;
        EXPECT_NE(w.find("OPIS"), std::string::npos) << w;
    }
    // A missing memo file is refused when opening.
    std::filesystem::remove(MemoFile::pathFor(path));
    EXPECT_THROW(openDbf(path), TableError);
}

TEST(DbfFile, RewrittenMemoReadsBackAndCounterFollowsTheFile)
{
    ScratchDir dir;
    const auto path = writeSample(dir);
    auto a = openDbf(path);
    ASSERT_TRUE(a->recLock());
    const std::string grown = longMemo() + longMemo();
    a->put("OPIS", "krótsza");
    a->skip(0);
    EXPECT_EQ(a->getC("OPIS"), "krótsza");
    ASSERT_TRUE(a->recLock());
    a->put("OPIS", grown);
    a->skip();
    ASSERT_TRUE(a->recLock());
    a->put("OPIS", "");
    a->recUnlock();
    a->goTop();
    EXPECT_EQ(a->getC("OPIS"), grown);
    a->skip();
    EXPECT_EQ(a->getC("OPIS"), "");
    const std::string m = tbltest::readFileBytes(MemoFile::pathFor(path));
    const unsigned next = static_cast<unsigned char>(m[0]) | (static_cast<unsigned char>(m[1]) << 8);
    EXPECT_EQ(next * 512u, m.size());
}
