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

    // Throws TableError when the file cannot be opened.
    void open(const std::filesystem::path& path);
    bool isOpen() const { return fd_ >= 0; }
    const std::filesystem::path& path() const { return path_; }

    // The text at `block`; `where` names record and field for the error when the block
    // lies past the end of the file or the text has no end mark.
    std::string read(std::uint32_t block, const std::string& where) const;
    // Writes a text and returns its block. It is written over `oldBlock` when the old text's
    // blocks hold it, else at the end. The caller holds the table's header lock.
    std::uint32_t write(std::string_view text, std::uint32_t oldBlock);

private:
    int fd_ = -1;
    std::filesystem::path path_;
};

} // namespace tbl
