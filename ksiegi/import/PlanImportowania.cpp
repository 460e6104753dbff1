// Contractor, account, column and register look-ups of the import window.
#include "ksiegi/import/PlanImportowania.h"

#include "cardkit/KartotekaKlientow.h"
#include "cardkit/KartotekaKontrahentowSpecjalnych.h"
#include "cardkit/PlanKont.h"
#include "runtime/TekstLiczbowy.h"
#include "runtime/Value.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <algorithm>
#include <cctype>

namespace ksiegi {

namespace {

std::string przytnij(const std::string& s) { return rt::przytnijBiale(s); }

// Letter case of ASCII letters ignored; other bytes compared as they are.
bool rowne(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::toupper(x) == std::toupper(y);
           });
}

int rokOtwarty()
{
    const int r = rt::Zmienne::instance().integer("RokKsiegowy");
    return r > 0 ? r : tbl::Dictionary::instance().year();
}

std::optional<cardkit::Klient> karta(const std::string& skrot)
{
    if (przytnij(skrot).empty())
        return std::nullopt;
    try {
        return cardkit::KartotekaKlientow::znajdz(skrot);
    } catch (const tbl::TableError&) {
        return std::nullopt;
    }
}

} // namespace

std::string PlanImportowania::znajdzKontrahenta(const OpcjeWpisu& opcje, const std::string& nip,
                                                const std::string& skrot, const std::string& pelnaNazwa)
{
    const std::string n = rt::tylkoCyfry(nip);
    const std::string s = przytnij(skrot);
    const std::string p = przytnij(pelnaNazwa);
    if (przytnij(nip).empty() && s.empty() && p.empty())
        return cardkit::KartotekaKontrahentowSpecjalnych::pobierz("Brak kontrahenta", true);

    std::vector<cardkit::Klient> karty;
    try {
        karty = cardkit::KartotekaKlientow::wszystkie();
    } catch (const tbl::TableError&) {
        return {};
    }
    if (!n.empty())
        for (const cardkit::Klient& k : karty)
            if (rt::tylkoCyfry(k.nip) == n)
                return k.skrot;
    // A card found by a name must not carry another tax number than the document.
    auto zgodny = [&](const cardkit::Klient& k) {
        return !opcje.lSprawdzajZawszeNIPKontrahenta || n.empty() || rt::tylkoCyfry(k.nip).empty() || rt::tylkoCyfry(k.nip) == n;
    };
    if (!s.empty())
        for (const cardkit::Klient& k : karty)
            if (rowne(przytnij(k.skrot), s.substr(0, std::min<std::size_t>(s.size(), 40))) && zgodny(k))
                return k.skrot;
    if (!p.empty())
        for (const cardkit::Klient& k : karty)
            if (rowne(przytnij(k.nazwaPelna), p) && zgodny(k))
                return k.skrot;
    return {};
}

int PlanImportowania::znajdzKonto(const OpcjeWpisu& opcje, const std::string& kontrahent, int domyslneKonto,
                                  int kolumna, int rejestr, int typTransakcji, const std::string& /*opis*/,
                                  std::optional<bool> koszt)
{
    const int rok = rokOtwarty();
    const bool jestKoszt = koszt ? *koszt
                                 : opcje.CzyKoszt(std::nullopt, kolumna > 0 ? std::optional<int>(kolumna) : std::nullopt,
                                                  rejestr > 0 ? std::optional<int>(rejestr) : std::nullopt);
    const OpcjeWpisuTypu& typ = jestKoszt ? opcje.oKoszt : opcje.oPrzychod;
    const int kontaKontrahenta = [&] {
        const auto k = karta(kontrahent);
        return k ? k->kontoKs : 0;
    }();
    const bool wgKontrahenta = typ.cPreferowaneKonto == "wg ustawień kontrahenta";
    for (const int konto : wgKontrahenta ? std::vector<int>{kontaKontrahenta, domyslneKonto}
                                         : std::vector<int>{domyslneKonto, kontaKontrahenta})
        if (konto != 0 && cardkit::PlanKont::sprawdz(rok, konto))
            return konto;

    // The plan's best match: column and register weigh more than the transaction type.
    int najlepsze = 0;
    int wynik = 0;
    for (const cardkit::KontoKsiegowe& k : cardkit::PlanKont::wszystkie(rok)) {
        int punkty = 0;
        if (kolumna != 0 && k.ksiega == kolumna)
            punkty += 2;
        if (rejestr != 0 && k.rejestr == rejestr)
            punkty += 2;
        if (punkty > 0 && k.typTransakcji == typTransakcji)
            punkty += 1;
        if (punkty > wynik) {
            wynik = punkty;
            najlepsze = k.konto;
        }
    }
    return najlepsze;
}

void PlanImportowania::obsluzOpcjeWprowadzaniaKolumnyRejestr(const OpcjeWpisu& /*opcje*/, const OpcjeWpisuTypu& typ,
                                                             int konto, const std::string& kontrahent, int& kolumna,
                                                             int& rejestr)
{
    const int rok = rokOtwarty();
    auto zKonta = [rok](int numer) -> std::optional<cardkit::KontoKsiegowe> {
        if (numer == 0)
            return std::nullopt;
        return cardkit::PlanKont::znajdz(rok, numer);
    };
    auto kontoKontrahenta = [&]() -> std::optional<cardkit::KontoKsiegowe> {
        const auto k = karta(kontrahent);
        return k ? zKonta(k->kontoKs) : std::nullopt;
    };
    auto zrodlo = [&](const std::string& wybor) -> std::optional<cardkit::KontoKsiegowe> {
        if (wybor == "zgodne z kontem ksiegowym")
            return zKonta(konto);
        if (wybor == "wg konta ksiegowego kontrahenta")
            return kontoKontrahenta();
        return std::nullopt;
    };
    if (const auto k = zrodlo(typ.cWprowadzanieKolumny))
        kolumna = k->ksiega;
    if (const auto k = zrodlo(typ.cWprowadzanieRejestru))
        rejestr = k->rejestr;
}

} // namespace ksiegi
