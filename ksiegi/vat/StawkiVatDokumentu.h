// The VAT rows of one book document (net and VAT per rate slot, NETTO<code>/VAT<code>), as
// the entry editor loads, compares and writes them. Window-free; the rate panel with its
// rows on screen, per-country rates and the deduction view are built on top of it later.
#pragma once

#include "runtime/Decimal.h"

#include <map>
#include <string>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace ksiegi {

class StawkiVatDokumentu {
public:
    struct Wiersz {
        rt::Decimal netto;
        rt::Decimal vat;
        bool operator==(const Wiersz&) const = default;
    };

    // Rows of the transitional rates (81 to 84) are offered too.
    bool OkresPrzejsciowy = true;

    // The rate slots shown: 22, 12, 07, 03 and, in a transitional period, 81 to 84.
    std::vector<std::string> kody() const;

    void ustaw(const std::string& kod, const rt::Decimal& netto, const rt::Decimal& vat);
    Wiersz wiersz(const std::string& kod) const;
    // Amounts handed over from outside (an import, a posting); rows not named keep theirs.
    void wpiszKwoty(const std::map<std::string, Wiersz>& kwoty);
    void zeruj();

    // Every row loads its amounts from the current record.
    void WypelnijPola(const tbl::WorkArea& rekord);
    // Each shown rate row writes its pair; the 0 %, exempt, not-subject, without-deduction
    // rows and the EUR rate write their own fields (0 when the document has none).
    void ZapiszZmiany(tbl::WorkArea& rekord) const;
    bool SaZmiany(const tbl::WorkArea& rekord) const;

    rt::Decimal RazemNetto() const;
    rt::Decimal razemVAT() const;
    rt::Decimal RazemBrutto() const { return RazemNetto() + razemVAT(); }

private:
    std::map<std::string, Wiersz> wiersze_;
};

} // namespace ksiegi
