// The .dbt memo file of dBase III.
#include "Memo.h"
#include "BajtyPliku.h"

#include "Dbf.h"
#include "Tables.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tbl {

namespace {

std::uint32_t blocksFor(std::size_t bytes)
{
    return static_cast<std::uint32_t>((bytes + MemoFile::BlockSize - 1) / MemoFile::BlockSize);
}

} // namespace

std::filesystem::path MemoFile::pathFor(const std::filesystem::path& dbf)
{
    std::filesystem::path p = dbf;
    const std::string ext = dbf.extension().string();
    bool upperExt = ext.size() > 1 && ext[1] >= 'A' && ext[1] <= 'Z';
    p.replace_extension(upperExt ? ".DBT" : ".dbt");
    return p;
}

void MemoFile::create(const std::filesystem::path& path)
{
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        throw TableError("Nie można utworzyć pliku notatek " + path.string() + ": " +
                         std::strerror(errno));
    char header[BlockSize] = {};
    bajty::putU32(header, 1);
    header[16] = 0x03;  // dBase III memo
    bool ok = bajty::writeAll(fd, header, sizeof header, 0);
    const int blad = errno;
    ::close(fd);
    if (!ok)
        throw TableError("Nie można zapisać pliku notatek " + path.string() + ": " + std::strerror(blad));
}

MemoFile::~MemoFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void MemoFile::open(const std::filesystem::path& path)
{
    path_ = path;
    fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    tylkoDoOdczytu_ = false;
    if (fd_ < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        tylkoDoOdczytu_ = fd_ >= 0;
    }
    if (fd_ < 0)
        throw TableError("Nie można otworzyć pliku notatek " + path.string() + ": " +
                         std::strerror(errno));
}

std::string MemoFile::read(std::uint32_t block, const std::string& where) const
{
    if (block == 0)
        return {};
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        throw TableError("Nie można odczytać pliku notatek " + path_.string());
    const off_t start = static_cast<off_t>(block) * BlockSize;
    if (start >= st.st_size)
        throw TableError("Notatka " + where + " wskazuje blok " + std::to_string(block) +
                         " poza końcem pliku " + path_.string());
    std::string text;
    char buf[4096];
    off_t at = start;
    for (;;) {
        ssize_t n = ::pread(fd_, buf, sizeof buf, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw TableError("Notatka " + where + " w pliku " + path_.string() +
                             " nie ma znacznika końca");
        const char* end = static_cast<const char*>(std::memchr(buf, 0x1A, static_cast<std::size_t>(n)));
        if (end) {
            text.append(buf, static_cast<std::size_t>(end - buf));
            return text;
        }
        text.append(buf, static_cast<std::size_t>(n));
        at += n;
    }
}

void MemoFile::bladZapisu(const std::string& co, int blad) const
{
    throw TableError("Nie można zapisać " + co + " do pliku " + path_.string() + ": " + std::strerror(blad));
}

std::uint32_t MemoFile::licznik() const
{
    char head[4] = {};
    if (bajty::readAll(fd_, head, 4, 0) != 4)
        throw TableError("Nie można odczytać nagłówka pliku notatek " + path_.string());
    return bajty::getU32(head);
}

std::uint32_t MemoFile::blokiPliku() const
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        throw TableError("Nie można odczytać pliku notatek " + path_.string() + ": " + std::strerror(errno));
    const std::uint64_t bloki = (static_cast<std::uint64_t>(st.st_size) + BlockSize - 1) / BlockSize;
    return static_cast<std::uint32_t>(std::clamp<std::uint64_t>(bloki, 1, 0xFFFFFFFFu));
}

std::string MemoFile::licznikUszkodzony() const
{
    const std::uint32_t next = licznik();
    const std::uint32_t bloki = blokiPliku();
    if (next < bloki)
        return "licznik wolnych bloków " + std::to_string(next) + " wskazuje przed koniec zajętych bloków (" +
               std::to_string(bloki) + ")";
    if (static_cast<std::uint64_t>(next) > static_cast<std::uint64_t>(bloki) + ZapasBlokow)
        return "licznik wolnych bloków " + std::to_string(next) + " wskazuje daleko poza koniec pliku (" +
               std::to_string(bloki) + " bloków)";
    return {};
}

std::uint32_t MemoFile::naprawLicznik()
{
    if (tylkoDoOdczytu_)
        throw TableError("Plik notatek " + path_.string() + " jest tylko do odczytu");
    const std::uint32_t next = blokiPliku();
    char head[4];
    bajty::putU32(head, next);
    if (!bajty::writeAll(fd_, head, 4, 0) || ::fsync(fd_) != 0)
        bladZapisu("nagłówka", errno);
    return next;
}

std::uint32_t MemoFile::write(std::string_view text, std::uint32_t oldBlock)
{
    if (text.empty())
        return 0;
    if (tylkoDoOdczytu_)
        throw TableError("Plik notatek " + path_.string() + " jest tylko do odczytu");
    std::string data(text);
    std::replace(data.begin(), data.end(), '\x1A', ' ');
    data.append("\x1A\x1A");
    const std::uint32_t need = blocksFor(data.size());

    std::uint32_t block = 0;
    if (oldBlock != 0) {
        std::string old;
        try {
            old = read(oldBlock, "");
        } catch (const TableError&) {
            old.clear();
            oldBlock = 0;
        }
        if (oldBlock != 0 && blocksFor(old.size() + 2) >= need)
            block = oldBlock;
    }
    data.resize(static_cast<std::size_t>(need) * BlockSize, '\0');
    if (block != 0) {
        if (!bajty::writeAll(fd_, data.data(), data.size(), static_cast<off_t>(block) * BlockSize))
            bladZapisu("notatki", errno);
        return block;
    }

    // A counter behind the file's end would put this text over another one; a wild one
    // would grow the file to terabytes or wrap round to block 1.
    const std::string uszkodzenie = licznikUszkodzony();
    if (!uszkodzenie.empty())
        throw TableError("Uszkodzony plik notatek " + path_.string() + ": " + uszkodzenie +
                         "; notatka nie została zapisana (potrzebna konserwacja danych)");
    const std::uint32_t next = licznik();
    block = std::max<std::uint32_t>(next, 1);
    if (static_cast<std::uint64_t>(block) + need > 0xFFFFFFFFu)
        throw TableError("Plik notatek " + path_.string() + " jest pełny");
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        throw TableError("Nie można odczytać pliku notatek " + path_.string() + ": " + std::strerror(errno));
    const off_t sizeBefore = st.st_size;

    char head[4];
    bajty::putU32(head, block + need);
    if (!bajty::writeAll(fd_, head, 4, 0))
        bladZapisu("nagłówka", errno);
    punktKontrolny("notatka.licznik");
    if (!bajty::writeAll(fd_, data.data(), data.size(), static_cast<off_t>(block) * BlockSize)) {
        const int blad = errno;
        // Take back what this write added: the counter and the bytes past the old end.
        bajty::putU32(head, next);
        if (::ftruncate(fd_, sizeBefore) == 0)
            bajty::writeAll(fd_, head, 4, 0);
        bladZapisu("notatki", blad);
    }
    return block;
}

} // namespace tbl
