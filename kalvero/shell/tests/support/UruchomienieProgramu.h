// The real program started as a user would, headless, in a folder of its own: the program
// file linked into a fresh program folder (data root "Dane" beside it), a fresh
// configuration folder, messages recorded in a file, a time limit.
#pragma once

#include "runtime/Date.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kalvero_testy {

namespace fs = std::filesystem;

inline const fs::path Program = fs::path(KALVERO_TEST_BIN_DIR) / ".." / "bin" / "kalvero";

inline int rokBiezacy() { return rt::Date::today().year(); }

// A table as the program declares it.
inline const tbl::TableDef& deklaracja(const char* nazwa)
{
    const tbl::TableDef* def = tbl::Dictionary::instance().find(nazwa);
    if (!def)
        throw std::runtime_error(std::string("no table ") + nazwa + " in the dictionary");
    return *def;
}

struct Wynik {
    int kod = -1;             // exit code; -2 for a crash
    std::string komunikaty;   // the message file
    std::string bledy;        // stderr
    double sekundy = 0;
};

inline std::string czytaj(const fs::path& p)
{
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test has its own program folder (holding the program file) and configuration folder.
class UruchomieniaProgramu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fs::exists(Program)) << Program;
        baza = fs::temp_directory_path() /
               ("kalvero-program-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(baza);
        katalogProgramu = baza / "Kalvero";
        fs::create_directories(katalogProgramu);
        fs::create_directories(baza / "cfg");
        fs::create_symlink(fs::canonical(Program), katalogProgramu / "kalvero");
        korzen = katalogProgramu / "Dane";
    }
    void TearDown() override { fs::remove_all(baza); }

    Wynik uruchom(const QStringList& argumenty, bool ekran = true, const QString& odpowiedzi = {},
                  const std::vector<std::pair<QString, QString>>& srodowisko = {}, bool zapisKomunikatow = true,
                  int limitMs = 60000)
    {
        const fs::path plikKomunikatow = baza / "komunikaty.txt";
        fs::remove(plikKomunikatow);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        if (ekran)
            env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((baza / "cfg").string()));
        if (zapisKomunikatow)
            env.insert("KALVERO_KOMUNIKATY", QString::fromStdString(plikKomunikatow.string()));
        else
            env.remove("KALVERO_KOMUNIKATY");
        env.insert("KALVERO_ODPOWIEDZI", odpowiedzi);
        for (const auto& [nazwa, wartosc] : srodowisko)
            env.insert(nazwa, wartosc);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QString::fromStdString((katalogRoboczy.empty() ? katalogProgramu : katalogRoboczy).string()));
        p.start(QString::fromStdString((katalogProgramu / "kalvero").string()), argumenty);
        Wynik w;
        const auto start = std::chrono::steady_clock::now();
        if (!p.waitForFinished(limitMs)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "the program did not end";
            return w;
        }
        w.sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        w.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        w.komunikaty = czytaj(plikKomunikatow);
        w.bledy = p.readAllStandardError().toStdString();
        return w;
    }

    fs::path baza, katalogProgramu, korzen;
    fs::path katalogRoboczy;   // the current folder of the started program; default its own
};

} // namespace kalvero_testy
