// Book-column amounts of an entry. The tax book writes only its entry columns (the sum
// columns 9, 12 and 15 are computed by the registers); the lump-sum record writes all ten
// rate positions.
#include "ksiegi/entry/KolumnyKsiegi.h"

#include "tables/Tables.h"

namespace ksiegi {

std::vector<std::string> KolumnyKsiegi::kolumny() const
{
    if (ryczalt_)
        return {"K_7", "K_8", "K_9", "K_10", "K_11", "K_12", "K_13", "K_14", "K_15", "K_16"};
    return {"K_7", "K_8", "K_10", "K_11", "K_13", "K_14", "K_16"};
}

std::string KolumnyKsiegi::kolumnaKodu(int kod) const
{
    const std::string k = ryczalt_ ? (kod >= 1 && kod <= 10 ? "K_" + std::to_string(kod + 6) : "")
                                   : "K_" + std::to_string(kod);
    for (const std::string& c : kolumny())
        if (c == k)
            return k;
    return {};
}

void KolumnyKsiegi::ustaw(const std::string& kolumna, const rt::Decimal& kwota)
{
    kwoty_[kolumna] = kwota;
}

rt::Decimal KolumnyKsiegi::kwota(const std::string& kolumna) const
{
    auto it = kwoty_.find(kolumna);
    return it == kwoty_.end() ? rt::Decimal(0) : it->second;
}

void KolumnyKsiegi::ZmienKsiege(int kod)
{
    const rt::Decimal s = suma();
    ksiega_ = kod;
    kwoty_.clear();
    const std::string k = kolumnaKodu(kod);
    if (!k.empty() && s != rt::Decimal(0))
        kwoty_[k] = s;
}

void KolumnyKsiegi::ustawRazem(const rt::Decimal& kwota)
{
    const std::string k = kolumnaKodu(ksiega_);
    if (k.empty())
        return;
    kwoty_.clear();
    kwoty_[k] = kwota;
}

rt::Decimal KolumnyKsiegi::suma() const
{
    rt::Decimal s;
    for (const std::string& c : kolumny())
        s += kwota(c);
    return s;
}

void KolumnyKsiegi::WypelnijPola(const tbl::WorkArea& rekord)
{
    kwoty_.clear();
    for (const std::string& c : kolumny()) {
        const rt::Decimal k = rekord.getN(c);
        if (k != rt::Decimal(0))
            kwoty_[c] = k;
    }
    cPESEL = ryczalt_ ? std::string() : rekord.getC("PESEL");
}

void KolumnyKsiegi::ZapiszZmiany(tbl::WorkArea& rekord) const
{
    for (const std::string& c : kolumny())
        rekord.put(c, rt::Decimal(0));
    for (const std::string& c : kolumny())
        if (kwota(c) != rt::Decimal(0))
            rekord.put(c, kwota(c));
    if (!ryczalt_)
        rekord.put("PESEL", cPESEL);
}

bool KolumnyKsiegi::SaZmiany(const tbl::WorkArea& rekord) const
{
    for (const std::string& c : kolumny())
        if (rekord.getN(c) != kwota(c))
            return true;
    return !ryczalt_ && rekord.getC("PESEL") != cPESEL;
}

} // namespace ksiegi
