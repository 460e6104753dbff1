// Years with data under the data root.
#include "kalvero/years/DaneRoczne.h"

#include "runtime/Zmienne.h"

#include <algorithm>
#include <string>

namespace kalvero {

namespace fs = std::filesystem;

fs::path DaneRoczne::katalogRoku(int rok) { return rt::katalog("KatalogKorzenia") / std::to_string(rok); }

std::vector<int> DaneRoczne::dostepneLata()
{
    std::vector<int> lata;
    std::error_code ec;
    const fs::path korzen = rt::katalog("KatalogKorzenia");
    if (korzen.empty() || !fs::is_directory(korzen, ec))
        return lata;
    for (const auto& e : fs::directory_iterator(korzen, ec)) {
        const std::string n = e.path().filename().string();
        if (n.size() == 4 && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
            e.is_directory(ec))
            lata.push_back(std::stoi(n));
    }
    std::sort(lata.begin(), lata.end());
    return lata;
}

bool DaneRoczne::istniejaJakiekolwiekDane(int rok, bool doRoku)
{
    for (int r : dostepneLata())
        if (r == rok || (doRoku && r < rok))
            return true;
    return false;
}

int DaneRoczne::pobierzOstatniRok(int rok)
{
    int ostatni = 0;
    for (int r : dostepneLata())
        if (r <= rok)
            ostatni = r;
    return ostatni;
}

} // namespace kalvero
