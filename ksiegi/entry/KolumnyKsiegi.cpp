// Book-column amounts of an entry. The tax book writes only its entry columns (the sum
// columns 9, 12 and 15 are computed by the registers); the lump-sum record writes all ten
// rate positions.
#include "ksiegi/entry/KolumnyKsiegi.h"
#include "runtime/Value.h"

#include "cardkit/StawkiRyczaltu.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "runtime/Guard.h"
#include "tables/Tables.h"

#include <algorithm>
#include <cstdlib>

namespace ksiegi {

int KolumnyKsiegi::rodzajPKPiR(int rok) { return cardkit::uklad::rodzajPKPiR(rok); }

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

std::vector<rt::Decimal> KolumnyKsiegi::stawkiRyczaltu(int rok) { return cardkit::uklad::stawkiRyczaltu(rok); }

int KolumnyKsiegi::stawkaRyczaltuComboDoBazy(int pozycja)
{
    return pozycja;
}

int KolumnyKsiegi::stawkaRyczaltuBazaDoCombo(int kod)
{
    return kod > 0 ? kod : 0;
}

std::string KolumnyKsiegi::poleStawkiRyczaltu(int pozycja)
{
    if (pozycja == 0)
        return {};
    if (pozycja < 1 || pozycja > 10)
        rt::RAISEERROR("Nieprawidłowa stawka " + std::to_string(pozycja));
    return "K_" + std::to_string(pozycja + 6);
}

std::string KolumnyKsiegi::opisStawki(const rt::Decimal& stawka)
{
    return "Stawka " + stawka.toString(1) + "%";
}

std::vector<KolumnaUkladu> KolumnyKsiegi::ukladRyczaltu(int rok)
{
    std::vector<KolumnaUkladu> w;
    const std::vector<rt::Decimal> s = stawkiRyczaltu(rok);
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!s[i].isZero())
            w.push_back({stawkaRyczaltuComboDoBazy(static_cast<int>(i) + 1), opisStawki(s[i]), false, true});
    return w;
}

namespace {

// The fields whose all being 0 means the record stores no split.
const std::vector<std::string>& polaPodzialu(bool ryczalt)
{
    static const std::vector<std::string> pkpir = {"K_7", "K_8", "K_10", "K_11", "K_13", "K_14", "K_16"};
    static const std::vector<std::string> wszystkie = {"K_7", "K_8", "K_9", "K_10", "K_11",
                                                       "K_12", "K_13", "K_14", "K_15", "K_16"};
    return ryczalt ? wszystkie : pkpir;
}

bool bezPodzialu(const tbl::WorkArea& rekord, bool ryczalt)
{
    for (const std::string& p : polaPodzialu(ryczalt))
        if (rekord.isFieldDefined(p) && !rekord.getN(p).isZero())
            return false;
    return true;
}

int liczba(const tbl::WorkArea& r, std::string_view pole)
{
    return r.isFieldDefined(pole) ? static_cast<int>(r.getN(pole).toInt64()) : 0;
}

using rt::przytnij;

// The record field of a code, whatever the year's layout: "" when it has none.
std::string poleKodu(int kod, bool ryczalt)
{
    if (ryczalt) {
        const int p = KolumnyKsiegi::stawkaRyczaltuBazaDoCombo(kod);
        return p >= 1 && p <= 10 ? "K_" + std::to_string(p + 6) : std::string();
    }
    return kod >= 7 && kod <= 16 ? "K_" + std::to_string(kod) : std::string();
}

} // namespace

rt::Decimal KolumnyKsiegi::wartoscKsiegowaCalkowita(const tbl::WorkArea& rekord, int kod)
{
    if (kod == 0 || liczba(rekord, "KSIEGA") != kod)
        return rt::Decimal(0);
    if (liczba(rekord, "REJESTR") == 0)
        return rekord.isFieldDefined("BRUTTO") ? rekord.getN("BRUTTO") : rt::Decimal(0);
    rt::Decimal netto;
    for (const std::string& k : ZapisKsiegowy::kodyStawek())
        if (rekord.isFieldDefined("NETTO" + k))
            netto += rekord.getN("NETTO" + k);
    return netto;
}

rt::Decimal KolumnyKsiegi::wartoscKsiegowa(const tbl::WorkArea& rekord, int kod, bool ryczalt)
{
    rt::Decimal k;
    if (bezPodzialu(rekord, ryczalt)) {
        k = wartoscKsiegowaCalkowita(rekord, kod);
    } else {
        const std::string pole = poleKodu(kod, ryczalt);
        if (!pole.empty() && rekord.isFieldDefined(pole))
            k = rekord.getN(pole);
    }
    // The part of a tax-book cost that is not a tax-deductible cost stays out.
    if (!ryczalt && kod >= 10 && kod <= 16 && rekord.isFieldDefined("BEZKUP_P")) {
        const rt::Decimal bez = rekord.getN("BEZKUP_P");
        if (!bez.isZero())
            k = rt::ZAOKRAGLIJ(k * (rt::Decimal(100) - bez) * *rt::Decimal::parse("0.01"), 2);
    }
    return k;
}

rt::Decimal KolumnyKsiegi::kwotaZRekordu(const tbl::WorkArea& rekord, int kod, bool ryczalt)
{
    if (rekord.isFieldDefined("NR"))
        return wartoscKsiegowa(rekord, kod, ryczalt);
    if (bezPodzialu(rekord, ryczalt))
        return wartoscKsiegowaCalkowita(rekord, kod);
    const std::string pole = poleKodu(kod, ryczalt);
    return !pole.empty() && rekord.isFieldDefined(pole) ? rekord.getN(pole) : rt::Decimal(0);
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
    const std::string k = poleKodu(kod, ryczalt_);
    for (const std::string& c : kolumny())
        if (c == k)
            return k;
    return {};
}

int KolumnyKsiegi::kodKolumny(const std::string& kolumna) const
{
    if (kolumna.size() < 3 || kolumna.compare(0, 2, "K_") != 0)
        return 0;
    const int n = std::atoi(kolumna.c_str() + 2);
    if (n < 7 || n > 16)
        return 0;
    return ryczalt_ ? stawkaRyczaltuComboDoBazy(n - 6) : n;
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
    rt::Decimal przeniesiona;
    if (const std::string stara = kolumnaKodu(ksiega_); !stara.empty()) {
        przeniesiona = kwota(stara);
        kwoty_.erase(stara);
    }
    ksiega_ = kod;
    const std::string nowa = kolumnaKodu(kod);
    if (!nowa.empty() && !przeniesiona.isZero())
        kwoty_[nowa] = kwota(nowa) + przeniesiona;
}

void KolumnyKsiegi::ustawRazem(const rt::Decimal& razem)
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
        const rt::Decimal k = kwotaZRekordu(rekord, kodKolumny(c), ryczalt_);
        if (!k.isZero())
            kwoty_[c] = k;
    }
    if (rekord.isFieldDefined("KSIEGA"))
        ksiega_ = liczba(rekord, "KSIEGA");
    if (rekord.isFieldDefined("REJESTR"))
        nRejestr = liczba(rekord, "REJESTR");
    cPESEL = ryczalt_ || !rekord.isFieldDefined("PESEL") ? std::string() : przytnij(rekord.getC("PESEL"));
}

void KolumnyKsiegi::ZapiszZmiany(tbl::WorkArea& rekord) const
{
    // The whole split is written, the entry's own column included, so that whoever reads
    // the record's columns finds the entry's amounts without deriving them.
    for (const std::string& c : kolumny())
        rekord.put(c, rt::Decimal(0));
    for (const std::string& c : kolumny())
        if (!kwota(c).isZero())
            rekord.put(c, kwota(c));
    if (!ryczalt_)
        rekord.put("PESEL", cPESEL);
}

bool KolumnyKsiegi::SaZmiany(const tbl::WorkArea& rekord) const
{
    for (const std::string& c : kolumny())
        if (kwotaZRekordu(rekord, kodKolumny(c), ryczalt_) != kwota(c))
            return true;
    return !ryczalt_ && rekord.isFieldDefined("PESEL") && przytnij(rekord.getC("PESEL")) != przytnij(cPESEL);
}

} // namespace ksiegi
