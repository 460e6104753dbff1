// dBase III memo file (.dbt) beside a table: 512-byte blocks, block 0 holds the next free
// block number, each text ends with 0x1A 0x1A. Texts here are raw code-page bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tbl {

class MemoFile {
public:
    static constexpr std::uint32_t BlockSize = 512;

    // The .dbt beside a .dbf, its extension in the same case as the table's.
    static std::filesystem::path pathFor(const std::filesystem::path& dbf);
    // An empty memo file (header block only); replaces an existing one.
    static void create(const std::filesystem::path& path);

    MemoFile() = default;
    ~MemoFile();
    MemoFile(const MemoFile&) = delete;
    MemoFile& operator=(const MemoFile&) = delete;

    // Throws TableError when the file cannot be opened. A file that may not be written is
    // opened for reading.
    void open(const std::filesystem::path& path);
    bool isOpen() const { return fd_ >= 0; }
    bool tylkoDoOdczytu() const { return tylkoDoOdczytu_; }
    const std::filesystem::path& path() const { return path_; }

    // The text at `block`; `where` names record and field for the error when the block
    // lies past the end of the file or the text has no end mark.
    std::string read(std::uint32_t block, const std::string& where) const;
    // Writes a text and returns its block. It is written over `oldBlock` when the old text's
    // blocks hold it, else at the end. The caller holds the table's header lock.
    // A text for the end first moves the counter on, then writes the text: a process killed
    // between leaves unused blocks, never a text past the counter. A counter that is
    // damaged (see licznikUszkodzony) refuses the write with TableError naming the file; a
    // failed write takes back the counter and the bytes it added.
    std::uint32_t write(std::string_view text, std::uint32_t oldBlock);

    // The next-free-block counter of block 0 and the blocks the file's size takes.
    std::uint32_t licznik() const;
    std::uint32_t blokiPliku() const;
    // Why the counter is damaged, empty when it is sound: it points before the end of the
    // file's blocks (the next text would overwrite one) or beyond any sane size (far past
    // the end or where the block number would wrap).
    std::string licznikUszkodzony() const;
    // Sets the counter from the file's size (maintenance). Returns the new counter.
    std::uint32_t naprawLicznik();
    // Most blocks a counter may run ahead of the file (texts reserved by killed writers).
    static constexpr std::uint32_t ZapasBlokow = 65536;

private:
    [[noreturn]] void bladZapisu(const std::string& co, int blad) const;
    int fd_ = -1;
    bool tylkoDoOdczytu_ = false;
    std::filesystem::path path_;
};

} // namespace tbl
