// The accounting-office check-out and check-in: a folder source used in place, a .zip source
// on a share or on an FTP server (a real one on 127.0.0.1) unpacked into a local copy with a
// lock file beside it and packed back at exit, and the stops for a company open elsewhere,
// a hostile archive, a server that fails or refuses.
#include "appkit/Aplikacja.h"
#include "kalvero/remote/Officekit.h"
#include "corekit/Zip.h"
#include "kalvero/years/BackUp.h"
#include "net/SerwerFtpTestowy.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Error.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class OfficekitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        baza = fs::temp_directory_path() /
               ("kalvero-biuro-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(baza);
        fs::create_directories(baza / "Kalvero");
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        auto& z = rt::Zmienne::instance();
        z.clear();
        z.set("oApp", rt::Value(std::static_pointer_cast<rt::Object>(std::make_shared<appkit::Aplikacja>("1"))));
        z.set("KatalogProgramu", (baza / "Kalvero").generic_string());
        z.set("KatalogKorzenia", rt::tekstKatalogu(baza / "Kalvero" / "Dane"));
        z.set("KatalogDanych", rt::tekstKatalogu(baza / "Kalvero" / "Dane" / "2025"));
        z.set("gFirma", "");
        z.set("gFirmaZrodlo", "");
    }
    void TearDown() override
    {
        rt::setMessageFace(nullptr);
        fs::remove_all(baza);
    }
    void checkOut(const std::string& zrodlo)
    {
        const std::vector<rt::Value> a{rt::Value(zrodlo), rt::Value(false)};
        rt::NameRegistry::instance().classObject("Officekit")->send("checkOut", a);
    }
    // A company archive on the office share: Tabele and a year with one file.
    fs::path archiwumFirmy(const std::string& nazwa = "Firma")
    {
        const fs::path zrodlo = baza / "Zrodlo" / nazwa;
        zapisz(zrodlo / "Tabele" / "T.dbf", "tabele");
        zapisz(zrodlo / "2025" / "A.txt", "z serwera");
        fs::create_directories(baza / "Biuro");
        const fs::path zip = baza / "Biuro" / (nazwa + ".zip");
        corekit::zip::spakuj(zrodlo, zip);
        return zip;
    }
    static void zapisz(const fs::path& p, const std::string& tresc)
    {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << tresc;
    }
    static std::string czytaj(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The archive's files with their contents.
    std::map<std::string, std::string> zawartosc(const fs::path& zip)
    {
        const fs::path cel = baza / ("sprawdzenie-" + std::to_string(++sprawdzen));
        corekit::zip::rozpakuj(zip, cel);
        std::map<std::string, std::string> m;
        for (const auto& e : fs::recursive_directory_iterator(cel))
            if (e.is_regular_file())
                m[e.path().lexically_relative(cel).generic_string()] = czytaj(e.path());
        return m;
    }
    fs::path lokalna() const { return baza / "Kalvero" / "OfficekitLokalne" / "Firma"; }
    fs::path baza;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    int sprawdzen = 0;
};

} // namespace

TEST_F(OfficekitTest, AFolderSourceBecomesTheDataRoot)
{
    fs::create_directories(baza / "Biuro" / "Firma A");
    checkOut((baza / "Biuro" / "Firma A").string());
    auto& z = rt::Zmienne::instance();
    EXPECT_EQ(z.text("gFirma"), "Firma A");
    EXPECT_EQ(z.text("gFirmaZrodlo"), (baza / "Biuro" / "Firma A").string());
    EXPECT_EQ(z.text("KatalogKorzenia"), rt::tekstKatalogu(baza / "Biuro" / "Firma A"));
    // The year folder of another root is not carried over.
    EXPECT_EQ(z.text("KatalogDanych"), rt::tekstKatalogu(baza / "Biuro" / "Firma A"));
    EXPECT_EQ(z.text("KatalogCorekit"), rt::tekstKatalogu(baza / "Kalvero" / "Corekit" / "Kalvero"));
    EXPECT_TRUE(komunikaty->recorded().empty());
}

TEST_F(OfficekitTest, ANameIsLookedUpUnderTheOfficekitFolder)
{
    fs::create_directories(baza / "Kalvero" / "Officekit" / "Firma1");
    checkOut("Firma1");
    EXPECT_EQ(rt::Zmienne::instance().text("KatalogKorzenia"),
              rt::tekstKatalogu(baza / "Kalvero" / "Officekit" / "Firma1"));
}

TEST_F(OfficekitTest, StopsThatEndTheProgram)
{
    struct Przypadek {
        std::string zrodlo;
        std::string komunikat;
    };
    fs::create_directories(baza / "Otwarta");
    auto kontrola = tbl::openTable(*tbl::Dictionary::instance().find("KONTROLA"), false, baza / "Otwarta");
    ASSERT_TRUE(kontrola->fileLock());
    for (const Przypadek& p : std::vector<Przypadek>{
             {(baza / "Otwarta").string(), "Program jest już otwarty dla wybranej firmy"},
             {(baza / "Brak").string(), "Program zatrzymany"},
             {(baza / "firma.ZIP").string(), "Program zatrzymany"},
             {"ftp://serwer/firma", "Program zatrzymany"},
         }) {
        SCOPED_TRACE(p.zrodlo);
        komunikaty->clear();
        EXPECT_THROW(checkOut(p.zrodlo), rt::FatalError);
        ASSERT_FALSE(komunikaty->recorded().empty());
        EXPECT_EQ(komunikaty->recorded().back().kind, rt::MessageKind::BladKrytyczny);
        EXPECT_EQ(komunikaty->texts().back(), p.komunikat);
        EXPECT_EQ(rt::Zmienne::instance().text("gFirma"), "");
    }
}

TEST_F(OfficekitTest, AnArchiveIsCheckedOutIntoALocalCopyAndPackedBackAtCheckIn)
{
    const fs::path zip = archiwumFirmy();
    checkOut("\"" + zip.string() + "\"");   // quotes around the source are dropped
    auto& z = rt::Zmienne::instance();
    EXPECT_EQ(z.text("gFirma"), "Firma");
    EXPECT_EQ(z.text("gFirmaZrodlo"), zip.string());
    EXPECT_EQ(z.text("KatalogKorzenia"), rt::tekstKatalogu(lokalna()));
    EXPECT_EQ(czytaj(lokalna() / "2025" / "A.txt"), "z serwera");
    const fs::path lck = baza / "Biuro" / "Firma.lck";
    ASSERT_TRUE(fs::exists(lck));
    EXPECT_NE(czytaj(lck).find("uuid="), std::string::npos);
    EXPECT_TRUE(komunikaty->recorded().empty());

    zapisz(lokalna() / "2025" / "B.txt", "praca w biurze");
    fs::remove(lokalna() / "2025" / "A.txt");
    kalvero::Officekit::checkIn();
    EXPECT_TRUE(komunikaty->recorded().empty()) << "the same check-out's lock: no question";
    const auto dane = zawartosc(zip);
    EXPECT_EQ(dane.count("2025/A.txt"), 0u);
    EXPECT_EQ(dane.at("2025/B.txt"), "praca w biurze");
    EXPECT_EQ(dane.at("Tabele/T.dbf"), "tabele");
    EXPECT_FALSE(fs::exists(lokalna()));
    EXPECT_FALSE(fs::exists(lck));
    EXPECT_EQ(fs::directory_iterator(baza / "Biuro")->path(), zip) << "nothing else left on the share";
}

TEST_F(OfficekitTest, ASecondComputerIsAskedAndStoppedUnlessItTakesTheCompanyOver)
{
    archiwumFirmy();
    // A relative name is looked for in the office folder.
    fs::create_directories(baza / "Kalvero" / "Officekit");
    fs::rename(baza / "Biuro" / "Firma.zip", baza / "Kalvero" / "Officekit" / "Firma.zip");
    checkOut("Firma.zip");
    const fs::path lck = baza / "Kalvero" / "Officekit" / "Firma.lck";
    const std::string blokadaA = czytaj(lck);
    ASSERT_FALSE(blokadaA.empty());

    // The other computer: its own program folder, the same office folder.
    auto& z = rt::Zmienne::instance();
    z.set("gFirma", "");
    z.set("KatalogProgramu", (baza / "Drugi").generic_string());
    const std::string zrodlo = (baza / "Kalvero" / "Officekit" / "Firma.zip").string();
    komunikaty->answer(false);
    EXPECT_THROW(checkOut(zrodlo), rt::FatalError);
    ASSERT_EQ(komunikaty->recorded().size(), 2u);
    EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Pytanie);
    EXPECT_EQ(komunikaty->texts()[0].rfind("Dane firmy \"Firma\" zostały już otwarte na komputerze \"", 0), 0u);
    EXPECT_NE(komunikaty->texts()[0].find("Czy mimo to chcesz otworzyć firmę?"), std::string::npos);
    EXPECT_EQ(komunikaty->texts()[1], "Program zatrzymany");
    EXPECT_EQ(czytaj(lck), blokadaA) << "the first computer's lock stays";
    EXPECT_FALSE(fs::exists(baza / "Drugi" / "OfficekitLokalne" / "Firma"));
    EXPECT_EQ(z.text("gFirma"), "");

    komunikaty->clear();
    komunikaty->answer(true);
    checkOut(zrodlo);
    EXPECT_EQ(z.text("gFirma"), "Firma");
    EXPECT_NE(czytaj(lck), blokadaA) << "taken over: a lock of its own";
    EXPECT_TRUE(fs::exists(baza / "Drugi" / "OfficekitLokalne" / "Firma" / "2025" / "A.txt"));
}

TEST_F(OfficekitTest, CheckInDecidesByTheLockFoundBesideTheArchive)
{
    struct Przypadek {
        std::string opis;
        std::optional<std::string> blokada;   // the lock file found: none, this check-out's, another's
        std::optional<bool> odpowiedz;
        bool zapisane;
    };
    for (const Przypadek& p : std::vector<Przypadek>{
             {"same", std::string("ta sama"), std::nullopt, true},
             {"missing, yes", std::nullopt, true, true},
             {"missing, no", std::nullopt, false, false},
             {"another, yes", std::string("host=inny\nuuid=obcy\ndate=01.02.2025 10:00:00\n"), true, true},
             {"another, no", std::string("host=inny\nuuid=obcy\ndate=01.02.2025 10:00:00\n"), false, false},
         }) {
        SCOPED_TRACE(p.opis);
        fs::remove_all(baza / "Biuro");
        fs::remove_all(baza / "Zrodlo");
        const fs::path zip = archiwumFirmy();
        const fs::path lck = baza / "Biuro" / "Firma.lck";
        komunikaty->clear();
        rt::Zmienne::instance().set("gFirma", "");
        checkOut(zip.string());
        zapisz(lokalna() / "2025" / "A.txt", "zmienione");
        if (!p.blokada)
            fs::remove(lck);
        else if (*p.blokada != "ta sama")
            zapisz(lck, *p.blokada);
        if (p.odpowiedz)
            komunikaty->answer(*p.odpowiedz);
        kalvero::Officekit::checkIn();
        EXPECT_EQ(komunikaty->recorded().size(), p.odpowiedz ? 1u : 0u);
        if (p.blokada && *p.blokada != "ta sama") {
            ASSERT_FALSE(komunikaty->texts().empty());
            EXPECT_NE(komunikaty->texts()[0].find("Dane na serwerze są teraz otwarte na komputerze inny."),
                      std::string::npos);
            EXPECT_NE(komunikaty->texts()[0].find("Dane zostały pobrane 01.02.2025 10:00:00"), std::string::npos);
        }
        EXPECT_EQ(zawartosc(zip).at("2025/A.txt"), p.zapisane ? "zmienione" : "z serwera");
        EXPECT_FALSE(fs::exists(lokalna()));
        EXPECT_FALSE(fs::exists(lck)) << "whichever computer it names";
    }
}

TEST_F(OfficekitTest, AnExistingLocalCopyIsOfferedAndAServerCopyReplacesItWhole)
{
    const fs::path zip = archiwumFirmy();
    struct Przypadek {
        std::string opis;
        int wybor;          // -1: the local copy may be used without asking
        bool zatrzymany;
        std::string a;      // 2025/A.txt afterwards
        bool staryZostaje;  // the local file not in the archive
    };
    for (const Przypadek& p : std::vector<Przypadek>{
             {"server", 0, false, "z serwera", false},
             {"local", 1, false, "lokalne", true},
             {"stop", 2, true, "lokalne", true},
             {"allowed local", -1, false, "lokalne", true},
         }) {
        SCOPED_TRACE(p.opis);
        fs::remove_all(lokalna());
        zapisz(lokalna() / "2025" / "A.txt", "lokalne");
        zapisz(lokalna() / "2025" / "STARY.txt", "tylko lokalnie");
        fs::remove(baza / "Biuro" / "Firma.lck");
        komunikaty->clear();
        rt::Zmienne::instance().set("gFirma", "");
        if (p.wybor >= 0)
            komunikaty->answerChoice(p.wybor);
        const std::vector<rt::Value> a{rt::Value(zip.string()), rt::Value(p.wybor < 0)};
        const auto checkOutZ = [&] { rt::NameRegistry::instance().classObject("Officekit")->send("checkOut", a); };
        if (p.zatrzymany) {
            EXPECT_THROW(checkOutZ(), rt::FatalError);
            EXPECT_EQ(komunikaty->texts().back(), "Program zatrzymany");
            EXPECT_FALSE(fs::exists(baza / "Biuro" / "Firma.lck")) << "a stop before anything was taken frees the lock";
        } else {
            checkOutZ();
            EXPECT_EQ(rt::Zmienne::instance().text("gFirma"), "Firma");
        }
        if (p.wybor >= 0) {
            EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::PytanieCustomowe);
            EXPECT_EQ(komunikaty->recorded()[0].title, "Odnaleziono dane firmy");
            EXPECT_EQ(komunikaty->texts()[0].rfind("Na lokalnym komputerze odnaleziono dane firmy \"Firma\",", 0), 0u);
        } else {
            EXPECT_TRUE(komunikaty->recorded().empty());
        }
        EXPECT_EQ(czytaj(lokalna() / "2025" / "A.txt"), p.a);
        EXPECT_EQ(fs::exists(lokalna() / "2025" / "STARY.txt"), p.staryZostaje);
    }
}

TEST_F(OfficekitTest, AHostileArchiveStopsTheCheckOutAndWritesNothingOutside)
{
    fs::create_directories(baza / "Biuro");
    const fs::path zip = baza / "Biuro" / "Firma.zip";
    // A local copy of a previous run, with a server copy that tries to leave its folder.
    zapisz(lokalna() / "2025" / "A.txt", "lokalne");
    zapisz(baza / "Zrodlo" / "Firma" / "2025" / "A.txt", "z serwera");
    zapisz(baza / "Zrodlo" / "ucieczka.txt", "poza");
    corekit::zip::spakuj(baza / "Zrodlo" / "Firma", zip);
    // Rename the entry "2025/A.txt" inside the archive to "../../x.txt" (same length).
    std::string d = czytaj(zip);
    for (std::size_t p = d.find("2025/A.txt"); p != std::string::npos; p = d.find("2025/A.txt", p))
        d.replace(p, 10, "../../x.tx");
    zapisz(zip, d);
    komunikaty->answerChoice(0);
    EXPECT_THROW(checkOut(zip.string()), rt::FatalError);
    EXPECT_EQ(komunikaty->texts().back(), "Program zatrzymany");
    bool powiedziano = false;
    for (const auto& t : komunikaty->texts())
        powiedziano = powiedziano || t.find("niedozwoloną ścieżkę \"../../x.tx\"") != std::string::npos;
    EXPECT_TRUE(powiedziano);
    EXPECT_EQ(czytaj(lokalna() / "2025" / "A.txt"), "lokalne") << "the local copy stays as it was";
    EXPECT_FALSE(fs::exists(baza / "Kalvero" / "x.tx"));
    EXPECT_FALSE(fs::exists(baza / "x.tx"));
    EXPECT_FALSE(fs::exists(baza / "Biuro" / "Firma.lck"));
    EXPECT_EQ(rt::Zmienne::instance().text("gFirma"), "");
}

namespace {

const std::string uzytkownikFtp = "biuro-jan";
const std::string hasloFtp = "Tajne-Haslo-91";

// The office's FTP server: Firma.zip in the folder "dane" of a real server on 127.0.0.1.
class OfficekitFtpTest : public OfficekitTest {
protected:
    void SetUp() override
    {
        if (!net::SerwerFtpTestowy::dostepny())
            GTEST_SKIP() << "python3-pyftpdlib is not installed (scripts/packages.sh)";
        OfficekitTest::SetUp();
        naSerwerze = baza / "Serwer";
        fs::create_directories(naSerwerze / "dane");
        zapisz(baza / "Zrodlo" / "Firma" / "Tabele" / "T.dbf", "tabele");
        zapisz(baza / "Zrodlo" / "Firma" / "2025" / "A.txt", "z serwera");
        corekit::zip::spakuj(baza / "Zrodlo" / "Firma", archiwum());
        ustawienia("FtpBezSzyfrowania=tak\n");
        uruchom();
    }
    void TearDown() override
    {
        serwer.reset();
        rt::Diagnostyka::zakoncz();
        OfficekitTest::TearDown();
    }
    void uruchom(bool zapis = true)
    {
        serwer.reset();
        serwer = std::make_unique<net::SerwerFtpTestowy>(naSerwerze, uzytkownikFtp, hasloFtp, zapis);
    }
    // Section "Inne" of the office settings.
    void ustawienia(const std::string& klucze)
    {
        zapisz(baza / "Kalvero" / "Corekit" / "Officekit" / "Ustawienia.ini", "[Inne]\n" + klucze);
    }
    std::string adres(const std::string& dane = uzytkownikFtp + ":" + hasloFtp) const
    {
        return "ftp://" + (dane.empty() ? std::string() : dane + "@") + "127.0.0.1:" +
               std::to_string(serwer->port()) + "/dane/Firma.zip";
    }
    fs::path archiwum() const { return naSerwerze / "dane" / "Firma.zip"; }
    fs::path blokada() const { return naSerwerze / "dane" / "Firma.lck"; }
    std::set<std::string> plikiSerwera() const
    {
        std::set<std::string> s;
        for (const auto& e : fs::directory_iterator(naSerwerze / "dane"))
            s.insert(e.path().filename().string());
        return s;
    }
    // Nothing but the local copies themselves: no working archive left beside them.
    std::set<std::string> obokKopii() const
    {
        std::set<std::string> s;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(baza / "Kalvero" / "OfficekitLokalne", ec))
            s.insert(e.path().filename().string());
        return s;
    }
    fs::path naSerwerze;
    std::unique_ptr<net::SerwerFtpTestowy> serwer;
};

} // namespace

TEST_F(OfficekitFtpTest, CheckOutAndCheckInRoundTripOverFtp)
{
    checkOut("\"" + adres() + "\"");
    auto& z = rt::Zmienne::instance();
    EXPECT_EQ(z.text("gFirma"), "Firma");
    EXPECT_EQ(z.text("gFirmaZrodlo"), adres()) << "the user stays part of an FTP address";
    EXPECT_EQ(z.text("KatalogKorzenia"), rt::tekstKatalogu(lokalna()));
    EXPECT_EQ(czytaj(lokalna() / "2025" / "A.txt"), "z serwera");
    EXPECT_EQ(czytaj(lokalna() / "Tabele" / "T.dbf"), "tabele");
    EXPECT_NE(czytaj(blokada()).find("uuid="), std::string::npos) << "the lock lies beside the archive on the server";
    EXPECT_EQ(obokKopii(), (std::set<std::string>{"Firma"}));
    EXPECT_TRUE(komunikaty->recorded().empty());

    const std::string przedZapisem = czytaj(archiwum());
    zapisz(lokalna() / "2025" / "B.txt", "praca w biurze");
    fs::remove(lokalna() / "2025" / "A.txt");
    kalvero::Officekit::checkIn();
    EXPECT_TRUE(komunikaty->recorded().empty()) << "the same check-out's lock: no question";
    EXPECT_NE(czytaj(archiwum()), przedZapisem);
    const auto dane = zawartosc(archiwum());
    EXPECT_EQ(dane.count("2025/A.txt"), 0u);
    EXPECT_EQ(dane.at("2025/B.txt"), "praca w biurze");
    EXPECT_EQ(dane.at("Tabele/T.dbf"), "tabele");
    EXPECT_EQ(plikiSerwera(), (std::set<std::string>{"Firma.zip"})) << "lock and temporary names gone";
    EXPECT_FALSE(fs::exists(lokalna()));
    EXPECT_TRUE(obokKopii().empty());

    // User and password from the office settings when the address has none; an existing
    // local copy from a failed check-in is offered without the server's file count.
    ustawienia("FtpBezSzyfrowania=tak\nFtpUzytkownik=" + uzytkownikFtp + "\nFtpHaslo=" + hasloFtp + "\n");
    zapisz(lokalna() / "2025" / "C.txt", "lokalne");
    z.set("gFirma", "");
    komunikaty->answerChoice(0);
    checkOut(adres(""));
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_EQ(komunikaty->recorded()[0].title, "Odnaleziono dane firmy");
    const std::string dialog = komunikaty->texts()[0];
    EXPECT_EQ(dialog.find("Liczba plików"), dialog.rfind("Liczba plików")) << "only the local copy is counted";
    EXPECT_EQ(czytaj(lokalna() / "2025" / "B.txt"), "praca w biurze");
    EXPECT_FALSE(fs::exists(lokalna() / "2025" / "C.txt")) << "the server's copy replaces the local one whole";
    EXPECT_TRUE(fs::exists(blokada()));
}

TEST_F(OfficekitFtpTest, AnotherComputersLockOnTheServerIsRefusedOrTakenOver)
{
    const std::string obca = "host=inny\nuuid=obcy\ndate=01.02.2025 10:00:00\n";
    zapisz(blokada(), obca);
    auto& z = rt::Zmienne::instance();
    komunikaty->answer(false);
    EXPECT_THROW(checkOut(adres()), rt::FatalError);
    ASSERT_EQ(komunikaty->recorded().size(), 2u);
    EXPECT_EQ(komunikaty->texts()[0].rfind("Dane firmy \"Firma\" zostały już otwarte na komputerze \"inny\".", 0), 0u);
    EXPECT_EQ(komunikaty->texts()[1], "Program zatrzymany");
    EXPECT_EQ(czytaj(blokada()), obca) << "the other computer's lock stays";
    EXPECT_FALSE(fs::exists(lokalna()));
    EXPECT_EQ(z.text("gFirma"), "");

    // Taken over, but the archive cannot be fetched: the other computer's lock comes back.
    fs::rename(archiwum(), baza / "Firma.zip");
    komunikaty->clear();
    komunikaty->answer(true);
    EXPECT_THROW(checkOut(adres()), rt::FatalError);
    EXPECT_EQ(komunikaty->texts().back(), "Nie można pobrać danych z serwera FTP");
    EXPECT_NE(komunikaty->texts()[1].find("nie ma pliku Firma.zip"), std::string::npos) << komunikaty->texts()[1];
    EXPECT_EQ(czytaj(blokada()), obca);
    EXPECT_EQ(plikiSerwera(), (std::set<std::string>{"Firma.lck"}));
    EXPECT_TRUE(obokKopii().empty());
    EXPECT_EQ(z.text("gFirmaZrodlo"), "");

    fs::rename(baza / "Firma.zip", archiwum());
    komunikaty->clear();
    komunikaty->answer(true);
    checkOut(adres());
    EXPECT_EQ(z.text("gFirma"), "Firma");
    const std::string nasza = czytaj(blokada());
    EXPECT_NE(nasza, obca);
    EXPECT_NE(nasza.find("uuid="), std::string::npos);

    // The other computer takes it back meanwhile: check-in asks, and "no" gives up the changes.
    zapisz(lokalna() / "2025" / "A.txt", "zmienione");
    zapisz(blokada(), obca);
    komunikaty->clear();
    komunikaty->answer(false);
    kalvero::Officekit::checkIn();
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_NE(komunikaty->texts()[0].find("Dane na serwerze są teraz otwarte na komputerze inny."), std::string::npos);
    EXPECT_EQ(zawartosc(archiwum()).at("2025/A.txt"), "z serwera");
    EXPECT_FALSE(fs::exists(lokalna()));
    EXPECT_EQ(plikiSerwera(), (std::set<std::string>{"Firma.zip"})) << "the lock found goes, whichever computer it names";
}

TEST_F(OfficekitFtpTest, AFailedUploadLeavesTheServerArchiveWholeAndTheLocalCopy)
{
    checkOut(adres());
    zapisz(lokalna() / "2025" / "A.txt", "praca w biurze");
    const std::string archiwumPrzed = czytaj(archiwum());
    const std::string blokadaPrzed = czytaj(blokada());
    auto& z = rt::Zmienne::instance();
    struct Przypadek {
        std::string opis;
        bool serwerDziala;
        bool zapis;
    };
    for (const Przypadek& p : std::vector<Przypadek>{
             {"the server refuses to store", true, false},
             {"the server is gone", false, false},
         }) {
        SCOPED_TRACE(p.opis);
        uruchom(p.zapis);
        z.set("gFirmaZrodlo", adres());   // the same folder, served anew
        if (!p.serwerDziala)
            serwer->zatrzymaj();
        komunikaty->clear();
        kalvero::Officekit::checkIn();
        ASSERT_EQ(komunikaty->recorded().size(), 1u);
        EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Niepowodzenie);
        const std::string t = komunikaty->texts()[0];
        EXPECT_EQ(t.rfind("Nie można przesłać danych firmy na serwer FTP ftp://***@127.0.0.1:", 0), 0u) << t;
        EXPECT_NE(t.find("Dane pozostaną na komputerze."), std::string::npos) << t;
        EXPECT_EQ(czytaj(archiwum()), archiwumPrzed);
        EXPECT_EQ(czytaj(blokada()), blokadaPrzed);
        EXPECT_EQ(plikiSerwera(), (std::set<std::string>{"Firma.zip", "Firma.lck"}));
        EXPECT_EQ(czytaj(lokalna() / "2025" / "A.txt"), "praca w biurze");
        EXPECT_EQ(obokKopii(), (std::set<std::string>{"Firma"}));
    }
    // Once the server takes files again, the kept copy goes up and everything is cleared.
    uruchom();
    z.set("gFirmaZrodlo", adres());
    komunikaty->clear();
    kalvero::Officekit::checkIn();
    EXPECT_TRUE(komunikaty->recorded().empty());
    EXPECT_EQ(zawartosc(archiwum()).at("2025/A.txt"), "praca w biurze");
    EXPECT_EQ(plikiSerwera(), (std::set<std::string>{"Firma.zip"}));
    EXPECT_FALSE(fs::exists(lokalna()));
}

TEST_F(OfficekitFtpTest, CredentialsNeverReachMessagesOrTheDiagnostics)
{
    const fs::path slad = baza / "Diagnostyka.txt";
    rt::Diagnostyka::wlacz(slad);
    auto& z = rt::Zmienne::instance();
    struct Przypadek {
        std::string opis;
        std::string ustawienia;
        std::string haslo;
        std::string fragment;   // of the failure reported before the stop
    };
    for (const Przypadek& p : std::vector<Przypadek>{
             {"wrong password", "FtpBezSzyfrowania=tak\n", "Zle" + hasloFtp, "nie przyjął nazwy użytkownika lub hasła"},
             // By default the server must speak TLS; this one does not, so nothing is sent at all.
             {"plain FTP not allowed", "", hasloFtp, "nie obsługuje połączeń szyfrowanych (FTPS)"},
         }) {
        SCOPED_TRACE(p.opis);
        ustawienia(p.ustawienia);
        komunikaty->clear();
        z.set("gFirma", "");
        EXPECT_THROW(checkOut(adres(uzytkownikFtp + ":" + p.haslo)), rt::FatalError);
        ASSERT_EQ(komunikaty->texts().size(), 2u);
        EXPECT_NE(komunikaty->texts()[0].find(p.fragment), std::string::npos) << komunikaty->texts()[0];
        EXPECT_EQ(komunikaty->texts()[1], "Nie można pobrać danych z serwera FTP");
        EXPECT_EQ(plikiSerwera(), (std::set<std::string>{"Firma.zip"})) << "no lock was left";
        EXPECT_FALSE(fs::exists(lokalna()));
        for (const auto& t : komunikaty->texts()) {
            EXPECT_EQ(t.find(hasloFtp), std::string::npos) << t;
            EXPECT_EQ(t.find(uzytkownikFtp), std::string::npos) << t;
        }
    }
    // A whole round trip with diagnostics on.
    ustawienia("FtpBezSzyfrowania=tak\n");
    komunikaty->clear();
    checkOut(adres());
    kalvero::Officekit::checkIn();
    EXPECT_TRUE(komunikaty->recorded().empty());
    EXPECT_EQ(plikiSerwera(), (std::set<std::string>{"Firma.zip"}));
    rt::Diagnostyka::zakoncz();
    const std::string log = czytaj(slad);
    EXPECT_NE(log.find("Officekit:checkOut ftp://***@127.0.0.1:"), std::string::npos) << log;
    EXPECT_NE(log.find("Officekit:checkIn ftp://***@127.0.0.1:"), std::string::npos) << log;
    EXPECT_EQ(log.find(hasloFtp), std::string::npos) << log;
    EXPECT_EQ(log.find(uzytkownikFtp), std::string::npos) << log;
}
