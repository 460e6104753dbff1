// The data dictionary: declared tables created where their folder says with their initial
// rows, structures widened without losing rows or memo texts, work tables in a
// per-process folder, the Utilkit dictionary services.
#include "support/TableFixtures.h"
#include "tables/Dbf.h"
#include "tables/Tables.h"
#include "runtime/Zmienne.h"
#include "runtime/CodePage.h"
#include "runtime/Messages.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace tbl;
using namespace std::chrono_literals;
using tbltest::Child;
using tbltest::ScratchDir;

namespace {

rt::Decimal dec(const char* t) { return *rt::Decimal::parse(t); }

// Points the dictionary at a scratch root for one test.
struct RootGuard {
    explicit RootGuard(const std::filesystem::path& root)
    {
        Dictionary::instance().setDataRoot(root);
        Dictionary::instance().setYear(2025);
    }
    ~RootGuard()
    {
        WorkAreas::instance().closeAll();
        Dictionary::instance().setDataRoot(".");
    }
};

TableDef stawki(const std::string& name, Folder folder)
{
    TableDef d;
    d.name = name;
    d.folder = folder;
    d.fields = {{"STAWKA", FieldType::Character, 4, 0}, {"PROCENT", FieldType::Numeric, 5, 2},
                {"OD", FieldType::Date, 0, 0}};
    d.initialRows = {
        {{"STAWKA", "23"}, {"PROCENT", dec("23")}, {"OD", rt::Date(2011, 1, 1)}},
        {{"STAWKA", "zw"}, {"PROCENT", dec("0")}},
    };
    return d;
}

} // namespace

TEST(Dictionary, DeclaredTablesAreCreatedInTheirFoldersWithInitialRows)
{
    ScratchDir dir;
    RootGuard root(dir.path());
    const std::pair<Folder, std::filesystem::path> cases[] = {
        {Folder::Shared, dir.path() / "Tabele" / "TSTSTAWKI1.dbf"},
        {Folder::Year, dir.path() / "2025" / "TSTSTAWKI2.dbf"},
        {Folder::Root, dir.path() / "TSTSTAWKI3.dbf"},
    };
    int i = 0;
    for (const auto& [folder, expected] : cases) {
        const std::string name = "TstStawki" + std::to_string(++i);
        SCOPED_TRACE(name);
        Dictionary::instance().declare(stawki(name, folder));
        EXPECT_EQ(Dictionary::instance().pathOf(*Dictionary::instance().find(name)), expected);
        const int n = OTWORZZBIOR(rt::upper(name));
        ASSERT_GT(n, 0);
        ASSERT_TRUE(std::filesystem::exists(expected));
        WorkArea& a = WorkAreas::instance().current();
        EXPECT_EQ(a.recCount(), 2u);
        EXPECT_EQ(a.getC("STAWKA"), "23");
        EXPECT_EQ(a.getN("PROCENT"), dec("23"));
        EXPECT_EQ(a.getD("OD"), rt::Date(2011, 1, 1));
        a.skip();
        EXPECT_EQ(a.getC("STAWKA"), "zw");
        ZAMKNIJZBIOR();
        // Opening again keeps the file and its rows as they are.
        ASSERT_GT(OTWORZZBIOR(name), 0);
        EXPECT_EQ(WorkAreas::instance().current().recCount(), 2u);
        ZAMKNIJZBIOR();
    }
    EXPECT_EQ(XDLLENGTH("tststawki1", "procent"), 5);
    EXPECT_EQ(XDLLENGTH("TSTSTAWKI1", "OD"), 8);
    EXPECT_EQ(XDLLENGTH("TSTSTAWKI1", "BRAK"), 0);
    EXPECT_EQ(XDLLENGTH("BRAK", "OD"), 0);
    const auto rows = XDLDATA("TstStawki1");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0].second.asText(), "zw");
    EXPECT_TRUE(XDLDATA("BRAK").empty());
    EXPECT_FALSE(XDLISSQLTABLE("TSTSTAWKI1"));
}

TEST(Dictionary, ProcessesCreatingOneTableTogetherMakeItOnce)
{
    ScratchDir dir;
    RootGuard root(dir.path());
    const TableDef def = stawki("TSTWSPOLNA", Folder::Shared);
    Dictionary::instance().declare(def);
    std::vector<std::unique_ptr<Child>> children;
    for (int i = 0; i < 4; ++i)
        children.push_back(std::make_unique<Child>([&](Child&) { openTable(def); }));
    for (auto& c : children)
        EXPECT_EQ(c->wait(), 0);
    auto a = openTable(def);
    EXPECT_EQ(a->recCount(), 2u);
}

TEST(Dictionary, GainedFieldsUpdateTheStructureKeepingRows)
{
    ScratchDir dir;
    RootGuard root(dir.path());
    TableDef v1;
    v1.name = "TSTZMIANA";
    v1.folder = Folder::Year;
    v1.fields = {{"NAZWA", FieldType::Character, 6, 0}, {"KWOTA", FieldType::Numeric, 6, 2},
                 {"UWAGI", FieldType::Memo, 10, 0}, {"STARE", FieldType::Character, 3, 0}};
    v1.indexes = {{"NAZWA", {"NAZWA"}, false}};
    Dictionary::instance().declare(v1);
    {
        auto a = openTable(v1);
        const char* names[] = {"jeden", "dwa", "trzy"};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(a->append());
            a->put("NAZWA", names[i]);
            a->put("KWOTA", rt::Decimal::fromRaw(-1234 * (i + 1), 2));
            a->put("UWAGI", std::string("notatka ") + names[i] + " ąę");
            a->put("STARE", "s" + std::to_string(i));
        }
        a->deleteRecord();  // the third record
        a->recUnlock();
    }

    TableDef v2 = v1;
    v2.fields = {{"NAZWA", FieldType::Character, 12, 0}, {"KWOTA", FieldType::Numeric, 10, 3},
                 {"UWAGI", FieldType::Memo, 10, 0}, {"DATA", FieldType::Date, 8, 0},
                 {"NOWE", FieldType::Numeric, 5, 0}, {"NOTATKA2", FieldType::Memo, 10, 0}};
    Dictionary::instance().declare(v2);
    const int n = OTWORZZBIOR("TSTZMIANA");
    ASSERT_GT(n, 0);
    WorkArea& a = WorkAreas::instance().current();
    std::vector<std::string> names;
    for (const FieldDef& f : a.fields())
        names.push_back(f.name + ":" + std::to_string(f.width) + "," + std::to_string(f.decimals));
    EXPECT_EQ(names, (std::vector<std::string>{"NAZWA:12,0", "KWOTA:10,3", "UWAGI:10,0", "DATA:8,0",
                                               "NOWE:5,0", "NOTATKA2:10,0", "STARE:3,0"}))
        << "declared fields widened or added; the field the declaration dropped is kept";
    EXPECT_EQ(a.recCount(), 3u);
    EXPECT_EQ(a.getC("NAZWA"), "jeden");
    EXPECT_EQ(a.getN("KWOTA"), dec("-12.34"));
    EXPECT_EQ(a.getN("KWOTA").scale(), 3);
    EXPECT_EQ(a.getC("UWAGI"), "notatka jeden ąę");
    EXPECT_EQ(a.getC("STARE"), "s0");
    EXPECT_TRUE(a.getD("DATA").empty());
    EXPECT_EQ(a.getC("NOTATKA2"), "");
    a.goTo(3);
    EXPECT_TRUE(a.deleted());
    EXPECT_EQ(a.getC("UWAGI"), "notatka trzy ąę");
    a.goTo(2);
    ASSERT_TRUE(a.recLock());
    a.put("NAZWA", "dwanaście zn");
    a.put("NOTATKA2", "nowa notatka");
    a.recUnlock();
    a.setOrder(std::string_view("NAZWA"));
    EXPECT_TRUE(a.seek("dwanaście"));
    EXPECT_EQ(a.getC("NOTATKA2"), "nowa notatka");
    EXPECT_EQ(a.getC("UWAGI"), "notatka dwa ąę");
    ZAMKNIJZBIOR();

    // A narrower declaration does not shrink the file.
    Dictionary::instance().declare(v1);
    auto again = openTable(v1);
    EXPECT_EQ(again->fields().size(), 7u);
    again->goTo(2);
    EXPECT_EQ(again->getC("NAZWA"), "dwanaście zn");

    const std::string json = tbltest::readWithDbfread(dir.path() / "2025" / "TSTZMIANA.dbf");
    EXPECT_NE(json.find("nowa notatka"), std::string::npos) << json;
    EXPECT_NE(json.find("notatka jeden ąę"), std::string::npos) << json;
}

// A field whose declared type changed takes the new type on open: the rows stay, a value
// that means something in the new type is converted, any other goes blank.
TEST(Dictionary, RetypedFieldsTakeTheDeclaredTypeKeepingRows)
{
    ScratchDir dir;
    RootGuard root(dir.path());
    TableDef v1;
    v1.name = "TSTTYPY";
    v1.folder = Folder::Year;
    v1.fields = {{"NAZWA", FieldType::Character, 6, 0}, {"WSP", FieldType::Logical, 1, 0},
                 {"ZNAK", FieldType::Numeric, 6, 2}, {"TEKST", FieldType::Character, 8, 0},
                 {"FLAGA", FieldType::Character, 1, 0}, {"KIEDY", FieldType::Character, 8, 0}};
    Dictionary::instance().declare(v1);
    struct Wiersz {
        const char* nazwa;
        rt::Value wsp, znak, tekst, flaga, kiedy;
    };
    const std::vector<Wiersz> wiersze{
        {"jeden", true, dec("100.00"), "12.5", "T", "20250120"},
        {"dwa", false, rt::Value(), "abc", "N", "nie data"},
        {"trzy", rt::Value(), dec("-3.25"), "", "x", ""},
    };
    {
        auto a = openTable(v1);
        for (const Wiersz& w : wiersze) {
            ASSERT_TRUE(a->append());
            a->put("NAZWA", w.nazwa);
            for (auto [pole, v] : {std::pair{"WSP", w.wsp}, {"ZNAK", w.znak}, {"TEKST", w.tekst},
                                   {"FLAGA", w.flaga}, {"KIEDY", w.kiedy}})
                if (!v.isNil())
                    a->put(pole, v);
            a->recUnlock();
        }
    }

    TableDef v2 = v1;
    v2.fields = {{"NAZWA", FieldType::Character, 6, 0}, {"WSP", FieldType::Numeric, 6, 2},
                 {"ZNAK", FieldType::Character, 1, 0}, {"TEKST", FieldType::Numeric, 8, 2},
                 {"FLAGA", FieldType::Logical, 1, 0}, {"KIEDY", FieldType::Date, 8, 0}};
    Dictionary::instance().declare(v2);
    auto a = openTable(v2);
    std::vector<std::string> typy;
    for (const FieldDef& f : a->fields())
        typy.push_back(f.name + ":" + static_cast<char>(f.type));
    EXPECT_EQ(typy, (std::vector<std::string>{"NAZWA:C", "WSP:N", "ZNAK:C", "TEKST:N", "FLAGA:L", "KIEDY:D"}));
    ASSERT_EQ(a->recCount(), 3u);
    // Row by row: WSP (a logical has no number), ZNAK (a number wider than one character
    // goes blank), TEKST (a number where the text was one), FLAGA, KIEDY.
    a->goTo(1);
    EXPECT_EQ(a->getC("NAZWA"), "jeden");
    EXPECT_TRUE(a->get("WSP").isEmpty());
    EXPECT_EQ(a->getC("ZNAK"), "");
    EXPECT_EQ(a->getN("TEKST"), dec("12.5"));
    EXPECT_TRUE(a->getL("FLAGA"));
    EXPECT_EQ(a->getD("KIEDY"), rt::Date(2025, 1, 20));
    a->goTo(2);
    EXPECT_EQ(a->getC("NAZWA"), "dwa");
    EXPECT_TRUE(a->get("TEKST").isEmpty());
    EXPECT_FALSE(a->getL("FLAGA"));
    EXPECT_TRUE(a->getD("KIEDY").empty());
    a->goTo(3);
    EXPECT_EQ(a->getC("NAZWA"), "trzy");
    EXPECT_FALSE(a->getL("FLAGA"));
    // The new type is written and read like any field of it.
    ASSERT_TRUE(a->recLock());
    a->put("WSP", dec("80.00"));
    a->recUnlock();
    a.reset();
    auto b = openTable(v2);
    b->goTo(3);
    EXPECT_EQ(b->getN("WSP"), dec("80.00"));
}

TEST(Dictionary, StructureIsNotChangedUnderAnotherUser)
{
    ScratchDir dir;
    RootGuard root(dir.path());
    TableDef v1 = stawki("TSTZAJETA", Folder::Shared);
    Dictionary::instance().declare(v1);
    auto user = openTable(v1);
    TableDef v2 = v1;
    v2.fields.push_back({"NOWE", FieldType::Character, 5, 0});
    try {
        openTable(v2);
        ADD_FAILURE() << "restructured a table in use";
    } catch (const TableError& e) {
        EXPECT_NE(std::string(e.what()).find("TSTZAJETA.dbf"), std::string::npos) << e.what();
    }
    EXPECT_EQ(user->fields().size(), 3u);
    user.reset();
    auto updated = openTable(v2);
    EXPECT_EQ(updated->fields().size(), 4u);
    EXPECT_EQ(updated->recCount(), 2u);
}

TEST(Dictionary, WorkTablesAreNewEmptyFilesOfTheProcess)
{
    ScratchDir dir;
    RootGuard root(dir.path());
    TableDef def = stawki("TSTPKPIR", Folder::Temporary);
    def.initialRows.clear();
    Dictionary::instance().declare(def);
    const int a = OTWORZZBIOR("TstPkpir");
    const int b = OTWORZZBIOR("TSTPKPIR");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    WorkArea& wa = *WorkAreas::instance().find(a);
    WorkArea& wb = *WorkAreas::instance().find(b);
    EXPECT_NE(wa.describe(), wb.describe());
    const auto folder = Dictionary::instance().folderPath(Folder::Temporary);
    EXPECT_EQ(std::filesystem::path(wa.describe()).parent_path(), folder);
    EXPECT_NE(folder.string().find(std::filesystem::temp_directory_path().string()), std::string::npos);
    EXPECT_EQ(wa.recCount(), 0u);
    ASSERT_TRUE(wa.append());
    wa.put("STAWKA", "8");
    EXPECT_EQ(wb.recCount(), 0u);

    // Another process has its own folder, gone when it exits.
    const auto report = dir / "folder.txt";
    Child child([&](Child&) {
        const int n = OTWORZZBIOR("TSTPKPIR");
        std::ofstream(report) << Dictionary::instance().folderPath(Folder::Temporary).string();
        if (n <= 0)
            ::_exit(4);
        PULAZBIOROW().zamknijWszystkie();
        std::exit(0);
    });
    ASSERT_EQ(child.wait(), 0);
    const std::string childFolder = tbltest::readFileBytes(report);
    ASSERT_FALSE(childFolder.empty());
    EXPECT_NE(childFolder, folder.string());
    EXPECT_FALSE(std::filesystem::exists(childFolder));
    EXPECT_TRUE(std::filesystem::exists(folder));
}

// A work table in sole use keeps its count in memory and gathers its new records: what it
// answers while being filled, and the file it leaves when closed, are those of a table
// written record by record.
TEST(Dictionary, WorkTableInSoleUseReadsAndClosesLikeAnyTable)
{
    ScratchDir dir;
    RootGuard root(dir.path());
    TableDef def = stawki("TSTODROCZ", Folder::Temporary);
    def.initialRows.clear();
    def.indexes = {IndexDef{"STAWKA", {"STAWKA"}}};
    Dictionary::instance().declare(def);
    OpenOptions sam;
    sam.exclusive = true;
    const int n = OTWORZZBIOR("TSTODROCZ", sam);
    ASSERT_GT(n, 0);
    WorkArea& w = *WorkAreas::instance().find(n);
    const std::string sciezka = w.describe();
    constexpr int Ile = 3000;   // more than one gathered batch
    for (int i = 1; i <= Ile; ++i) {
        ASSERT_TRUE(w.append());
        w.put("STAWKA", std::to_string(Ile + 1 - i));
        w.put("PROCENT", rt::Decimal(i % 100));
        w.recUnlock();
        if (i == 10) {   // reading back in the middle sees every record written so far
            w.goTo(3);
            EXPECT_EQ(w.getC("STAWKA"), std::to_string(Ile - 2));
            EXPECT_EQ(w.recCount(), 10u);
        }
    }
    w.goTo(Ile);
    w.put("PROCENT", rt::Decimal(7));   // a change of a gathered record
    w.setOrder(1);
    w.goTop();
    EXPECT_EQ(w.getC("STAWKA"), "1");
    EXPECT_EQ(w.recNo(), static_cast<std::uint32_t>(Ile));
    EXPECT_EQ(w.getN("PROCENT"), rt::Decimal(7));
    EXPECT_EQ(w.recCount(), static_cast<std::uint32_t>(Ile));
    ZAMKNIJZBIOR(n);

    // The file left behind holds the count, every record and the end mark.
    ASSERT_TRUE(std::filesystem::exists(sciezka)) << sciezka;
    auto plik = DbfFile::open(sciezka, false);
    EXPECT_EQ(plik->count(), static_cast<std::uint32_t>(Ile));
    const std::string bajty = tbltest::readFileBytes(sciezka);
    ASSERT_EQ(bajty.size(), plik->headerLength() + Ile * plik->recordLength() + 1);
    EXPECT_EQ(bajty.back(), '\x1a');
    std::string ostatni(plik->recordLength(), ' ');
    plik->read(Ile, 1, ostatni.data());
    EXPECT_EQ(ostatni.substr(1, 4), "1   ");
}

// The dictionary follows the program's data paths through the process-wide variables.
TEST(DictionaryFollowsPaths, RootAndYearFolderComeFromTheVariables)
{
    auto& d = tbl::Dictionary::instance();
    const auto root = d.dataRoot();
    const int year = d.year();
    auto& z = rt::Zmienne::instance();
    z.set("KatalogKorzenia", "/srv/firma/Dane/");
    z.set("KatalogDanych", "/srv/firma/Dane/2026/");
    EXPECT_EQ(d.folderPath(tbl::Folder::Shared), std::filesystem::path("/srv/firma/Dane/Tabele"));
    EXPECT_EQ(d.folderPath(tbl::Folder::Year), std::filesystem::path("/srv/firma/Dane/2026/"));
    EXPECT_EQ(d.folderPath(tbl::Folder::Root), std::filesystem::path("/srv/firma/Dane/"));
    d.setDataRoot(root);
    d.setYear(year);
    EXPECT_EQ(d.folderPath(tbl::Folder::Year), root / std::to_string(year));
}
