// Data maintenance of the table layer: checks a table and its memo file for the damage that
// killed processes, full disks and foreign tools leave, and repairs what can be repaired
// without losing a record. The maintenance run of the programs calls these; nothing here
// runs on a normal open.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace tbl {

// One finding: the file it is about, what is wrong (a Polish text naming the file), and
// whether it was repaired.
struct UsterkaDanych {
    std::filesystem::path plik;
    std::string opis;
    bool naprawiona = false;
};

struct RaportNaprawy {
    std::vector<UsterkaDanych> usterki;
    bool czysto() const { return usterki.empty(); }
    // True when every finding was repaired (also when there was none).
    bool naprawione() const;
    // One line a finding: "<opis>" followed by " - naprawiono" or " - nie naprawiono".
    std::vector<std::string> wiersze() const;
    void dolacz(const RaportNaprawy& inny);
};

// Checks one table (.dbf) and its memo file; with `napraw` repairs (needs sole use of the
// table, else the findings stay unrepaired):
//  - records with data past the header's count (a count that fell behind): the count is
//    set from the file's size, the records come back;
//  - a memo counter pointing before the end of the used blocks or beyond any sane size:
//    set from the memo file's size;
//  - bytes past the counted records (the blank or part record of an append killed before
//    its count, which the table layer skips and other readers take for a row): cut off;
//  - with `usunPuste`: counted rows that are entirely blank (all spaces, no data at all;
//    what an append killed before its fields were written leaves) and held by no living
//    writer are marked deleted.
// Damage that cannot be repaired without guessing (version, header length or record length
// not matching the fields, a file cut off before its counted records, a missing memo
// file) is reported and left as it is.
RaportNaprawy sprawdzTabele(const std::filesystem::path& dbf, bool napraw, bool usunPuste = false);

// Files left in a folder by writers killed before they could rename or remove them
// (".<table>.new<pid>-<n>", ".<table>.struct<pid>-<n>", ".<table>.dbf.dbt"), whose
// process is gone. Removed with `napraw`, under the folder's lock, so a table being
// created or widened right now is never touched.
RaportNaprawy sprawdzPozostalosci(const std::filesystem::path& folder, bool napraw);

// The whole folder: leftovers first, then every table (*.dbf, any case) with
// sprawdzTabele; blank rows are cleared in the tables named in `pusteWierszeW` (dictionary
// names, e.g. "WPISY"; compared with the file name without extension, any case).
RaportNaprawy sprawdzFolder(const std::filesystem::path& folder, bool napraw,
                            const std::set<std::string>& pusteWierszeW = {"WPISY", "DZIENNIK"});

// Removes the leftovers of one table (its file name, e.g. "DZIENNIK.dbf") in `folder`; the
// caller holds the folder's lock (FolderLock). Returns how many were removed.
int usunPozostalosci(const std::filesystem::path& folder, const std::string& plikTabeli);

} // namespace tbl
