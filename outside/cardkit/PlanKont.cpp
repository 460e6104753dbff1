// Accounts read by scanning the year's table: the plan has at most a thousand rows.
#include "cardkit/PlanKont.h"

#include "cardkit/PoleKsiegi.h"
#include "cardkit/TabeleKartotek.h"
#include "corekit/PoleRejestru.h"
#include "corekit/PoleTypuTransakcji.h"
#include "runtime/CodePage.h"
#include "runtime/Zmienne.h"

#include <algorithm>
#include <stdexcept>

namespace cardkit {

namespace {

using T = TabeleKartotek;

const tbl::TableDef& definicja(const std::string& tabela)
{
    const std::string t = rt::upper(T::przytnij(tabela));
    if (t.empty() || t == "KONTA")
        return T::konta();
    if (t == "KONTAK2")
        return T::kontaK2();
    throw std::invalid_argument("Nieznany zbiór kont księgowych: " + tabela);
}

int calkowita(const tbl::WorkArea& a, const char* pole)
{
    return static_cast<int>(T::liczba(a, pole).toInt64());
}

KontoKsiegowe czytaj(const tbl::WorkArea& a)
{
    KontoKsiegowe k;
    k.rok = calkowita(a, "ROK");
    k.konto = calkowita(a, "KONTO");
    k.nazwa = T::przytnij(T::tekst(a, "NAZWA"));
    k.ksiega = calkowita(a, "KSIEGA");
    k.rejestr = calkowita(a, "REJESTR");
    k.typTransakcji = calkowita(a, "TYP_FAKT");
    k.najemTyp = calkowita(a, "NAJEM_TYP");
    k.oznVat = T::przytnij(T::tekst(a, "OZN_VAT"));
    k.zdarzenie = T::tekst(a, "ZDARZENIE");
    k.ksefTyp = T::przytnij(T::tekst(a, "KSEF_TYP"));
    k.numerRej = T::tekst(a, "NUMER_REJ");
    k.bezKupP = T::liczba(a, "BEZKUP_P");
    k.bezOdlP = T::liczba(a, "BEZODL_P");
    k.maxOdl = T::liczba(a, "MAXODL");
    k.kup = T::logiczne(a, "KUP");
    k.samochod = T::logiczne(a, "SAMOCHOD");
    for (const std::string& o : T::oznaczeniaSpecjalneVat())
        if (T::logiczne(a, o.c_str()))
            k.oznaczeniaSpecjalne.push_back(o);
    return k;
}

void wpisz(tbl::WorkArea& a, const KontoKsiegowe& k)
{
    T::zapisz(a, "ROK", k.rok);
    T::zapisz(a, "KONTO", k.konto);
    T::zapisz(a, "NAZWA", k.nazwa);
    T::zapisz(a, "KSIEGA", k.ksiega);
    T::zapisz(a, "REJESTR", k.rejestr);
    T::zapisz(a, "TYP_FAKT", k.typTransakcji);
    T::zapisz(a, "NAJEM_TYP", k.najemTyp);
    T::zapisz(a, "OZN_VAT", k.oznVat);
    T::zapisz(a, "ZDARZENIE", k.zdarzenie);
    T::zapisz(a, "KSEF_TYP", k.ksefTyp);
    T::zapisz(a, "NUMER_REJ", k.numerRej);
    T::zapisz(a, "BEZKUP_P", k.bezKupP);
    T::zapisz(a, "BEZODL_P", k.bezOdlP);
    T::zapisz(a, "MAXODL", k.maxOdl);
    T::zapisz(a, "KUP", k.kup);
    T::zapisz(a, "SAMOCHOD", k.samochod);
    // A mark code not in the list has no field; the list decides what is kept.
    for (const std::string& o : T::oznaczeniaSpecjalneVat())
        T::zapisz(a, o.c_str(),
                  std::find(k.oznaczeniaSpecjalne.begin(), k.oznaczeniaSpecjalne.end(), o) !=
                      k.oznaczeniaSpecjalne.end());
}

bool naWierszu(tbl::WorkArea& a, int rok, int konto)
{
    for (; !a.eof(); a.skip())
        if (calkowita(a, "ROK") == rok && calkowita(a, "KONTO") == konto)
            return true;
    return false;
}

} // namespace

std::filesystem::path PlanKont::folderRoku(int rok)
{
    const auto& slownik = tbl::Dictionary::instance();
    const std::filesystem::path otwarty = slownik.folderPath(tbl::Folder::Year);
    const std::string nazwa = std::to_string(rok);
    if (otwarty.filename() == nazwa || (otwarty.filename().empty() && otwarty.parent_path().filename() == nazwa))
        return otwarty;
    const std::filesystem::path inny = slownik.dataRoot() / nazwa;
    std::error_code ec;
    if (std::filesystem::is_directory(inny, ec))
        return inny;
    return otwarty;
}

std::optional<KontoKsiegowe> PlanKont::znajdz(int rok, int konto, const std::string& tabela)
{
    const tbl::TableDef& def = definicja(tabela);
    if (konto == 0)
        return std::nullopt;
    auto a = T::doOdczytu(def, folderRoku(rok));
    if (!a || !naWierszu(*a, rok, konto))
        return std::nullopt;
    return czytaj(*a);
}

std::vector<KontoKsiegowe> PlanKont::wszystkie(int rok, const std::string& tabela)
{
    const tbl::TableDef& def = definicja(tabela);
    std::vector<KontoKsiegowe> out;
    if (auto a = T::doOdczytu(def, folderRoku(rok)))
        for (; !a->eof(); a->skip())
            if (calkowita(*a, "ROK") == rok)
                out.push_back(czytaj(*a));
    std::stable_sort(out.begin(), out.end(),
                     [](const KontoKsiegowe& x, const KontoKsiegowe& y) { return x.konto < y.konto; });
    return out;
}

void PlanKont::zapisz(const KontoKsiegowe& k, const std::string& tabela)
{
    const tbl::TableDef& def = definicja(tabela);
    if (k.konto == 0)
        throw tbl::TableError("Konto księgowe o numerze 0 nie może być zapisane.");
    auto a = T::doZapisu(def, folderRoku(k.rok));
    if (naWierszu(*a, k.rok, k.konto)) {
        T::zablokuj(*a);
    } else if (!a->append()) {
        throw tbl::TableError("Nie można dopisać konta do " + a->describe() + ".");
    }
    wpisz(*a, k);
    a->flush();
    a->recUnlock();
}

bool PlanKont::sprawdz(int rok, int konto, const std::string& tabela)
{
    return znajdz(rok, konto, tabela).has_value();
}

long PlanKont::rekord(int rok, int konto, const std::string& tabela)
{
    auto a = T::doOdczytu(definicja(tabela), folderRoku(rok));
    return a && naWierszu(*a, rok, konto) ? static_cast<long>(a->recNo()) : 0;
}

std::string PlanKont::tabelaKont(const std::string& tabela) { return definicja(tabela).name; }

bool PlanKont::ryczaltowy(const std::string& tabela)
{
    if (tabelaKont(tabela) == "KONTAK2")
        return false;
    const rt::Value r = rt::Zmienne::instance().get("Ryczalt");
    return r.isLogical() && r.asLogical();
}

std::vector<KontoKsiegowe> PlanKont::planDomyslny(int rok, bool ryczalt)
{
    using R = corekit::PoleRejestru;
    std::vector<KontoKsiegowe> plan;
    auto konto = [&](int numer, const std::string& nazwa, int ksiega, int rejestr, const std::string& zdarzenie) {
        KontoKsiegowe k;
        k.rok = rok;
        k.konto = numer;
        k.nazwa = nazwa;
        k.ksiega = ksiega;
        k.rejestr = rejestr;
        k.typTransakcji = corekit::PoleTypuTransakcji::krajowa();
        k.zdarzenie = zdarzenie;
        plan.push_back(k);
        return &plan.back();   // valid until the next account is added
    };
    // Purchase kinds of a company whose sales are taxed.
    const int zakupy = 5;      // other purchases
    const int samochod = 11;   // car running costs
    if (ryczalt) {
        // One revenue account per rate of the year, numbered from 100 in the order of the
        // positions.
        const std::vector<int> pozycje = PoleKsiegi::pozycjeRyczaltu(rok);
        int numer = 100;
        for (int p : pozycje)
            if (p > 0)
                konto(numer++, "Przychód - " + PoleKsiegi::opis(p, true, rok), p, R::SPRZEDAZ, "Sprzedaż");
    } else {
        const std::vector<int> kolumny = PoleKsiegi::kolumnyPKPiR(rok);
        auto jest = [&](int k) { return std::find(kolumny.begin(), kolumny.end(), k) != kolumny.end(); };
        konto(100, "Sprzedaż towarów", 7, R::SPRZEDAZ, "Sprzedaż towarów");
        konto(110, "Sprzedaż usług", 7, R::SPRZEDAZ, "Sprzedaż usług");
        konto(120, "Pozostałe przychody", 8, R::BRAK, "Pozostałe przychody");
        konto(200, "Zakup towarów handlowych i materiałów", 10, zakupy, "Zakup towarów");
        konto(210, "Koszty uboczne zakupu", 11, zakupy, "Koszty uboczne zakupu");
        konto(300, "Wynagrodzenia", jest(13) ? 13 : 0, R::BRAK, "Wynagrodzenia");
        konto(400, "Pozostałe wydatki", jest(14) ? 14 : 13, zakupy, "Pozostałe wydatki");
        konto(410, "Eksploatacja samochodu", jest(14) ? 14 : 13, samochod, "Eksploatacja samochodu")->samochod = true;
    }
    konto(900, "Rozrachunki", 0, R::BRAK, "");
    return plan;
}

int PlanKont::utworzDomyslny(int rok, const std::string& tabela)
{
    const std::string t = tabelaKont(tabela);
    if (!wszystkie(rok, t).empty())
        return 0;
    const std::vector<KontoKsiegowe> plan = planDomyslny(rok, ryczaltowy(t));
    for (const KontoKsiegowe& k : plan)
        zapisz(k, t);
    return static_cast<int>(plan.size());
}

} // namespace cardkit
