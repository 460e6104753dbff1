// The DBF file (dBase III layout, texts in code page 852): header and field descriptors,
// record reads in blocks, record writes, crash-safe appends and the field codec.
#pragma once

#include "Memo.h"
#include "Tables.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace tbl {

namespace dbf {

constexpr unsigned char VersionPlain = 0x03;
constexpr unsigned char VersionMemo = 0x83;
constexpr unsigned char LanguageCp852 = 0x64;
constexpr char Terminator = 0x0D;
constexpr char EndOfFile = 0x1A;

// Checks a layout for writing: names, types, widths. Throws TableError naming `what`.
void checkFields(const std::vector<FieldDef>& fields, const std::string& what);
// The header (with descriptors and terminator) for the layout and record count.
std::string encodeHeader(const std::vector<FieldDef>& fields, std::uint32_t count);
std::size_t recordLength(const std::vector<FieldDef>& fields);

// Names file, record and field in error texts; cheap to make, formatted only on error.
struct Where {
    const std::filesystem::path* file = nullptr;
    std::uint32_t recno = 0;
    const FieldDef* field = nullptr;
    std::string text() const;
};

// Field codec on raw record bytes. Memo fields are not decoded here (they need the memo
// file).
rt::Value decode(const FieldDef& f, const char* raw, const Where& where);
rt::Decimal decodeNumber(const FieldDef& f, const char* raw, const Where& where);
// Encodes a value into the field's bytes (not for memo). Throws TableError when the value
// does not fit or has the wrong type. Texts longer than a C field are cut to its width.
void encode(const FieldDef& f, const rt::Value& v, char* out, const Where& where);
// The memo block number stored in a memo field (0 when blank).
std::uint32_t memoBlock(const char* raw, const Where& where);
void putMemoBlock(std::uint32_t block, char* out);

} // namespace dbf

// Serialises creating and restructuring tables in one folder across processes (flock on
// the folder; released when the holder dies).
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
private:
    int fd_ = -1;
};

// The existing file whose name matches `path`'s case-insensitively (data copied from other
// systems mix "WPISY.DBF" and "wpisy.dbf"); `path` itself when none.
std::filesystem::path resolveCase(const std::filesystem::path& path);

// A unique hidden name beside `path` for a file written before it is renamed into place:
// ".<name>.<tag><pid>-<n>".
std::filesystem::path temporarySibling(const std::filesystem::path& path, const char* tag);

// Points in the writing code where a test may stop the process (to kill it there): the
// hook gets the point's name. Points: "dopisanie.rekord" (a new record written, its count
// not yet), "dopisanie.licznik" (the count written), "przebudowa.kopia" (a widened copy
// written beside the table, not yet renamed), "notatka.licznik" (a memo file's counter
// moved on, the text not yet written); in the programs' code: "ksiegowanie.skopiowany" (a
// document copied into its target table, its source not yet deleted),
// "ksiegowanie.przeniesiony" (the source deleted), "rozpakowywanie.plik" (an archive entry
// unpacked), "przywracanie.stare" (an old entry of the data moved aside by a restore),
// "przywracanie.wymiana" (every old entry aside, no new one in yet), "przywracanie.nowe" (a
// restored entry moved in), "przywracanie.koniec" (all in, the side folders not yet
// removed). No hook in the programs.
void ustawPunktKontrolny(void (*hook)(const char* punkt));
void punktKontrolny(const char* punkt);

class DbfFile {
public:
    // Opens and validates a table; sole use when `exclusive`. Throws TableError naming the
    // file for every damage of the header or record area. The header's record count is
    // trusted when the file holds that many records: bytes past them (an append killed
    // before it wrote the count: a part of a record or one blank record) are ignored and
    // overwritten by the next append, while a file holding fewer records than its count is
    // refused as cut off. Whole records with data past the count (a count that fell
    // behind) are read by nobody and make appends fail until maintenance counts them.
    // A file that may not be written is opened for reading: writes then throw TableError
    // saying the table is read-only.
    static std::unique_ptr<DbfFile> open(const std::filesystem::path& path, bool exclusive);
    // Creates a table with rows, atomically: written under a temporary name and linked in;
    // when the file appeared meanwhile the existing one is kept. Returns false then.
    static bool create(const std::filesystem::path& path, const std::vector<FieldDef>& fields,
                       const std::vector<Row>& rows);

    ~DbfFile();
    DbfFile(const DbfFile&) = delete;
    DbfFile& operator=(const DbfFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    const std::vector<FieldDef>& fields() const { return fields_; }
    std::size_t offset(int field) const { return offsets_[static_cast<std::size_t>(field)]; }
    std::size_t recordLength() const { return recordLength_; }
    std::size_t headerLength() const { return headerLength_; }
    bool exclusive() const { return exclusive_; }
    int fd() const { return fd_; }
    MemoFile* memo() { return memo_.isOpen() ? &memo_ : nullptr; }

    std::uint32_t count() const { return count_; }
    bool tylkoDoOdczytu() const { return tylkoDoOdczytu_; }
    // Throws TableError "Tabela <file> jest tylko do odczytu" for a read-only file.
    void wymagajZapisu() const;
    // How many records past the header's count the count must take in so that every whole
    // record with data in the file is counted (0: none). Blank whole records at the end (a
    // killed append) are not counted in.
    std::uint32_t rekordyPozaLicznikiem() const;
    // Bytes past the counted records other than one end mark: what an append killed before
    // its count leaves (a blank or part record). The table layer reads past them, other
    // readers take them for a row.
    std::uint64_t bajtyZaLicznikiem() const;
    // Cuts them off, the end mark after the last counted record (maintenance; sole use, and
    // only once no record with data lies past the count).
    void obetnijZaLicznikiem();
    // Writes `n` as the header's record count (maintenance; sole use). The end mark follows
    // the last record when the file ends there.
    void ustawLicznik(std::uint32_t n);
    // Re-reads the record count of the header (other processes append).
    std::uint32_t refreshCount();

    // Reads records [first, first+n) (1-based) into out; throws TableError on a short read.
    void read(std::uint32_t first, std::uint32_t n, char* out);
    void write(std::uint32_t recno, const char* data);
    // Appends one record under the header lock: the record bytes and end mark first, the
    // header count last. With lockRecord the new record is locked before anyone can see it.
    // Returns the new record number, or 0 when the header lock or record lock was refused.
    std::uint32_t append(const char* data, bool lockRecord);
    // The header's date of last update.
    void touchDate();
    // A work table of this process alone (sole use, temporary folder) keeps its record
    // count in memory: appends skip the header write and the count is written once, by
    // zapiszLicznik() or when the file closes. Nobody else reads the file meanwhile.
    void odroczLicznik();
    void zapiszLicznik();
    // Appends to such a table write nothing: the new record reaches the file when its
    // work area writes it (DbfWorkArea keeps it dirty from the append on).
    bool licznikOdroczony() const { return licznikOdroczony_; }

    bool lockHeader();
    void unlockHeader();

    // Change stamp for derived data: size and modification time of the file.
    struct Stamp {
        std::int64_t size = -1;
        std::int64_t mtimeNs = -1;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stamp() const;

    std::string blankRecord() const;
    dbf::Where where(std::uint32_t recno, int field) const
    {
        return dbf::Where{&path_, recno, field >= 0 ? &fields_[static_cast<std::size_t>(field)] : nullptr};
    }

private:
    DbfFile() = default;
    void parseHeader();

    std::filesystem::path path_;
    int fd_ = -1;
    bool exclusive_ = false;
    bool tylkoDoOdczytu_ = false;
    bool licznikOdroczony_ = false;
    bool licznikDoZapisu_ = false;
    std::int64_t zmiany_ = 0;   // writes so far, the stamp of a deferred-count table
    // Deferred-count tables gather the records written past the end of the file and write
    // them in one go (before any read that reaches them and when the count is written).
    std::string bufor_;
    std::uint32_t buforOd_ = 0, buforIle_ = 0;
    std::uint32_t naDysku_ = 0;   // records the file holds on disk
    void zapiszBufor();
    std::vector<FieldDef> fields_;
    std::vector<std::size_t> offsets_;
    std::size_t recordLength_ = 0;
    std::size_t headerLength_ = 0;
    std::uint32_t count_ = 0;
    MemoFile memo_;
};

} // namespace tbl
