// Damage generator of the fault tests.
#include "Uszkodzenia.h"

#include "tables/Dbf.h"
#include "tables/Tables.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>

namespace tbltest {

namespace {

void zapiszBajty(const std::filesystem::path& p, std::size_t at, const std::string& bytes)
{
    std::string b = readFileBytes(p);
    if (b.size() < at + bytes.size())
        throw std::runtime_error("file too short: " + p.string());
    b.replace(at, bytes.size(), bytes);
    writeFileBytes(p, b);
}

std::string le(std::uint32_t v, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
}

std::uint32_t odczytajLe(const std::filesystem::path& p, std::size_t at, int n)
{
    const std::string b = readFileBytes(p);
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b.at(at + static_cast<std::size_t>(i)));
    return v;
}

// The child's stop point: one per process, set in the child before its body runs.
std::string g_punkt;
int g_pozostalo = 0;
Child* g_dziecko = nullptr;

void zatrzymaj(const char* punkt)
{
    if (g_dziecko && g_punkt == punkt && --g_pozostalo <= 0) {
        g_dziecko->send('P');
        for (;;)
            ::pause();
    }
}

} // namespace

std::uint32_t licznikRekordow(const std::filesystem::path& dbf) { return odczytajLe(dbf, 4, 4); }
void ustawLicznikRekordow(const std::filesystem::path& dbf, std::uint32_t n) { zapiszBajty(dbf, 4, le(n, 4)); }
void ustawDlugoscNaglowka(const std::filesystem::path& dbf, std::uint16_t n) { zapiszBajty(dbf, 8, le(n, 2)); }
void ustawDlugoscRekordu(const std::filesystem::path& dbf, std::uint16_t n) { zapiszBajty(dbf, 10, le(n, 2)); }
std::uint32_t licznikNotatek(const std::filesystem::path& dbt) { return odczytajLe(dbt, 0, 4); }
void ustawLicznikNotatek(const std::filesystem::path& dbt, std::uint32_t n) { zapiszBajty(dbt, 0, le(n, 4)); }

void dopiszPusteRekordy(const std::filesystem::path& dbf, std::uint32_t n)
{
    std::string b = readFileBytes(dbf);
    const std::uint32_t count = odczytajLe(dbf, 4, 4);
    const std::size_t header = odczytajLe(dbf, 8, 2), len = odczytajLe(dbf, 10, 2);
    b.resize(header + count * len);
    b += std::string(n * len, ' ');
    b.push_back('\x1A');
    b.replace(4, 4, le(count + n, 4));
    writeFileBytes(dbf, b);
}

ZatrzymanyProces::ZatrzymanyProces(const std::string& punkt, Child::Body body, int ktory)
    : child_([punkt, body, ktory](Child& me) {
          g_punkt = punkt;
          g_pozostalo = ktory;
          g_dziecko = &me;
          tbl::ustawPunktKontrolny(&zatrzymaj);
          body(me);
          me.send('K');  // finished without reaching the point
      })
{
}

bool ZatrzymanyProces::zabijWPunkcie()
{
    const char c = child_.receive(std::chrono::seconds(60));
    child_.kill();
    return c == 'P';
}

MalyDysk::MalyDysk(const std::filesystem::path& folder, std::size_t bajty) : folder_(folder)
{
    std::filesystem::create_directories(folder_);
    if (::geteuid() != 0) {
        blad_ = "a tmpfs can be mounted only by root";
        return;
    }
    const std::string opcje = "size=" + std::to_string(bajty) + ",mode=0777";
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, opcje.c_str()) != 0) {
        blad_ = std::string("mount tmpfs: ") + std::strerror(errno);
        return;
    }
    zamontowany_ = true;
}

MalyDysk::~MalyDysk()
{
    if (zamontowany_)
        ::umount2(folder_.c_str(), MNT_DETACH);
}

void MalyDysk::zapelnij()
{
    const std::filesystem::path p = folder_ / "wypelnienie.bin";
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::runtime_error("filler: " + std::string(std::strerror(errno)));
    const std::string blok(4096, 'x');
    // Page by page, then byte by byte for the last part page.
    while (::write(fd, blok.data(), blok.size()) > 0) {
    }
    while (::write(fd, blok.data(), 1) > 0) {
    }
    ::close(fd);
}

bool MalyDysk::tylkoDoOdczytu()
{
    return zamontowany_ && ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

std::vector<std::string> odczytDbfread(const std::filesystem::path& dbf, const std::string& pole, std::string* bledy)
{
    static const char* skrypt = R"PY(
import sys, json
from dbfread import DBF
t = DBF(sys.argv[1], encoding='cp852', char_decode_errors='strict')
for r in t:
    v = r[sys.argv[2]]
    if v is None:
        v = ''
    print(json.dumps(str(v).rstrip(), ensure_ascii=True))
)PY";
    static std::atomic<int> nr{0};
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(nr++);
    const std::filesystem::path sciezkaSkryptu = dir / ("odczyt_dbf_" + tag + ".py");
    const std::filesystem::path sciezkaBledow = dir / ("odczyt_dbf_" + tag + ".err");
    writeFileBytes(sciezkaSkryptu, skrypt);
    const std::string cmd = "/usr/bin/python3 '" + sciezkaSkryptu.string() + "' '" + dbf.string() + "' '" + pole +
                            "' 2>'" + sciezkaBledow.string() + "'";
    std::string out = wyjscieKomendy(cmd);
    if (bledy)
        *bledy = readFileBytes(sciezkaBledow);
    std::error_code ec;
    std::filesystem::remove(sciezkaSkryptu, ec);
    std::filesystem::remove(sciezkaBledow, ec);
    // One JSON string a line, ASCII with \uXXXX escapes: decoded to UTF-8.
    std::vector<std::string> wartosci;
    std::size_t at = 0;
    while (at < out.size()) {
        std::size_t nl = out.find('\n', at);
        if (nl == std::string::npos)
            nl = out.size();
        const std::string w = out.substr(at, nl - at);
        at = nl + 1;
        if (w.size() < 2 || w.front() != '"')
            continue;
        std::string s;
        for (std::size_t i = 1; i + 1 < w.size(); ++i) {
            if (w[i] != '\\') {
                s.push_back(w[i]);
                continue;
            }
            const char e = w[++i];
            if (e == 'u') {
                const unsigned cp = static_cast<unsigned>(std::stoul(w.substr(i + 1, 4), nullptr, 16));
                i += 4;
                if (cp < 0x80) {
                    s.push_back(static_cast<char>(cp));
                } else if (cp < 0x800) {
                    s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
                    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
                } else {
                    s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
                    s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
                    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
                }
            } else if (e == 'n') {
                s.push_back('\n');
            } else if (e == 't') {
                s.push_back('\t');
            } else if (e == 'r') {
                s.push_back('\r');
            } else {
                s.push_back(e);
            }
        }
        wartosci.push_back(s);
    }
    return wartosci;
}

std::vector<tbl::FieldDef> ukladProbny()
{
    return {tbl::pola::N("NUMER", 8), tbl::pola::C("TEKST", 30), tbl::pola::M("NOTATKA")};
}

std::string tekstWiersza(std::uint32_t i) { return "Wiersz " + std::to_string(i) + " zażółć gęślą"; }

std::string notatkaWiersza(std::uint32_t i)
{
    // Longer than a block for every third row.
    return "Notatka " + std::to_string(i) + " źdźbło" + (i % 3 == 0 ? std::string(700, 'n') : std::string());
}

void utworzTabeleProbna(const std::filesystem::path& dbf, std::uint32_t n, bool notatki)
{
    std::vector<tbl::Row> rows;
    for (std::uint32_t i = 1; i <= n; ++i) {
        tbl::Row r{{"NUMER", rt::Value(rt::Decimal(static_cast<long long>(i)))}, {"TEKST", rt::Value(tekstWiersza(i))}};
        if (notatki)
            r.push_back({"NOTATKA", rt::Value(notatkaWiersza(i))});
        rows.push_back(std::move(r));
    }
    if (!tbl::DbfFile::create(dbf, ukladProbny(), rows))
        throw std::runtime_error("table exists: " + dbf.string());
}

std::string wierszeCale(const std::filesystem::path& dbf, std::uint32_t n, bool notatki)
{
    std::string bledy;
    try {
        auto a = tbl::openDbf(dbf);
        std::uint32_t i = 0;
        for (a->goTop(); !a->eof() && i < n; a->skip()) {
            ++i;
            const std::string w = "wiersz " + std::to_string(i) + ": ";
            if (a->getN("NUMER") != rt::Decimal(static_cast<long long>(i)))
                bledy += w + "NUMER " + a->getN("NUMER").toString() + "\n";
            if (a->getC("TEKST") != tekstWiersza(i))
                bledy += w + "TEKST \"" + a->getC("TEKST") + "\"\n";
            if (notatki && a->getC("NOTATKA") != notatkaWiersza(i))
                bledy += w + "NOTATKA \"" + a->getC("NOTATKA").substr(0, 40) + "\"\n";
        }
        if (i < n)
            bledy += "warstwa tabel: " + std::to_string(i) + " wierszy zamiast " + std::to_string(n) + "\n";
    } catch (const std::exception& e) {
        bledy += std::string("warstwa tabel: ") + e.what() + "\n";
    }
    std::string bledyCzytnika;
    const auto teksty = odczytDbfread(dbf, "TEKST", &bledyCzytnika);
    const auto notatkiCzytnika = notatki ? odczytDbfread(dbf, "NOTATKA") : std::vector<std::string>{};
    if (teksty.size() < n)
        bledy += "dbfread: " + std::to_string(teksty.size()) + " wierszy zamiast " + std::to_string(n) + " " +
                 bledyCzytnika + "\n";
    for (std::uint32_t i = 1; i <= n && i <= teksty.size(); ++i) {
        if (teksty[i - 1] != tekstWiersza(i))
            bledy += "dbfread: wiersz " + std::to_string(i) + " TEKST \"" + teksty[i - 1] + "\"\n";
        if (notatki && (notatkiCzytnika.size() < i || notatkiCzytnika[i - 1] != notatkaWiersza(i)))
            bledy += "dbfread: wiersz " + std::to_string(i) + " NOTATKA\n";
    }
    return bledy;
}

} // namespace tbltest
