// The stock-taking table INWENT of an accounting year as the tax-book totals and the
// annual income read it: the declaration and the two reading rules. The stock-taking
// editor that writes it is not here.
#pragma once

#include "runtime/Decimal.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace ksiegi {

class Inwentaryzacja {
public:
    // One row in table order: record 1 the opening stock-taking (PIERWSZA), record k + 1
    // the stock-taking at the end of month k.
    struct Wiersz {
        bool pierwsza = false;
        int miesiac = 0;
        bool podlega = false;
        rt::Decimal wartosc;
    };

    // Opens INWENT of the year folder (empty: the accounting year's folder of the data
    // dictionary), selected and on its first record; -1 when the folder holds no INWENT
    // (no file is created) or it cannot be opened (the open has reported why). The caller
    // closes it.
    static int otworz(const std::filesystem::path& katalogRoku = {});

    // Opening and closing value up to month nMiesiac, by record number 1 .. nMiesiac + 1:
    // the opening value is the first counted record (the first record's value when none
    // counts), the closing value the last counted record after it (else the opening value).
    // Records past the end of the table, and deleted ones, do not count.
    static std::pair<rt::Decimal, rt::Decimal> wartosci(tbl::WorkArea& inwent, int nMiesiac);
    // The same read from the year folder's table; {0, 0} when it cannot be opened.
    static std::pair<rt::Decimal, rt::Decimal> wartosci(const std::filesystem::path& katalogRoku, int nMiesiac);

    // Every record in table order (deleted records left out).
    static std::vector<Wiersz> wiersze(tbl::WorkArea& inwent);
};

} // namespace ksiegi
