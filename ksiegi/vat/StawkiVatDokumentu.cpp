// VAT rows of a book document: the slot codes come from the record layout, so a row
// and its NETTO/VAT columns can never drift apart.
#include "ksiegi/vat/StawkiVatDokumentu.h"

#include "ksiegi/entry/ZapisKsiegowy.h"
#include "tables/Tables.h"

namespace ksiegi {

std::vector<std::string> StawkiVatDokumentu::kody() const
{
    std::vector<std::string> k;
    for (const std::string& kod : ZapisKsiegowy::kodyStawek())
        if (OkresPrzejsciowy || kod.front() != '8')
            k.push_back(kod);
    return k;
}

void StawkiVatDokumentu::ustaw(const std::string& kod, const rt::Decimal& netto, const rt::Decimal& vat)
{
    wiersze_[kod] = Wiersz{netto, vat};
}

StawkiVatDokumentu::Wiersz StawkiVatDokumentu::wiersz(const std::string& kod) const
{
    auto it = wiersze_.find(kod);
    return it == wiersze_.end() ? Wiersz{} : it->second;
}

void StawkiVatDokumentu::wpiszKwoty(const std::map<std::string, Wiersz>& kwoty)
{
    for (const auto& [kod, w] : kwoty)
        wiersze_[kod] = w;
}

void StawkiVatDokumentu::zeruj()
{
    wiersze_.clear();
}

namespace {

// Rows beside the rate slots and their record fields: net only for 0 %, exempt and not
// subject; net and VAT of purchases without deduction; the EUR rate of a distance sale
// kept in the net of its row.
struct PolaWiersza {
    const char* kod;
    const char* netto;
    const char* vat;   // "" when the row has no VAT
};
constexpr PolaWiersza dodatkowe[] = {
    {"0", "NETTO0", ""}, {"-1", "NETTOZWOL", ""}, {"-2", "NETTO_NP", ""},
    {"-99", "BEZODL", "VAT_BEZODL"}, {"-97", "KURS_EUR", ""},
};

// The rows that count into the totals besides the rate slots (the rate is no amount).
bool wSumie(const std::string& kod) { return kod != "-97"; }

} // namespace

void StawkiVatDokumentu::WypelnijPola(const tbl::WorkArea& rekord)
{
    wiersze_.clear();
    for (const std::string& kod : kody())
        wiersze_[kod] = Wiersz{rekord.getN("NETTO" + kod), rekord.getN("VAT" + kod)};
    for (const PolaWiersza& p : dodatkowe)
        if (rekord.fieldIndex(p.netto) >= 0)
            wiersze_[p.kod] = Wiersz{rekord.getN(p.netto), *p.vat ? rekord.getN(p.vat) : rt::Decimal()};
}

void StawkiVatDokumentu::ZapiszZmiany(tbl::WorkArea& rekord) const
{
    for (const std::string& kod : kody()) {
        const Wiersz w = wiersz(kod);
        rekord.put("NETTO" + kod, w.netto);
        rekord.put("VAT" + kod, w.vat);
    }
    for (const PolaWiersza& p : dodatkowe) {
        if (rekord.fieldIndex(p.netto) < 0)
            continue;
        const Wiersz w = wiersz(p.kod);
        rekord.put(p.netto, w.netto);
        if (*p.vat)
            rekord.put(p.vat, w.vat);
    }
}

bool StawkiVatDokumentu::SaZmiany(const tbl::WorkArea& rekord) const
{
    for (const std::string& kod : kody()) {
        const Wiersz w = wiersz(kod);
        if (rekord.getN("NETTO" + kod) != w.netto || rekord.getN("VAT" + kod) != w.vat)
            return true;
    }
    for (const PolaWiersza& p : dodatkowe) {
        if (rekord.fieldIndex(p.netto) < 0)
            continue;
        const Wiersz w = wiersz(p.kod);
        if (rekord.getN(p.netto) != w.netto || (*p.vat && rekord.getN(p.vat) != w.vat))
            return true;
    }
    return false;
}

rt::Decimal StawkiVatDokumentu::RazemNetto() const
{
    rt::Decimal s;
    for (const std::string& kod : kody())
        s += wiersz(kod).netto;
    for (const PolaWiersza& p : dodatkowe)
        if (wSumie(p.kod))
            s += wiersz(p.kod).netto;
    return s;
}

rt::Decimal StawkiVatDokumentu::razemVAT() const
{
    // The VAT of purchases without deduction is part of their amount, not of the VAT.
    rt::Decimal s;
    for (const std::string& kod : kody())
        s += wiersz(kod).vat;
    return s;
}

} // namespace ksiegi
