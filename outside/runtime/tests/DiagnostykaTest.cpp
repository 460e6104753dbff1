// Diagnostics: trace lines with time stamps, entry/exit lines of scopes, where errors are
// recorded in each mode, whole lines under concurrent writers, and masked secrets.
#include "runtime/Diagnostyka.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <thread>
#include <unistd.h>

using namespace rt;
namespace fs = std::filesystem;

namespace {

class DiagnostykaTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("rt-diag-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override {
        Diagnostyka::zakoncz();
        Diagnostyka::ustawPlikBledow({});
        fs::remove_all(dir);
    }
    static std::vector<std::string> lines(const fs::path& p) {
        std::ifstream f(p);
        std::vector<std::string> out;
        for (std::string l; std::getline(f, l);) out.push_back(l);
        return out;
    }
    // The part after "yyyy-mm-dd hh:mm:ss.mmm ".
    static std::string body(const std::string& line) {
        static const std::regex stamp(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} )");
        std::smatch m;
        if (!std::regex_search(line, m, stamp)) return "(no time stamp) " + line;
        return m.suffix();
    }
    fs::path dir;
};

} // namespace

TEST_F(DiagnostykaTest, TraceWritesStampedLinesOnlyWhileOn) {
    const fs::path file = dir / "log" / "diagnostyka.txt";  // folder made on demand
    Diagnostyka::trace("przed włączeniem");
    EXPECT_FALSE(Diagnostyka::wlaczona());
    EXPECT_FALSE(fs::exists(file));

    Diagnostyka::wlacz(file);
    EXPECT_TRUE(Diagnostyka::wlaczona());
    Diagnostyka::trace("+OknaStartowe");
    Diagnostyka::trace("dwie\nlinie");
    Diagnostyka::zakoncz();
    EXPECT_FALSE(Diagnostyka::wlaczona());
    Diagnostyka::trace("po zakończeniu");

    Diagnostyka::wlacz(file);  // appends to what is there
    Diagnostyka::trace("-OknaStartowe");
    Diagnostyka::zakoncz();

    const auto l = lines(file);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(body(l[0]), "+OknaStartowe");
    EXPECT_EQ(body(l[1]), "dwie linie") << "one record is one line";
    EXPECT_EQ(body(l[2]), "-OknaStartowe");
}

TEST_F(DiagnostykaTest, UnwritableTraceFileIsAnError) {
    fs::create_directories(dir);
    EXPECT_THROW(Diagnostyka::wlacz(dir), Error);  // a folder, not a file
    EXPECT_FALSE(Diagnostyka::wlaczona());
}

TEST_F(DiagnostykaTest, ScopeWritesEntryAndExitAlsoThroughAnException) {
    const fs::path file = dir / "d.txt";
    {
        Diagnostyka::Zakres off("Okno", "niewidoczne");  // off: nothing now or later
    }
    Diagnostyka::wlacz(file);
    try {
        Diagnostyka::Zakres outer("Okno", "zaladujPasekNarzedzi");
        Diagnostyka::Zakres inner("Ustawienia", "ini");
        throw Error("przerwane");
    } catch (const Error&) {
    }
    const auto l = lines(file);
    std::vector<std::string> bodies;
    for (const auto& x : l) bodies.push_back(body(x));
    const std::vector<std::string> expected{"+Okno:zaladujPasekNarzedzi", "+Ustawienia:ini", "-Ustawienia:ini",
                                            "-Okno:zaladujPasekNarzedzi"};
    EXPECT_EQ(bodies, expected);
}

TEST_F(DiagnostykaTest, ErrorsAreAlwaysRecordedSomewhere) {
    const fs::path trace = dir / "trace.txt";
    const fs::path errors = dir / "bledy.txt";
    fs::create_directories(dir);

    // Off, no error log: stderr.
    ::testing::internal::CaptureStderr();
    Diagnostyka::raportujBlad("KSeF():zakoncz", "brak połączenia");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[KSeF():zakoncz]: brak połączenia"), std::string::npos) << err;

    // Off, error log set: that file, appended.
    Diagnostyka::ustawPlikBledow(errors);
    Diagnostyka::raportujBlad("Opcje:zapisz", "dysk pełny");
    Diagnostyka::raportujBlad("bez kroku");
    auto e = lines(errors);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(body(e[0]), "BŁĄD [Opcje:zapisz]: dysk pełny");
    EXPECT_EQ(body(e[1]), "BŁĄD: bez kroku");

    // On: the trace file, not the error log.
    Diagnostyka::wlacz(trace);
    Diagnostyka::raportujBlad("PulaZbiorow", "plik zablokowany");
    EXPECT_EQ(lines(errors).size(), 2u);
    const auto t = lines(trace);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(body(t[0]), "BŁĄD [PulaZbiorow]: plik zablokowany");
}

TEST_F(DiagnostykaTest, ConcurrentWritersLeaveWholeLines) {
    const fs::path file = dir / "d.txt";
    Diagnostyka::wlacz(file);
    constexpr int Threads = 8, Lines = 200;
    std::vector<std::thread> ts;
    for (int t = 0; t < Threads; ++t)
        ts.emplace_back([t] {
            for (int i = 0; i < Lines; ++i)
                Diagnostyka::trace("watek " + std::to_string(t) + " linia " + std::to_string(i) + " koniec");
        });
    for (auto& t : ts) t.join();
    Diagnostyka::zakoncz();
    const auto l = lines(file);
    ASSERT_EQ(l.size(), static_cast<std::size_t>(Threads * Lines));
    const std::regex whole(R"(watek \d+ linia \d+ koniec)");
    for (const auto& x : l) ASSERT_TRUE(std::regex_match(body(x), whole)) << x;
}

TEST(Secrets, MaskedWhateverTheirLength) {
    EXPECT_EQ(maskSecret("tajne-haslo-123"), "***");
    EXPECT_EQ(maskSecret("x"), "***");
    EXPECT_EQ(maskSecrets("POST token=abc123&pin=99 odpowiedź abc123", {"abc123", "99", ""}),
              "POST token=***&pin=*** odpowiedź ***");
    EXPECT_EQ(maskSecrets("nic do ukrycia", {"haslo"}), "nic do ukrycia");
}

// The user part of any address is masked whole in the trace, the error record and every
// message, also when the caller forgot to: a password may hold "/", "@", ":" and quotes.
TEST_F(DiagnostykaTest, AddressCredentialsNeverReachTheTraceErrorsOrMessages) {
    const fs::path trace = dir / "trace.txt";
    fs::create_directories(dir);
    const std::string adres = "ftp://jan:ta/jn@e:h\"aslo@serwer.pl:2121/dane/Firma.zip";
    EXPECT_EQ(maskAddressCredentials(adres), "ftp://***@serwer.pl:2121/dane/Firma.zip");
    const std::pair<std::string, std::string> teksty[] = {
        {"pobieranie " + adres + " nieudane", "pobieranie ftp://***@serwer.pl:2121/dane/Firma.zip nieudane"},
        {"\"ftp://a:b/c@h/x\" i \"https://u:p@w/y\"", "\"ftp://***@h/x\" i \"https://***@w/y\""},
        {"ftp://serwer/Firma.zip: brak pliku; pomoc@firma.pl", "ftp://serwer/Firma.zip: brak pliku; pomoc@firma.pl"},
        {"C:\\Biuro\\jan@Firma.zip", "C:\\Biuro\\jan@Firma.zip"},
        {"ftp://jan:x y@serwer/F.zip: użytkownik jan@serwer odrzucony",
         "ftp://***@serwer/F.zip: użytkownik jan@serwer odrzucony"},
        {"https://example.org/a b", "https://example.org/a b"},
    };
    for (const auto& [tekst, ukryty] : teksty)
        EXPECT_EQ(maskAddressCredentialsInText(tekst), ukryty) << tekst;

    Diagnostyka::wlacz(trace);
    Diagnostyka::trace("zapamietaj firme parametr: " + adres);
    Diagnostyka::raportujBlad("Officekit", "nie można pobrać " + adres);
    for (const std::string& l : lines(trace)) {
        EXPECT_EQ(l.find("ta/jn"), std::string::npos) << l;
        EXPECT_EQ(l.find("aslo"), std::string::npos) << l;
        EXPECT_NE(l.find("***@serwer.pl"), std::string::npos) << l;
    }

    auto komunikaty = std::make_shared<ScriptedMessages>();
    setMessageFace(komunikaty);
    NIEPOWODZENIE("Nie można pobrać danych firmy z " + adres);
    POWIADOMIENIE(adres);
    setMessageFace(nullptr);
    ASSERT_EQ(komunikaty->texts().size(), 2u);
    for (const std::string& t : komunikaty->texts())
        EXPECT_EQ(t.find("jn@e"), std::string::npos) << t;
}
