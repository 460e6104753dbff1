// The accounting years that have data: the year folders under the data root.
#pragma once

#include <filesystem>
#include <vector>

namespace kalvero {

class DaneRoczne {
public:
    // Years whose folder exists under KatalogKorzenia, ascending.
    static std::vector<int> dostepneLata();
    // Data of the year exists; with doRoku, data of any year up to it.
    static bool istniejaJakiekolwiekDane(int rok, bool doRoku);
    // The newest year with data not later than rok; 0 when none.
    static int pobierzOstatniRok(int rok);
    static std::filesystem::path katalogRoku(int rok);
};

} // namespace kalvero
