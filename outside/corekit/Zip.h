// ZIP archives of the programs (backups, automatic archives, office company archives):
// packing a folder, and reading stored and deflated entries with every name checked
// before anything is written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corekit::zip {

struct Pozycja {
    std::string nazwa;               // as stored, '/' separated
    std::uint16_t metoda = 0;        // 0 stored, 8 deflated
    std::uint16_t flagi = 0;
    std::uint32_t crc = 0;
    std::uint32_t rozmiarSpakowany = 0;
    std::uint32_t rozmiar = 0;
    std::uint32_t naglowek = 0;      // offset of the local header
    bool katalog() const { return !nazwa.empty() && nazwa.back() == '/'; }
};

// Packs every file under `zrodlo` (names relative to it, '/' separated, UTF-8) into a new
// archive `zip`, entries stored. Throws rt::Error when a file cannot be read or the data is
// beyond the plain format (65,534 files or 4 GB). Returns the number of files packed.
int spakuj(const std::filesystem::path& zrodlo, const std::filesystem::path& zip);

// A name that stays inside the target folder: relative, no "..", no drive, no backslash path.
bool bezpiecznaNazwa(const std::string& nazwa);

// The central directory. Throws rt::Error with the reason for a damaged archive, an
// encrypted or otherwise unsupported entry, or an unsafe name.
std::vector<Pozycja> spis(const std::filesystem::path& archiwum);

// The size of the entries once unpacked, as the archive declares it.
std::uint64_t rozmiarPoRozpakowaniu(const std::vector<Pozycja>& pozycje);

constexpr std::uint64_t BezLimitu = ~std::uint64_t{0};

// Unpacks every entry under `cel` (created when missing), a piece at a time, checking each
// entry's size and CRC; an archive declaring more than `limit` bytes in all is refused
// before anything is written, and no entry is written past its declared size. Throws
// rt::Error with the reason; what was written so far stays for the caller to remove
// (callers unpack into a folder of their own). Returns the number of files.
int rozpakuj(const std::filesystem::path& archiwum, const std::filesystem::path& cel,
             std::uint64_t limit = BezLimitu);

// An archive unpacked and checked in a folder beside its target, waiting to be swapped in;
// the folder goes when the object does.
class Rozpakowane {
public:
    Rozpakowane(const std::filesystem::path& archiwum, const std::filesystem::path& cel,
                std::uint64_t limit = BezLimitu);
    ~Rozpakowane();
    Rozpakowane(const Rozpakowane&) = delete;
    Rozpakowane& operator=(const Rozpakowane&) = delete;
    int plikow() const { return plikow_; }
    // The folder holding the unpacked entries until they are swapped in.
    const std::filesystem::path& katalog() const { return nowe_; }
    // Swaps the unpacked entries into the target (see zastapZawartosc); once only.
    void zamien(const std::vector<std::string>& zachowaj = {});

private:
    std::filesystem::path cel_;
    std::filesystem::path nowe_;
    int plikow_ = 0;
};

// The swap is journalled in a marker file beside `cel` (".<cel>.zamiana"): while the old
// entries move out the marker says so and a swap cut off there is rolled back; once they
// are all out it says the new ones are moving in and a swap cut off then is finished. So
// a process killed anywhere in a swap leaves the old contents whole or the new whole,
// once `dokonczZamiane` has run on the folder (the programs run it at start-up, holding
// the data root's lock, and before a restore).
struct StanZamiany {
    bool byla = false;        // a swap cut off by a killed process was found
    bool dokonczona = false;  // and the folder now holds one whole side
    bool nowe = false;        // the side it holds: the new contents (else the old)
    std::string opis;         // what was found and done (Polish, names the folder)
};
StanZamiany dokonczZamiane(const std::filesystem::path& cel);

// Replaces the contents of `cel` with the archive's: unpacked and checked in a folder beside
// `cel` first, then the entries swapped by renames. Top-level names in `zachowaj` (compared
// case-insensitively) stay as they are in `cel` and are not taken from the archive. Any
// failure leaves `cel` as it was and throws rt::Error with the reason. Returns the files unpacked.
int zastapZawartosc(const std::filesystem::path& archiwum, const std::filesystem::path& cel,
                    const std::vector<std::string>& zachowaj = {});

} // namespace corekit::zip
