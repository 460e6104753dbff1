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

void StawkiVatDokumentu::WypelnijPola(const tbl::WorkArea& rekord)
{
    wiersze_.clear();
    for (const std::string& kod : kody())
        wiersze_[kod] = Wiersz{rekord.getN("NETTO" + kod), rekord.getN("VAT" + kod)};
}

void StawkiVatDokumentu::ZapiszZmiany(tbl::WorkArea& rekord) const
{
    rekord.put("KURS_EUR", rt::Decimal(0));
    rekord.put("NETTO_NP", rt::Decimal(0));
    for (const std::string& kod : kody()) {
        const Wiersz w = wiersz(kod);
        rekord.put("NETTO" + kod, w.netto);
        rekord.put("VAT" + kod, w.vat);
    }
}

bool StawkiVatDokumentu::SaZmiany(const tbl::WorkArea& rekord) const
{
    for (const std::string& kod : kody()) {
        const Wiersz w = wiersz(kod);
        if (rekord.getN("NETTO" + kod) != w.netto || rekord.getN("VAT" + kod) != w.vat)
            return true;
    }
    return false;
}

rt::Decimal StawkiVatDokumentu::RazemNetto() const
{
    rt::Decimal s;
    for (const std::string& kod : kody())
        s += wiersz(kod).netto;
    return s;
}

rt::Decimal StawkiVatDokumentu::razemVAT() const
{
    rt::Decimal s;
    for (const std::string& kod : kody())
        s += wiersz(kod).vat;
    return s;
}

} // namespace ksiegi
