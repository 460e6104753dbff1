// Accounting-office data mode.
#include "kalvero/remote/Officekit.h"

#include "corekit/Ustawienia.h"
#include "kalvero/shell/Sciezki.h"
#include "corekit/Zip.h"
#include "kalvero/years/BackUp.h"
#include "net/KlientFtp.h"
#include "runtime/CodePage.h"
#include "runtime/Diagnostyka.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QUuid>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kalvero {

namespace fs = std::filesystem;

bool Officekit::jestFtp(const std::string& zrodlo) { return rt::lower(zrodlo).starts_with("ftp://"); }

namespace {

bool formaArchiwum(const std::string& zrodlo) { return rt::lower(zrodlo).ends_with(".zip"); }

// The file name of a source; an FTP address is decoded first.
std::string nazwaPliku(const std::string& zrodlo)
{
    if (Officekit::jestFtp(zrodlo)) {
        const auto adres = net::AdresFtp::z(zrodlo);
        return adres ? fs::path(adres->sciezka).filename().string() : std::string();
    }
    return fs::path(zrodlo).filename().string();
}

// The company name of an archive: its file name without ".zip".
std::string nazwaFirmy(const std::string& zrodlo)
{
    const std::string plik = nazwaPliku(zrodlo);
    return plik.size() > 4 ? plik.substr(0, plik.size() - 4) : std::string();
}

// Lock record of one check-out: the computer, an identifier of the check-out and its time,
// one "key=value" line each.
struct Blokada {
    std::string host;
    std::string uuid;
    std::string date;

    static std::optional<Blokada> load(const fs::path& plik)
    {
        std::ifstream in(plik);
        if (!in)
            return std::nullopt;
        return zTekstu(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    static Blokada zTekstu(const std::string& tekst)
    {
        std::istringstream in(tekst);
        Blokada b;
        std::string linia;
        while (std::getline(in, linia)) {
            if (!linia.empty() && linia.back() == '\r')
                linia.pop_back();
            const auto rowna = linia.find('=');
            if (rowna == std::string::npos)
                continue;
            const std::string k = linia.substr(0, rowna), v = linia.substr(rowna + 1);
            if (k == "host")
                b.host = v;
            else if (k == "uuid")
                b.uuid = v;
            else if (k == "date")
                b.date = v;
        }
        return b;
    }
    static Blokada nowa()
    {
        Blokada b;
        char nazwa[256] = {};
        if (::gethostname(nazwa, sizeof nazwa - 1) == 0)
            b.host = nazwa;
        b.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        const std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        char data[32];
        std::strftime(data, sizeof data, "%d.%m.%Y %H:%M:%S", &tm);
        b.date = data;
        return b;
    }
    std::string tekst() const { return "host=" + host + "\nuuid=" + uuid + "\ndate=" + date + "\n"; }
    bool save(const fs::path& plik) const
    {
        std::ofstream out(plik, std::ios::trunc);
        out << tekst();
        out.close();
        return static_cast<bool>(out);
    }
};

// The check-out of this run: its lock record and the lock file held open until check-in.
struct StanCheckOut {
    std::optional<Blokada> oLockFile;
    int nLockFileHandle = -1;
};
StanCheckOut& stan()
{
    static StanCheckOut s;
    return s;
}

void zamknijUchwyt()
{
    if (stan().nLockFileHandle >= 0) {
        ::close(stan().nLockFileHandle);
        stan().nLockFileHandle = -1;
    }
}

// Whether another program on this computer has the company's Kontrola.dbf.
bool kontrolaZajeta(const fs::path& folder)
{
    const fs::path kontrola = folder / "Kontrola.dbf";
    std::error_code ec;
    if (!fs::exists(kontrola, ec))
        return false;
    try {
        auto wa = tbl::openDbf(kontrola);
        return !wa->fileLock();
    } catch (const std::exception&) {
        return true;
    }
}

[[noreturn]] void zatrzymaj(const std::string& komunikat = "Program zatrzymany") { rt::BLADKRYTYCZNY(komunikat); }

// Files of a folder tree, index and lock files and Kontrola.dbf not counted.
int policzPliki(const fs::path& folder)
{
    int n = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const std::string nazwa = rt::lower(it->path().filename().string());
        const std::string r = rt::lower(it->path().extension().string());
        if (r != ".ntx" && r != ".cdx" && r != ".lck" && nazwa != "kontrola.dbf")
            ++n;
    }
    return n;
}

// "Odnaleziono dane firmy": "S" data from the server, "L" the local copy, "W" stop.
std::string wyborDanych(const std::string& firma, const fs::path& zrodlo, const fs::path& kopia, bool ftp = false)
{
    std::error_code ec;
    std::string tekst = "Na lokalnym komputerze odnaleziono dane firmy \"" + firma +
                        "\",\r\nktóre nie zostały przesłane na serwer. \r\nMogło tak się stać jeżeli program nie został "
                        "prawidłowo zamknięty,\r\nlub wystąpił problem w trakcie przesyłania danych na serwer.\r\n\r\n";
    tekst += "Wgraj dane z serwera nadpisując dane lokalne";
    // The archive on an FTP server is not read before the choice.
    try {
        if (!ftp)
            tekst += "\r\nLiczba plików: " + std::to_string(corekit::zip::spis(zrodlo).size());
    } catch (const std::exception&) {
    }
    tekst += "\r\n\r\nPracuj na danych lokalnych i zignoruj dane z serwera\r\nLiczba plików: " +
             std::to_string(policzPliki(kopia));
    if (!fs::is_directory(kopia / "Tabele", ec))
        tekst += "\r\nDane lokalne najprawdopodobniej są niekompletne";
    tekst += "\r\n\r\nJeśli nie jesteś pewien skontaktuj się z administratorem lub pomocą techniczną";
    static const char* const wyniki[] = {"S", "L", "W"};
    const int wybor = rt::PytanieCustomowe(tekst, "Odnaleziono dane firmy", {"Dane z serwera", "Dane lokalne", "Przerwij"});
    return wybor >= 0 && wybor < 3 ? wyniki[wybor] : std::string();
}

// Whether the local copy goes back over the server's archive, given the lock found beside it.
bool decyzjaWyslania(const std::optional<Blokada>& zastana)
{
    static const std::string naglowek =
        "Wersja danych została zmieniona w między czasie, lub ktoś może edytować dane. Twoje dane mogą zostać utracone, "
        "lub możesz nadpisać dane. ";
    static const std::string pytanie =
        "\r\n\r\nCzy chcesz nadpisać dane na serwerze swoimi danymi?\r\n\r\nTak - dane na serwerze zostaną nadpisane, "
        "ale inna osoba pracująca równolegle na tych danych może je nadpisać.\r\nNie - dane na serwerze nie zostaną "
        "nadpisane, dane zmienione lokalnie zostaną utracone.";
    if (!zastana)
        return rt::PYTANIE(naglowek + "\r\nNie można ustalić, która wersja została otwarta ostatnio na serwerze." + pytanie);
    if (!stan().oLockFile || zastana->uuid != stan().oLockFile->uuid)
        return rt::PYTANIE(naglowek + "\r\nDane na serwerze są teraz otwarte na komputerze " + zastana->host +
                           ".\r\nDane zostały pobrane " + zastana->date + pytanie);
    return true;
}

// FTP access of the office: user and password when the address carries none, and whether
// plain FTP is allowed, from section "Inne" of the office settings. The program only reads them.
net::KlientFtp::Ustawienia ustawieniaFtp()
{
    net::KlientFtp::Ustawienia u;
    const fs::path plik = rt::katalog("KatalogProgramu") / "Corekit" / "Officekit" / "Ustawienia.ini";
    std::error_code ec;
    if (!fs::exists(plik, ec))
        return u;
    auto magazyn = corekit::Ustawienia::iniWskazany(plik);
    u.uzytkownik = magazyn->get("Inne", "FtpUzytkownik");
    u.haslo = magazyn->get("Inne", "FtpHaslo");
    u.bezSzyfrowania = rt::lower(magazyn->get("Inne", "FtpBezSzyfrowania")) == "tak";
    u.plikCA = magazyn->get("Inne", "FtpPlikCertyfikatow");
    return u;
}

// A working archive beside the local copies: same disk as the copy it is unpacked into.
fs::path archiwumRobocze(const std::string& zrodlo, const std::string& rodzaj)
{
    const fs::path kopia = Officekit::kopiaLokalna(zrodlo);
    std::error_code ec;
    fs::create_directories(kopia.parent_path(), ec);
    return kopia.parent_path() /
           (kopia.filename().string() + "." + rodzaj + "-" +
            QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + ".zip");
}

// Check-out of an archive on an FTP server: the lock file is read and written beside the
// archive on the server, the archive fetched into a working file and unpacked over the
// local copy. Any failure puts the server's lock back as it was found. Returns the copy.
fs::path checkOutFtp(const std::string& zrodlo, bool firmaMozeBycIstniejacaLokalna)
{
    auto& z = rt::Zmienne::instance();
    const std::string pokaz = net::ukryjDaneLogowania(zrodlo);
    const std::string plik = nazwaPliku(zrodlo);
    const std::string firma = nazwaFirmy(zrodlo);
    if (!formaArchiwum(plik) || firma.empty()) {
        rt::NIEPOWODZENIE("Nieprawidłowy adres archiwum firmy na serwerze FTP: " + pokaz);
        zatrzymaj();
    }
    const fs::path kopia = Officekit::kopiaLokalna(zrodlo);
    if (kontrolaZajeta(kopia))
        zatrzymaj("Program jest już otwarty dla wybranej firmy");
    static const std::string niePobrano = "Nie można pobrać danych z serwera FTP";
    const net::KlientFtp klient(zrodlo, ustawieniaFtp());
    const std::string lck = Officekit::plikBlokady(plik);

    std::string obca;
    const net::WynikFtp odczyt = klient.pobierzTekst(lck, obca);
    if (!odczyt.ok && !odczyt.brakPliku) {
        rt::NIEPOWODZENIE(odczyt.blad);
        zatrzymaj(niePobrano);
    }
    const bool bylaObca = odczyt.ok;
    if (bylaObca) {
        const Blokada b = Blokada::zTekstu(obca);
        const bool tak = rt::PYTANIE("Dane firmy \"" + firma + "\" zostały już otwarte na komputerze \"" + b.host +
                                     "\".\r\nDane wprowadzone na innym komputerze, a nie zatwierdzone mogą zostać "
                                     "utracone.\r\nCzy mimo to chcesz otworzyć firmę?");
        if (!tak)
            zatrzymaj();
    }
    // The lock is replaced in one rename, so the other computer's never goes missing in between.
    zamknijUchwyt();
    stan().oLockFile = Blokada::nowa();
    if (const net::WynikFtp w = klient.wyslijTekst(lck, stan().oLockFile->tekst()); !w.ok) {
        stan().oLockFile.reset();
        rt::NIEPOWODZENIE(w.blad);
        zatrzymaj(niePobrano);
    }
    const auto oddajBlokade = [&] {
        const net::WynikFtp w = bylaObca ? klient.wyslijTekst(lck, obca) : klient.usun(lck);
        if (!w.ok)
            rt::Diagnostyka::trace("Officekit:checkOut: nie przywrócono blokady " + lck + ": " + w.blad);
        stan().oLockFile.reset();
        z.set("gFirmaZrodlo", "");
    };
    z.set("gFirmaZrodlo", zrodlo);
    std::error_code ec;
    std::string wybor = "S";
    if (fs::is_directory(kopia, ec))
        wybor = firmaMozeBycIstniejacaLokalna ? "L" : wyborDanych(firma, {}, kopia, true);
    if (wybor != "S" && wybor != "L") {
        oddajBlokade();
        zatrzymaj();
    }
    if (wybor == "S") {
        const fs::path robocze = archiwumRobocze(zrodlo, "pobierane");
        const net::WynikFtp w = klient.pobierz(plik, robocze);
        if (!w.ok) {
            oddajBlokade();
            rt::NIEPOWODZENIE(w.blad);
            zatrzymaj(niePobrano);
        }
        try {
            corekit::zip::zastapZawartosc(robocze, kopia);
        } catch (const std::exception& e) {
            fs::remove(robocze, ec);
            oddajBlokade();
            rt::NIEPOWODZENIE("Nie można rozpakować danych firmy z archiwum " + pokaz + ":\r\n" + e.what());
            zatrzymaj();
        }
        fs::remove(robocze, ec);
    }
    return kopia;
}

// Check-in to an FTP server: the archive is packed locally, sent under a temporary name and
// renamed over the server's; only then do the local copy and the lock go.
void checkInFtp(const std::string& zrodlo)
{
    const std::string pokaz = net::ukryjDaneLogowania(zrodlo);
    const net::KlientFtp klient(zrodlo, ustawieniaFtp());
    const std::string plik = nazwaPliku(zrodlo);
    const std::string lck = Officekit::plikBlokady(plik);
    const std::string zostaja = "\r\nDane pozostaną na komputerze.";
    std::string tresc;
    const net::WynikFtp odczyt = klient.pobierzTekst(lck, tresc);
    if (!odczyt.ok && !odczyt.brakPliku) {
        rt::NIEPOWODZENIE("Nie można przesłać danych firmy na serwer FTP " + pokaz + ":\r\n" + odczyt.blad + zostaja);
        return;
    }
    std::optional<Blokada> zastana;
    if (odczyt.ok)
        zastana = Blokada::zTekstu(tresc);
    const fs::path korzen = rt::katalog("KatalogKorzenia");
    std::error_code ec;
    if (decyzjaWyslania(zastana)) {
        const fs::path robocze = archiwumRobocze(zrodlo, "wysylane");
        std::string blad;
        try {
            if (corekit::zip::spakuj(korzen, robocze) <= 0)
                blad = "brak plików do zapisania";
            else if (const net::WynikFtp w = klient.wyslij(plik, robocze); !w.ok)
                blad = w.blad;
        } catch (const std::exception& e) {
            blad = e.what();
        }
        fs::remove(robocze, ec);
        if (!blad.empty()) {
            rt::NIEPOWODZENIE("Nie można przesłać danych firmy na serwer FTP " + pokaz + ":\r\n" + blad + zostaja);
            return;
        }
    }
    fs::remove_all(korzen, ec);
    if (zastana)
        if (const net::WynikFtp w = klient.usun(lck); !w.ok)
            rt::Diagnostyka::trace("Officekit:checkIn: nie usunięto blokady " + lck + ": " + w.blad);
    stan().oLockFile.reset();
}
} // namespace

std::string Officekit::plikBlokady(const std::string& zrodlo)
{
    return zrodlo.size() >= 4 ? zrodlo.substr(0, zrodlo.size() - 4) + ".lck" : zrodlo + ".lck";
}

fs::path Officekit::kopiaLokalna(const std::string& zrodlo)
{
    return rt::katalog("KatalogProgramu") / "OfficekitLokalne" / nazwaFirmy(zrodlo);
}

void Officekit::checkOut(const std::string& zrodloPodane, bool firmaMozeBycIstniejacaLokalna)
{
    auto& z = rt::Zmienne::instance();
    rt::Diagnostyka::trace("Officekit:checkOut " + net::ukryjDaneLogowania(zrodloPodane) +
                           (firmaMozeBycIstniejacaLokalna ? " (lokalna)" : ""));
    std::string zrodlo = zrodloPodane;
    std::erase(zrodlo, '"');
    if (zrodlo.empty()) {
        rt::NIEPOWODZENIE("Nie podano firmy biura rachunkowego.");
        zatrzymaj();
    }
    const bool ftp = jestFtp(zrodlo);
    // "user@path": the user part is a log-in name, the rest the source. In an FTP address
    // the user belongs to the address.
    if (const auto malpa = zrodlo.find('@'); !ftp && malpa != std::string::npos) {
        rt::Diagnostyka::trace("Użytkownik " + zrodlo.substr(0, malpa));
        zrodlo = zrodlo.substr(malpa + 1);
    }
    odswiezSciezki();
    const bool sciezka = zrodlo.find('/') != std::string::npos || zrodlo.find('\\') != std::string::npos;
    std::error_code ec;
    fs::path korzen;
    if (ftp) {
        korzen = checkOutFtp(zrodlo, firmaMozeBycIstniejacaLokalna);
    } else if (formaArchiwum(zrodlo)) {
        const std::string firma = nazwaFirmy(zrodlo);
        const fs::path kopia = kopiaLokalna(zrodlo);
        if (firma.empty()) {
            rt::NIEPOWODZENIE("Nieprawidłowa nazwa archiwum firmy: " + zrodlo);
            zatrzymaj();
        }
        if (kontrolaZajeta(kopia))
            zatrzymaj("Program jest już otwarty dla wybranej firmy");
        if (!sciezka)
            zrodlo = (rt::katalog("KatalogOfficekit") / zrodlo).string();
        const fs::path blokada = plikBlokady(zrodlo);
        const bool kopiaJest = fs::is_directory(kopia, ec);
        // Without the archive and without a local copy there is nothing to work on.
        if (!fs::is_regular_file(zrodlo, ec) && !kopiaJest) {
            rt::NIEPOWODZENIE("Nie odnaleziono archiwum danych firmy " + fs::path(zrodlo).generic_string());
            zatrzymaj();
        }
        if (const auto obca = Blokada::load(blokada)) {
            const bool tak = rt::PYTANIE("Dane firmy \"" + firma + "\" zostały już otwarte na komputerze \"" + obca->host +
                                         "\".\r\nDane wprowadzone na innym komputerze, a nie zatwierdzone mogą zostać "
                                         "utracone.\r\nCzy mimo to chcesz otworzyć firmę?");
            if (!tak)
                zatrzymaj();
            fs::remove(blokada, ec);
        }
        stan().oLockFile = Blokada::nowa();
        stan().oLockFile->save(blokada);
        zamknijUchwyt();
        stan().nLockFileHandle = ::open(blokada.c_str(), O_RDWR | O_CLOEXEC);
        if (stan().nLockFileHandle >= 0 && ::flock(stan().nLockFileHandle, LOCK_EX | LOCK_NB) != 0)
            rt::Diagnostyka::trace("Officekit:checkOut: blokada " + blokada.generic_string() + " jest zajęta");
        z.set("gFirmaZrodlo", zrodlo);
        std::string wybor = "S";
        if (kopiaJest)
            wybor = firmaMozeBycIstniejacaLokalna ? "L" : wyborDanych(firma, zrodlo, kopia);
        if (wybor != "S" && wybor != "L") {
            // The stop happens before anything was taken: the lock written here goes again.
            zamknijUchwyt();
            fs::remove(blokada, ec);
            stan().oLockFile.reset();
            z.set("gFirmaZrodlo", "");
            zatrzymaj();
        }
        if (wybor == "S") {
            // Unpacked beside the local copy and swapped in: a damaged archive leaves the copy as it was.
            try {
                corekit::zip::zastapZawartosc(zrodlo, kopia);
            } catch (const std::exception& e) {
                zamknijUchwyt();
                fs::remove(blokada, ec);
                stan().oLockFile.reset();
                z.set("gFirmaZrodlo", "");
                rt::NIEPOWODZENIE("Nie można rozpakować danych firmy z archiwum " + fs::path(zrodlo).generic_string() +
                                  ":\r\n" + e.what());
                zatrzymaj();
            }
        }
        korzen = kopia;
    } else {
        korzen = sciezka ? fs::path(zrodlo) : rt::katalog("KatalogOfficekit") / zrodlo;
        if (!fs::is_directory(korzen, ec)) {
            rt::NIEPOWODZENIE("Nie odnaleziono danych firmy w katalogu " + korzen.generic_string());
            zatrzymaj();
        }
        // Another Kalvero holding the company's Kontrola.dbf has it open.
        if (kontrolaZajeta(korzen))
            zatrzymaj("Program jest już otwarty dla wybranej firmy");
        if (sciezka)
            zrodlo = korzen.string();
    }
    fs::path nazwa = korzen.lexically_normal();
    if (!nazwa.has_filename())
        nazwa = nazwa.parent_path();
    z.set("gFirmaZrodlo", zrodlo);
    z.set("KatalogKorzenia", rt::tekstKatalogu(korzen));
    z.set("gFirma", nazwa.filename().string());
    Sciezki::odswiezSciezki();
}

void Officekit::odswiezSciezki()
{
    auto& z = rt::Zmienne::instance();
    const rt::Value corekitNaWejsciu = z.get("KatalogCorekit");
    const std::string zrodlo = z.text("gFirmaZrodlo");
    const fs::path program = rt::katalog("KatalogProgramu");
    if (!rt::lower(zrodlo).ends_with(".zip")) {
        const bool sciezka = zrodlo.find('/') != std::string::npos || zrodlo.find('\\') != std::string::npos;
        z.set("KatalogKorzenia", rt::tekstKatalogu(sciezka ? fs::path(zrodlo) : program / "Officekit" / zrodlo));
    }
    z.set("KatalogOfficekit", (program / "Officekit").generic_string());
    z.set("OfficekitNaLokalnejKopiiDanych", false);
    const fs::path plik = program / "Corekit" / "Officekit" / "Ustawienia.ini";
    std::error_code ec;
    if (fs::exists(plik, ec)) {
        auto magazyn = corekit::Ustawienia::iniWskazany(plik);
        const std::string zdalny = magazyn->get("Inne", "ZdalnyKatalogDanych");
        if (rt::lower(magazyn->get("Inne", "UzywajZdalnegoKatalogu")) == "tak" && !zdalny.empty())
            z.set("KatalogOfficekit", fs::path(zdalny).generic_string());
        const auto klucze = magazyn->keys("Inne");
        if (std::find(klucze.begin(), klucze.end(), "PracujNaLokalnejKopiiDanych") != klucze.end())
            z.set("OfficekitNaLokalnejKopiiDanych",
                  rt::lower(magazyn->get("Inne", "PracujNaLokalnejKopiiDanych")) == "tak");
    }
    z.set("KatalogCorekit", corekitNaWejsciu);
}

void Officekit::zachowajInformacje()
{
    auto& z = rt::Zmienne::instance();
    if (z.text("gFirma").empty() || jestFtp(z.text("gFirmaZrodlo")))
        return;
    rt::Diagnostyka::trace("Officekit:zachowajInformacje " + z.text("gFirma"));
}

void Officekit::checkIn()
{
    auto& z = rt::Zmienne::instance();
    const std::string zrodlo = z.text("gFirmaZrodlo");
    if (zrodlo.empty() || z.logical("lPominCheckInFirmy"))
        return;
    rt::Diagnostyka::trace("Officekit:checkIn " + net::ukryjDaneLogowania(zrodlo));
    // A folder source is worked on in place: nothing needs to go back.
    if (!formaArchiwum(zrodlo))
        return;
    zamknijUchwyt();
    if (jestFtp(zrodlo)) {
        checkInFtp(zrodlo);
        return;
    }
    const fs::path blokada = plikBlokady(zrodlo);
    const std::optional<Blokada> zastana = Blokada::load(blokada);

    const bool wyslij = decyzjaWyslania(zastana);
    const fs::path korzen = rt::katalog("KatalogKorzenia");
    std::error_code ec;
    if (wyslij) {
        // Packed beside the archive and renamed over it: a failed packing leaves the archive whole.
        const fs::path archiwum = zrodlo;
        const fs::path robocze = archiwum.string() + ".zapis";
        try {
            if (corekit::zip::spakuj(korzen, robocze) <= 0)
                throw rt::Error("brak plików do zapisania");
            fs::rename(robocze, archiwum);
        } catch (const std::exception& e) {
            fs::remove(robocze, ec);
            rt::NIEPOWODZENIE("Nie można zapisać danych firmy do archiwum " + archiwum.generic_string() + ": " +
                              e.what() + "\r\nDane pozostaną na komputerze.");
            return;
        }
    }
    fs::remove_all(korzen, ec);
    if (zastana)
        fs::remove(blokada, ec);
    stan().oLockFile.reset();
}

rt::Value Officekit::send(std::string_view message, std::span<const rt::Value> args)
{
    const std::string m = rt::upper(message);
    if (m == "CHECKOUT") {
        checkOut(!args.empty() && args[0].isText() ? args[0].asText() : std::string(),
                 args.size() > 1 && args[1].isLogical() && args[1].asLogical());
        return {};
    }
    if (m == "ODSWIEZSCIEZKI")
        odswiezSciezki();
    else if (m == "ZACHOWAJINFORMACJE")
        zachowajInformacje();
    else if (m == "CHECKIN")
        checkIn();
    else
        return rt::Object::send(message, args);
    return {};
}

bool Officekit::hasMember(std::string_view message) const
{
    const std::string m = rt::upper(message);
    return m == "CHECKOUT" || m == "ODSWIEZSCIEZKI" || m == "ZACHOWAJINFORMACJE" || m == "CHECKIN";
}

namespace {
RT_REGISTER_CLASS("Officekit", []() -> std::shared_ptr<rt::Object> { return std::make_shared<Officekit>(); });
} // namespace

} // namespace kalvero
