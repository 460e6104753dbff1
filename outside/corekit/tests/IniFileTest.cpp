// Tests of the INI file object: reading (comments, case, BOM, CP1250), changing with the
// other lines kept, merging and crash-safe saving.
#include "corekit/IniFile.h"
#include "runtime/Error.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using corekit::IniFile;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string t = (fs::temp_directory_path() / "inifile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(t.data()), nullptr);
        dir = t;
    }
    void TearDown() override { fs::remove_all(dir); }

    void write(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> filesIn(const fs::path& folder) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
};

const char* const kSample =
    "; ustawienia importu\n"
    "[Import]\n"
    "KsięgujWiele = wg ustawień kontrahenta\n"
    "Puste=\n"
    "Cytat=\"  z odstępami  \"\n"
    "# komentarz w sekcji\n"
    "Bez znaku rownosci\n"
    "\n"
    "[Drukarka]\n"
    "Port=COM1\n"
    "Port=COM2\n"
    "\n"
    "[import]\n"
    "Dopisany=tak\n";

TEST_F(IniFileTest, GetFindsValuesIgnoringCaseAndTellsMissingFromEmpty) {
    IniFile ini;
    ini.loadText(kSample);
    struct Case { const char* section; const char* key; std::optional<std::string> expected; };
    const Case cases[] = {
        {"Import", "KsięgujWiele", "wg ustawień kontrahenta"},
        {"IMPORT", "KSIĘGUJWIELE", "wg ustawień kontrahenta"},   // Polish letters fold too
        {" import ", "księgujwiele ", "wg ustawień kontrahenta"},
        {"Import", "Puste", ""},
        {"Import", "Cytat", "  z odstępami  "},                  // quotes keep the blanks
        {"Import", "Dopisany", "tak"},                          // a repeated section continues
        {"Drukarka", "Port", "COM1"},                           // the first of two wins
        {"Import", "Bez znaku rownosci", std::nullopt},
        {"Import", "# komentarz w sekcji", std::nullopt},
        {"Import", "Brak", std::nullopt},
        {"Brak", "Port", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.find(c.section, c.key), c.expected);
        EXPECT_EQ(ini.get(c.section, c.key), c.expected.value_or(""));
    }
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Import", "Drukarka"}));
    EXPECT_EQ(ini.keys("import"),
              (std::vector<std::string>{"KsięgujWiele", "Puste", "Cytat", "Dopisany"}));
    EXPECT_EQ(ini.keys("Drukarka"), (std::vector<std::string>{"Port"}));
    EXPECT_TRUE(ini.hasSection("DRUKARKA"));
    EXPECT_FALSE(ini.hasSection("Brak"));
}

TEST_F(IniFileTest, ChangesTouchOnlyTheirLinesAndKeepComments) {
    IniFile ini;
    ini.loadText(
        "; nagłówek\r\n"
        "[A]\r\n"
        "x = 1\r\n"
        "; o kluczu y\r\n"
        "y=2\r\n"
        "\r\n"
        "[B]\r\n"
        "z=3\r\n");
    EXPECT_FALSE(ini.modified());
    ini.update("a", "X", "10");      // existing key: its original spelling stays
    ini.update("A", "nowy", "n");    // new key: after the last entry, before the blank line
    ini.update("C", "k", " v ");     // new section at the end, value quoted
    EXPECT_TRUE(ini.modified());
    EXPECT_EQ(ini.text(),
              "; nagłówek\r\n"
              "[A]\r\n"
              "x=10\r\n"
              "; o kluczu y\r\n"
              "y=2\r\n"
              "nowy=n\r\n"
              "\r\n"
              "[B]\r\n"
              "z=3\r\n"
              "\r\n"
              "[C]\r\n"
              "k=\" v \"\r\n");
}

TEST_F(IniFileTest, DeleteAndClearRemoveKeysOnly) {
    IniFile ini;
    ini.loadText("[A]\nx=1\n; uwaga\ny=2\nx=3\n[B]\nz=4\n");
    EXPECT_TRUE(ini.deleteKey("a", "X"));      // every copy of the key goes
    EXPECT_FALSE(ini.find("A", "x").has_value());
    EXPECT_FALSE(ini.deleteKey("A", "x"));
    EXPECT_FALSE(ini.deleteKey("Brak", "x"));
    ini.clear("B");
    EXPECT_TRUE(ini.hasSection("B"));
    EXPECT_TRUE(ini.keys("B").empty());
    ini.clear("Brak");                          // nothing to clear, no section created
    EXPECT_FALSE(ini.hasSection("Brak"));
    EXPECT_EQ(ini.text(), "[A]\n; uwaga\ny=2\n[B]\n");
}

TEST_F(IniFileTest, ValuesComeBackAsWrittenAfterSaveAndLoad) {
    const std::vector<std::string> values = {
        "", "zwykły tekst", "  z przodu", "z tyłu  ", "\"w cudzysłowie\"", "a=b=c",
        "; jak komentarz", "[jak sekcja]", "D:\\Programy\\Kalvero\\", "ZAŻÓŁĆ gęślą jaźń", "\x01"};
    const fs::path p = dir / "wartosci.ini";
    {
        IniFile ini(p);
        for (std::size_t i = 0; i < values.size(); ++i)
            ini.update("Wartości", "k" + std::to_string(i), values[i]);
        ini.save();
    }
    IniFile back(p);
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(back.get("wartości", "K" + std::to_string(i)), values[i]) << "value " << i;
}

TEST_F(IniFileTest, UpdateRefusesWhatWouldBreakTheFile) {
    IniFile ini;
    ini.loadText("[A]\nx=1\n");
    struct Case { const char* section; const char* key; const char* value; };
    const Case bad[] = {
        {"A", "x", "dwie\r\nlinie"}, {"A", "x", "linia\n"}, {"A", "k\n", "v"}, {"A\n", "k", "v"},
        {"A", "k=v", "v"},           {"A", "", "v"},        {"A", "  ", "v"}, {"A", "[k", "v"},
        {"A", ";k", "v"},            {"A", "#k", "v"},      {"A]", "k", "v"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_THROW(ini.update(c.section, c.key, c.value), rt::Error);
    }
    EXPECT_EQ(ini.text(), "[A]\nx=1\n");
    EXPECT_FALSE(ini.modified());
}

TEST_F(IniFileTest, MissingFileKeepsDefaultsAndSaveCreatesFolders) {
    const fs::path p = dir / "nowy" / "folder" / "Ustawienia.ini";
    IniFile ini;
    ini.loadText("[Opcje]\nTryb=domyślny\n");
    EXPECT_FALSE(ini.load(p));
    EXPECT_EQ(ini.get("Opcje", "Tryb"), "domyślny");
    EXPECT_EQ(ini.path(), p);
    ini.update("Opcje", "Drugi", "2");
    ini.save();
    EXPECT_EQ(read(p), "[Opcje]\nTryb=domyślny\nDrugi=2\n");
    EXPECT_EQ(filesIn(p.parent_path()), std::vector<std::string>{"Ustawienia.ini"});
}

TEST_F(IniFileTest, ReadsBomAndCp1250AndKeepsTheirLineEnds) {
    const fs::path bom = dir / "bom.ini";
    write(bom, "\xEF\xBB\xBF[Sekcja]\r\nKlucz=gęś\r\n");
    IniFile a(bom);
    EXPECT_EQ(a.sections(), std::vector<std::string>{"Sekcja"});  // the BOM is not part of "["
    EXPECT_EQ(a.get("Sekcja", "Klucz"), "gęś");
    a.update("Sekcja", "Inny", "1");
    a.save();
    EXPECT_EQ(read(bom), "\xEF\xBB\xBF[Sekcja]\r\nKlucz=gęś\r\nInny=1\r\n");

    // Not valid UTF-8: read as CP1250, written back as UTF-8.
    const fs::path cp = dir / "cp1250.ini";
    write(cp, "[Ksi\xEAgi]\r\nNazwa=Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\r\n");
    IniFile b(cp);
    EXPECT_EQ(b.get("KSIĘGI", "Nazwa"), "Zażółć gęślą jaźń");
    b.save();
    EXPECT_EQ(read(cp), "[Księgi]\r\nNazwa=Zażółć gęślą jaźń\r\n");
}

TEST_F(IniFileTest, SaveMergesWithWhatAnotherWriterSavedMeanwhile) {
    const fs::path p = dir / "wspolny.ini";
    write(p, "; wspólny plik\n[A]\nx=1\ny=2\nz=3\n");
    IniFile first(p);
    IniFile second(p);
    second.update("A", "y", "22");
    second.update("B", "nowa", "b");
    second.save();

    first.update("A", "x", "11");
    first.deleteKey("A", "z");
    first.save();
    EXPECT_EQ(read(p), "; wspólny plik\n[A]\nx=11\ny=22\n\n[B]\nnowa=b\n");
    EXPECT_EQ(first.get("A", "y"), "22");  // the object now holds the merged content
    EXPECT_FALSE(first.modified());

    // An object filled from text and saved under a path writes exactly its own content.
    IniFile third;
    third.loadText("[C]\nq=1\n");
    third.save(p);
    EXPECT_EQ(read(p), "[C]\nq=1\n");
}

TEST_F(IniFileTest, FailedSaveLeavesNoTemporaryFileAndKeepsTheChanges) {
    IniFile none;
    EXPECT_THROW(none.save(), rt::Error);  // no path to save to

    // The target is a folder: the rename fails after the temporary file was written.
    const fs::path p = dir / "cel.ini";
    fs::create_directories(p / "zawartosc");
    IniFile ini;
    ini.loadText("[A]\nx=1\n");
    ini.update("A", "y", "2");
    EXPECT_THROW(ini.save(p), rt::Error);
    EXPECT_EQ(filesIn(dir), std::vector<std::string>{"cel.ini"});
    EXPECT_TRUE(fs::is_directory(p));
    EXPECT_EQ(ini.get("A", "y"), "2");
}

TEST_F(IniFileTest, SaveKeepsTheFilePermissions) {
    const fs::path p = dir / "prywatny.ini";
    write(p, "[A]\nhaslo=***\n");
    ASSERT_EQ(::chmod(p.c_str(), 0600), 0);
    IniFile ini(p);
    ini.update("A", "x", "1");
    ini.save();
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(read(p), "[A]\nhaslo=***\nx=1\n");
}

TEST_F(IniFileTest, UnreadablePathIsAnError) {
    fs::create_directories(dir / "katalog.ini");
    IniFile ini;
    EXPECT_THROW(ini.load(dir / "katalog.ini"), rt::Error);
}

} // namespace
