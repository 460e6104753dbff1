// The row writer of the lump-sum revenue record.
#include "ksiegi/lumpsum/EwidencjaPrzychodow.h"

#include "runtime/Value.h"
#include "tables/Tables.h"

#include <string>
#include <string_view>

namespace ksiegi {

namespace {

// The document's own amounts that a partial row must not carry.
constexpr std::string_view KWOTY_DOKUMENTU[] = {
    "NETTO22", "VAT22",  "NETTO12", "VAT12",  "NETTO07", "VAT07",  "NETTO03",   "VAT03",      "NETTO81",
    "VAT81",   "NETTO82", "VAT82",  "NETTO83", "VAT83",  "NETTO84", "VAT84",  "NETTO0",    "NETTOZWOL",
    "BEZODL",  "VAT_BEZODL", "NETTO_NP", "ZDROW"};

} // namespace

void EwidencjaPrzychodow::wartoscKsiegowa(const Przydzial& przydzial, const rt::Decimal& przydzielona,
                                          const rt::Decimal& calkowita)
{
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    // A row appended by the register is still locked (or the table is in sole use); a row
    // written afterwards is locked here for the writes.
    const bool zablokowany = !a.isLocked() && a.recLock();
    auto zapisz = [&a](std::string_view pole, const rt::Decimal& v) {
        if (a.isFieldDefined(pole))
            a.put(pole, rt::Value(v));
    };
    const rt::Decimal razem = rt::ZAOKRAGLIJ(przydzielona, 2);
    zapisz("BRUTTO", razem);
    for (int i = 0; i < 9; ++i) {
        const std::string kolumna = "K_" + std::to_string(i + 7);
        const rt::Decimal v = rt::ZAOKRAGLIJ(przydzial[static_cast<std::size_t>(i)], 10);
        zapisz(kolumna, v);
        zapisz(kolumna + "_WSP", v);
    }
    zapisz("ZDROW_WSP", rt::ZAOKRAGLIJ(przydzial[9], 10));
    if (razem != rt::ZAOKRAGLIJ(calkowita, 2)) {
        zapisz("REJESTR", rt::Decimal(0));
        for (std::string_view pole : KWOTY_DOKUMENTU)
            zapisz(pole, rt::Decimal(0));
        for (int k = 7; k <= 16; ++k)
            zapisz("K_" + std::to_string(k), rt::Decimal(0));
    }
    if (zablokowany)
        a.recUnlock();
}

} // namespace ksiegi
