// The real program started as a user would, headless: the table maintenance run (-x), the
// single-instance lock against a second process, the unattended year (-u) with the
// application server, the cloud start, and the missing display.
#include "support/UruchomienieProgramu.h"

#include "runtime/Date.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using kalvero_testy::czytaj;
using kalvero_testy::Wynik;

class ProgramTest : public kalvero_testy::UruchomieniaProgramu {};

using kalvero_testy::rokBiezacy;

} // namespace

TEST_F(ProgramTest, MaintenanceRunOpensTheYearsTablesAndEnds)
{
    const fs::path rok = korzen / std::to_string(rokBiezacy());
    fs::create_directories(rok);
    const Wynik w = uruchom({"-x"});
    EXPECT_EQ(w.kod, 0) << w.komunikaty << w.bledy;
    EXPECT_TRUE(fs::exists(korzen / "Kontrola.dbf"));
    // Every table the program declares for a year now exists in the year's folder.
    int tabel = 0;
    for (const auto& nazwa : tbl::Dictionary::instance().names()) {
        const tbl::TableDef* def = tbl::Dictionary::instance().find(nazwa);
        if (def && def->folder == tbl::Folder::Year) {
            ++tabel;
            EXPECT_TRUE(fs::exists(rok / def->fileName)) << def->fileName;
        }
    }
    EXPECT_GT(tabel, 0);
    EXPECT_EQ(w.komunikaty.find("BLADKRYTYCZNY"), std::string::npos) << w.komunikaty;
    // The folders of the program were made.
    for (const char* f : {"Raporty", "Uaktualnienie", "Corekit/Kalvero/Ustawienia", "Officekit"})
        EXPECT_TRUE(fs::is_directory(katalogProgramu / f)) << f;
}

TEST_F(ProgramTest, StartedFromAnotherFolderTheProgramWorksInItsOwn)
{
    const fs::path rok = korzen / std::to_string(rokBiezacy());
    fs::create_directories(rok);
    katalogRoboczy = baza / "gdzie-indziej";
    // A source tree holds a folder named like the program: that is no program file.
    fs::create_directories(katalogRoboczy / "kalvero");
    const Wynik w = uruchom({"-x"});
    EXPECT_EQ(w.kod, 0) << w.komunikaty << w.bledy;
    EXPECT_TRUE(fs::exists(korzen / "Kontrola.dbf"));
    // Nothing of the program was made in the folder it was started from.
    std::vector<std::string> tam;
    for (const auto& e : fs::directory_iterator(katalogRoboczy))
        tam.push_back(e.path().filename().string());
    EXPECT_EQ(tam, std::vector<std::string>{"kalvero"});
}

TEST_F(ProgramTest, ASecondProgramOnTheSameDataRootStops)
{
    fs::create_directories(korzen / std::to_string(rokBiezacy()));
    ASSERT_EQ(uruchom({"-x"}).kod, 0);   // makes Kontrola.dbf

    // Another process holds the lock (the test itself, with an OS lock as the program takes).
    auto trzymana = tbl::openDbf(korzen / "Kontrola.dbf");
    ASSERT_TRUE(trzymana->fileLock());

    Wynik w = uruchom({"-x"});
    EXPECT_NE(w.kod, 0);
    EXPECT_NE(w.komunikaty.find("BLADKRYTYCZNY: Program został już uruchomiony."), std::string::npos) << w.komunikaty;

    std::ofstream(katalogProgramu / "datahub") << "#!/bin/sh\n";
    w = uruchom({"-x"});
    EXPECT_NE(w.kod, 0);
    EXPECT_NE(w.komunikaty.find("BLADKRYTYCZNY: Program lub serwer aplikacji został już uruchomiony."),
              std::string::npos)
        << w.komunikaty;

    trzymana.reset();
    EXPECT_EQ(uruchom({"-x"}).kod, 0) << "released: the program runs again";
}

TEST_F(ProgramTest, UnattendedYearCreatesTheYearAndStartsTheServer)
{
    const fs::path znacznik = baza / "serwer-uruchomiony";
    {
        std::ofstream s(katalogProgramu / "datahub");
        s << "#!/bin/sh\ntouch '" << znacznik.string() << "'\n";
    }
    fs::permissions(katalogProgramu / "datahub", fs::perms::owner_all);

    const Wynik w = uruchom({"-u", "-x"});
    EXPECT_EQ(w.kod, 0) << w.komunikaty << w.bledy;
    EXPECT_TRUE(fs::is_directory(korzen / std::to_string(rokBiezacy())));
    EXPECT_NE(w.komunikaty.find("POWIADOMIENIE: Zakończono tworzenie danych."), std::string::npos) << w.komunikaty;
    for (int i = 0; i < 50 && !fs::exists(znacznik); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(fs::exists(znacznik)) << "datahub was not started";

    // The year exists now: no new year, no server.
    fs::remove(znacznik);
    const Wynik drugi = uruchom({"-u"});
    EXPECT_EQ(drugi.kod, 0);
    EXPECT_NE(drugi.komunikaty.find("już istnieją"), std::string::npos) << drugi.komunikaty;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(fs::exists(znacznik));
}

TEST_F(ProgramTest, CloudStartWithoutThePortalEndsWithExitCode1AndSendsNothing)
{
    const Wynik w = uruchom({"-c"});
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.komunikaty.find("NIEPOWODZENIE: Niespodziewany rezultat"), std::string::npos) << w.komunikaty;
    EXPECT_EQ(w.komunikaty.find("Nie można przesłać danych do chmury"), std::string::npos) << w.komunikaty;
}

TEST_F(ProgramTest, WithoutADisplayTheProgramSaysHowToRunIt)
{
    const Wynik w = uruchom({"-x"}, false);
    EXPECT_NE(w.kod, 0);
    EXPECT_NE(w.bledy.find("xvfb-run"), std::string::npos) << w.bledy;
}

TEST_F(ProgramTest, NetworkVersionWorksOnTheServersDataWithoutTheLock)
{
    // No server configured: the log-in fails and the start is abandoned.
    Wynik w = uruchom({"-n", "-x"});
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.komunikaty.find("NIEPOWODZENIE: Nie skonfigurowano serwera programu."), std::string::npos)
        << w.komunikaty;
    EXPECT_NE(w.komunikaty.find("NIEPOWODZENIE: Nieprawidłowy stan po zalogowaniu"), std::string::npos)
        << w.komunikaty;

    // A server folder in the program's store "Siec": its Dane is the data root.
    const fs::path serwer = baza / "Serwer";
    fs::create_directories(serwer / "Dane" / std::to_string(rokBiezacy()));
    fs::create_directories(katalogProgramu / "Corekit" / "Kalvero" / "Ustawienia");
    std::ofstream(katalogProgramu / "Corekit" / "Kalvero" / "Ustawienia" / "Siec.ini")
        << "[Serwer]\nKatalog=" << serwer.string() << "\n";
    w = uruchom({"-n", "-x"});
    EXPECT_EQ(w.kod, 0) << w.komunikaty << w.bledy;
    EXPECT_FALSE(fs::exists(serwer / "Dane" / "Kontrola.dbf")) << "the server side holds the lock";
    bool tabeleRoku = false;
    for (const auto& e : fs::directory_iterator(serwer / "Dane" / std::to_string(rokBiezacy())))
        tabeleRoku = tabeleRoku || e.path().extension() == ".dbf";
    EXPECT_TRUE(tabeleRoku) << "the maintenance ran on the server's year";
    EXPECT_FALSE(fs::exists(korzen / std::to_string(rokBiezacy())));
}

// The maintenance run never waits for a user: on a root it cannot maintain it ends within
// seconds with a message and exit code 1, also without a message file (messages on stderr).
TEST_F(ProgramTest, MaintenanceRunEndsWithACodeOnEveryRoot)
{
    struct Przypadek {
        const char* opis;
        std::function<void()> przygotuj;
        int kod;
        std::string komunikat;
    };
    const fs::path rok = korzen / std::to_string(rokBiezacy());
    const std::vector<Przypadek> przypadki{
        {"empty root", [] {}, 1, "nie ma danych żadnego roku"},
        {"only last year's folder", [&] { fs::create_directories(korzen / std::to_string(rokBiezacy() - 1)); }, 1,
         "brak katalogu danych roku " + std::to_string(rokBiezacy())},
        {"healthy year", [&] { fs::create_directories(rok); }, 0, ""},
        {"damaged table",
         [&] {
             fs::create_directories(rok);
             ASSERT_EQ(uruchom({"-x"}).kod, 0);
             const tbl::TableDef* def = nullptr;
             for (const auto& nazwa : tbl::Dictionary::instance().names())
                 if (const tbl::TableDef* d = tbl::Dictionary::instance().find(nazwa); d && d->folder == tbl::Folder::Year)
                     def = d;
             ASSERT_TRUE(def);
             std::ofstream(rok / def->fileName, std::ios::trunc) << "to nie jest tabela";
         },
         1, "Nie udało się otworzyć tabel"},
    };
    for (const bool zPlikiem : {true, false})
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(std::string(p.opis) + (zPlikiem ? ", message file" : ", stderr only"));
            fs::remove_all(korzen);
            p.przygotuj();
            const Wynik w = uruchom({"-x"}, true, {}, {}, zPlikiem);
            EXPECT_EQ(w.kod, p.kod) << w.komunikaty << w.bledy;
            EXPECT_LT(w.sekundy, 20.0);
            const std::string& gdzie = zPlikiem ? w.komunikaty : w.bledy;
            if (p.kod != 0) {
                EXPECT_NE(gdzie.find("NIEPOWODZENIE: "), std::string::npos) << gdzie;
                EXPECT_NE(gdzie.find(p.komunikat), std::string::npos) << gdzie;
            } else {
                EXPECT_EQ(gdzie.find("NIEPOWODZENIE"), std::string::npos) << gdzie;
            }
        }
}

// A year table whose header counts fewer rows than its file holds (a write cut off at the
// wrong moment) hides those rows: the maintenance run counts them back in and ends with 0.
TEST_F(ProgramTest, MaintenanceRunBringsBackRowsHiddenByTheHeaderCount)
{
    const fs::path rok = korzen / std::to_string(rokBiezacy());
    fs::create_directories(rok);
    ASSERT_EQ(uruchom({"-x"}).kod, 0);
    const tbl::TableDef* def = tbl::Dictionary::instance().find("WPISY");
    ASSERT_TRUE(def);
    const fs::path plik = rok / def->fileName;
    {
        auto a = tbl::openTable(*def, false, rok);
        for (int i = 1; i <= 12; ++i) {
            ASSERT_TRUE(a->append());
            a->put("NUMER_DOK", rt::Value("FV/" + std::to_string(i)));
        }
    }
    const auto licznik = [&] {
        std::ifstream in(plik, std::ios::binary);
        unsigned char b[8] = {};
        in.read(reinterpret_cast<char*>(b), 8);
        return std::uint32_t(b[4]) | std::uint32_t(b[5]) << 8 | std::uint32_t(b[6]) << 16 | std::uint32_t(b[7]) << 24;
    };
    ASSERT_EQ(licznik(), 12u);
    {
        std::fstream f(plik, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(4);
        const char dwa[4] = {2, 0, 0, 0};
        f.write(dwa, 4);
    }
    const Wynik w = uruchom({"-x"});
    EXPECT_EQ(w.kod, 0) << w.komunikaty << w.bledy;
    EXPECT_NE(w.komunikaty.find("naprawiono"), std::string::npos) << w.komunikaty;
    EXPECT_EQ(licznik(), 12u);
    auto a = tbl::openTable(*def, false, rok);
    std::vector<std::string> numery;
    for (a->goTop(); !a->eof(); a->skip())
        numery.push_back(rt::przytnij(a->get("NUMER_DOK").asText()));
    ASSERT_EQ(numery.size(), 12u);
    EXPECT_EQ(numery.back(), "FV/12");
}

// The company source of the office mode may hold an FTP password: given in a file or the
// environment it never reaches the messages, stderr or the trace, whatever it holds.
TEST_F(ProgramTest, CompanySourceWithAPasswordStaysOutOfMessagesAndTrace)
{
    const std::string haslo = "ta/jn@e:h";
    const std::string zrodlo = "ftp://jan:" + haslo + "@127.0.0.1:1/Firma.zip";
    const fs::path plik = baza / "zrodlo.txt";
    std::ofstream(plik) << zrodlo << "\n";
    const std::vector<std::pair<QStringList, std::vector<std::pair<QString, QString>>>> sposoby{
        {{"-f", QString::fromStdString("@" + plik.string()), "0", "-d", "-x"}, {}},
        {{"-f", "", "0", "-d", "-x"}, {{"KALVERO_FIRMA_ZRODLO", QString::fromStdString(zrodlo)}}},
        {{"-f", QString::fromStdString(zrodlo), "0", "-d", "-x"}, {}},
    };
    for (const auto& [argumenty, srodowisko] : sposoby) {
        SCOPED_TRACE(argumenty.join(' ').toStdString());
        fs::remove_all(katalogProgramu / "Raporty");
        const Wynik w = uruchom(argumenty, true, {}, srodowisko);
        EXPECT_NE(w.kod, 0);
        EXPECT_NE(w.komunikaty.find("serwerem FTP"), std::string::npos) << w.komunikaty;
        const std::string slad = czytaj(katalogProgramu / "Raporty" / "Diagnostyka.txt");
        EXPECT_NE(slad.find("zapamietaj firme parametr: ftp://***@127.0.0.1:1/Firma.zip"), std::string::npos) << slad;
        for (const std::string* t : {&w.komunikaty, &w.bledy, &slad})
            EXPECT_EQ(t->find("jn@e"), std::string::npos) << *t;
    }
    // No source anywhere: said so, and nothing started.
    const Wynik w = uruchom({"-f"}, true, {}, {{"KALVERO_FIRMA_ZRODLO", ""}});
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.bledy.find("KALVERO_FIRMA_ZRODLO"), std::string::npos) << w.bledy;
}
