// Book-column amounts of an entry. The tax book writes only its entry columns (the sum
// columns 9, 12 and 15 are computed by the registers); the lump-sum record writes all ten
// rate positions.
#include "ksiegi/entry/KolumnyKsiegi.h"

#include "tables/Tables.h"

#include <algorithm>

namespace ksiegi {

int KolumnyKsiegi::rodzajPKPiR(int rok)
{
    if (rok > 0 && rok <= 2002)
        return 1;
    if (rok > 0 && rok <= 2015)
        return 2;
    if (rok > 0 && rok <= 2025)
        return 3;
    return 4;
}

std::vector<KolumnaUkladu> KolumnyKsiegi::ukladPKPiR(int rok, int ksiega)
{
    if (ksiega == 7 || ksiega == 8)
        return {{7, "Sprzedaż towarów handlowych i usług", false},
                {8, "Pozostałe przychody", false},
                {8, "Razem przychód", true}};
    if (ksiega < 9 || ksiega > 16)
        return {};
    const int rodzaj = rodzajPKPiR(rok);
    std::vector<KolumnaUkladu> w;
    w.push_back({10, rodzaj == 4 ? "Zakup materiałów (surowców) i towarów handlowych wg. cen zakupu"
                                 : "Zakup towarów handlowych i materiałów wg. cen zakupu", false});
    w.push_back({11, "Koszty uboczne zakupów", false});
    if (rodzaj == 1)
        w.push_back({12, "Koszty reprezentacji i reklamy objęte limitem", false});
    w.push_back({13, "Wynagrodzenia w gotówce i naturze", false});
    w.push_back({14, "Pozostałe wydatki", false});
    // The total carries the code of the column above it, as the layout counts positions.
    w.push_back({14, "Razem koszty", true});
    w.push_back({16, "Inne", false});
    return w;
}

std::vector<rt::Decimal> KolumnyKsiegi::stawkiRyczaltu(int rok)
{
    const auto d = [](const char* t) { return *rt::Decimal::parse(t); };
    // Positions K_7 ... K_16: 17, 15, 14, 12.5, 12, 10, 8.5, 5.5, 3, 2 (the ten rates of
    // 2022 on); 14% and 12% came in 2022, 17%, 15% and 2% in 2021 (20% before).
    std::vector<rt::Decimal> s = {d("17"), d("15"), d("14"), d("12.5"), d("12"),
                                  d("10"), d("8.5"), d("5.5"), d("3"), d("2")};
    if (rok > 0 && rok < 2022)
        s[2] = s[4] = rt::Decimal(0);
    if (rok > 0 && rok < 2021) {
        s[0] = d("20");
        s[1] = s[9] = rt::Decimal(0);
    }
    return s;
}

std::vector<KolumnaUkladu> KolumnyKsiegi::ukladRyczaltu(int rok)
{
    std::vector<KolumnaUkladu> w;
    const std::vector<rt::Decimal> s = stawkiRyczaltu(rok);
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!s[i].isZero())
            w.push_back({static_cast<int>(i) + 1, "Stawka " + s[i].toString(1) + "%", false});
    return w;
}

std::vector<std::string> KolumnyKsiegi::kolumny() const
{
    if (ryczalt_)
        return {"K_7", "K_8", "K_9", "K_10", "K_11", "K_12", "K_13", "K_14", "K_15", "K_16"};
    if (rok_ > 0 && rodzajPKPiR(rok_) == 1)
        return {"K_7", "K_8", "K_10", "K_11", "K_12", "K_13", "K_14", "K_16"};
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

void KolumnyKsiegi::przeniesKsiege(int kod)
{
    const std::string stara = kolumnaKodu(ksiega_);
    rt::Decimal przeniesiona;
    if (!stara.empty()) {
        przeniesiona = kwota(stara);
        kwoty_.erase(stara);
    }
    ksiega_ = kod;
    const std::string nowa = kolumnaKodu(kod);
    if (!nowa.empty() && !przeniesiona.isZero())
        kwoty_[nowa] = kwota(nowa) + przeniesiona;
}

void KolumnyKsiegi::ustawReszte(const rt::Decimal& razem)
{
    const std::string k = kolumnaKodu(ksiega_);
    if (k.empty())
        return;
    rt::Decimal inne;
    for (const std::string& c : kolumny())
        if (c != k)
            inne += kwota(c);
    kwoty_[k] = razem - inne;
}

void KolumnyKsiegi::zostaw(const std::vector<std::string>& lista)
{
    std::erase_if(kwoty_, [&](const auto& p) { return std::find(lista.begin(), lista.end(), p.first) == lista.end(); });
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
