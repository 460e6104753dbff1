// The company source of -f is read from the argument, a file or the environment, and the
// argument that held it is wiped, so the process's command line no longer shows it.
#include "kalvero/shell/ZrodloFirmy.h"

#include "runtime/Error.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using kalvero::ZrodloFirmy;

namespace {

// An argv whose strings are writable, as a process's are.
struct Argv {
    explicit Argv(std::vector<std::string> a) : teksty(std::move(a))
    {
        for (auto& t : teksty)
            wskazniki.push_back(t.data());
        wskazniki.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(teksty.size()); }
    char** argv() { return wskazniki.data(); }
    std::vector<std::string> teksty;
    std::vector<char*> wskazniki;
};

bool wyzerowany(const std::string& t) { return std::all_of(t.begin(), t.end(), [](char c) { return c == '\0'; }); }

class ZrodloFirmyTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        ZrodloFirmy::zapomnij();
        ::unsetenv(ZrodloFirmy::ZmiennaSrodowiska);
        std::error_code ec;
        fs::remove(plik, ec);
    }
    fs::path plik = fs::temp_directory_path() / ("zrodlo-firmy-" + std::to_string(::getpid()));
};

} // namespace

TEST_F(ZrodloFirmyTest, TheArgumentIsReadThenWipedInArgv)
{
    const std::string zrodlo = "ftp://jan:ta/jne@serwer/Firma.zip";
    Argv a({"kalvero", "-f", zrodlo, "5"});
    ZrodloFirmy::przejmij(a.argc(), a.argv());
    EXPECT_TRUE(wyzerowany(a.teksty[2]));
    EXPECT_EQ(a.teksty[1], "-f");
    EXPECT_EQ(ZrodloFirmy::argumenty(a.argc(), a.argv()), (std::vector<std::string>{"-f", zrodlo, "5"}));
    // Qt took an option of its own out of argv: the source still lands where its argument was.
    Argv b({"kalvero", "-F", zrodlo});
    ZrodloFirmy::przejmij(b.argc(), b.argv());
    char* bezQt[] = {b.argv()[0], b.argv()[1], b.argv()[2], nullptr};
    EXPECT_EQ(ZrodloFirmy::argumenty(3, bezQt), (std::vector<std::string>{"-F", zrodlo}));
}

TEST_F(ZrodloFirmyTest, FromAFileOrTheEnvironment)
{
    std::ofstream(plik) << "ftp://jan:z/pliku@serwer/F.zip\r\nreszta\n";
    Argv a({"kalvero", "-f", "@" + plik.string()});
    ZrodloFirmy::przejmij(a.argc(), a.argv());
    EXPECT_TRUE(wyzerowany(a.teksty[2]));
    EXPECT_EQ(ZrodloFirmy::argumenty(a.argc(), a.argv()),
              (std::vector<std::string>{"-f", "ftp://jan:z/pliku@serwer/F.zip"}));

    ::setenv(ZrodloFirmy::ZmiennaSrodowiska, "/srv/biuro/Firma.zip", 1);
    Argv b({"kalvero", "-f"});
    ZrodloFirmy::przejmij(b.argc(), b.argv());
    EXPECT_EQ(ZrodloFirmy::argumenty(b.argc(), b.argv()), (std::vector<std::string>{"-f", "/srv/biuro/Firma.zip"}));
    EXPECT_EQ(std::getenv(ZrodloFirmy::ZmiennaSrodowiska), nullptr) << "programs started later do not inherit it";

    ::setenv(ZrodloFirmy::ZmiennaSrodowiska, "Firma", 1);
    Argv c({"kalvero", "-f", "", "3"});
    ZrodloFirmy::przejmij(c.argc(), c.argv());
    EXPECT_EQ(ZrodloFirmy::argumenty(c.argc(), c.argv()), (std::vector<std::string>{"-f", "Firma", "3"}));
}

TEST_F(ZrodloFirmyTest, MissingSourcesAreNamedAndOtherRunsUntouched)
{
    Argv a({"kalvero", "-f", "@" + plik.string()});
    try {
        ZrodloFirmy::przejmij(a.argc(), a.argv());
        ADD_FAILURE() << "no error";
    } catch (const rt::Error& e) {
        EXPECT_NE(std::string(e.what()).find(plik.string()), std::string::npos) << e.what();
    }
    Argv b({"kalvero", "-f"});
    EXPECT_THROW(ZrodloFirmy::przejmij(b.argc(), b.argv()), rt::Error);
    // Without -f nothing is read or wiped.
    Argv c({"kalvero", "-x", "Firma"});
    ZrodloFirmy::przejmij(c.argc(), c.argv());
    EXPECT_EQ(c.teksty[2], "Firma");
    EXPECT_EQ(ZrodloFirmy::argumenty(c.argc(), c.argv()), (std::vector<std::string>{"-x", "Firma"}));
}
