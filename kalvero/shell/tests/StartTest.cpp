// Start-up and shutdown of Kalvero inside the test process: the variables, the data paths
// of each data mode, the program folder, the single-instance lock, the user events of the
// main loop and the guarded exit.
#include "appkit/Aplikacja.h"
#include "corekit/Logowanie.h"
#include "corekit/Siec.h"
#include "corekit/SkrotyKlawiszowe.h"
#include "corekit/Ustawienia.h"
#include "gui/Aplikacja.h"
#include "gui/OknoBazowe.h"
#include "kalvero/shell/BitmapaZasobu.h"
#include "kalvero/shell/Definicje.h"
#include "kalvero/shell/PetlaZdarzen.h"
#include "kalvero/shell/Sciezki.h"
#include "kalvero/shell/Start.h"
#include "kalvero/shell/Zakonczenie.h"
#include "optionkit/Opcje.h"
#include "runtime/Date.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/UserEvents.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using kalvero::Sciezki;
using kalvero::Start;
using kalvero::Zakonczenie;

namespace {

fs::path nowyKatalog(const std::string& nazwa)
{
    const fs::path p = fs::temp_directory_path() / ("kalvero-start-" + std::to_string(::getpid()) + "-" + nazwa);
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::string czytaj(const fs::path& p)
{
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class StartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Aplikacja::dlaTestow();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        katalogStartowy = fs::current_path();
        konfiguracja = nowyKatalog("cfg-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ::setenv("XDG_CONFIG_HOME", konfiguracja.c_str(), 1);
        corekit::Ustawienia::przywrocDomyslne();
        rt::Zmienne::instance().clear();
        corekit::Siec::wersjaSieciowa = false;
        corekit::Logowanie::cSerwer.clear();
        ustawParametry({});
    }
    void TearDown() override
    {
        Start::zwolnijBlokade();
        Start::ustawDzisiaj({});
        tbl::WorkAreas::instance().closeAll();
        fs::current_path(katalogStartowy);
        rt::setMessageFace(nullptr);
        corekit::Siec::wersjaSieciowa = false;
        corekit::Logowanie::cSerwer.clear();
        Zakonczenie::chmuraPobrana = false;
        Zakonczenie::poKroku = nullptr;
        rt::Diagnostyka::ustawPlikBledow({});
    }
    void ustawParametry(const std::vector<std::string>& p)
    {
        auto app = std::make_shared<appkit::Aplikacja>(Start::NumerWersji);
        app->ustawParametry(p);
        rt::Zmienne::instance().set("oApp", rt::Value(std::static_pointer_cast<rt::Object>(app)));
    }
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    fs::path katalogStartowy;
    fs::path konfiguracja;
};

// A stand-in of a class of another part of the program: records the messages it gets.
class Dublet : public rt::Object {
public:
    explicit Dublet(std::string klasa) : klasa_(std::move(klasa)) {}
    std::string className() const override { return klasa_; }
    rt::Value send(std::string_view m, std::span<const rt::Value> args) override
    {
        otrzymane.emplace_back(m);
        if (reakcja)
            return reakcja(m, args);
        return {};
    }
    bool hasMember(std::string_view) const override { return true; }
    std::vector<std::string> otrzymane;
    std::function<rt::Value(std::string_view, std::span<const rt::Value>)> reakcja;

private:
    std::string klasa_;
};

} // namespace

TEST_F(StartTest, DefinicjeDeclareTheSharedVariablesAndKeepTheOptionsObject)
{
    auto& z = rt::Zmienne::instance();
    auto opcje = std::make_shared<optionkit::Opcje>();
    z.set("Opcje", rt::Value(std::static_pointer_cast<rt::Object>(opcje)));
    const fs::path program = nowyKatalog("definicje");
    fs::current_path(program);

    kalvero::Definicje::DEFINICJE();

    EXPECT_EQ(z.object<optionkit::Opcje>("Opcje"), opcje);
    EXPECT_EQ(z.get("MiesiacE").asArray().at(9).asText(), "Październik");
    EXPECT_EQ(z.get("LICZBY_RZYMSKIE").asArray().at(8).asText(), "IX");
    EXPECT_EQ(z.get("KWARTALY").asArray().at(3).asText(), "Kwartał IV");
    EXPECT_EQ(z.get("POLOWY_ROKU").asArray().size(), 2u);
    EXPECT_EQ(z.text("Firma"), "");
    EXPECT_EQ(z.integer("RokKsiegowy"), rt::Date::today().year());
    EXPECT_EQ(z.integer("MiesiacKsiegowy"), 1);
    EXPECT_EQ(z.get("NumeracjaMiesiaca").asArray().size(), 12u);
    EXPECT_EQ(z.text("cKontrahentBrak"), "#");
    // The paths service ran between KatalogDanych and TypNumeracji: the root exists already.
    EXPECT_EQ(z.text("KatalogKorzenia"), rt::tekstKatalogu(program / "Dane"));
    EXPECT_EQ(z.text("KatalogDanych"), z.text("KatalogKorzenia"));
    auto nie = z.object<kalvero::BitmapaZasobu>("BitmapNo");
    ASSERT_TRUE(nie);
    EXPECT_TRUE(nie->pusta());
    EXPECT_TRUE(nie->obraz().isNull());
    auto ksef = z.object<kalvero::BitmapaZasobu>("BitmapKsef");
    ASSERT_TRUE(ksef);
    EXPECT_EQ(ksef->zasob(), 140);
    EXPECT_DOUBLE_EQ(ksef->wspolczynnik(), 0.5);
}

// The data modes of the paths service, Windows folders of the cases written as '/' paths.
TEST_F(StartTest, PathsOfEachDataMode)
{
    const fs::path baza = nowyKatalog("sciezki");
    const std::string K = (baza / "K").generic_string();
    const std::string F = (baza / "F").generic_string();
    const std::string S = (baza / "S").generic_string();
    struct Przypadek {
        const char* opis;
        bool siec;
        std::string serwer;
        bool chmura;
        std::string firma, zrodlo;
        rt::Value korzen, dane;
        std::string oczekiwanyKorzen, oczekiwaneDane;
    };
    const std::vector<Przypadek> przypadki = {
        {"lokalnie, pierwsze uruchomienie", false, "", false, "", "", {}, {}, K + "/Dane/", K + "/Dane/"},
        {"lokalnie, rok zachowany", false, "", false, "", "", K + "/Dane/", K + "/Dane/2025/", K + "/Dane/", K + "/Dane/2025/"},
        {"sieć z serwerem", true, S, false, "", "", K + "/Dane/", K + "/Dane/2025/", S + "/Dane/", S + "/Dane/2025/"},
        {"sieć bez serwera: lokalnie", true, "", false, "", "", K + "/Dane/", K + "/Dane/", K + "/Dane/", K + "/Dane/"},
        {"chmura przenosi rok", false, "", true, "", "", K + "/Dane/", K + "/Dane/2025/", K + "/DaneLokalne/",
         K + "/DaneLokalne/2025/"},
        {"sieć z serwerem wygrywa z chmurą", true, S, true, "", "", {}, {}, S + "/Dane/", S + "/Dane/"},
        {"biuro: katalog spoza korzenia", false, "", false, "F", F, F + "/", K + "/Dane/", F + "/", F + "/"},
        {"biuro: nazwa w katalogu Officekit", false, "", false, "Firma1", "Firma1", {}, {}, K + "/Officekit/Firma1/",
         K + "/Officekit/Firma1/"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto& z = rt::Zmienne::instance();
        z.clear();
        ustawParametry(p.chmura ? std::vector<std::string>{"-c"} : std::vector<std::string>{});
        corekit::Siec::wersjaSieciowa = p.siec;
        corekit::Logowanie::cSerwer = p.serwer;
        z.set("KatalogProgramu", K);
        z.set("KatalogKorzenia", p.korzen);
        z.set("KatalogDanych", p.dane);
        z.set("gFirma", p.firma);
        z.set("gFirmaZrodlo", p.zrodlo);
        Sciezki::odswiezSciezki();
        EXPECT_EQ(z.text("KatalogKorzenia"), p.oczekiwanyKorzen);
        EXPECT_EQ(z.text("KatalogDanych"), p.oczekiwaneDane);
        EXPECT_EQ(z.text("KatalogCorekit"), K + "/Corekit/Kalvero/");
        EXPECT_EQ(z.text("KatalogOfficekit"), K + "/Officekit");
        EXPECT_TRUE(fs::is_directory(K + "/Officekit"));
        EXPECT_EQ(z.text("gFirma"), p.firma);
    }
}

TEST_F(StartTest, OfficeSettingsChooseTheRemoteFolderAndTheLocalCopy)
{
    const fs::path program = nowyKatalog("biuro");
    fs::create_directories(program / "Corekit" / "Officekit");
    std::ofstream(program / "Corekit" / "Officekit" / "Ustawienia.ini")
        << "[Inne]\nUzywajZdalnegoKatalogu=tak\nZdalnyKatalogDanych=" << (program / "Zdalny").generic_string()
        << "\nPracujNaLokalnejKopiiDanych=tak\n";
    auto& z = rt::Zmienne::instance();
    z.set("KatalogProgramu", program.generic_string());
    z.set("KatalogCorekit", "przed/");
    z.set("gFirma", "Firma1");
    z.set("gFirmaZrodlo", "Firma1");
    rt::NameRegistry::instance().classObject("Officekit")->send("odswiezSciezki", {});
    EXPECT_EQ(z.text("KatalogKorzenia"), rt::tekstKatalogu(program / "Officekit" / "Firma1"));
    EXPECT_EQ(z.text("KatalogOfficekit"), (program / "Zdalny").generic_string());
    EXPECT_TRUE(z.logical("OfficekitNaLokalnejKopiiDanych"));
    EXPECT_EQ(z.text("KatalogCorekit"), "przed/");
}

TEST_F(StartTest, RejestrujFollowsInstPathWhenTheProgramIsNotInTheCurrentFolder)
{
    const fs::path inne = nowyKatalog("inny-katalog");
    const fs::path instalacja = nowyKatalog("instalacja");
    fs::create_directories(konfiguracja / "Kalvero");
    std::ofstream(konfiguracja / "Kalvero" / "registry.ini")
        << "[Software\\Kalvero]\nInstPath=  " << instalacja.string() << "  \n";
    fs::current_path(inne);
    auto& z = rt::Zmienne::instance();
    z.set("KatalogProgramu", inne.generic_string());

    Sciezki::Rejestruj();

    EXPECT_EQ(z.text("KatalogProgramu"), instalacja.generic_string());
    EXPECT_EQ(fs::current_path(), instalacja);
    EXPECT_EQ(z.text("KatalogKorzenia"), rt::tekstKatalogu(instalacja / "Dane"));

    // The program file in the current folder: the folder stays, the registry is not read.
    std::ofstream(inne / Sciezki::PlikProgramu) << "";
    fs::current_path(inne);
    z.set("KatalogProgramu", inne.generic_string());
    Sciezki::Rejestruj();
    EXPECT_EQ(z.text("KatalogProgramu"), inne.generic_string());
    EXPECT_EQ(z.text("KatalogKorzenia"), rt::tekstKatalogu(inne / "Dane"));
}

TEST_F(StartTest, TheLockCreatesKontrolaAndExcludesAnyOtherHolder)
{
    const fs::path program = nowyKatalog("blokada");
    auto& z = rt::Zmienne::instance();
    z.set("KatalogProgramu", program.generic_string());
    z.set("KatalogCorekit", rt::tekstKatalogu(program / "Corekit" / "Kalvero"));
    z.set("KatalogKorzenia", rt::tekstKatalogu(program / "Dane"));

    Start::INICJALIZACJALOCK();   // an empty root: the folder and the file are made
    ASSERT_TRUE(Start::zablokowany());
    const fs::path kontrola = program / "Dane" / "Kontrola.dbf";
    ASSERT_TRUE(fs::exists(kontrola));
    {
        auto inny = tbl::openDbf(kontrola);   // another open description, as a second process
        EXPECT_FALSE(inny->fileLock());
    }
    // While held, a second start is refused with the critical error.
    const auto blokada = [] { Start::INICJALIZACJALOCK(); };
    {
        auto trzymana = tbl::openDbf(kontrola);
        Start::zwolnijBlokade();
        ASSERT_TRUE(trzymana->fileLock());
        EXPECT_THROW(blokada(), rt::FatalError);
        EXPECT_EQ(komunikaty->texts().back(), "Program został już uruchomiony.");
        std::ofstream(program / "datahub") << "";
        EXPECT_THROW(blokada(), rt::FatalError);
        EXPECT_EQ(komunikaty->texts().back(), "Program lub serwer aplikacji został już uruchomiony.");
    }
    // Released by the other holder: the lock is taken.
    EXPECT_NO_THROW(blokada());
    EXPECT_TRUE(Start::zablokowany());
}

TEST_F(StartTest, TheLockReportsAFolderWhereKontrolaCannotBeMade)
{
    const fs::path program = nowyKatalog("bez-kontroli");
    std::ofstream(program / "plik") << "";   // a file where the root folder should be
    auto& z = rt::Zmienne::instance();
    z.set("KatalogProgramu", program.generic_string());
    z.set("KatalogCorekit", rt::tekstKatalogu(program / "Corekit" / "Kalvero"));
    z.set("KatalogKorzenia", rt::tekstKatalogu(program / "plik" / "Dane"));
    EXPECT_THROW(Start::INICJALIZACJALOCK(), rt::FatalError);
    EXPECT_EQ(komunikaty->texts().back(),
              "Program nie odnalazł pliku \"Kontrola\" w katalogu " + rt::tekstKatalogu(program / "plik" / "Dane"));
    EXPECT_FALSE(Start::zablokowany());
}

TEST_F(StartTest, TheLoopEvaluatesBlocksAndEndsOnTheQuitEvent)
{
    auto& z = rt::Zmienne::instance();
    auto okno = std::make_shared<Dublet>("Okno");
    z.set("GOkno", rt::Value(std::static_pointer_cast<rt::Object>(okno)));
    z.set("gFirma", "");
    std::vector<rt::Value> obliczone;
    // +8 from a worker thread: evaluated on the UI thread with mp2 as its argument.
    std::thread([&] {
        rt::postUserEvent(rt::UserEvent::EvalBlock,
                          rt::Value(rt::Block([&](std::span<const rt::Value> a) -> rt::Value {
                              obliczone.push_back(a.empty() ? rt::Value() : a[0]);
                              return {};
                          })),
                          rt::Value("argument"), QCoreApplication::instance());
        // A quit event with no target still ends the loop.
        rt::postUserEvent(rt::UserEvent::Quit);
    }).join();
    bool zaPozno = false;
    QTimer::singleShot(5000, [&] {
        zaPozno = true;
        QCoreApplication::exit(0);
    });

    kalvero::PetlaZdarzen::uruchom();

    EXPECT_FALSE(zaPozno) << "the quit event did not end the loop";
    ASSERT_EQ(obliczone.size(), 1u);
    EXPECT_EQ(obliczone[0], rt::Value("argument"));
    EXPECT_FALSE(kalvero::PetlaZdarzen::trwa());
    // After the loop the main window is destroyed and the variable emptied.
    EXPECT_EQ(okno->otrzymane, std::vector<std::string>{"destroy"});
    EXPECT_TRUE(z.get("GOkno").isNil());
    kalvero::PetlaZdarzen::odinstaluj();
}

TEST_F(StartTest, EventsWithoutATargetAreNotTreated)
{
    kalvero::PetlaZdarzen::zainstaluj();
    // Start-up windows without a target: nothing opens (no notice is created).
    const std::size_t przed = gui::OknoBazowe::otwarte().size();
    rt::postUserEvent(rt::UserEvent::StartupWindows);
    rt::STABLEEVENTS();
    EXPECT_EQ(gui::OknoBazowe::otwarte().size(), przed);
    EXPECT_TRUE(komunikaty->recorded().empty());
    kalvero::PetlaZdarzen::odinstaluj();
}

TEST_F(StartTest, AFailingExitStepIsReportedAndTheRestRun)
{
    const fs::path program = nowyKatalog("wyjscie");
    auto& z = rt::Zmienne::instance();
    z.set("KatalogProgramu", program.generic_string());
    z.set("KatalogCorekit", rt::tekstKatalogu(program / "Corekit" / "Kalvero"));
    z.set("KatalogKorzenia", rt::tekstKatalogu(program / "Dane"));
    z.set("RokKsiegowy", 2025);
    Zakonczenie::APPSYS();
    Start::INICJALIZACJALOCK();
    // The company settings ask the e-invoice module to end its session, and fail doing so.
    auto ustawienia = std::make_shared<Dublet>("UstawieniaFirmy");
    ustawienia->reakcja = [](std::string_view, std::span<const rt::Value>) -> rt::Value {
        throw rt::Error("ustawienia firmy niedostępne");
    };
    z.set("oUstawieniaFirmy", rt::Value(std::static_pointer_cast<rt::Object>(ustawienia)));
    const fs::path bledy = program / "bledy.txt";
    rt::Diagnostyka::ustawPlikBledow(bledy);
    std::vector<std::string> kroki;
    Zakonczenie::poKroku = [&](std::string_view k) { kroki.emplace_back(k); };

    Zakonczenie::AppExit(0);

    EXPECT_NE(czytaj(bledy).find("ustawienia firmy niedostępne"), std::string::npos);
    ASSERT_FALSE(kroki.empty());
    EXPECT_EQ(kroki.front(), "KSeF:zakoncz");
    EXPECT_EQ(kroki.back(), "Pliki tymczasowe");
    EXPECT_FALSE(Start::zablokowany()) << "closing the work areas releases the lock";
    auto inny = tbl::openDbf(program / "Dane" / "Kontrola.dbf");
    EXPECT_TRUE(inny->fileLock());
    // A normal end saves the options, with the year in use.
    EXPECT_TRUE(corekit::Ustawienia::plik("Opcje", false));
}

TEST_F(StartTest, AnAbandonedStartSavesNoOptionsAndGivesNoOfficeDataBack)
{
    auto& z = rt::Zmienne::instance();
    z.set("KatalogKorzenia", rt::tekstKatalogu(nowyKatalog("porzucony")));
    z.set("gFirma", "Firma1");
    Zakonczenie::APPSYS();
    std::vector<std::string> kroki;
    Zakonczenie::poKroku = [&](std::string_view k) { kroki.emplace_back(k); };
    Zakonczenie::AppExit(1);
    EXPECT_FALSE(corekit::Ustawienia::plik("Opcje", false));
    EXPECT_EQ(std::count(kroki.begin(), kroki.end(), "Officekit:checkIn"), 1) << "the step runs and does nothing";
}

TEST_F(StartTest, CloudDataGoesBackOnlyAfterThisRunCheckedItOut)
{
    auto& z = rt::Zmienne::instance();
    z.set("KatalogKorzenia", rt::tekstKatalogu(nowyKatalog("chmura")));
    ustawParametry({"-c"});
    const std::string brakWysylki = "Nie można przesłać danych do chmury. Dane pozostaną na komputerze.";

    Zakonczenie::chmuraPobrana = false;
    Zakonczenie::AppExit(1);
    for (const auto& t : komunikaty->texts())
        EXPECT_NE(t, brakWysylki) << "no check-in after a failed check-out";

    Zakonczenie::chmuraPobrana = true;
    Zakonczenie::AppExit(0);
    ASSERT_FALSE(komunikaty->texts().empty());
    EXPECT_EQ(komunikaty->texts().back(), brakWysylki);
}

TEST_F(StartTest, TheFailedCloudCheckOutEndsTheStartWithExitCode1)
{
    const fs::path program = nowyKatalog("chmura-start");
    fs::current_path(program);
    std::ofstream(program / Sciezki::PlikProgramu) << "";
    int kod = -1;
    kod = Start::uruchom("kalvero", {"-c"});
    EXPECT_EQ(kod, 1);
    const auto teksty = komunikaty->texts();
    ASSERT_FALSE(teksty.empty());
    EXPECT_TRUE(teksty.front().starts_with("Niespodziewany rezultat"));
    for (const auto& t : teksty)
        EXPECT_EQ(t.find("Nie można przesłać danych do chmury"), std::string::npos);
    EXPECT_FALSE(Zakonczenie::chmuraPobrana);
}

TEST_F(StartTest, StartUpWindowsOpenInOrderAndTheBackupReminderNotWithOfficeData)
{
    // Stand-ins of the four notices, in place of the real ones for this test program.
    std::vector<std::string> utworzone;
    bool pokazNowosci = false;
    auto& rejestr = rt::NameRegistry::instance();
    for (const char* n : {"PowiadomienieOAktualizacjach", "HistoriaZmian", "PowiadomienieOArchiwum", "Nowosci"})
        rejestr.unregister(n);
    for (const char* n : {"PowiadomienieOAktualizacjach", "HistoriaZmian", "PowiadomienieOArchiwum"})
        rejestr.registerClass(n, [&utworzone, n](std::span<const rt::Value>) -> rt::Value {
            utworzone.emplace_back(n);
            return {};
        });
    rejestr.registerClassObject("Nowosci", [&]() -> std::shared_ptr<rt::Object> {
        auto k = std::make_shared<rt::ClassObject>("Nowosci", [&](std::span<const rt::Value>) -> rt::Value {
            utworzone.emplace_back("Nowosci");
            return {};
        });
        k->addClassMethod("czyPokazac", [&](std::span<const rt::Value>) -> rt::Value { return pokazNowosci; });
        return k;
    });
    kalvero::PetlaZdarzen::zainstaluj();
    const auto czekaj = [&](std::size_t ile) {
        for (int i = 0; i < 200 && utworzone.size() < ile; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            rt::STABLEEVENTS();
        }
    };

    // The start-up thread addresses the event to the main window (here: the application).
    pokazNowosci = true;
    kalvero::PetlaZdarzen::uruchomWatekStartowy(10);
    czekaj(4);
    EXPECT_EQ(utworzone, (std::vector<std::string>{"PowiadomienieOAktualizacjach", "HistoriaZmian",
                                                   "PowiadomienieOArchiwum", "Nowosci"}));

    utworzone.clear();
    pokazNowosci = false;
    ustawParametry({"-f", "Firma1"});
    rt::postUserEvent(rt::UserEvent::StartupWindows, {}, {}, kalvero::PetlaZdarzen::celOknaGlownego());
    czekaj(2);
    rt::STABLEEVENTS();
    EXPECT_EQ(utworzone, (std::vector<std::string>{"PowiadomienieOAktualizacjach", "HistoriaZmian"}));
    kalvero::PetlaZdarzen::odinstaluj();
    for (const char* n : {"PowiadomienieOAktualizacjach", "HistoriaZmian", "PowiadomienieOArchiwum", "Nowosci"})
        rejestr.unregister(n);
}

TEST_F(StartTest, KeysGoToTheShortcutsAndABoundKeyGoesNoFurther)
{
    const fs::path korzen = nowyKatalog("skroty");
    rt::Zmienne::instance().set("KatalogKorzenia", rt::tekstKatalogu(korzen));
    {
        auto skroty = tbl::openTable(*tbl::Dictionary::instance().find("SKROTY"));
        ASSERT_TRUE(skroty->append());
        skroty->put("KOD", 65649);   // F2
        skroty->put("MAKRO", "TestSkrotuStartu()");
        skroty->flush();
    }
    int uruchomiono = 0;
    rt::NameRegistry::instance().registerFunction("TestSkrotuStartu", [&](std::span<const rt::Value>) -> rt::Value {
        ++uruchomiono;
        return {};
    });
    corekit::SkrotyKlawiszowe::wlaczone = true;
    kalvero::PetlaZdarzen::zainstaluj();
    QLineEdit pole;
    pole.show();
    pole.setFocus();

    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(&pole, &f2);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(&pole, &a);

    EXPECT_EQ(uruchomiono, 1);
    EXPECT_EQ(pole.text(), "a") << "an unbound key reaches its window";
    kalvero::PetlaZdarzen::odinstaluj();
    corekit::SkrotyKlawiszowe::wlaczone = false;
    rt::NameRegistry::instance().unregister("TestSkrotuStartu");
}

// A first start: the new-year wizard gets the current year; in January the user picks
// last year or this one.
TEST_F(StartTest, TheYearOfANewCompanyIsAskedOnlyInJanuary)
{
    const std::string pytanie = "Wybierz rok od którego chcesz rozpocząć wprowadzanie danych.\r\n\r\n"
                                "Nowy rok można założyć w Administracja/Załóż nowy rok.";
    struct Przypadek {
        const char* opis;
        rt::Date dzien;
        int odpowiedz;   // -1: no question expected
        int rok;
    };
    const Przypadek przypadki[] = {
        {"15 stycznia, zeszły rok", rt::Date(2026, 1, 15), 0, 2025},
        {"15 stycznia, ten rok", rt::Date(2026, 1, 15), 1, 2026},
        {"31 stycznia", rt::Date(2027, 1, 31), 0, 2026},
        {"15 lutego", rt::Date(2026, 2, 15), -1, 2026},
        {"31 grudnia", rt::Date(2026, 12, 31), -1, 2026},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty->clear();
        Start::ustawDzisiaj(p.dzien);
        auto kreator = std::make_shared<Dublet>("NowyRok");
        rt::Value rok;
        kreator->reakcja = [&rok](std::string_view m, std::span<const rt::Value> a) -> rt::Value {
            if (m == "_rok" && !a.empty())
                rok = a[0];
            return rok;
        };
        if (p.odpowiedz >= 0)
            komunikaty->answerChoice(p.odpowiedz);

        Start::rokNowejFirmy(rt::Value(std::static_pointer_cast<rt::Object>(kreator)));

        EXPECT_EQ(rok, rt::Value(p.rok));
        if (p.odpowiedz < 0) {
            EXPECT_TRUE(komunikaty->recorded().empty());
            continue;
        }
        ASSERT_EQ(komunikaty->recorded().size(), 1u);
        const rt::Message& m = komunikaty->recorded()[0];
        EXPECT_EQ(m.kind, rt::MessageKind::PytanieCustomowe);
        EXPECT_EQ(m.text, pytanie);
        EXPECT_EQ(m.title, "Tworzenie nowej firmy");
        const int biezacy = p.dzien.year();
        EXPECT_EQ(m.buttons, (std::vector<std::string>{std::to_string(biezacy - 1), std::to_string(biezacy)}));
    }

    // A wizard that keeps a year of its own is not asked about.
    komunikaty->clear();
    Start::ustawDzisiaj(rt::Date(2026, 1, 15));
    auto uparty = std::make_shared<Dublet>("NowyRok");
    uparty->reakcja = [](std::string_view, std::span<const rt::Value>) -> rt::Value { return 2024; };
    Start::rokNowejFirmy(rt::Value(std::static_pointer_cast<rt::Object>(uparty)));
    EXPECT_TRUE(komunikaty->recorded().empty());
    Start::ustawDzisiaj({});
    EXPECT_EQ(Start::dzisiaj(), rt::Date::today());
}
