// The damage that killed writers, full disks and foreign tools leave in a company's year,
// taken through the maintenance run of the real program (-x): each is made on the tables
// as the program lays them out, the run ends within seconds with the promised exit code
// and message, and the rows that were whole before are whole after, read by the table
// layer and by the independent reader.
#include "support/UruchomienieProgramu.h"

#include "tables/Dbf.h"
#include "tables/Memo.h"
#include "tables/Tables.h"
#include "tables/tests/support/Uszkodzenia.h"
#include "runtime/CodePage.h"
#include "runtime/Date.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using kalvero_testy::Wynik;

using kalvero_testy::deklaracja;
using kalvero_testy::rokBiezacy;

std::string numer(const char* tabela, int i) { return std::string(tabela) + "/" + std::to_string(i); }
// A note longer than a memo block for every third row.
std::string notatka(const char* tabela, int i)
{
    return "Notatka " + numer(tabela, i) + " zażółć gęślą jaźń" + (i % 3 == 0 ? std::string(600, 'n') : "");
}

class UsterkiKonserwacjiTest : public kalvero_testy::UruchomieniaProgramu {
public:
    static constexpr int Wierszy = 12;

    void SetUp() override
    {
        UruchomieniaProgramu::SetUp();
        rok = korzen / std::to_string(rokBiezacy());
        fs::create_directories(rok);
        // The program lays out the year's tables itself.
        const Wynik w = uruchom({"-x"});
        ASSERT_EQ(w.kod, 0) << w.komunikaty << w.bledy;
        for (const char* t : {"WPISY", "DZIENNIK"})
            dopisz(t, 1, Wierszy);
    }
    void TearDown() override
    {
        tbl::WorkAreas::instance().closeAll();
        UruchomieniaProgramu::TearDown();
    }

    fs::path plik(const char* tabela) const { return rok / deklaracja(tabela).fileName; }
    // The healthy year, kept aside so that each damage starts from it.
    fs::path zachowajRok() const
    {
        const fs::path kopia = baza / "przed";
        fs::copy(rok, kopia, fs::copy_options::recursive);
        return kopia;
    }
    void przywrocRok(const fs::path& kopia) const
    {
        tbl::WorkAreas::instance().closeAll();
        fs::remove_all(rok);
        fs::copy(kopia, rok, fs::copy_options::recursive);
    }

    void dopisz(const char* tabela, int od, int doIlu)
    {
        auto a = tbl::openTable(deklaracja(tabela), false, rok);
        for (int i = od; i <= doIlu; ++i) {
            ASSERT_TRUE(a->append());
            a->put("UID", rt::Value(numer(tabela, i)));
            a->put("NUMER_DOK", rt::Value(numer(tabela, i)));
            a->put("NOTATKI", rt::Value(notatka(tabela, i)));
            a->flush();
            a->recUnlock();
        }
    }

    // Rows 1..n of the table whole and no other live row: empty, else what differs.
    std::string caleWiersze(const char* tabela, int n)
    {
        std::string bledy;
        std::vector<std::string> numery, notatki;
        try {
            auto a = tbl::openTable(deklaracja(tabela), false, rok);
            for (a->goTop(); !a->eof(); a->skip()) {
                numery.push_back(rt::przytnij(a->getC("NUMER_DOK")));
                notatki.push_back(a->getC("NOTATKI"));
            }
        } catch (const std::exception& e) {
            return std::string("table layer: ") + e.what();
        }
        std::string bledyCzytnika;
        const auto numeryCzytnika = tbltest::odczytDbfread(plik(tabela), "NUMER_DOK", &bledyCzytnika);
        const auto notatkiCzytnika = tbltest::odczytDbfread(plik(tabela), "NOTATKI");
        std::vector<std::string> oczekiwaneNumery, oczekiwaneNotatki;
        for (int i = 1; i <= n; ++i) {
            oczekiwaneNumery.push_back(numer(tabela, i));
            oczekiwaneNotatki.push_back(notatka(tabela, i));
        }
        if (numery != oczekiwaneNumery)
            bledy += "table layer rows: " + ::testing::PrintToString(numery) + "\n";
        if (notatki != oczekiwaneNotatki)
            bledy += "table layer notes differ\n";
        if (numeryCzytnika != oczekiwaneNumery)
            bledy += "dbfread rows: " + ::testing::PrintToString(numeryCzytnika) + " " + bledyCzytnika + "\n";
        if (notatkiCzytnika != oczekiwaneNotatki)
            bledy += "dbfread notes differ\n";
        return bledy;
    }

    fs::path rok;
};

// A process id that no process has now: a child that has ended and been reaped.
long martwyPid()
{
    const pid_t p = ::fork();
    if (p == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(p, &status, 0);
    return p;
}

} // namespace

// Damage the maintenance repairs: the run ends 0 within seconds, reports the finding as
// repaired naming the file, every row written before is whole in both tables, and the
// tables take new rows with notes without harming the old ones.
TEST_F(UsterkiKonserwacjiTest, RepairableDamageIsRepairedAndEveryRowStaysWhole)
{
    struct Przypadek {
        const char* opis;
        std::function<void(UsterkiKonserwacjiTest&)> uszkodz;
        std::string plikWKomunikacie;   // file name the report names
        int pustych;                    // blank rows expected before the run (read by dbfread)
    };
    const std::vector<Przypadek> przypadki{
        {"header count behind",
         [](UsterkiKonserwacjiTest& t) { tbltest::ustawLicznikRekordow(t.plik("DZIENNIK"), 5); }, "DZIENNIK", 0},
        {"memo counter wrapped to 0xFFFFFFFF",
         [](UsterkiKonserwacjiTest& t) {
             tbltest::ustawLicznikNotatek(tbl::MemoFile::pathFor(t.plik("DZIENNIK")), 0xFFFFFFFFu);
         },
         "DZIENNIK", 0},
        {"memo counter behind the used blocks",
         [](UsterkiKonserwacjiTest& t) { tbltest::ustawLicznikNotatek(tbl::MemoFile::pathFor(t.plik("WPISY")), 1); },
         "WPISY", 0},
        {"blank counted rows after a killed append",
         [](UsterkiKonserwacjiTest& t) { tbltest::dopiszPusteRekordy(t.plik("WPISY"), 3); }, "WPISY", 3},
        {"leftover of a widening by a dead process",
         [](UsterkiKonserwacjiTest& t) {
             tbltest::writeFileBytes(t.rok / (".DZIENNIK.dbf.struct" + std::to_string(martwyPid()) + "-0"),
                                     tbltest::readFileBytes(t.plik("DZIENNIK")));
         },
         ".DZIENNIK.dbf.struct", 0},
    };
    const fs::path przedUszkodzeniem = zachowajRok();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        przywrocRok(przedUszkodzeniem);
        p.uszkodz(*this);
        // The damage is real: the independent reader sees the damage before the run.
        if (p.pustych > 0) {
            EXPECT_EQ(tbltest::odczytDbfread(plik("WPISY"), "NUMER_DOK").size(), std::size_t(Wierszy + p.pustych));
        }

        const Wynik w = uruchom({"-x"}, true, {}, {}, true, 30000);
        EXPECT_EQ(w.kod, 0) << w.komunikaty << w.bledy;
        EXPECT_LT(w.sekundy, 20.0);
        EXPECT_NE(w.komunikaty.find("naprawiono"), std::string::npos) << w.komunikaty;
        EXPECT_NE(w.komunikaty.find(p.plikWKomunikacie), std::string::npos) << w.komunikaty;
        EXPECT_EQ(w.komunikaty.find("nie naprawiono"), std::string::npos) << w.komunikaty;
        EXPECT_EQ(w.komunikaty.find("NIEPOWODZENIE"), std::string::npos) << w.komunikaty;
        for (const char* t : {"WPISY", "DZIENNIK"})
            EXPECT_EQ(caleWiersze(t, Wierszy), "") << t;
        for (const auto& e : fs::directory_iterator(rok))
            EXPECT_NE(e.path().filename().string().front(), '.') << "left over: " << e.path();

        // New rows with notes land after the old ones and harm none of them.
        for (const char* t : {"WPISY", "DZIENNIK"}) {
            dopisz(t, Wierszy + 1, Wierszy + 3);
            EXPECT_EQ(caleWiersze(t, Wierszy + 3), "") << t << " after new rows";
        }
        // A second run finds nothing more.
        const Wynik drugi = uruchom({"-x"}, true, {}, {}, true, 30000);
        EXPECT_EQ(drugi.kod, 0) << drugi.komunikaty;
        EXPECT_EQ(drugi.komunikaty.find("Konserwacja tabel:"), std::string::npos) << drugi.komunikaty;
    }
}

// Damage that cannot be repaired without guessing: the run ends non-zero within seconds
// with a message naming the file, leaves that file byte for byte as it was, and the rows
// of the other tables stay whole.
TEST_F(UsterkiKonserwacjiTest, UnrepairableDamageFailsTheRunNamingTheFileAndTouchesNothing)
{
    struct Przypadek {
        const char* opis;
        std::function<void(const fs::path&)> uszkodz;
    };
    const std::vector<Przypadek> przypadki{
        {"header length not matching the fields", [](const fs::path& p) { tbltest::ustawDlugoscNaglowka(p, 97); }},
        {"record length not matching the fields", [](const fs::path& p) { tbltest::ustawDlugoscRekordu(p, 13); }},
    };
    const fs::path przedUszkodzeniem = zachowajRok();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        przywrocRok(przedUszkodzeniem);
        p.uszkodz(plik("DZIENNIK"));
        const std::string uszkodzony = tbltest::readFileBytes(plik("DZIENNIK"));

        const Wynik w = uruchom({"-x"}, true, {}, {}, true, 30000);
        EXPECT_NE(w.kod, 0) << w.komunikaty << w.bledy;
        EXPECT_NE(w.kod, -2) << "crashed: " << w.bledy;
        EXPECT_LT(w.sekundy, 20.0);
        EXPECT_NE(w.komunikaty.find("NIEPOWODZENIE: "), std::string::npos) << w.komunikaty;
        EXPECT_NE(w.komunikaty.find(plik("DZIENNIK").filename().string()), std::string::npos) << w.komunikaty;
        EXPECT_NE(w.komunikaty.find("nie naprawiono"), std::string::npos) << w.komunikaty;
        EXPECT_EQ(tbltest::readFileBytes(plik("DZIENNIK")), uszkodzony);
        EXPECT_EQ(caleWiersze("WPISY", Wierszy), "");
    }
}
