// The FTP client against a real FTP server on 127.0.0.1: addresses and their masking,
// TLS required by default, whole files only under their real names, readable failures.
#include "net/KlientFtp.h"
#include "net/SerwerFtpTestowy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string uzytkownik = "ksiegowa";
const std::string haslo = "Sekret-77";

class KlientFtpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!net::SerwerFtpTestowy::dostepny())
            GTEST_SKIP() << "python3-pyftpdlib is not installed (scripts/packages.sh)";
        folder = fs::temp_directory_path() / ("kalvero-ftp-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "biuro");
    }
    void TearDown() override
    {
        serwer.reset();
        fs::remove_all(folder);
    }
    void uruchom(bool zapis = true)
    {
        serwer = std::make_unique<net::SerwerFtpTestowy>(folder, uzytkownik, haslo, zapis);
    }
    std::string adres(const std::string& dane = uzytkownik + ":" + haslo) const
    {
        return "ftp://" + dane + "@127.0.0.1:" + std::to_string(serwer->port()) + "/biuro/";
    }
    static net::KlientFtp::Ustawienia bezTls()
    {
        net::KlientFtp::Ustawienia u;
        u.bezSzyfrowania = true;
        return u;
    }
    std::set<std::string> naSerwerze() const
    {
        std::set<std::string> s;
        for (const auto& e : fs::directory_iterator(folder / "biuro"))
            s.insert(e.path().filename().string());
        return s;
    }
    static std::string czytaj(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path folder;
    std::unique_ptr<net::SerwerFtpTestowy> serwer;
};

} // namespace

TEST(AdresFtp, PartsAndMasking)
{
    struct Przypadek {
        std::string adres;
        bool poprawny;
        std::string host, sciezka, uzytkownik, haslo;
        int port;
        std::string ukryty;
    };
    for (const Przypadek& p : std::vector<Przypadek>{
             {"ftp://jan:tajne@serwer.pl/dane/Firma.zip", true, "serwer.pl", "dane/Firma.zip", "jan", "tajne", 21,
              "ftp://***@serwer.pl/dane/Firma.zip"},
             {"FTP://jan@serwer.pl:2121/Firma A.zip", true, "serwer.pl", "Firma A.zip", "jan", "", 2121,
              "FTP://***@serwer.pl:2121/Firma A.zip"},
             // An "@" or ":" of a password comes percent-encoded; masked whole all the same.
             {"ftp://jan:a%40b%3Ac@10.0.0.1/x%20y/F.zip", true, "10.0.0.1", "x y/F.zip", "jan", "a@b:c", 21,
              "ftp://***@10.0.0.1/x%20y/F.zip"},
             {"ftp://serwer/Firma.zip", true, "serwer", "Firma.zip", "", "", 21, "ftp://serwer/Firma.zip"},
             {"ftp://serwer:99999/F.zip", false, "", "", "", "", 0, "ftp://serwer:99999/F.zip"},
             {"ftp://jan:x@/F.zip", false, "", "", "", "", 0, "ftp://***@/F.zip"},
             // Typed unencoded, a "/" or "@" of a password is still part of it and masked whole.
             {"ftp://jan:ab/cd@serwer.pl/dane/F.zip", true, "serwer.pl", "dane/F.zip", "jan", "ab/cd", 21,
              "ftp://***@serwer.pl/dane/F.zip"},
             {"ftp://jan:/@serwer.pl/F.zip", true, "serwer.pl", "F.zip", "jan", "/", 21, "ftp://***@serwer.pl/F.zip"},
             {"ftp://serwer:21/dane/F.zip", true, "serwer", "dane/F.zip", "", "", 21, "ftp://serwer:21/dane/F.zip"},
             {"C:\\Biuro\\jan@Firma.zip", false, "", "", "", "", 0, "C:\\Biuro\\jan@Firma.zip"},
         }) {
        SCOPED_TRACE(p.adres);
        const auto a = net::AdresFtp::z(p.adres);
        ASSERT_EQ(a.has_value(), p.poprawny);
        if (a) {
            EXPECT_EQ(a->host, p.host);
            EXPECT_EQ(a->port, p.port);
            EXPECT_EQ(a->sciezka, p.sciezka);
            EXPECT_EQ(a->uzytkownik, p.uzytkownik);
            EXPECT_EQ(a->haslo, p.haslo);
            EXPECT_EQ(a->doPokazania().find('@'), std::string::npos);
        }
        EXPECT_EQ(net::ukryjDaneLogowania(p.adres), p.ukryty);
    }
    // Masking never stops short of the last "@", whatever the password holds.
    for (const char* adres : {"ftp://jan:a@b/c@serwer.pl/F.zip", "ftp://jan:a/b@c/d@serwer.pl/F.zip",
                              "ftp://jan:a'b\"c d/e@serwer.pl/F.zip"})
        EXPECT_EQ(net::ukryjDaneLogowania(adres), "ftp://***@serwer.pl/F.zip") << adres;
}

TEST_F(KlientFtpTest, FilesGoUnderTheirNamesOnlyWhenWholeAndComeBackTheSame)
{
    uruchom();
    const net::KlientFtp k(adres() + "Firma.zip", bezTls());   // a file name after the folder is ignored
    ASSERT_TRUE(k.poprawny());
    std::string tresc = "stare";
    net::WynikFtp w = k.pobierzTekst("Firma.lck", tresc);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.brakPliku);
    EXPECT_TRUE(tresc.empty());
    EXPECT_NE(w.blad.find("nie ma pliku Firma.lck"), std::string::npos) << w.blad;

    ASSERT_TRUE(k.wyslijTekst("Firma.lck", "host=a\n").ok);
    w = k.wyslijTekst("Firma.lck", "host=b\n");
    ASSERT_TRUE(w.ok) << w.blad;
    EXPECT_EQ(czytaj(folder / "biuro" / "Firma.lck"), "host=b\n") << "replaced over the existing file";
    ASSERT_TRUE(k.pobierzTekst("Firma.lck", tresc).ok);
    EXPECT_EQ(tresc, "host=b\n");

    // A binary file of a few megabytes, every byte value, there and back.
    std::string duzy;
    for (int i = 0; i < 3 * 1024 * 1024; ++i)
        duzy += static_cast<char>((i * 7 + i / 251) & 0xff);
    const fs::path lokalny = folder / "lokalny.zip";
    std::ofstream(lokalny, std::ios::binary) << duzy;
    w = k.wyslij("Firma A.zip", lokalny);
    ASSERT_TRUE(w.ok) << w.blad;
    EXPECT_EQ(czytaj(folder / "biuro" / "Firma A.zip"), duzy);
    const fs::path pobrany = folder / "pobrany.zip";
    std::ofstream(pobrany) << "stara zawartość";
    ASSERT_TRUE(k.pobierz("Firma A.zip", pobrany).ok);
    EXPECT_EQ(czytaj(pobrany), duzy);
    EXPECT_EQ(naSerwerze(), (std::set<std::string>{"Firma.lck", "Firma A.zip"})) << "no temporary names left";

    ASSERT_TRUE(k.usun("Firma.lck").ok);
    EXPECT_FALSE(k.usun("Firma.lck").ok);
    EXPECT_EQ(naSerwerze(), (std::set<std::string>{"Firma A.zip"}));

    // A download that fails leaves no local file behind.
    EXPECT_TRUE(k.pobierz("Brak.zip", pobrany).brakPliku);
    EXPECT_FALSE(fs::exists(pobrany));
}

TEST_F(KlientFtpTest, FailuresLeaveTheServerAsItWasAndNeverShowTheCredentials)
{
    fs::create_directories(folder / "biuro");
    std::ofstream(folder / "biuro" / "Firma.zip", std::ios::binary) << "archiwum na serwerze";
    const fs::path lokalny = folder / "nowy.zip";
    std::ofstream(lokalny, std::ios::binary) << "nowe archiwum";
    struct Przypadek {
        std::string opis;
        bool zapisNaSerwerze;
        std::string dane;                    // user and password in the address
        net::KlientFtp::Ustawienia ust;
        std::string fragment;
    };
    net::KlientFtp::Ustawienia zUstawien = bezTls();
    zUstawien.uzytkownik = uzytkownik;
    zUstawien.haslo = "Zle-" + haslo;
    for (const Przypadek& p : std::vector<Przypadek>{
             {"read-only server", false, uzytkownik + ":" + haslo, bezTls(), "nie przyjął pliku Firma.zip"},
             {"wrong password", true, uzytkownik + ":Zle-" + haslo, bezTls(), "nie przyjął nazwy użytkownika lub hasła"},
             {"wrong password from the settings", true, "", zUstawien, "nie przyjął nazwy użytkownika lub hasła"},
             // TLS is required unless plain FTP is allowed: the password never goes out unencrypted.
             {"plain server, TLS required", true, uzytkownik + ":" + haslo, {}, "nie obsługuje połączeń szyfrowanych"},
         }) {
        SCOPED_TRACE(p.opis);
        uruchom(p.zapisNaSerwerze);
        const std::string a = p.dane.empty() ? "ftp://127.0.0.1:" + std::to_string(serwer->port()) + "/biuro/"
                                             : adres(p.dane);
        const net::KlientFtp k(a, p.ust);
        const net::WynikFtp w = k.wyslij("Firma.zip", lokalny);
        EXPECT_FALSE(w.ok);
        EXPECT_NE(w.blad.find(p.fragment), std::string::npos) << w.blad;
        EXPECT_NE(w.blad.find("ftp://127.0.0.1:" + std::to_string(serwer->port()) + "/biuro/"), std::string::npos)
            << w.blad;
        EXPECT_EQ(w.blad.find(haslo), std::string::npos) << w.blad;
        EXPECT_EQ(w.blad.find(uzytkownik), std::string::npos) << w.blad;
        EXPECT_EQ(czytaj(folder / "biuro" / "Firma.zip"), "archiwum na serwerze");
        EXPECT_EQ(naSerwerze(), (std::set<std::string>{"Firma.zip"}));
        serwer.reset();
    }
    // No server at all.
    uruchom();
    const std::string a = adres();
    serwer->zatrzymaj();
    const net::WynikFtp w = net::KlientFtp(a, bezTls()).wyslij("Firma.zip", lokalny);
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.blad.find("Nie można połączyć się z serwerem FTP"), std::string::npos) << w.blad;
    EXPECT_EQ(czytaj(folder / "biuro" / "Firma.zip"), "archiwum na serwerze");
}

TEST_F(KlientFtpTest, ATransferCutHalfwayNeverReplacesTheServersFile)
{
    uruchom();
    std::ofstream(folder / "biuro" / "Firma.zip", std::ios::binary) << "archiwum na serwerze";
    const fs::path lokalny = folder / "nowy.zip";
    {
        std::ofstream out(lokalny, std::ios::binary);
        const std::string blok(1024 * 1024, 'x');
        for (int i = 0; i < 64; ++i)
            out << blok;
    }
    net::KlientFtp::Ustawienia u = bezTls();
    u.czasPolaczenia = std::chrono::seconds(1);
    u.czasBezruchu = std::chrono::seconds(1);
    const net::KlientFtp k(adres(), u);
    auto wysylka = std::async(std::launch::async, [&] { return k.wyslij("Firma.zip", lokalny); });
    // The server freezes as soon as the data start to arrive under the temporary name.
    bool zamrozony = false;
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!zamrozony && std::chrono::steady_clock::now() < koniec &&
           wysylka.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        for (const auto& nazwa : naSerwerze())
            if (nazwa.starts_with("Firma.zip.wysylanie-")) {
                serwer->wstrzymaj();
                zamrozony = true;
            }
    }
    ASSERT_TRUE(zamrozony) << "the upload ended before it could be cut";
    const net::WynikFtp w = wysylka.get();
    serwer->wznow();
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.blad.find("Przekroczono czas oczekiwania"), std::string::npos) << w.blad;
    EXPECT_EQ(czytaj(folder / "biuro" / "Firma.zip"), "archiwum na serwerze") << "the real name was never written";
}
