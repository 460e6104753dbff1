// Start of Kalvero: entry, start-up sequence, initialisation and the single-instance lock.
#include "kalvero/shell/Start.h"
#include "net/KlientFtp.h"

#include "appkit/Aplikacja.h"
#include "appkit/KoniecProgramu.h"
#include "appkit/KrokiAplikacji.h"
#include "appkit/TwarzBezobslugowa.h"
#include "corekit/Logowanie.h"
#include "corekit/Siec.h"
#include "corekit/SkrotyKlawiszowe.h"
#include "corekit/Ustawienia.h"
#include "corekit/Zip.h"
#include "gui/Aplikacja.h"
#include "gui/DpiScale.h"
#include "gui/OknoBazowe.h"
#include "kalvero/shell/Definicje.h"
#include "kalvero/shell/PetlaZdarzen.h"
#include "kalvero/shell/PoNazwie.h"
#include "kalvero/shell/Sciezki.h"
#include "corekit/Rejestr.h"
#include "kalvero/shell/Zakonczenie.h"
#include "kalvero/shell/ZrodloFirmy.h"
#include "kalvero/years/DaneRoczne.h"
#include "kalvero/years/Indeksowanie.h"
#include "tables/Naprawa.h"
#include "optionkit/Opcje.h"
#include "runtime/CodePage.h"
#include "runtime/Date.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Guard.h"
#include "runtime/Macro.h"
#include "runtime/Messages.h"
#include "runtime/UserEvents.h"
#include "runtime/Zmienne.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

// The libraries' identities: naming them here also makes the program load each library
// (and the names it registers) at start.
namespace ksiegi { const char* nazwaBiblioteki(); const char* wersjaBiblioteki(); }
namespace ksef { const char* nazwaBiblioteki(); const char* wersjaBiblioteki(); }
namespace drukarka { const char* nazwaBiblioteki(); const char* wersjaBiblioteki(); }
namespace fiskalizacja { const char* nazwaBiblioteki(); const char* wersjaBiblioteki(); }

namespace kalvero {

namespace fs = std::filesystem;

namespace {

const char* const CRLF = "\r\n";

// The tables' dictionary entry of the lock file.
const tbl::Declare kontrola{tbl::TableDef{"KONTROLA", "Kontrola.dbf", tbl::Folder::Root,
                                          {{"PROGRAM", tbl::FieldType::Character, 20, 0}}, {}, {}}};

std::shared_ptr<appkit::Aplikacja> oApp() { return appkit::Aplikacja::biezaca(); }
bool parametr(const char* p)
{
    auto a = oApp();
    return a && a->Parametr(p);
}

rt::Zmienne& zm() { return rt::Zmienne::instance(); }

int biezacyRok() { return Start::dzisiaj().year(); }

std::string katalogRoku(int rok) { return zm().text("KatalogKorzenia") + std::to_string(rok) + "/"; }

void naWierzch()
{
    auto a = oApp();
    if (a && a->oknoLadowania()) {
        a->oknoLadowania()->raise();
        a->oknoLadowania()->activateWindow();
    }
}

void zakonczLadowanie()
{
    if (auto a = oApp())
        a->ZakonczLadowanie();
}

// A restore killed while it swapped the data root's contents is finished or rolled back
// before anything reads the data; false when it could not be (reported).
bool przywracanieNieudane = false;

void dokonczPrzerwanePrzywracanie()
{
    const std::string korzen = zm().text("KatalogKorzenia");
    std::error_code ec;
    if (korzen.empty() || !fs::is_directory(korzen, ec))
        return;
    const corekit::zip::StanZamiany stan = corekit::zip::dokonczZamiane(korzen);
    if (!stan.byla)
        return;
    rt::Diagnostyka::trace(stan.opis);
    if (stan.dokonczona) {
        rt::POWIADOMIENIE(stan.opis + ".");
    } else {
        przywracanieNieudane = true;
        rt::NIEPOWODZENIE(stan.opis + ".");
    }
}

void ustawNapis(const std::string& napis)
{
    if (auto a = oApp())
        a->ustawNapisLadowania(napis);
}

// Process variables and fields of work areas for macro texts.
std::optional<rt::Value> zmiennaMakra(std::string_view alias, std::string_view nazwa)
{
    if (alias.empty() || alias == "MEMVAR" || alias == "M") {
        if (zm().exists(nazwa))
            return zm().get(nazwa);
        if (!alias.empty())
            return std::nullopt;
    }
    auto& obszary = tbl::WorkAreas::instance();
    tbl::WorkArea* wa = nullptr;
    if (alias.empty() || alias == "FIELD")
        wa = obszary.selected() > 0 ? obszary.find(obszary.selected()) : nullptr;
    else
        wa = obszary.findAlias(alias);
    if (wa && wa->isFieldDefined(nazwa))
        return wa->get(nazwa);
    return std::nullopt;
}

// Windows opened in this scope are top-level windows; the host returns on every way out.
struct BezGospodarza {
    std::function<void(gui::OknoBazowe&)> gospodarz = gui::OknoBazowe::gospodarzOkien();
    BezGospodarza() { gui::OknoBazowe::ustawGospodarza({}); }
    ~BezGospodarza() { gui::OknoBazowe::ustawGospodarza(std::move(gospodarz)); }
    BezGospodarza(const BezGospodarza&) = delete;
    BezGospodarza& operator=(const BezGospodarza&) = delete;
};

void uruchomSerwer()
{
    const fs::path serwer = rt::katalog("KatalogProgramu") / "datahub";
    std::error_code ec;
    if (fs::exists(serwer, ec))
        QProcess::startDetached(QString::fromStdString(serwer.string()), {},
                                QString::fromStdString(zm().text("KatalogProgramu")));
}

} // namespace

std::vector<std::string> Start::zainstalowaneSilniki() { return {"DBF"}; }

void Start::wybierzSilnik()
{
    auto opcje = zm().object<optionkit::Opcje>("Opcje");
    if (!opcje)
        return;
    const std::string silnik = opcje->compoundDBE();
    if (silnik.empty() || silnik == domyslnySilnik)
        return;
    const auto lista = zainstalowaneSilniki();
    if (std::find(lista.begin(), lista.end(), silnik) != lista.end())
        domyslnySilnik = silnik;
}

// The options keep the last year used; the year's folder goes with it (or the current
// year's folder when none was kept).
void Start::przywrocRok()
{
    int rok = biezacyRok();
    if (auto opcje = zm().object<optionkit::Opcje>("Opcje")) {
        const rt::Value v = opcje->get("RokKsiegowy");
        if (v.isNumber() && v.asNumber().toInt64() > 1900)
            rok = static_cast<int>(v.asNumber().toInt64());
    }
    zm().set("RokKsiegowy", rok);
    zm().set("KatalogDanych", katalogRoku(rok));
}

void Start::zwolnijBlokade() { blokada_.reset(); }

void Start::INICJALIZACJALOCK()
{
    const std::string korzen = zm().text("KatalogKorzenia");
    const fs::path plik = fs::path(korzen) / "Kontrola.dbf";
    std::error_code ec;
    if (!fs::exists(plik, ec)) {
        fs::create_directories(korzen, ec);
        const fs::path szablon = rt::katalog("KatalogCorekit") / "Baza Danych" / "Szablon" / "Kontrola.dbf";
        if (fs::exists(szablon, ec))
            fs::copy_file(szablon, plik, ec);
        else if (const tbl::TableDef* def = tbl::Dictionary::instance().find("KONTROLA"))
            rt::guardedQuiet([&] { tbl::openTable(*def, false, korzen); });
    }
    if (!fs::exists(plik, ec)) {
        zakonczLadowanie();
        rt::BLADKRYTYCZNY("Program nie odnalazł pliku \"Kontrola\" w katalogu " + korzen);
    }
    std::unique_ptr<tbl::WorkArea> wa;
    try {
        wa = tbl::openDbf(plik);
    } catch (const std::exception& e) {
        zakonczLadowanie();
        rt::BLADKRYTYCZNY(std::string("Program nie może otworzyć pliku \"Kontrola\" w katalogu ") + korzen + ": " +
                          e.what());
    }
    if (!wa->fileLock()) {
        zakonczLadowanie();
        if (fs::exists(rt::katalog("KatalogProgramu") / "datahub", ec))
            rt::BLADKRYTYCZNY("Program lub serwer aplikacji został już uruchomiony.");
        rt::BLADKRYTYCZNY("Program został już uruchomiony.");
    }
    blokada_ = std::move(wa);
}

void Start::Inicjalizacja(const std::string& argument1, const std::string& argument2)
{
    (void)argument1;
    auto& z = zm();
    z.declare("oInstrukcja");
    z.declare("gFirma", "");
    z.declare("gFirmaZrodlo", "");
    z.declare("gFirmaZrodloParametr", "");
    z.declare("lFirmaMozeBycIstniejacaLokalna", false);
    z.declare("lPominCheckInFirmy", false);
    z.declare("lNiepowodzenie", true);
    z.declare("cNiepowodzenie", "");
    z.declare("lTrybTestowania", false);
    bool zablokowano = false;

    if (parametr("-t"))
        z.set("lTrybTestowania", true);
    const bool diagnostyka = parametr("-d");
    oApp()->SprawdzWymagania();
    Definicje::DEFINICJE();
    Sciezki::Rejestruj();
    // The trace file lies in the program's reports folder, known once the folder is.
    if (diagnostyka)
        rt::Diagnostyka::wlacz(rt::katalog("KatalogProgramu") / "Raporty" / "Diagnostyka.txt");
    corekit::Ustawienia::ustawKatalog(rt::katalog("KatalogCorekit") / "Ustawienia");
    corekit::UkryteKomunikaty::zainstaluj();
    if (parametr("-i"))
        z.set("lFirmaMozeBycIstniejacaLokalna", true);
    PoNazwie::utworz("Corekit", {}, false);
    PoNazwie::klasowa("Portal", "inicjalizujZmienne", {}, false);

    if (parametr("-f")) {
        // The source may carry an FTP user and password: never into the trace.
        rt::Diagnostyka::trace("zapamietaj firme parametr: " + net::ukryjDaneLogowania(argument2));
        z.set("gFirmaZrodloParametr", argument2);
        PoNazwie::klasowa("Officekit", "checkOut", {argument2, z.get("lFirmaMozeBycIstniejacaLokalna")});
        naWierzch();
    } else if (parametr("-c")) {
        PoNazwie::klasowa("ArchiwumWChmurze", "checkOut");
        Zakonczenie::chmuraPobrana = true;
        naWierzch();
    }

    std::error_code ec;
    const auto kontrolaIstnieje = [&] { return fs::exists(rt::katalog("KatalogKorzenia") / "Kontrola.dbf", ec); };
    if (!corekit::Siec::wersjaSieciowa && !parametr("-c") && kontrolaIstnieje() && !zablokowano) {
        INICJALIZACJALOCK();
        zablokowano = true;
    }
    dokonczPrzerwanePrzywracanie();

    PoNazwie::klasowa("SystemPomocy", "New", {}, false);
    PoNazwie::klasowa("SystemPomocy", "start", {}, false);
    z.set("oInstrukcja", PoNazwie::utworz("Instrukcja"));

    PoNazwie::funkcja("DRUKARKAINIT");
    PoNazwie::funkcja("DRUKARKAIGLOWAINIT");
    PoNazwie::funkcja("FormularzeZmienne", {}, false);
    for (const char* modul : {"ECommerce", "KSeF", "Ocr", "Magazyn", "Rozliczenie", "SendMail", "Place"})
        PoNazwie::klasowa(modul, "inicjalizujZmienne", {}, std::string_view(modul) == "KSeF");

    auto opcje = optionkit::Opcje::biezace();
    if (z.text("gFirma").empty())
        opcje->sql().wczytaj();

    for (const char* folder : {"Dane", "Raporty", "Corekit/Kalvero/Ustawienia", "Uaktualnienie"})
        fs::create_directories(folder, ec);

    PoNazwie::klasowa("PoziomZabezpieczen", "inicjalizacja", {}, false);

    if (!corekit::Siec::wersjaSieciowa && !zablokowano) {
        INICJALIZACJALOCK();
        zablokowano = true;
    }

    if (corekit::Siec::wersjaSieciowa) {
        // The server folder of the network version: the program's store "Siec", section
        // "Serwer", key "Katalog". Without one the network version cannot work.
        if (corekit::Logowanie::cSerwer.empty())
            corekit::Logowanie::cSerwer = corekit::Ustawienia::ini("Siec", true)->get("Serwer", "Katalog");
        corekit::Logowanie::oknoLogowania();
        if (corekit::Logowanie::cSerwer.empty()) {
            rt::NIEPOWODZENIE("Nie skonfigurowano serwera programu.");
            corekit::Siec::wersjaSieciowa = false;
        }
        if (parametr("-c")) {
            Sciezki::odswiezSciezki();
            wybierzSilnik();
            PoNazwie::klasowa("ArchiwumWChmurze", "checkOut");
            Zakonczenie::chmuraPobrana = true;
            naWierzch();
            if (!zablokowano) {
                INICJALIZACJALOCK();
                zablokowano = true;
            }
        } else if (corekit::Siec::wersjaSieciowa) {
            // The server folder is known only now: the data root moves to the server.
            Sciezki::odswiezSciezki();
            opcje->wczytaj();
            opcje->sql().wczytaj();
            przywrocRok();
            if (!corekit::Siec::wersjaSieciowa && kontrolaIstnieje() && !zablokowano) {
                INICJALIZACJALOCK();
                zablokowano = true;
            }
        } else {
            rt::NIEPOWODZENIE("Nieprawidłowy stan po zalogowaniu");
            appkit::AppQuit(1);
        }
    } else {
        opcje->wczytaj();
        przywrocRok();
        wybierzSilnik();
    }
    // The query engine and the data dictionary start with the tables library.
    rt::Diagnostyka::trace("XqlEngine, XdlEngine: " + domyslnySilnik);
}

void Start::Main(const std::vector<std::string>& argumenty)
{
    auto& z = zm();
    z.declare("NazwaProgramu", "Kalvero");
    auto app = std::make_shared<appkit::Aplikacja>(NumerWersji);
    app->ustawParametry(argumenty);
    z.set("oApp", rt::Value(std::static_pointer_cast<rt::Object>(app)));
    const auto argument = [&](std::size_t i) { return i < argumenty.size() ? argumenty[i] : std::string(); };

    if (parametr("-n")) {
        rt::Diagnostyka::trace("Wersja sieciowa");
        corekit::Siec::wersjaSieciowa = true;
    }
    app->RozpocznijLadowanie(!parametr("-u") && !parametr("-e") && !parametr("-x"));
    const std::string kolor = argument(2);
    rt::Value kolorWartosc;
    if (!kolor.empty()) {
        kolorWartosc = rt::Value(rt::Decimal(std::atoll(kolor.c_str())));
        PoNazwie::klasowa("Kolory", "_podstawowy", {kolorWartosc}, false);
    }

    Inicjalizacja(argument(0), argument(1));

    app->SprawdzZgodnoscWersji();
    rt::Diagnostyka::trace(std::string("Qt ") + qVersion());
    rt::Diagnostyka::trace("Silnik tabel: " + domyslnySilnik);
    using Tekst = const char* (*)();
    for (auto [nazwa, wersja] : {std::pair<Tekst, Tekst>{ksiegi::nazwaBiblioteki, ksiegi::wersjaBiblioteki},
                                 std::pair<Tekst, Tekst>{ksef::nazwaBiblioteki, ksef::wersjaBiblioteki},
                                 std::pair<Tekst, Tekst>{drukarka::nazwaBiblioteki, drukarka::wersjaBiblioteki},
                                 std::pair<Tekst, Tekst>{fiskalizacja::nazwaBiblioteki, fiskalizacja::wersjaBiblioteki}})
        rt::Diagnostyka::trace(std::string(nazwa()) + " " + wersja());

    z.set("GOkno", PoNazwie::utworz("Okno", {false, kolorWartosc}));
    for (const char* modul : {"Siec", "Rozliczenie", "Magazyn", "SrodkiTrwale", "Place", "Fiskalizacja", "ECommerce", "Ocr"})
        PoNazwie::utworz(modul, {}, std::string_view(modul) == "Fiskalizacja");
    corekit::SkrotyKlawiszowe::wlaczone = true;

    if (!corekit::Siec::wersjaSieciowa && !parametr("-f") && !parametr("-e")) {
        const rt::Value sql = PoNazwie::klasowa("SqlManager", "IsSQLConfiguredOnLocalServer", {}, false);
        if (sql.isLogical() && sql.asLogical()) {
            rt::NIEPOWODZENIE(
                "Nie można uruchomić wersji jednostanowiskowej, ponieważ serwer programu skonfigurowany jest do pracy z "
                "serwerem SQL. Jeżeli chcesz uruchomić wersję jednostanowiskową musisz wyłączyć obsługę bazy danych SQL "
                "w opcjach SQL serwera programu, co spowoduje przeniesienie danych do tabel DBF/FOX.");
            appkit::AppQuit(1);
        }
    }

    if (parametr("-u")) {
        app->ZakonczLadowanie();
        const rt::Value nowy = PoNazwie::utworz("NowyRok");
        PoNazwie::wyslij(nowy, "_rok", {biezacyRok()});
        PoNazwie::wyslij(nowy, "_lZUzytkownikiem", {false});
        const rt::Value wynik = PoNazwie::wyslij(nowy, "utworz");
        if (wynik.isLogical() && wynik.asLogical()) {
            PoNazwie::petla(PoNazwie::wyslij(nowy, "oOkno"));
            rt::POWIADOMIENIE("Zakończono tworzenie danych.");
            tbl::WorkAreas::instance().closeAll();
            zwolnijBlokade();
            uruchomSerwer();
        }
        appkit::AppQuit(0);
    }
    if (parametr("-e")) {
        const rt::Value edycja = PoNazwie::utworz("EdycjaFirmy");
        if (edycja.isNil()) {
            rt::NIEPOWODZENIE("Edytor danych firmy nie jest dostępny w tej wersji programu.");
            appkit::AppQuit(1);
        }
        PoNazwie::petla(edycja);
        appkit::AppQuit(0);
    }
    if (parametr("-x"))
        konserwacja();
    interaktywnie();
}

// The maintenance run (-x) waits for nobody: it maintains the tables of every year with data
// and ends with 0, or ends with a message and exit code 1 when there was nothing to maintain,
// the year's folder is missing, or a table could not be opened.
void Start::konserwacja()
{
    auto& z = zm();
    const int rokBiezacy = biezacyRok();
    if (z.integer("RokKsiegowy") > rokBiezacy) {
        z.set("RokKsiegowy", rokBiezacy);
        z.set("KatalogDanych", katalogRoku(rokBiezacy));
    }
    zakonczLadowanie();
    const std::string korzen = z.text("KatalogKorzenia");
    if (DaneRoczne::dostepneLata().empty()) {
        rt::NIEPOWODZENIE("Konserwacja tabel nie została wykonana: w katalogu danych " + korzen +
                          " nie ma danych żadnego roku.");
        appkit::AppQuit(1);
    }
    // Damage left by killed writers, full disks or foreign tools is repaired before the
    // tables are opened; what cannot be repaired without guessing fails the run.
    bool dobrze = !przywracanieNieudane;
    std::vector<fs::path> foldery{fs::path(korzen) / "Tabele"};
    for (int rok : DaneRoczne::dostepneLata())
        foldery.push_back(DaneRoczne::katalogRoku(rok));
    tbl::RaportNaprawy raport;
    for (const fs::path& folder : foldery) {
        std::error_code blad;
        if (fs::is_directory(folder, blad))
            raport.dolacz(tbl::sprawdzFolder(folder, true));
    }
    if (!raport.czysto()) {
        std::string tekst = "Konserwacja tabel:";
        for (const std::string& w : raport.wiersze())
            tekst += CRLF + w;
        rt::Diagnostyka::trace(tekst);
        if (raport.naprawione())
            rt::POWIADOMIENIE(tekst);
        else {
            rt::NIEPOWODZENIE(tekst);
            dobrze = false;
        }
    }
    const Indeksowanie tabele({}, true, parametr("-i") || parametr("-d"));
    dobrze = tabele.bledy().empty() && dobrze;
    std::error_code ec;
    if (!fs::is_directory(z.text("KatalogDanych"), ec)) {
        rt::NIEPOWODZENIE("Konserwacja tabel: brak katalogu danych roku " + std::to_string(z.integer("RokKsiegowy")) +
                          " (" + z.text("KatalogDanych") + ").");
        dobrze = false;
    }
    if (!dobrze) {
        rt::NIEPOWODZENIE("Konserwacja tabel zakończona z błędami.");
        appkit::AppQuit(1);
    }
    appkit::AppQuit(0);
}

void Start::interaktywnie()
{
    auto& z = zm();
    auto app = oApp();
    const int rokBiezacy = biezacyRok();
    if (!parametr("-f")) {
        ustawNapis("Trwa sprawdzanie czy dostępna jest nowsza wersja");
        appkit::SprawdzWersjePrzyUruchomieniu();
        ustawNapis("Przygotowywanie do uruchomienia");
    }
    if (z.integer("RokKsiegowy") > rokBiezacy) {
        z.set("RokKsiegowy", rokBiezacy);
        z.set("KatalogDanych", katalogRoku(rokBiezacy));
    }
    std::error_code ec;
    if (fs::is_directory(z.text("KatalogDanych"), ec)) {
        if (parametr("-i") || parametr("-d"))
            PoNazwie::utworz("Indeksowanie", {rt::Value(), rt::Value(), rt::Value(), true});
        else
            PoNazwie::utworz("Indeksowanie");
        if (parametr("-x"))
            appkit::AppQuit(0);
    } else if (DaneRoczne::istniejaJakiekolwiekDane(rokBiezacy, true)) {
        const std::vector<int> lata = DaneRoczne::dostepneLata();
        const int rok = z.integer("RokKsiegowy");
        if (rok > rokBiezacy || std::find(lata.begin(), lata.end(), rok) == lata.end()) {
            const int ostatni = DaneRoczne::pobierzOstatniRok(rokBiezacy);
            z.set("RokKsiegowy", ostatni);
            z.set("KatalogDanych", katalogRoku(ostatni));
        }
        PoNazwie::utworz("Indeksowanie");
    } else {
        app->ZakonczLadowanie();
        const bool zDialogu = !parametr("-f") && !parametr("-c");
        for (bool ponownie = true; ponownie;) {
            ponownie = false;
            int wybor = 1;
            if (zDialogu) {
                const rt::Value okno = PoNazwie::utworz("PierwszyStart");
                const rt::Value w = PoNazwie::wyslij(okno, "showDialog");
                if (w.isNumber())
                    wybor = static_cast<int>(w.asNumber().toInt64());
            }
            if (wybor == 1) {
                const rt::Value nowy = PoNazwie::utworz("NowyRok");
                rokNowejFirmy(nowy);
                const rt::Value wynik = PoNazwie::wyslij(nowy, "utworz");
                if (wynik.isLogical() && wynik.asLogical())
                    PoNazwie::petla(PoNazwie::wyslij(nowy, "oOkno"));
            } else {
                // A restore given up goes back to the first-start choice: there are no data
                // yet, so nothing else could follow.
                bool anulowano = false;
                const rt::Value przywracanie = PoNazwie::utworz("BackDown");
                PoNazwie::wyslij(przywracanie, "_lPytajCzyPrzedPrzywroceniemUtworzycKopie", {false});
                PoNazwie::wyslij(przywracanie, "_bAnuluj",
                                 {rt::Value(rt::Block([&anulowano](std::span<const rt::Value>) -> rt::Value {
                                     anulowano = true;
                                     return {};
                                 }))});
                PoNazwie::petla(przywracanie);
                ponownie = anulowano;
            }
        }
    }

    const rt::Value sql = PoNazwie::utworz("SqlManager", {}, false);
    const rt::Value skonfigurowany = PoNazwie::wyslij(sql, "isSQLConfigured");
    if (skonfigurowany.isLogical() && skonfigurowany.asLogical()) {
        ustawNapis("Testowanie połączenia SQL");
        PoNazwie::wyslij(sql, "connect", {true});
        PoNazwie::wyslij(sql, "ensureGrantExecute");
        PoNazwie::wyslij(sql, "disconnect");
    }

    const rt::Value okno = z.get("GOkno");
    if (!okno.isObject()) {
        app->ZakonczLadowanie();
        rt::NIEPOWODZENIE("Nie można utworzyć okna głównego programu.");
        appkit::AppQuit(1);
    }
    PoNazwie::wyslij(okno, "create");
    PoNazwie::funkcja("WybierzTaFirme");
    app->ZakonczLadowanie();

    const rt::Value firma = z.get("oFirma");
    if (firma.isObject()) {
        const rt::Value wspolnicy = PoNazwie::czlonek(firma, "IloscWspolnikow");
        const rt::Value forma = PoNazwie::czlonek(firma, "formaPrawna");
        if (wspolnicy.isNumber() && wspolnicy.asNumber().toInt64() == 0 && forma.isText() && forma.asText() == "F") {
            const rt::Value tytul = PoNazwie::czlonek(okno, "title");
            {
                // The main window is not shown yet: in its MDI area the editor would wait
                // unseen for good. It stands on its own, in front, until it is closed.
                const BezGospodarza bezGospodarza;
                PoNazwie::petla(PoNazwie::utworz("EdycjaWspolnikow",
                                                 {(tytul.isText() ? tytul.asText() : std::string("Kalvero")) +
                                                  " [Nowe dane właściciela]"}));
            }
            rt::STABLEEVENTS();
        }
    }

    PoNazwie::wyslij(okno, "show");
    if (okno.asObject()->hasMember("invalidateRect"))
        PoNazwie::wyslij(okno, "invalidateRect");
    rt::STABLEEVENTS();
    if (const char* k = std::getenv("KALVERO_KONIEC_PO_POKAZANIU"); k && *k && std::string_view(k) != "0") {
        // Start-up measurements: the main window painted, the program says so and ends.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->repaint();
        std::printf("KALVERO: okno główne pokazane\n");
        std::fflush(stdout);
        appkit::AppQuit(0);
    }

    const std::string nazwaPliku = fs::path(plikProgramu).filename().string();
    if (!nazwaPliku.empty() && rt::upper(nazwaPliku) != "KALVERO")
        rt::PowiadomienieNaCzas(std::string("Zmieniono nazwę pliku wykonywalnego na \"") + nazwaPliku + "\"." + CRLF + CRLF +
                                    "Zmiana może zaburzyć działanie programu oraz możliwość zainstalowania uaktualnień." +
                                    CRLF + CRLF + "Proszę zmienić nazwę pliku wykonywalnego na \"kalvero\".",
                                5);

    const long long systemowe = std::llround(gui::DpiScale::SystemScale() * 100);
    const long long programu = std::llround(gui::DpiScale::Scale(100.0));
    if (systemowe > programu &&
        rt::PYTANIEZMOZLIWOSCIAUKRYCIA(std::string("W systemie ustawione jest skalowanie ") + std::to_string(systemowe) +
                                       "% natomiast w programie ustawione jest skalowanie " +
                                       std::to_string(std::llround(gui::DpiScale::Scale(1.0) * 100)) + "%." + CRLF +
                                       CRLF + "Czy chcesz zmienić ustawienia teraz?"))
        PoNazwie::klasowa("OknoEdycjiOpcji", "Stworz", {"Wygląd"});

    const rt::Value ustawienia = z.get("oUstawieniaFirmy");
    if (ustawienia.isObject() && ustawienia.asObject()->hasMember("ARCH_EMAIL") &&
        PoNazwie::czlonek(ustawienia, "ARCH_EMAIL").isEmpty() &&
        PoNazwie::czlonek(ustawienia, "ARCH_TEL").isEmpty() &&
        rt::PYTANIEZMOZLIWOSCIAUKRYCIA(
            std::string("Automatyczne przechowywanie kopii bezpieczeństwa w chmurze jest dostępne bez zakładania konta "
                        "użytkownika.") +
            CRLF + CRLF +
            "Aby móc odzyskać dane w razie utraty lub uszkodzenia komputera należy podać adres email i/lub numer "
            "telefonu, który będzie niezbędny do odzyskania danych." +
            CRLF + CRLF + "Czy chcesz zmienić ustawienia teraz?"))
        PoNazwie::klasowa("OknoEdycjiOpcji", "Stworz", {"Archiwum"});

    PetlaZdarzen::uruchom();
    appkit::AppQuit(0);
}

void Start::rokNowejFirmy(const rt::Value& nowy)
{
    const int rokBiezacy = biezacyRok();
    PoNazwie::wyslij(nowy, "_rok", {rokBiezacy});
    if (dzisiaj().month() != 1 || PoNazwie::wyslij(nowy, "rok") != rt::Value(rokBiezacy))
        return;
    const int przycisk = rt::PytanieCustomowe(std::string("Wybierz rok od którego chcesz rozpocząć wprowadzanie danych.") +
                                                  CRLF + CRLF + "Nowy rok można założyć w Administracja/Załóż nowy rok.",
                                              "Tworzenie nowej firmy",
                                              {std::to_string(rokBiezacy - 1), std::to_string(rokBiezacy)});
    // The answer counts buttons from 0: the first gives last year, the second this one.
    PoNazwie::wyslij(nowy, "_rok", {rokBiezacy - 1 + przycisk});
}

int Start::uruchom(const std::string& plik, const std::vector<std::string>& argumenty)
{
    plikProgramu = plik;
    rt::setMacroVariableProvider(&zmiennaMakra);
    int kod = 0;
    try {
        Zakonczenie::ERRORSYS();
        Zakonczenie::DBESYS();
        Zakonczenie::APPSYS();
        Main(argumenty);
    } catch (const appkit::KoniecProgramu& k) {
        kod = k.kod();
    } catch (const appkit::BrakOdpowiedzi& e) {
        std::fprintf(stderr, "%s\n", e.what());
        kod = 3;
    } catch (const rt::UnansweredQuestion& e) {
        std::fprintf(stderr, "%s\n", e.what());
        kod = 3;
    } catch (const rt::FatalError&) {
        kod = 1;
    } catch (const std::exception& e) {
        rt::Diagnostyka::raportujBlad("Kalvero", e.what());
        kod = 1;
    }
    zakonczLadowanie();
    PetlaZdarzen::odinstaluj();
    Zakonczenie::AppExit(kod);
    return kod;
}

// The maintenance run (-x) is unattended: its messages go to stderr, never into a box that
// waits for someone, and a question without a prepared answer ends it.
static bool konserwacjaBezobslugowa(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] && rt::upper(argv[i]) == "-X")
            return true;
    return false;
}

static bool displayAvailable()
{
    auto set = [](const char* name) { const char* v = std::getenv(name); return v && *v; };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

int start(int argc, char** argv)
{
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "Kalvero needs a display. Without one, run it under a virtual display:\n"
                     "  xvfb-run -a build/bin/kalvero\n"
                     "or headless: QT_QPA_PLATFORM=offscreen KALVERO_KOMUNIKATY=<file> build/bin/kalvero\n");
        return 2;
    }
    // The company source leaves the command line before anything else reads it.
    try {
        ZrodloFirmy::przejmij(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    gui::Aplikacja aplikacja(argc, argv, "Kalvero", Start::NumerWersji);
    QApplication::setQuitOnLastWindowClosed(false);
    if (auto twarz = appkit::TwarzBezobslugowa::zeSrodowiska())
        rt::setMessageFace(twarz);
    else if (konserwacjaBezobslugowa(argc, argv))
        rt::setMessageFace(std::make_shared<appkit::TwarzBezobslugowa>(
            fs::path(), std::getenv("KALVERO_ODPOWIEDZI") ? std::getenv("KALVERO_ODPOWIEDZI") : ""));
    // The program works in its installation folder, as a program started from its menu
    // entry does: the current folder when the program file lies there, else "InstPath" of
    // the registry stand-in, else the folder the program was started from. Started from
    // anywhere else, no folder of the program lands there.
    {
        std::error_code ec;
        const fs::path biezacy = fs::current_path(ec);
        if (!fs::is_regular_file(biezacy / "kalvero", ec)) {   // a folder of that name is no program
            const std::string inst = rt::STRTRIM(
                rt::Value(corekit::QUERYREGISTRY(corekit::HKEY_CURRENT_USER, "Software\\Kalvero\\", "InstPath")));
            fs::path folder;
            if (!inst.empty() && fs::is_directory(inst, ec))
                folder = inst;
            else if (argc > 0 && std::string_view(argv[0]).find('/') != std::string_view::npos)
                folder = fs::absolute(argv[0], ec).parent_path();
            else
                folder = Sciezki::katalogPlikuProgramu();
            if (!folder.empty())
                fs::current_path(folder, ec);
        }
    }
    return Start::uruchom(argc > 0 ? argv[0] : "", ZrodloFirmy::argumenty(argc, argv));
}

} // namespace kalvero
