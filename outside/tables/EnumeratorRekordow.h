// The record enumerator `EnumeratorRekordow`: walks one dictionary table across the year
// folders of a company's data root, year by year, each year's records in an index order,
// with the current record in a registered (selected) work area so that the caller can read
// and write it. The index order of a year is worked out when the year is opened; the area
// itself stands in file order, so writes to key fields do not move the walk. Query texts are kept for the caller but do not drive the walk: the index
// order gives the order, and writes need the table's own records, not a query result.
#pragma once

#include "Tables.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tbl {

class EnumeratorRekordow {
public:
    // tabela: a dictionary name; porzadek: index order (0 natural); katalogDanych: the
    // data root whose year folders are walked (empty: the dictionary's data root).
    EnumeratorRekordow(std::string tabela, int porzadek = 0, std::filesystem::path katalogDanych = {});
    ~EnumeratorRekordow();
    EnumeratorRekordow(const EnumeratorRekordow&) = delete;
    EnumeratorRekordow& operator=(const EnumeratorRekordow&) = delete;

    std::string sql;     // the caller's query text, kept as given
    int OdRoku = 0;      // first year folder; 0 with DoRoku 0: every year folder of the root
    int DoRoku = 0;      // last year folder
    int Rok = 0;         // year of the folder of the current record (0 before the first)

    // Prepares the walk; false when the table is not in the dictionary.
    bool Otworz();
    // False at the end; otherwise the next record is current and its work area selected.
    // Years whose folder or file does not exist are passed over, never created.
    bool Nastepny();
    // Closes the open year's table and selects the work area selected before Otworz.
    void Zamknij();

    int obszar() const { return obszar_; }    // work area of the open year, 0 when none
    // The folder of a year's table under the data root.
    std::filesystem::path folderRoku(int rok) const;

private:
    bool otworzRok(int rok);
    void zamknijRok();

    std::string tabela_;
    int porzadek_ = 0;
    std::filesystem::path korzen_;
    const TableDef* def_ = nullptr;
    std::vector<int> lata_;
    std::size_t indeksRoku_ = 0;
    int obszar_ = 0;
    int poprzedni_ = 0;
    bool otwarty_ = false;
    bool pierwszy_ = false;
    bool posortowany_ = false;                 // walking kolejnosc_ (an index order)
    std::vector<std::uint32_t> kolejnosc_;    // record numbers of the open year, in order
    std::size_t pozycja_ = 0;
};

// The record numbers of the area's visible records in the order of `indeks` (ties in file
// order), worked out from one read-ahead walk in file order; the area's order is kept and
// its position is left at the end.
std::vector<std::uint32_t> kolejnoscIndeksu(WorkArea& obszar, const IndexDef& indeks);

} // namespace tbl
