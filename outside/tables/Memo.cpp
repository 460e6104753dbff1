// The .dbt memo file of dBase III.
#include "Memo.h"
#include "BajtyPliku.h"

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
    ::close(fd);
    if (!ok)
        throw TableError("Nie można zapisać pliku notatek " + path.string());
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
    if (fd_ < 0 && errno == EACCES)
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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

std::uint32_t MemoFile::write(std::string_view text, std::uint32_t oldBlock)
{
    if (text.empty())
        return 0;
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
    bool atEnd = block == 0;
    if (atEnd) {
        char head[4] = {};
        if (::pread(fd_, head, 4, 0) != 4)
            throw TableError("Nie można odczytać nagłówka pliku notatek " + path_.string());
        struct stat st {};
        ::fstat(fd_, &st);
        // A writer killed after its text but before the counter leaves the counter behind.
        block = std::max<std::uint32_t>({bajty::getU32(head), blocksFor(static_cast<std::size_t>(st.st_size)), 1});
    }
    data.resize(static_cast<std::size_t>(need) * BlockSize, '\0');
    if (!bajty::writeAll(fd_, data.data(), data.size(), static_cast<off_t>(block) * BlockSize))
        throw TableError("Nie można zapisać notatki do pliku " + path_.string() + ": " +
                         std::strerror(errno));
    if (atEnd) {
        char head[4];
        bajty::putU32(head, block + need);
        if (!bajty::writeAll(fd_, head, 4, 0))
            throw TableError("Nie można zapisać nagłówka pliku notatek " + path_.string());
    }
    return block;
}

} // namespace tbl
