// DBF file: header validation, record I/O, crash-safe appends, field codec.
#include "Dbf.h"
#include "BajtyPliku.h"

#include "Locks.h"
#include "runtime/CodePage.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tbl {

namespace {

void putDate(char* p)
{
    std::time_t t = std::time(nullptr);
    std::tm tm {};
    ::localtime_r(&t, &tm);
    p[0] = static_cast<char>(tm.tm_year);  // years since 1900
    p[1] = static_cast<char>(tm.tm_mon + 1);
    p[2] = static_cast<char>(tm.tm_mday);
}

__extension__ typedef __int128 Int128;

Int128 pow10(int n)
{
    Int128 v = 1;
    while (n-- > 0)
        v *= 10;
    return v;
}

std::string rtrim(std::string_view s)
{
    std::size_t n = s.size();
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0'))
        --n;
    return std::string(s.substr(0, n));
}

std::string typeName(const FieldDef& f)
{
    std::string t(1, static_cast<char>(f.type));
    t += "(" + std::to_string(f.width);
    if (f.type == FieldType::Numeric)
        t += "," + std::to_string(f.decimals);
    return t + ")";
}

std::atomic<unsigned> g_tempCounter{0};
std::atomic<void (*)(const char*)> g_punktKontrolny{nullptr};

bool pusty(const char* rec, std::size_t len)
{
    for (std::size_t i = 0; i < len; ++i)
        if (rec[i] != ' ')
            return false;
    return true;
}

} // namespace

void ustawPunktKontrolny(void (*hook)(const char* punkt)) { g_punktKontrolny = hook; }

void punktKontrolny(const char* punkt)
{
    if (auto hook = g_punktKontrolny.load())
        hook(punkt);
}

std::filesystem::path temporarySibling(const std::filesystem::path& path, const char* tag)
{
    return path.parent_path() /
           ("." + path.filename().string() + "." + tag + std::to_string(::getpid()) + "-" +
            std::to_string(g_tempCounter++));
}

std::filesystem::path resolveCase(const std::filesystem::path& path)
{
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        return path;
    const std::filesystem::path dir = path.parent_path().empty() ? "." : path.parent_path();
    const std::string want = rt::lower(path.filename().string());
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (rt::lower(e.path().filename().string()) == want)
            return path.parent_path().empty() ? e.path().filename() : e.path();
    return path;
}

FolderLock::FolderLock(const std::filesystem::path& folder)
{
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0)
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// ---------------------------------------------------------------------------------------
namespace dbf {

std::string Where::text() const
{
    std::string w;
    if (file)
        w = "pliku " + file->string();
    if (recno)
        w += (w.empty() ? "" : ", ") + std::string("rekord ") + std::to_string(recno);
    if (field)
        w += (w.empty() ? "" : ", ") + std::string("pole ") + field->name;
    return w;
}

void checkFields(const std::vector<FieldDef>& fields, const std::string& what)
{
    if (fields.empty())
        throw TableError("Tabela " + what + " nie ma pól");
    if (fields.size() > 255)
        throw TableError("Tabela " + what + " ma za dużo pól");
    std::size_t len = 1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDef& f = fields[i];
        auto bad = [&](const std::string& why) {
            throw TableError("Pole " + f.name + " tabeli " + what + ": " + why);
        };
        if (f.name.empty() || f.name.size() > 10)
            bad("nazwa musi mieć od 1 do 10 znaków");
        for (char c : f.name)
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
                bad("niedozwolony znak w nazwie");
        for (std::size_t j = 0; j < i; ++j)
            if (fields[j].name == f.name)
                bad("nazwa powtórzona");
        switch (f.type) {
        case FieldType::Character:
            if (f.width < 1 || f.width > 254)
                bad("szerokość pola znakowego 1..254");
            break;
        case FieldType::Numeric:
            if (f.width < 1 || f.width > 32 || f.decimals < 0 || f.decimals > 15 ||
                (f.decimals > 0 && f.width < f.decimals + 2))
                bad("niepoprawna szerokość lub liczba miejsc po przecinku");
            break;
        case FieldType::Date:
            if (f.width != 8)
                bad("pole daty ma szerokość 8");
            break;
        case FieldType::Logical:
            if (f.width != 1)
                bad("pole logiczne ma szerokość 1");
            break;
        case FieldType::Memo:
            if (f.width != 10)
                bad("pole notatki ma szerokość 10");
            break;
        default:
            bad("nieznany typ pola");
        }
        len += static_cast<std::size_t>(f.width);
    }
    if (len > 65535)
        throw TableError("Rekord tabeli " + what + " jest za długi");
}

std::size_t recordLength(const std::vector<FieldDef>& fields)
{
    std::size_t len = 1;
    for (const auto& f : fields)
        len += static_cast<std::size_t>(f.width);
    return len;
}

std::string encodeHeader(const std::vector<FieldDef>& fields, std::uint32_t count)
{
    bool memo = std::any_of(fields.begin(), fields.end(),
                            [](const FieldDef& f) { return f.type == FieldType::Memo; });
    std::string h(32 + 32 * fields.size() + 1, '\0');
    h[0] = static_cast<char>(memo ? VersionMemo : VersionPlain);
    putDate(&h[1]);
    bajty::putU32(&h[4], count);
    bajty::putU16(&h[8], static_cast<std::uint16_t>(h.size()));
    bajty::putU16(&h[10], static_cast<std::uint16_t>(recordLength(fields)));
    h[29] = static_cast<char>(LanguageCp852);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        char* d = &h[32 + 32 * i];
        std::memcpy(d, fields[i].name.data(), std::min<std::size_t>(fields[i].name.size(), 10));
        d[11] = static_cast<char>(fields[i].type);
        d[16] = static_cast<char>(fields[i].width);
        d[17] = static_cast<char>(fields[i].decimals);
    }
    h.back() = Terminator;
    return h;
}

rt::Decimal decodeNumber(const FieldDef& f, const char* raw, const Where& where)
{
    const char* p = raw;
    const char* end = raw + f.width;
    while (p < end && *p == ' ')
        ++p;
    while (end > p && (end[-1] == ' ' || end[-1] == '\0'))
        --end;
    if (p == end)
        return rt::Decimal::fromRaw(0, f.decimals);
    bool neg = false;
    if (*p == '-' || *p == '+') {
        neg = *p == '-';
        ++p;
    }
    Int128 m = 0;
    int scale = 0;
    bool point = false, digits = false;
    for (; p < end; ++p) {
        char c = *p;
        if (c >= '0' && c <= '9') {
            m = m * 10 + (c - '0');
            digits = true;
            if (point)
                ++scale;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            digits = false;
            break;
        }
    }
    if (!digits || p != end)
        throw TableError("Niepoprawna liczba w " + where.text() + ": \"" +
                         std::string(raw, static_cast<std::size_t>(f.width)) + "\"");
    if (neg)
        m = -m;
    if (scale <= f.decimals)
        return rt::Decimal::fromRaw(m * pow10(f.decimals - scale), f.decimals);
    return rt::Decimal::fromRaw(m, scale).round(f.decimals);
}

rt::Value decode(const FieldDef& f, const char* raw, const Where& where)
{
    const std::string_view bytes(raw, static_cast<std::size_t>(f.width));
    switch (f.type) {
    case FieldType::Character:
        return rt::Value(rt::toUtf8(rtrim(bytes), rt::CodePage::Cp852));
    case FieldType::Numeric:
        return rt::Value(decodeNumber(f, raw, where));
    case FieldType::Date: {
        std::string t = rtrim(bytes);
        if (t.empty() || t == "00000000")
            return rt::Value(rt::Date());
        auto d = rt::Date::fromDbf(bytes);
        if (!d)
            throw TableError("Niepoprawna data w " + where.text() + ": \"" + std::string(bytes) + "\"");
        return rt::Value(*d);
    }
    case FieldType::Logical: {
        char c = raw[0];
        return rt::Value(c == 'T' || c == 't' || c == 'Y' || c == 'y');
    }
    case FieldType::Memo:
        break;
    }
    throw TableError("Pole notatki nie jest odczytywane tutaj: " + where.text());
}

void encode(const FieldDef& f, const rt::Value& v, char* out, const Where& where)
{
    const std::size_t w = static_cast<std::size_t>(f.width);
    auto mismatch = [&]() {
        throw TableError("Wartość typu " + std::string(1, v.type()) + " nie pasuje do pola " +
                         typeName(f) + " w " + where.text());
    };
    switch (f.type) {
    case FieldType::Character: {
        if (v.isNil()) {
            std::memset(out, ' ', w);
            return;
        }
        if (!v.isText())
            mismatch();
        std::string bytes = rt::fromUtf8(v.asText(), rt::CodePage::Cp852);
        if (bytes.size() > w)
            bytes.resize(w);
        std::memcpy(out, bytes.data(), bytes.size());
        std::memset(out + bytes.size(), ' ', w - bytes.size());
        return;
    }
    case FieldType::Numeric: {
        if (v.isNil()) {
            std::memset(out, ' ', w);
            return;
        }
        rt::Decimal d;
        if (v.isNumber()) {
            d = v.asNumber();
        } else if (v.isText()) {
            auto parsed = rt::Decimal::parse(v.asText());
            if (!parsed)
                mismatch();
            d = *parsed;
        } else {
            mismatch();
        }
        std::string text = d.toString(f.decimals);
        if (text.size() > w && text.size() == w + 1 && f.decimals > 0) {
            // "0.50" fits as ".50" the way dBase writes it.
            if (text.compare(0, 2, "0.") == 0)
                text.erase(0, 1);
            else if (text.compare(0, 3, "-0.") == 0)
                text.erase(1, 1);
        }
        if (text.size() > w)
            throw TableError("Wartość " + text + " nie mieści się w polu " + typeName(f) +
                             " w " + where.text());
        std::memset(out, ' ', w - text.size());
        std::memcpy(out + (w - text.size()), text.data(), text.size());
        return;
    }
    case FieldType::Date: {
        std::string t;
        if (v.isNil()) {
            t = std::string(8, ' ');
        } else if (v.isDate()) {
            t = v.asDate().toDbf();
        } else if (v.isText()) {
            auto d = rt::Date::fromDbf(v.asText());
            if (!d)
                mismatch();
            t = d->toDbf();
        } else {
            mismatch();
        }
        if (t.size() != 8)
            t = std::string(8, ' ');
        std::memcpy(out, t.data(), 8);
        return;
    }
    case FieldType::Logical:
        if (v.isNil())
            out[0] = ' ';
        else if (v.isLogical())
            out[0] = v.asLogical() ? 'T' : 'F';
        else
            mismatch();
        return;
    case FieldType::Memo:
        break;
    }
    throw TableError("Pole notatki nie jest zapisywane tutaj: " + where.text());
}

std::uint32_t memoBlock(const char* raw, const Where& where)
{
    std::uint64_t v = 0;
    bool digits = false;
    for (int i = 0; i < 10; ++i) {
        char c = raw[i];
        if (c >= '0' && c <= '9') {
            v = v * 10 + static_cast<unsigned>(c - '0');
            digits = true;
        } else if (c != ' ' && c != '\0') {
            throw TableError("Niepoprawny wskaźnik notatki w " + where.text());
        }
    }
    if (v > 0xFFFFFFFFu)
        throw TableError("Niepoprawny wskaźnik notatki w " + where.text());
    if (!digits)
        return 0;
    return static_cast<std::uint32_t>(v);
}

void putMemoBlock(std::uint32_t block, char* out)
{
    if (block == 0) {
        std::memset(out, ' ', 10);
        return;
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%010u", block);
    std::memcpy(out, buf, 10);
}

} // namespace dbf

// ---------------------------------------------------------------------------------------
DbfFile::~DbfFile()
{
    try {
        zapiszLicznik();
    } catch (...) {
        // A work table that cannot take its count is dropped with the process anyway.
    }
    if (fd_ >= 0)
        ::close(fd_);  // closing the description drops its locks
}

std::unique_ptr<DbfFile> DbfFile::open(const std::filesystem::path& path, bool exclusive)
{
    std::unique_ptr<DbfFile> f(new DbfFile());
    f->path_ = path;
    f->exclusive_ = exclusive;
    const std::string name = path.string();
    // A restructuring renames a new file over the old one; retry when we caught the old.
    for (int attempt = 0;; ++attempt) {
        int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        f->tylkoDoOdczytu_ = false;
        if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            f->tylkoDoOdczytu_ = fd >= 0;
        }
        if (fd < 0)
            throw TableError("Nie można otworzyć tabeli " + name + ": " + std::strerror(errno));
        if (f->fd_ >= 0)
            ::close(f->fd_);
        f->fd_ = fd;
        // Sole use is a write lock, which a file opened for reading cannot take.
        if (exclusive && f->tylkoDoOdczytu_)
            throw TableError("Tabela " + name + " jest tylko do odczytu");
        bool granted = exclusive
            ? locks::tryLock(fd, locks::Kind::Write, locks::UseByte, 1, name.c_str())
            : locks::lockWithin(fd, locks::Kind::Read, locks::UseByte, 1, lockWait(), name.c_str());
        if (!granted)
            throw TableError(exclusive ? "Tabela " + name + " jest używana przez inny proces"
                                       : "Tabela " + name + " jest zajęta na wyłączność");
        struct stat a {}, b {};
        if (::fstat(fd, &a) != 0)
            throw TableError("Nie można odczytać tabeli " + name);
        if (::stat(path.c_str(), &b) == 0 && a.st_ino == b.st_ino && a.st_dev == b.st_dev)
            break;
        if (attempt > 20)
            throw TableError("Tabela " + name + " jest przebudowywana");
    }
    f->parseHeader();
    return f;
}

void DbfFile::parseHeader()
{
    const std::string name = path_.string();
    auto damaged = [&](const std::string& why) {
        throw TableError("Uszkodzony plik tabeli " + name + ": " + why);
    };
    char h[32];
    if (bajty::readAll(fd_, h, 32, 0) != 32)
        damaged("plik krótszy niż nagłówek");
    // The size is taken after the count: appenders write records before the count, so a
    // size from before could miss records that the count already includes.
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        damaged("nie można odczytać rozmiaru");
    const std::int64_t fileSize = st.st_size;
    const unsigned char version = static_cast<unsigned char>(h[0]);
    if (version != dbf::VersionPlain && version != dbf::VersionMemo)
        damaged("nieobsługiwana wersja " + std::to_string(version));
    count_ = bajty::getU32(h + 4);
    headerLength_ = bajty::getU16(h + 8);
    recordLength_ = bajty::getU16(h + 10);
    if (headerLength_ < 32 + 32 + 1)
        damaged("za mała długość nagłówka " + std::to_string(headerLength_));
    if (static_cast<std::int64_t>(headerLength_) > fileSize)
        damaged("długość nagłówka " + std::to_string(headerLength_) + " poza końcem pliku");
    std::string hdr(headerLength_, '\0');
    if (bajty::readAll(fd_, hdr.data(), headerLength_, 0) != headerLength_)
        damaged("nie można odczytać opisu pól");

    bool terminated = false;
    std::size_t off = 1;
    for (std::size_t at = 32; at < headerLength_; at += 32) {
        if (hdr[at] == dbf::Terminator) {
            terminated = true;
            break;
        }
        if (at + 32 > headerLength_)
            break;
        const char* d = hdr.data() + at;
        FieldDef fd;
        std::size_t nlen = 0;
        while (nlen < 11 && d[nlen] != '\0')
            ++nlen;
        fd.name.assign(d, nlen);
        while (!fd.name.empty() && fd.name.back() == ' ')
            fd.name.pop_back();
        for (char& c : fd.name)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        if (fd.name.empty())
            damaged("pole bez nazwy");
        char type = d[11];
        fd.width = static_cast<unsigned char>(d[16]);
        fd.decimals = static_cast<unsigned char>(d[17]);
        switch (type) {
        case 'C': fd.type = FieldType::Character; fd.decimals = 0; break;
        case 'N': case 'F': fd.type = FieldType::Numeric; break;
        case 'D': fd.type = FieldType::Date; break;
        case 'L': fd.type = FieldType::Logical; break;
        case 'M': fd.type = FieldType::Memo; break;
        default:
            damaged("pole " + fd.name + " ma nieobsługiwany typ '" + std::string(1, type) + "'");
        }
        if (fd.width < 1 || (fd.type == FieldType::Numeric && fd.decimals >= fd.width && fd.decimals > 0) ||
            (fd.type == FieldType::Date && fd.width != 8) ||
            (fd.type == FieldType::Logical && fd.width != 1) ||
            (fd.type == FieldType::Memo && fd.width != 10) ||
            (fd.type == FieldType::Numeric && fd.width > 32))
            damaged("pole " + fd.name + " ma niepoprawną szerokość");
        if (fd.type != FieldType::Numeric)
            fd.decimals = 0;
        offsets_.push_back(off);
        off += static_cast<std::size_t>(fd.width);
        fields_.push_back(std::move(fd));
    }
    if (!terminated)
        damaged("brak znacznika końca opisu pól");
    // Records start right after the terminator; some writers pad the header with zero
    // bytes. Anything else there means the header length is wrong and every record would
    // be read shifted.
    const std::size_t koniecOpisu = 32 + 32 * fields_.size() + 1;
    for (std::size_t i = koniecOpisu; i < headerLength_; ++i)
        if (hdr[i] != '\0')
            damaged("długość nagłówka " + std::to_string(headerLength_) + " nie zgadza się z polami (" +
                    std::to_string(koniecOpisu) + ")");
    if (fields_.empty())
        damaged("tabela bez pól");
    if (off != recordLength_)
        damaged("długość rekordu " + std::to_string(recordLength_) +
                " nie zgadza się z polami (" + std::to_string(off) + ")");
    const std::int64_t holds =
        (fileSize - static_cast<std::int64_t>(headerLength_)) / static_cast<std::int64_t>(recordLength_);
    if (holds < static_cast<std::int64_t>(count_))
        damaged("nagłówek podaje " + std::to_string(count_) + " rekordów, plik mieści " +
                std::to_string(holds) + " (plik obcięty)");
    if (count_ > 0) {
        char flag = 0;
        if (bajty::readAll(fd_, &flag, 1, static_cast<off_t>(headerLength_)) != 1 || (flag != ' ' && flag != '*'))
            damaged("pierwszy rekord nie zaczyna się tam, gdzie wskazuje nagłówek");
    }

    bool hasMemo = std::any_of(fields_.begin(), fields_.end(),
                               [](const FieldDef& x) { return x.type == FieldType::Memo; });
    if (hasMemo) {
        std::filesystem::path mp = MemoFile::pathFor(path_);
        if (!std::filesystem::exists(mp)) {
            // Other tools may have written the extension in the other case.
            std::filesystem::path other = mp;
            other.replace_extension(mp.extension() == ".dbt" ? ".DBT" : ".dbt");
            if (std::filesystem::exists(other))
                mp = other;
        }
        if (!std::filesystem::exists(mp))
            throw TableError("Brak pliku notatek " + mp.string() + " tabeli " + name);
        memo_.open(mp);
    }
}

std::uint32_t DbfFile::refreshCount()
{
    if (licznikOdroczony_)
        return count_;
    char c[4];
    if (bajty::readAll(fd_, c, 4, 4) == 4)
        count_ = bajty::getU32(c);
    return count_;
}

void DbfFile::read(std::uint32_t first, std::uint32_t n, char* out)
{
    if (buforIle_ && first + n > buforOd_)
        zapiszBufor();
    const std::size_t bytes = static_cast<std::size_t>(n) * recordLength_;
    const off_t at = static_cast<off_t>(headerLength_) +
                     static_cast<off_t>(first - 1) * static_cast<off_t>(recordLength_);
    if (bajty::readAll(fd_, out, bytes, at) != bytes)
        throw TableError("Nie można odczytać rekordu " + std::to_string(first) + " tabeli " +
                         path_.string() + " (plik obcięty)");
}

void DbfFile::zapiszBufor()
{
    if (!buforIle_)
        return;
    const off_t at = static_cast<off_t>(headerLength_) +
                     static_cast<off_t>(buforOd_ - 1) * static_cast<off_t>(recordLength_);
    if (!bajty::writeAll(fd_, bufor_.data(), bufor_.size(), at))
        throw TableError("Nie można zapisać rekordu " + std::to_string(buforOd_) + " tabeli " +
                         path_.string() + ": " + std::strerror(errno));
    naDysku_ = std::max(naDysku_, buforOd_ + buforIle_ - 1);
    bufor_.clear();
    buforIle_ = 0;
}

void DbfFile::wymagajZapisu() const
{
    if (tylkoDoOdczytu_)
        throw TableError("Tabela " + path_.string() + " jest tylko do odczytu");
}

std::uint32_t DbfFile::rekordyPozaLicznikiem() const
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        throw TableError("Nie można odczytać tabeli " + path_.string() + ": " + std::strerror(errno));
    const std::int64_t holds =
        (st.st_size - static_cast<std::int64_t>(headerLength_)) / static_cast<std::int64_t>(recordLength_);
    if (holds <= static_cast<std::int64_t>(count_))
        return 0;
    const std::uint64_t extra = std::min<std::uint64_t>(static_cast<std::uint64_t>(holds) - count_,
                                                        0xFFFFFFFEu - count_);
    // From the end backwards: the trailing blank records are what a killed append leaves.
    std::string rec(recordLength_, ' ');
    for (std::uint64_t k = extra; k > 0; --k) {
        const off_t at = static_cast<off_t>(headerLength_) +
                         static_cast<off_t>(count_ + k - 1) * static_cast<off_t>(recordLength_);
        if (bajty::readAll(fd_, rec.data(), recordLength_, at) != recordLength_)
            continue;
        if (!pusty(rec.data(), recordLength_))
            return static_cast<std::uint32_t>(k);
    }
    return 0;
}

std::uint64_t DbfFile::bajtyZaLicznikiem() const
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        throw TableError("Nie można odczytać tabeli " + path_.string() + ": " + std::strerror(errno));
    const off_t koniec = static_cast<off_t>(headerLength_) + static_cast<off_t>(count_) * static_cast<off_t>(recordLength_);
    if (st.st_size <= koniec)
        return 0;
    if (st.st_size == koniec + 1) {
        char znak = 0;
        if (bajty::readAll(fd_, &znak, 1, koniec) == 1 && znak == dbf::EndOfFile)
            return 0;
    }
    return static_cast<std::uint64_t>(st.st_size - koniec);
}

void DbfFile::obetnijZaLicznikiem()
{
    wymagajZapisu();
    if (rekordyPozaLicznikiem())
        throw TableError("Tabela " + path_.string() + " zawiera rekordy z danymi poza licznikiem nagłówka");
    const off_t koniec = static_cast<off_t>(headerLength_) + static_cast<off_t>(count_) * static_cast<off_t>(recordLength_);
    const char znak = dbf::EndOfFile;
    if (::ftruncate(fd_, koniec) != 0 || !bajty::writeAll(fd_, &znak, 1, koniec) || ::fsync(fd_) != 0)
        throw TableError("Nie można zapisać tabeli " + path_.string() + ": " + std::strerror(errno));
}

void DbfFile::ustawLicznik(std::uint32_t n)
{
    wymagajZapisu();
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        throw TableError("Nie można odczytać tabeli " + path_.string() + ": " + std::strerror(errno));
    const off_t koniec = static_cast<off_t>(headerLength_) + static_cast<off_t>(n) * static_cast<off_t>(recordLength_);
    const char znak = dbf::EndOfFile;
    if (st.st_size == koniec && !bajty::writeAll(fd_, &znak, 1, koniec))
        throw TableError("Nie można zapisać tabeli " + path_.string() + ": " + std::strerror(errno));
    char h[7];
    putDate(h);
    bajty::putU32(h + 3, n);
    if (!bajty::writeAll(fd_, h, sizeof h, 1) || ::fsync(fd_) != 0)
        throw TableError("Nie można zapisać nagłówka tabeli " + path_.string() + ": " + std::strerror(errno));
    count_ = n;
}

void DbfFile::write(std::uint32_t recno, const char* data)
{
    wymagajZapisu();
    ++zmiany_;
    if (licznikOdroczony_) {
        constexpr std::size_t Pojemnosc = 512 * 1024;
        if (buforIle_ && recno >= buforOd_ && recno < buforOd_ + buforIle_) {
            std::memcpy(bufor_.data() + static_cast<std::size_t>(recno - buforOd_) * recordLength_, data,
                        recordLength_);
            return;
        }
        if (recno > naDysku_ && recno == (buforIle_ ? buforOd_ + buforIle_ : naDysku_ + 1)) {
            if (!buforIle_)
                buforOd_ = recno;
            bufor_.append(data, recordLength_);
            ++buforIle_;
            if (bufor_.size() >= Pojemnosc)
                zapiszBufor();
            return;
        }
        zapiszBufor();
    }
    const off_t at = static_cast<off_t>(headerLength_) +
                     static_cast<off_t>(recno - 1) * static_cast<off_t>(recordLength_);
    if (!bajty::writeAll(fd_, data, recordLength_, at))
        throw TableError("Nie można zapisać rekordu " + std::to_string(recno) + " tabeli " +
                         path_.string() + ": " + std::strerror(errno));
}

bool DbfFile::lockHeader()
{
    wymagajZapisu();
    return locks::lockWithin(fd_, locks::Kind::Write, locks::HeaderByte, 1, lockWait(),
                             path_.c_str());
}

void DbfFile::unlockHeader() { locks::unlock(fd_, locks::HeaderByte, 1); }

std::uint32_t DbfFile::append(const char* data, bool lockRecord)
{
    wymagajZapisu();
    // A table in sole use has no other writer: its count is ours and needs no header lock.
    const bool wspolna = !exclusive_;
    if (wspolna && !lockHeader())
        return 0;
    struct Release {
        DbfFile* f;
        bool zwolnij;
        ~Release() {
            if (zwolnij)
                f->unlockHeader();
        }
    } release{this, wspolna};
    if (wspolna)
        refreshCount();
    if (count_ == 0xFFFFFFFEu)
        return 0;
    // Records with data past the count (a count that fell behind) would be overwritten.
    if (!licznikOdroczony_) {
        if (const std::uint32_t ukryte = rekordyPozaLicznikiem())
            throw TableError("Tabela " + path_.string() + " zawiera " + std::to_string(ukryte) +
                             " rekordów poza licznikiem nagłówka; dopisywanie wstrzymane do konserwacji danych");
    }
    const std::uint32_t n = count_ + 1;
    if (lockRecord &&
        !locks::tryLock(fd_, locks::Kind::Write, locks::RecordBase + n, 1, path_.c_str()))
        return 0;
    if (licznikOdroczony_) {
        ++zmiany_;
        licznikDoZapisu_ = true;
        count_ = n;
        return n;
    }
    // Record and end mark first: a process killed before the count below leaves bytes
    // past the counted records, which the next append overwrites.
    std::string buf(data, recordLength_);
    buf.push_back(dbf::EndOfFile);
    const off_t at = static_cast<off_t>(headerLength_) +
                     static_cast<off_t>(count_) * static_cast<off_t>(recordLength_);
    // A failed append cuts the file back after the counted records, so no uncounted bytes
    // stay behind (only the end mark, when there is room for it).
    const auto fail = [&](const char* what) {
        const int e = errno;
        if (::ftruncate(fd_, at) == 0)
            bajty::writeAll(fd_, &buf.back(), 1, at);
        if (lockRecord)
            locks::unlock(fd_, locks::RecordBase + n, 1);
        throw TableError(std::string(what) + path_.string() + ": " + std::strerror(e));
    };
    if (!bajty::writeAll(fd_, buf.data(), buf.size(), at))
        fail("Nie można dopisać rekordu do tabeli ");
    punktKontrolny("dopisanie.rekord");
    ++zmiany_;
    char h[7];
    putDate(h);
    bajty::putU32(h + 3, n);
    if (!bajty::writeAll(fd_, h, sizeof h, 1))
        fail("Nie można zapisać nagłówka tabeli ");
    count_ = n;
    punktKontrolny("dopisanie.licznik");
    return n;
}

void DbfFile::odroczLicznik()
{
    if (!exclusive_)
        return;
    licznikOdroczony_ = true;
    naDysku_ = count_;
}

void DbfFile::zapiszLicznik()
{
    if (fd_ < 0)
        return;
    zapiszBufor();
    if (!licznikDoZapisu_)
        return;
    char h[7];
    putDate(h);
    bajty::putU32(h + 3, count_);
    const char koniec = dbf::EndOfFile;
    const off_t at = static_cast<off_t>(headerLength_) + static_cast<off_t>(count_) * static_cast<off_t>(recordLength_);
    if (!bajty::writeAll(fd_, &koniec, 1, at) || !bajty::writeAll(fd_, h, sizeof h, 1))
        throw TableError("Nie można zapisać nagłówka tabeli " + path_.string() + ": " + std::strerror(errno));
    licznikDoZapisu_ = false;
}

void DbfFile::touchDate()
{
    if (tylkoDoOdczytu_)
        return;
    char d[3];
    putDate(d);
    bajty::writeAll(fd_, d, 3, 1);
}

DbfFile::Stamp DbfFile::stamp() const
{
    if (licznikOdroczony_)
        return Stamp{static_cast<std::int64_t>(count_), zmiany_};
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        return {};
    return Stamp{static_cast<std::int64_t>(st.st_size),
                 static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

std::string DbfFile::blankRecord() const { return std::string(recordLength_, ' '); }

bool DbfFile::create(const std::filesystem::path& path, const std::vector<FieldDef>& fields,
                     const std::vector<Row>& rows)
{
    const std::string name = path.string();
    dbf::checkFields(fields, name);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path().empty() ? "." : path.parent_path(), ec);
    const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".")
                                                                    : path.parent_path();
    FolderLock folderLock(folder);
    if (std::filesystem::exists(path))
        return false;

    const bool hasMemo = std::any_of(fields.begin(), fields.end(),
                                     [](const FieldDef& f) { return f.type == FieldType::Memo; });
    const std::filesystem::path tmp = temporarySibling(path, "new");
    const std::filesystem::path tmpMemo = MemoFile::pathFor(tmp);
    struct Cleanup {
        std::filesystem::path a, b;
        bool active = true;
        ~Cleanup()
        {
            if (active) {
                std::error_code e;
                std::filesystem::remove(a, e);
                std::filesystem::remove(b, e);
            }
        }
    } cleanup{tmp, tmpMemo};

    MemoFile memo;
    if (hasMemo) {
        MemoFile::create(tmpMemo);
        memo.open(tmpMemo);
    }
    std::string data = dbf::encodeHeader(fields, static_cast<std::uint32_t>(rows.size()));
    const std::size_t recLen = dbf::recordLength(fields);
    std::uint32_t recno = 0;
    for (const Row& row : rows) {
        ++recno;
        std::string rec(recLen, ' ');
        for (const auto& [fname, value] : row) {
            std::size_t off = 1;
            std::size_t i = 0;
            for (; i < fields.size(); ++i) {
                if (rt::upper(fname) == fields[i].name)
                    break;
                off += static_cast<std::size_t>(fields[i].width);
            }
            if (i == fields.size())
                throw TableError("Tabela " + name + " nie ma pola " + fname);
            const dbf::Where where{&path, recno, &fields[i]};
            if (fields[i].type == FieldType::Memo) {
                if (!value.isNil() && !value.isText())
                    throw TableError("Wartość nie pasuje do pola notatki w " + where.text());
                std::uint32_t block = value.isNil() ? 0 : memo.write(rt::fromUtf8(value.asText(), rt::CodePage::Cp852), 0);
                dbf::putMemoBlock(block, &rec[off]);
            } else {
                dbf::encode(fields[i], value, &rec[off], where);
            }
        }
        data += rec;
    }
    data.push_back(dbf::EndOfFile);

    int fd = ::open(tmp.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        throw TableError("Nie można utworzyć tabeli " + name + ": " + std::strerror(errno));
    bool ok = bajty::writeAll(fd, data.data(), data.size(), 0);
    const int blad = errno;
    ::close(fd);
    if (!ok)
        throw TableError("Nie można zapisać tabeli " + name + ": " + std::strerror(blad));
    if (hasMemo)
        std::filesystem::rename(tmpMemo, MemoFile::pathFor(path));
    std::filesystem::rename(tmp, path);
    cleanup.active = false;
    return true;
}

} // namespace tbl
