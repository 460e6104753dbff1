// ZIP reading for the program's own archives.
#include "corekit/Zip.h"

#include "runtime/CodePage.h"
#include "runtime/Error.h"
#include "tables/Dbf.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <fstream>
#include <iterator>
#include <set>

namespace corekit::zip {

namespace fs = std::filesystem;

namespace {

std::uint16_t u16(const std::string& s, std::size_t p)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[p]) |
                                      (static_cast<unsigned char>(s[p + 1]) << 8));
}
std::uint32_t u32(const std::string& s, std::size_t p)
{
    return static_cast<std::uint32_t>(u16(s, p)) | (static_cast<std::uint32_t>(u16(s, p + 2)) << 16);
}

// The archive is read in pieces: it may be larger than memory, and nothing is ever sized
// from what its headers declare.
class Plik {
public:
    explicit Plik(const fs::path& archiwum) : in_(archiwum, std::ios::binary)
    {
        if (!in_)
            throw rt::Error("Nie można odczytać pliku " + archiwum.generic_string());
        in_.seekg(0, std::ios::end);
        rozmiar_ = static_cast<std::uint64_t>(in_.tellg());
    }
    std::uint64_t rozmiar() const { return rozmiar_; }
    // `ile` bytes from `od`; throws when the file ends before.
    std::string czytaj(std::uint64_t od, std::uint64_t ile)
    {
        if (od > rozmiar_ || ile > rozmiar_ - od)
            throw rt::Error("Archiwum jest uszkodzone (dane poza plikiem)");
        std::string b(static_cast<std::size_t>(ile), '\0');
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(od));
        in_.read(b.data(), static_cast<std::streamsize>(ile));
        if (!in_)
            throw rt::Error("Archiwum jest uszkodzone (nie można odczytać danych)");
        return b;
    }
    std::ifstream& strumien() { return in_; }

private:
    std::ifstream in_;
    std::uint64_t rozmiar_ = 0;
};

std::vector<Pozycja> spisZ(Plik& plik)
{
    const auto uszkodzone = [](const std::string& co) { return rt::Error("Archiwum jest uszkodzone (" + co + ")"); };
    // The end record lies in the last 22 bytes plus a comment of at most 64 KiB.
    if (plik.rozmiar() < 22)
        throw uszkodzone("za krótkie");
    const std::uint64_t od = plik.rozmiar() > 22 + 0xFFFF ? plik.rozmiar() - 22 - 0xFFFF : 0;
    const std::string ogon = plik.czytaj(od, plik.rozmiar() - od);
    std::size_t k = std::string::npos;
    for (std::size_t p = ogon.size() - 22 + 1; p-- > 0;)
        if (u32(ogon, p) == 0x06054b50) {
            k = p;
            break;
        }
    if (k == std::string::npos)
        throw uszkodzone("brak katalogu centralnego");
    const std::uint64_t koniec = od + k;
    const std::uint16_t ile = u16(ogon, k + 10);
    const std::uint32_t rozmiarKatalogu = u32(ogon, k + 12);
    const std::uint32_t poczatek = u32(ogon, k + 16);
    if (u16(ogon, k + 4) != 0 || u16(ogon, k + 6) != 0)
        throw rt::Error("Archiwa wieloczęściowe nie są obsługiwane");
    if (poczatek == 0xFFFFFFFFu || ile == 0xFFFF)
        throw rt::Error("Archiwa w formacie ZIP64 nie są obsługiwane");
    if (static_cast<std::uint64_t>(poczatek) + rozmiarKatalogu > koniec)
        throw uszkodzone("katalog centralny poza plikiem");
    // Bounded by the file: the directory lies inside it.
    const std::string d = plik.czytaj(poczatek, rozmiarKatalogu);
    std::vector<Pozycja> wynik;
    std::set<std::string> nazwy;
    std::size_t p = 0;
    for (int i = 0; i < ile; ++i) {
        if (p + 46 > d.size() || u32(d, p) != 0x02014b50)
            throw uszkodzone("pozycja katalogu " + std::to_string(i + 1));
        Pozycja e;
        e.flagi = u16(d, p + 8);
        e.metoda = u16(d, p + 10);
        e.crc = u32(d, p + 16);
        e.rozmiarSpakowany = u32(d, p + 20);
        e.rozmiar = u32(d, p + 24);
        const std::size_t n = u16(d, p + 28), x = u16(d, p + 30), kom = u16(d, p + 32);
        e.naglowek = u32(d, p + 42);
        if (p + 46 + n + x + kom > d.size())
            throw uszkodzone("pozycja katalogu " + std::to_string(i + 1));
        e.nazwa = d.substr(p + 46, n);
        p += 46 + n + x + kom;
        if (!bezpiecznaNazwa(e.nazwa))
            throw rt::Error("Archiwum zawiera niedozwoloną ścieżkę \"" + e.nazwa + "\"");
        std::string klucz = e.nazwa;
        std::replace(klucz.begin(), klucz.end(), '\\', '/');
        while (!klucz.empty() && klucz.back() == '/')
            klucz.pop_back();
        if (!nazwy.insert(klucz).second)
            throw rt::Error("Archiwum zawiera powtórzoną pozycję \"" + e.nazwa + "\"");
        if (e.flagi & 0x0001)
            throw rt::Error("Archiwum jest zaszyfrowane: \"" + e.nazwa + "\"");
        if (e.metoda != 0 && e.metoda != 8)
            throw rt::Error("Nieobsługiwana metoda kompresji w pozycji \"" + e.nazwa + "\"");
        if (static_cast<std::uint64_t>(e.naglowek) + 30 + e.rozmiarSpakowany > koniec)
            throw uszkodzone("pozycja \"" + e.nazwa + "\" poza plikiem");
        wynik.push_back(std::move(e));
    }
    return wynik;
}

// One entry from the archive into `out`, a piece at a time: never more than the entry
// declares is written, and what was written must match its size and CRC.
void rozpakujPozycje(Plik& plik, const Pozycja& e, std::ofstream& out)
{
    const auto uszkodzona = [&] { return rt::Error("Archiwum jest uszkodzone (pozycja \"" + e.nazwa + "\")"); };
    const std::string naglowek = plik.czytaj(e.naglowek, 30);
    if (u32(naglowek, 0) != 0x04034b50)
        throw rt::Error("Archiwum jest uszkodzone (nagłówek pozycji \"" + e.nazwa + "\")");
    const std::uint64_t start = std::uint64_t{e.naglowek} + 30 + u16(naglowek, 26) + u16(naglowek, 28);
    if (start > plik.rozmiar() || e.rozmiarSpakowany > plik.rozmiar() - start)
        throw rt::Error("Archiwum jest uszkodzone (pozycja \"" + e.nazwa + "\" poza plikiem)");
    if (e.metoda == 0 && e.rozmiarSpakowany != e.rozmiar)
        throw uszkodzona();
    std::ifstream& in = plik.strumien();
    in.clear();
    in.seekg(static_cast<std::streamoff>(start));
    constexpr std::size_t Kawalek = 64 * 1024;
    std::vector<char> wejscie(Kawalek), wyjscie(Kawalek);
    uLong crc = crc32(0L, Z_NULL, 0);
    std::uint64_t zapisane = 0;
    const auto zapisz = [&](const char* b, std::size_t n) {
        if (n > e.rozmiar - zapisane)
            throw uszkodzona();   // more than the entry declares
        crc = crc32(crc, reinterpret_cast<const Bytef*>(b), static_cast<uInt>(n));
        out.write(b, static_cast<std::streamsize>(n));
        zapisane += n;
    };
    z_stream z{};
    const bool deflate = e.metoda == 8;
    if (deflate && inflateInit2(&z, -MAX_WBITS) != Z_OK)
        throw rt::Error("Nie można rozpakować pozycji \"" + e.nazwa + "\"");
    struct Koniec {
        z_stream* z;
        bool on;
        ~Koniec() { if (on) inflateEnd(z); }
    } koniec{&z, deflate};
    std::uint64_t zostalo = e.rozmiarSpakowany;
    bool zakonczone = !deflate;
    while (zostalo > 0) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(zostalo, Kawalek));
        in.read(wejscie.data(), static_cast<std::streamsize>(n));
        if (!in)
            throw uszkodzona();
        zostalo -= n;
        if (!deflate) {
            zapisz(wejscie.data(), n);
            continue;
        }
        z.next_in = reinterpret_cast<Bytef*>(wejscie.data());
        z.avail_in = static_cast<uInt>(n);
        while (z.avail_in > 0 && !zakonczone) {
            z.next_out = reinterpret_cast<Bytef*>(wyjscie.data());
            z.avail_out = static_cast<uInt>(Kawalek);
            const int r = inflate(&z, Z_NO_FLUSH);
            if (r != Z_OK && r != Z_STREAM_END)
                throw uszkodzona();
            zapisz(wyjscie.data(), Kawalek - z.avail_out);
            zakonczone = r == Z_STREAM_END;
            if (r == Z_OK && z.avail_out != 0 && z.avail_in == 0)
                break;
        }
    }
    if (deflate && !zakonczone) {
        // The output buffer may have held back the stream's last bytes.
        for (;;) {
            z.next_out = reinterpret_cast<Bytef*>(wyjscie.data());
            z.avail_out = static_cast<uInt>(Kawalek);
            const int r = inflate(&z, Z_FINISH);
            if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR)
                throw uszkodzona();
            zapisz(wyjscie.data(), Kawalek - z.avail_out);
            if (r == Z_STREAM_END) {
                zakonczone = true;
                break;
            }
            if (z.avail_out != 0)
                break;
        }
    }
    if (!zakonczone || zapisane != e.rozmiar)
        throw uszkodzona();
    if (crc != e.crc)
        throw rt::Error("Archiwum jest uszkodzone (suma kontrolna pozycji \"" + e.nazwa + "\")");
}

} // namespace

bool bezpiecznaNazwa(const std::string& nazwa)
{
    if (nazwa.empty() || nazwa.find('\0') != std::string::npos)
        return false;
    std::string n = nazwa;
    std::replace(n.begin(), n.end(), '\\', '/');
    if (n.front() == '/' || (n.size() >= 2 && n[1] == ':'))
        return false;
    std::size_t a = 0;
    while (a <= n.size()) {
        const std::size_t b = std::min(n.find('/', a), n.size());
        const std::string czesc = n.substr(a, b - a);
        if (czesc == ".." || czesc.find(':') != std::string::npos)
            return false;
        a = b + 1;
    }
    return true;
}

std::vector<Pozycja> spis(const fs::path& archiwum)
{
    Plik plik(archiwum);
    return spisZ(plik);
}

std::uint64_t rozmiarPoRozpakowaniu(const std::vector<Pozycja>& pozycje)
{
    std::uint64_t suma = 0;
    for (const Pozycja& e : pozycje)
        suma += e.rozmiar;
    return suma;
}

int rozpakuj(const fs::path& archiwum, const fs::path& cel, std::uint64_t limit)
{
    Plik plik(archiwum);
    const std::vector<Pozycja> pozycje = spisZ(plik);   // every name checked before any write
    // The declared sizes bound what is written (each entry is cut off past its own), so the
    // whole is checked against the limit before anything is written.
    if (rozmiarPoRozpakowaniu(pozycje) > limit)
        throw rt::Error("Archiwum po rozpakowaniu zajęłoby " + std::to_string(rozmiarPoRozpakowaniu(pozycje) >> 20) +
                        " MB, więcej niż dozwolone " + std::to_string(limit >> 20) + " MB");
    std::error_code ec;
    fs::create_directories(cel, ec);
    if (!fs::is_directory(cel, ec))
        throw rt::Error("Nie można utworzyć katalogu " + cel.generic_string());
    const fs::path baza = fs::weakly_canonical(cel);
    int plikow = 0;
    for (const Pozycja& e : pozycje) {
        std::string nazwa = e.nazwa;
        std::replace(nazwa.begin(), nazwa.end(), '\\', '/');
        const fs::path cala = (baza / fs::path(nazwa)).lexically_normal();
        const auto koniecBazy = std::mismatch(baza.begin(), baza.end(), cala.begin(), cala.end()).first;
        if (koniecBazy != baza.end() || cala == baza)
            throw rt::Error("Archiwum zawiera niedozwoloną ścieżkę \"" + e.nazwa + "\"");
        if (e.katalog()) {
            fs::create_directories(cala, ec);
            continue;
        }
        fs::create_directories(cala.parent_path(), ec);
        // A name met twice, or a folder entry under a file name, is refused rather than merged.
        if (fs::exists(fs::symlink_status(cala, ec)))
            throw rt::Error("Archiwum zawiera powtórzoną pozycję \"" + e.nazwa + "\"");
        std::ofstream out(cala, std::ios::binary | std::ios::trunc);
        if (!out)
            throw rt::Error("Nie można zapisać pliku " + cala.generic_string());
        rozpakujPozycje(plik, e, out);
        out.close();
        if (!out)
            throw rt::Error("Nie można zapisać pliku " + cala.generic_string());
        ++plikow;
        tbl::punktKontrolny("rozpakowywanie.plik");
    }
    return plikow;
}

namespace {

// A folder name beside `cel` that nothing uses yet; an old one is never reused, since it may
// hold data a crashed run left behind.
fs::path obok(const fs::path& cel, const std::string& rodzaj)
{
    const auto teraz = std::chrono::system_clock::now().time_since_epoch().count();
    for (int i = 0;; ++i) {
        const fs::path p = cel.parent_path() / ("." + cel.filename().string() + "." + rodzaj + "-" +
                                                std::to_string(::getpid()) + "-" + std::to_string(teraz) + "-" +
                                                std::to_string(i));
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(p, ec)))
            return p;
    }
}

} // namespace

namespace {

fs::path bezKoncowego(const fs::path& p)
{
    fs::path n = p.lexically_normal();
    return n.has_filename() ? n : n.parent_path();
}

} // namespace

Rozpakowane::Rozpakowane(const fs::path& archiwum, const fs::path& cel, std::uint64_t limit)
    : cel_(bezKoncowego(cel)), nowe_(obok(cel_, "nowe"))
{
    std::error_code ec;
    try {
        plikow_ = rozpakuj(archiwum, nowe_, limit);
        if (plikow_ == 0)
            throw rt::Error("Archiwum nie zawiera plików");
    } catch (...) {
        fs::remove_all(nowe_, ec);
        throw;
    }
}

Rozpakowane::~Rozpakowane()
{
    std::error_code ec;
    fs::remove_all(nowe_, ec);
}

namespace {

// The swap's marker: one line a field, written to a side file, synced and renamed over.
fs::path plikZnacznika(const fs::path& cel) { return cel.parent_path() / ("." + cel.filename().string() + ".zamiana"); }

struct Znacznik {
    std::string faza;   // "stare": old entries moving out; "nowe": new moving in; "koniec": cleaning up
    std::string stare, nowe;   // folder names beside the target
    std::vector<std::string> zachowaj;
};

void synchronizujKatalog(const fs::path& katalog)
{
    const int fd = ::open(katalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void zapiszZnacznik(const fs::path& cel, const Znacznik& z)
{
    const fs::path plik = plikZnacznika(cel);
    const fs::path tymczasowy = plik.string() + ".tmp";
    std::string tekst = "faza=" + z.faza + "\nstare=" + z.stare + "\nnowe=" + z.nowe + "\n";
    for (const std::string& n : z.zachowaj)
        tekst += "zachowaj=" + n + "\n";
    tekst += "koniec\n";
    const int fd = ::open(tymczasowy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool dobrze = fd >= 0;
    if (dobrze) {
        std::size_t zapisane = 0;
        while (dobrze && zapisane < tekst.size()) {
            const ssize_t n = ::write(fd, tekst.data() + zapisane, tekst.size() - zapisane);
            dobrze = n > 0;
            if (dobrze)
                zapisane += static_cast<std::size_t>(n);
        }
        dobrze = ::fsync(fd) == 0 && dobrze;
        dobrze = ::close(fd) == 0 && dobrze;
    }
    std::error_code ec;
    if (dobrze)
        fs::rename(tymczasowy, plik, ec);
    if (!dobrze || ec) {
        fs::remove(tymczasowy, ec);
        throw rt::Error("Nie można zapisać pliku " + plik.generic_string());
    }
    synchronizujKatalog(cel.parent_path());
}

// The marker as written; nullopt when there is none, or it is incomplete (never renamed into
// place whole, so never written: a leftover side file).
std::optional<Znacznik> czytajZnacznik(const fs::path& cel)
{
    std::ifstream in(plikZnacznika(cel), std::ios::binary);
    if (!in)
        return std::nullopt;
    Znacznik z;
    bool kompletny = false;
    for (std::string w; std::getline(in, w);) {
        if (w == "koniec") {
            kompletny = true;
            break;
        }
        const std::size_t rowne = w.find('=');
        if (rowne == std::string::npos)
            continue;
        const std::string klucz = w.substr(0, rowne), wartosc = w.substr(rowne + 1);
        if (klucz == "faza")
            z.faza = wartosc;
        else if (klucz == "stare")
            z.stare = wartosc;
        else if (klucz == "nowe")
            z.nowe = wartosc;
        else if (klucz == "zachowaj")
            z.zachowaj.push_back(wartosc);
    }
    if (!kompletny)
        return Znacznik{"?", {}, {}, {}};
    return z;
}

bool nazwaZachowana(const std::vector<std::string>& zachowaj, const fs::path& nazwa)
{
    const std::string n = rt::upper(nazwa.string());
    return std::any_of(zachowaj.begin(), zachowaj.end(), [&](const std::string& z) { return rt::upper(z) == n; });
}

// Moves every entry of `z` (but the kept names) into `do_`; an entry already there is a
// conflict that stops it. Empty, or the reason.
std::string przeniesWszystko(const fs::path& z, const fs::path& do_, const std::vector<std::string>& zachowaj)
{
    std::error_code ec;
    if (!fs::is_directory(z, ec))
        return {};
    std::vector<fs::path> nazwy;
    for (const auto& e : fs::directory_iterator(z, ec))
        if (!nazwaZachowana(zachowaj, e.path().filename()))
            nazwy.push_back(e.path().filename());
    if (ec)
        return "Nie można odczytać katalogu " + z.generic_string() + ": " + ec.message();
    for (const fs::path& n : nazwy) {
        if (fs::exists(fs::symlink_status(do_ / n, ec)))
            return "W katalogu " + do_.generic_string() + " jest już " + n.generic_string();
        fs::rename(z / n, do_ / n, ec);
        if (ec)
            return "Nie można przenieść " + (z / n).generic_string() + ": " + ec.message();
    }
    return {};
}

// The pid in a side folder's name ".<cel>.<rodzaj>-<pid>-<time>-<n>"; 0 when it is no such name.
long pidFolderuObok(const std::string& nazwa, const std::string& przedrostek)
{
    if (nazwa.compare(0, przedrostek.size(), przedrostek) != 0)
        return 0;
    const std::string reszta = nazwa.substr(przedrostek.size());
    const std::size_t minus = reszta.find('-');
    if (minus == 0 || minus == std::string::npos || reszta.substr(0, minus).find_first_not_of("0123456789") != std::string::npos ||
        minus > 9)
        return 0;
    return std::stol(reszta.substr(0, minus));
}

bool procesZyje(long pid)
{
    return pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

StanZamiany dokonczZamiane(const fs::path& celPodany)
{
    const fs::path cel = bezKoncowego(celPodany);
    StanZamiany stan;
    std::error_code ec;
    const fs::path rodzic = cel.parent_path().empty() ? fs::path(".") : cel.parent_path();
    const std::optional<Znacznik> znacznik = czytajZnacznik(cel);
    // A swap still running in another process is its own to finish.
    if (znacznik && znacznik->faza != "?") {
        const long pid = pidFolderuObok(znacznik->stare, "." + cel.filename().string() + ".stare-");
        if (pid > 0 && pid != ::getpid() && procesZyje(pid))
            return stan;
    }
    if (znacznik) {
        stan.byla = true;
        const fs::path stare = rodzic / znacznik->stare, nowe = rodzic / znacznik->nowe;
        std::string blad;
        if (znacznik->faza == "stare") {
            // Cut off while the old entries moved out: they go back, the unpacked copy goes.
            blad = przeniesWszystko(stare, cel, znacznik->zachowaj);
            stan.nowe = false;
        } else if (znacznik->faza == "nowe") {
            // Every old entry was out: the rest of the new ones move in.
            blad = przeniesWszystko(nowe, cel, znacznik->zachowaj);
            stan.nowe = true;
        } else if (znacznik->faza == "koniec") {
            stan.nowe = true;
        } else {
            blad = "Znacznik " + plikZnacznika(cel).generic_string() + " jest nieczytelny";
        }
        if (blad.empty()) {
            if (!znacznik->stare.empty())
                fs::remove_all(stare, ec);
            if (!znacznik->nowe.empty())
                fs::remove_all(nowe, ec);
            fs::remove(plikZnacznika(cel), ec);
            stan.dokonczona = true;
            stan.opis = std::string("Przerwana wymiana danych w katalogu ") + cel.generic_string() +
                        (stan.nowe ? " została dokończona: katalog zawiera dane z kopii"
                                   : " została cofnięta: katalog zawiera poprzednie dane");
        } else {
            stan.opis = "Przerwanej wymiany danych w katalogu " + cel.generic_string() +
                        " nie udało się dokończyć: " + blad + ". Znacznik " + plikZnacznika(cel).generic_string() +
                        " pozostał";
            return stan;
        }
    }
    // Side files no swap needs any more: an unwritten marker, copies unpacked by a process
    // that is gone, and empty folders of swaps that never moved anything. A folder of old
    // data is never removed here: without a marker it may be the only copy.
    fs::remove(plikZnacznika(cel).string() + ".tmp", ec);
    const std::string nazwa = "." + cel.filename().string() + ".";
    for (const auto& e : fs::directory_iterator(rodzic, ec)) {
        const std::string n = e.path().filename().string();
        std::error_code e2;
        if (const long pid = pidFolderuObok(n, nazwa + "nowe-"); pid > 0 && !procesZyje(pid))
            fs::remove_all(e.path(), e2);
        else if (const long pidStarych = pidFolderuObok(n, nazwa + "stare-"); pidStarych > 0 && !procesZyje(pidStarych))
            fs::remove(e.path(), e2);   // only when empty
    }
    return stan;
}

void Rozpakowane::zamien(const std::vector<std::string>& zachowaj)
{
    const fs::path& cel = cel_;
    const fs::path& nowe = nowe_;
    const auto zachowany = [&](const fs::path& nazwa) { return nazwaZachowana(zachowaj, nazwa); };
    std::error_code ec;
    fs::create_directories(cel, ec);
    // A swap an earlier process left cut off is settled first.
    if (const StanZamiany s = dokonczZamiane(cel); s.byla && !s.dokonczona)
        throw rt::Error(s.opis);
    const fs::path stare = obok(cel, "stare");
    Znacznik znacznik{"stare", stare.filename().string(), nowe.filename().string(), zachowaj};
    std::vector<fs::path> przeniesioneStare, przeniesioneNowe;
    std::string blad;
    if (!fs::is_directory(nowe, ec))
        blad = "Brak rozpakowanych danych";
    else if (!fs::create_directory(stare, ec))
        blad = "Nie można utworzyć katalogu " + stare.generic_string() + ": " + ec.message();
    bool zZnacznikiem = false;
    if (blad.empty()) {
        try {
            zapiszZnacznik(cel, znacznik);
            zZnacznikiem = true;
        } catch (const std::exception& e) {
            blad = e.what();
        }
    }
    if (blad.empty()) {
        std::vector<fs::path> nazwy;
        for (const auto& e : fs::directory_iterator(cel, ec))
            if (!zachowany(e.path().filename()))
                nazwy.push_back(e.path().filename());
        if (ec)
            blad = "Nie można odczytać katalogu " + cel.generic_string() + ": " + ec.message();
        for (const fs::path& n : nazwy) {
            if (!blad.empty())
                break;
            fs::rename(cel / n, stare / n, ec);
            if (ec) {
                blad = "Nie można przenieść " + (cel / n).generic_string() + ": " + ec.message();
                break;
            }
            przeniesioneStare.push_back(n);
            tbl::punktKontrolny("przywracanie.stare");
        }
    }
    if (blad.empty()) {
        try {
            znacznik.faza = "nowe";
            zapiszZnacznik(cel, znacznik);
        } catch (const std::exception& e) {
            blad = e.what();
        }
    }
    if (blad.empty()) {
        tbl::punktKontrolny("przywracanie.wymiana");
        for (const auto& e : fs::directory_iterator(nowe, ec)) {
            const fs::path n = e.path().filename();
            if (zachowany(n))
                continue;
            fs::rename(nowe / n, cel / n, ec);
            if (ec) {
                blad = "Nie można przenieść " + (cel / n).generic_string() + ": " + ec.message();
                break;
            }
            przeniesioneNowe.push_back(n);
            tbl::punktKontrolny("przywracanie.nowe");
        }
    }
    if (blad.empty()) {
        // From here the new contents stand whatever happens; only the side folders remain.
        try {
            znacznik.faza = "koniec";
            zapiszZnacznik(cel, znacznik);
        } catch (const std::exception&) {
        }
        tbl::punktKontrolny("przywracanie.koniec");
        fs::remove_all(stare, ec);
        fs::remove_all(nowe, ec);
        fs::remove(plikZnacznika(cel), ec);
        return;
    }
    // Put everything back as it was.
    bool cofniete = true;
    for (const fs::path& n : przeniesioneNowe) {
        std::error_code e2;
        fs::rename(cel / n, nowe / n, e2);
        cofniete = cofniete && !e2;
    }
    for (const fs::path& n : przeniesioneStare) {
        std::error_code e2;
        fs::rename(stare / n, cel / n, e2);
        cofniete = cofniete && !e2;
    }
    if (cofniete) {
        fs::remove_all(stare, ec);
        if (zZnacznikiem)
            fs::remove(plikZnacznika(cel), ec);
    } else if (zZnacznikiem) {
        // The unpacked copy goes with this object: the next start may only bring the old
        // entries back, and stops at any name taken, leaving the old folder as it is.
        znacznik.faza = "stare";
        try {
            zapiszZnacznik(cel, znacznik);
        } catch (const std::exception&) {
        }
        blad += ". Poprzednie dane pozostały w katalogu " + stare.generic_string();
    } else {
        blad += ". Poprzednie dane pozostały w katalogu " + stare.generic_string();
    }
    throw rt::Error(blad);
}

int zastapZawartosc(const fs::path& archiwum, const fs::path& cel, const std::vector<std::string>& zachowaj)
{
    Rozpakowane r(archiwum, cel);
    r.zamien(zachowaj);
    return r.plikow();
}


namespace {

void dopisz16(std::string& s, std::uint16_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
void dopisz32(std::string& s, std::uint32_t v)
{
    dopisz16(s, static_cast<std::uint16_t>(v & 0xFFFF));
    dopisz16(s, static_cast<std::uint16_t>(v >> 16));
}

// MS-DOS time and date of now, as ZIP entries keep them.
std::pair<std::uint16_t, std::uint16_t> czasDos()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    const auto czas = static_cast<std::uint16_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
    const auto data = static_cast<std::uint16_t>(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
    return {czas, data};
}

} // namespace

int spakuj(const fs::path& zrodlo, const fs::path& zip)
{
    std::ofstream out(zip, std::ios::binary | std::ios::trunc);
    if (!out)
        throw rt::Error("Nie można zapisać pliku " + zip.generic_string());
    const auto [czas, data] = czasDos();
    std::string centralny;
    std::uint32_t przesuniecie = 0;
    int pozycji = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(zrodlo, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || fs::equivalent(it->path(), zip, ec))
            continue;
        std::ifstream in(it->path(), std::ios::binary);
        if (!in)
            throw rt::Error("Nie można odczytać pliku " + it->path().generic_string());
        const std::vector<char> dane{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (dane.size() >= 0xFFFFFFFFu)
            throw rt::Error("Plik jest zbyt duży dla kopii: " + it->path().generic_string());
        const std::string nazwa = it->path().lexically_relative(zrodlo).generic_string();
        // Beyond these limits the plain ZIP fields would wrap and the archive would be unreadable.
        if (pozycji >= 0xFFFF || std::uint64_t{przesuniecie} + 30 + nazwa.size() + dane.size() >= 0xFFFFFFFFu)
            throw rt::Error("Dane są zbyt duże dla jednego archiwum kopii (ponad 65534 pliki lub 4 GB)");
        const auto crc = static_cast<std::uint32_t>(
            ::crc32(::crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(dane.data()), static_cast<uInt>(dane.size())));
        const auto rozmiar = static_cast<std::uint32_t>(dane.size());
        std::string naglowek;
        dopisz32(naglowek, 0x04034b50);
        dopisz16(naglowek, 20);
        dopisz16(naglowek, 0x0800);   // names in UTF-8
        dopisz16(naglowek, 0);        // stored
        dopisz16(naglowek, czas);
        dopisz16(naglowek, data);
        dopisz32(naglowek, crc);
        dopisz32(naglowek, rozmiar);
        dopisz32(naglowek, rozmiar);
        dopisz16(naglowek, static_cast<std::uint16_t>(nazwa.size()));
        dopisz16(naglowek, 0);
        naglowek += nazwa;
        out.write(naglowek.data(), static_cast<std::streamsize>(naglowek.size()));
        out.write(dane.data(), static_cast<std::streamsize>(dane.size()));

        dopisz32(centralny, 0x02014b50);
        dopisz16(centralny, 20);
        dopisz16(centralny, 20);
        dopisz16(centralny, 0x0800);
        dopisz16(centralny, 0);
        dopisz16(centralny, czas);
        dopisz16(centralny, data);
        dopisz32(centralny, crc);
        dopisz32(centralny, rozmiar);
        dopisz32(centralny, rozmiar);
        dopisz16(centralny, static_cast<std::uint16_t>(nazwa.size()));
        dopisz16(centralny, 0);
        dopisz16(centralny, 0);
        dopisz16(centralny, 0);
        dopisz16(centralny, 0);
        dopisz32(centralny, 0);
        dopisz32(centralny, przesuniecie);
        centralny += nazwa;
        przesuniecie += static_cast<std::uint32_t>(naglowek.size()) + rozmiar;
        ++pozycji;
    }
    std::string koniec;
    dopisz32(koniec, 0x06054b50);
    dopisz16(koniec, 0);
    dopisz16(koniec, 0);
    dopisz16(koniec, static_cast<std::uint16_t>(pozycji));
    dopisz16(koniec, static_cast<std::uint16_t>(pozycji));
    dopisz32(koniec, static_cast<std::uint32_t>(centralny.size()));
    dopisz32(koniec, przesuniecie);
    dopisz16(koniec, 0);
    out.write(centralny.data(), static_cast<std::streamsize>(centralny.size()));
    out.write(koniec.data(), static_cast<std::streamsize>(koniec.size()));
    out.close();
    if (!out)
        throw rt::Error("Nie można zapisać pliku " + zip.generic_string());
    return pozycji;
}

} // namespace corekit::zip
