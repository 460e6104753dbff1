// Annual income of a tax-book taxpayer from January to a chosen month, in the eleven lines
// of the annual income statement, from the compact cumulative totals and the stock-taking
// table; window-free. The annual income window is elsewhere.
#pragma once

#include "ksiegi/registers/SumyKsiegi.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace ksiegi {

// Use: init(year or none), przygotuj(month, register), then read the members.
class DochodRocznyObliczenia {
public:
    std::vector<WierszSumy> aDochodRoczny;
    rt::Decimal nPrzychod;
    rt::Decimal nWartoscSpisuZNaturyNaPoczatekRokuPodatkowego;
    rt::Decimal nWartoscSpisuZNaturyNaKoniecRokuPodatkowego;
    rt::Decimal nRazemKosztyUzyskaniaPrzychodu;
    rt::Decimal nDochodOsiagniety;

    // Passed to the compact totals (empty: the tax-book register and the company's kind).
    ZrodloKsiegi zrodlo;
    RodzajKsiegi rodzaj;

    // The year to compute; none: RokKsiegowy.
    DochodRocznyObliczenia& init(std::optional<int> nRok = std::nullopt);
    int rok() const { return nRok_; }
    // For another year than RokKsiegowy, RokKsiegowy and KatalogDanych name that year (and
    // the company objects are reloaded) while the totals are computed; they, and the company
    // objects, are the previous ones again on every way out, errors included.
    const std::vector<WierszSumy>& przygotuj(int nMiesiac = 12, std::optional<int> nNumerEwidencji = {});
    // Opening and closing stock-taking value of the year folder up to month nMiesiac;
    // {0, 0} when the folder holds no stock-taking table that can be opened.
    static std::pair<rt::Decimal, rt::Decimal> inwentaryzacja(const std::filesystem::path& cKatalog, int nMiesiac);

private:
    int nRok_ = 0;
};

} // namespace ksiegi
