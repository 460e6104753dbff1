// Damage generator of the fault tests: the header fields, memo counters and leftovers that
// killed processes, full disks and foreign tools leave, written straight into the bytes;
// a child stopped at a chosen point of the writing code; a small disk of its own; and the
// independent reader's view of a table.
#pragma once

#include "TableFixtures.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tbltest {

// Header fields of a .dbf (little-endian) and the memo counter of a .dbt.
std::uint32_t licznikRekordow(const std::filesystem::path& dbf);
void ustawLicznikRekordow(const std::filesystem::path& dbf, std::uint32_t n);
void ustawDlugoscNaglowka(const std::filesystem::path& dbf, std::uint16_t n);
void ustawDlugoscRekordu(const std::filesystem::path& dbf, std::uint16_t n);
std::uint32_t licznikNotatek(const std::filesystem::path& dbt);
void ustawLicznikNotatek(const std::filesystem::path& dbt, std::uint32_t n);
// Adds `n` counted blank records (all spaces) at the end, as an append killed after its
// count and before its fields leaves.
void dopiszPusteRekordy(const std::filesystem::path& dbf, std::uint32_t n);

// A child that runs `body` with the table layer's stop point `punkt` armed: on reaching
// it (the `ktory`-th time) the child reports 'P' to the parent and waits to be killed.
class ZatrzymanyProces {
public:
    ZatrzymanyProces(const std::string& punkt, Child::Body body, int ktory = 1);
    // Waits for the child to stop at the point, then kills it; false when it never got there.
    bool zabijWPunkcie();
private:
    Child child_;
};

// A small tmpfs of its own, mounted over `folder` (root only); unmounted with the object.
class MalyDysk {
public:
    MalyDysk(const std::filesystem::path& folder, std::size_t bajty);
    ~MalyDysk();
    MalyDysk(const MalyDysk&) = delete;
    MalyDysk& operator=(const MalyDysk&) = delete;
    bool zamontowany() const { return zamontowany_; }
    const std::string& blad() const { return blad_; }
    // Fills the free space with a filler file until the disk refuses.
    void zapelnij();
    bool tylkoDoOdczytu();   // remounts read-only
private:
    std::filesystem::path folder_;
    bool zamontowany_ = false;
    std::string blad_;
};

// The independent reader (python3-dbfread): the values of one field of the live records,
// in order, as text (texts as stored, trimmed; memo texts whole). Errors of the reader
// land in `bledy`.
std::vector<std::string> odczytDbfread(const std::filesystem::path& dbf, const std::string& pole,
                                       std::string* bledy = nullptr);

// The layout of the fault tests: a number, a text with Polish letters and a note.
std::vector<tbl::FieldDef> ukladProbny();
std::string tekstWiersza(std::uint32_t i);
std::string notatkaWiersza(std::uint32_t i);
// A table of that layout holding rows 1..n (each with its note when `notatki`).
void utworzTabeleProbna(const std::filesystem::path& dbf, std::uint32_t n, bool notatki = true);
// Rows 1..n of such a table read back whole, first by the table layer, then by the
// independent reader; other rows may follow. Empty when they do, else what differs.
std::string wierszeCale(const std::filesystem::path& dbf, std::uint32_t n, bool notatki = true);

} // namespace tbltest
