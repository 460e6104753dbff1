// Tests of the registry stand-in: the file and its sections, key-path spellings, roots,
// missing values and values written by another program.
#include "corekit/IniFile.h"
#include "corekit/Rejestr.h"
#include "runtime/Error.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace corekit;

namespace {

class RejestrTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string t = (fs::temp_directory_path() / "rejestr-XXXXXX").string();
        ASSERT_NE(::mkdtemp(t.data()), nullptr);
        dir = t;
        ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dir); }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir;
};

TEST_F(RejestrTest, InstallFolderIsKeptInTheSectionOfItsKeyPath) {
    EXPECT_EQ(plikRejestru(), dir / "Kalvero" / "registry.ini");
    SETREGISTRY(2147483649, "Software\\Kalvero\\", "InstPath", "/opt/kalvero");
    EXPECT_EQ(read(plikRejestru()), "[Software\\Kalvero]\nInstPath=/opt/kalvero\n");

    for (const char* key : {"Software\\Kalvero\\", "Software\\Kalvero", "SOFTWARE\\KALVERO",
                            "\\Software\\\\Kalvero\\\\"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, key, "InstPath"), "/opt/kalvero");
        EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, key, "instpath"), "/opt/kalvero");
    }
    // The backslash is in the section name only: no file or folder is named with one.
    for (const auto& e : fs::recursive_directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find('\\'), std::string::npos) << e.path();
}

TEST_F(RejestrTest, MissingReadsAsEmptyText) {
    EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "Software\\Kalvero\\", "InstPath"), "");  // no file
    EXPECT_FALSE(fs::exists(plikRejestru()));
    SETREGISTRY(HKEY_CURRENT_USER, "Software\\Kalvero", "InstPath", "/opt/kalvero");
    EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "Software\\Kalvero", "Wersja"), "");
    EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "Software\\Kalvero\\Inny", "InstPath"), "");
    EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "Software", "InstPath"), "");
    EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "", "InstPath"), "");
}

TEST_F(RejestrTest, RootsAreKeptApartAndUnknownRootsRefused) {
    SETREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Brelmont\\Kalvero", "Wersja", "użytkownik");
    SETREGISTRY(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brelmont\\Kalvero", "Wersja", "2025.1");
    SETREGISTRY(HKEY_CLASSES_ROOT, ".pit", "", "PITFile");
    EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Brelmont\\Kalvero", "Wersja"), "użytkownik");
    EXPECT_EQ(QUERYREGISTRY(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brelmont\\Kalvero", "Wersja"), "2025.1");
    EXPECT_EQ(QUERYREGISTRY(HKEY_USERS, "SOFTWARE\\Brelmont\\Kalvero", "Wersja"), "");
    EXPECT_EQ(QUERYREGISTRY(HKEY_CLASSES_ROOT, ".pit", ""), "PITFile");
    EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, ".pit", ""), "");

    IniFile file(plikRejestru());
    EXPECT_EQ(file.get("HKEY_LOCAL_MACHINE\\SOFTWARE\\Brelmont\\Kalvero", "Wersja"), "2025.1");
    EXPECT_EQ(file.get("HKEY_CLASSES_ROOT\\.pit", "@"), "PITFile");  // the default value

    const std::string before = read(plikRejestru());
    for (std::int64_t root : {std::int64_t{0}, std::int64_t{2147483652}, std::int64_t{-1}}) {
        SCOPED_TRACE(root);
        EXPECT_EQ(QUERYREGISTRY(root, "SOFTWARE\\Brelmont\\Kalvero", "Wersja"), "");
        EXPECT_THROW(SETREGISTRY(root, "SOFTWARE\\Brelmont\\Kalvero", "Wersja", "x"), rt::Error);
    }
    EXPECT_THROW(SETREGISTRY(HKEY_CURRENT_USER, "\\", "Wersja", "x"), rt::Error);
    EXPECT_THROW(SETREGISTRY(HKEY_CURRENT_USER, "Software\\Kalvero", "Instrukcja=", "x"), rt::Error);
    EXPECT_THROW(SETREGISTRY(HKEY_CURRENT_USER, "Software\\Kalvero", "Opis", "dwie\r\nlinie"), rt::Error);
    EXPECT_EQ(read(plikRejestru()), before);
}

TEST_F(RejestrTest, ValuesKeepTheirTextAndOtherWritersAreSeen) {
    const char* values[] = {"D:\\Programy\\Kalvero", "\"C:\\Kalvero\\Orvelan2025.exe\",1",
                            "Zestaw Deklaracji Podatkowych Programu Orvelan 2025", " z odstępem ", ""};
    for (const char* v : values) {
        SCOPED_TRACE(v);
        SETREGISTRY(HKEY_CURRENT_USER, "SOFTWARE\\Classes\\PITFile\\shell\\Otwórz\\command", "", v);
        EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "software\\classes\\pitfile\\SHELL\\OTWÓRZ\\command", ""), v);
    }
    // Another program edits the file: the next read sees it, the next write keeps it.
    {
        IniFile other(plikRejestru());
        other.update("Software\\Kalvero", "InstPath", "/home/ja/kalvero");
        other.save();
    }
    EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "Software\\Kalvero\\", "InstPath"), "/home/ja/kalvero");
    SETREGISTRY(HKEY_CURRENT_USER, "Software\\Kalvero\\", "Wersja", "2025.1");
    EXPECT_EQ(QUERYREGISTRY(HKEY_CURRENT_USER, "Software\\Kalvero", "InstPath"), "/home/ja/kalvero");
}

} // namespace
