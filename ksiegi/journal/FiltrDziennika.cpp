// The journal's filter criteria turned into one typed condition that both back ends read
// the same way: texts are compared trimmed and without regard to letter case (Polish
// letters too) on both sides, "contains" is a substring test on both sides, and every
// value typed by the user travels as a value, never as part of an expression or SQL text.
#include "ksiegi/journal/FiltrDziennika.h"

#include "runtime/TekstLiczbowy.h"

#include "basekit/Ewidencje.h"
#include "cardkit/PlanKont.h"
#include "cardkit/PoleKsiegi.h"
#include "cardkit/PrzyciskOznaczenSpecjalnychVAT.h"
#include "corekit/OknoOczekiwania.h"
#include "corekit/PoleRejestru.h"
#include "corekit/PoleTypuTransakcji.h"
#include "ksiegi/period/Miesiace.h"
#include "ksiegi/registers/CzlonkiObiektow.h"
#include "ksiegi/registers/PodatkowaKsiegaPrzychodowIRozchodow.h"
#include "runtime/CodePage.h"
#include "runtime/Zmienne.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

namespace ksiegi {

namespace {

using Test = WarunekPola::Test;

// Slot n of an array (1-based, as the criteria are numbered).
template <class A> auto& slot(A& a, std::size_t n) { return a[n - 1]; }

std::string tekst(const rt::Value& v)
{
    if (v.isText())
        return v.asText();
    if (v.isNil())
        return {};
    return rt::STRTRIM(v);
}

// The number a value stands for: numbers as they are, texts by their leading number
// ("2025" typed in the VAT-year field), anything else 0.
rt::Decimal liczba(const rt::Value& v)
{
    if (v.isNumber())
        return v.asNumber();
    return v.isText() ? rt::liczbaZTekstu(v.asText()) : rt::Decimal(0);
}

rt::Date data(const rt::Value& v) { return v.isDate() ? v.asDate() : rt::Date(); }

bool prawda(const rt::Value& v) { return v.isLogical() && v.asLogical(); }

std::string bezKresek(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), '-'), s.end());
    return s;
}

// The one normal form of a text on both sides: (dashes removed,) trimmed, upper-cased.
std::string normalny(const std::string& s, bool kreski)
{
    return rt::upper(rt::przytnij(kreski ? bezKresek(s) : s));
}

std::string kolumnaSql(const WarunekPola& w)
{
    const std::string k = "[" + w.pole + "]";
    switch (w.test) {
    case Test::TekstRowny:
    case Test::TekstRozny:
    case Test::TekstZawiera:
        return w.bezKresek ? "UPPER(TRIM(REPLACE(" + k + ",'-','')))" : "UPPER(TRIM(" + k + "))";
    default:
        return k;
    }
}

// -1, 0, 1; nullopt when the two cannot be compared (the DBF side then refuses the row).
std::optional<int> porownaj(const rt::Value& a, const rt::Value& b)
{
    auto znak = [](auto o) { return o < 0 ? -1 : (o > 0 ? 1 : 0); };
    if (a.isNumber() && b.isNumber())
        return znak(a.asNumber() <=> b.asNumber());
    if (a.isDate() && b.isDate())
        return znak(a.asDate() <=> b.asDate());
    if (a.isLogical() && b.isLogical())
        return a.asLogical() == b.asLogical() ? 0 : (a.asLogical() ? 1 : -1);
    return std::nullopt;
}

bool spelnia(const WarunekPola& w, const tbl::WorkArea& r)
{
    const int i = r.fieldIndex(w.pole);
    if (i < 0)
        return false;
    const rt::Value v = r.get(i);
    switch (w.test) {
    case Test::Rowne: {
        const auto p = porownaj(v, w.wartosc);
        return p && *p == 0;
    }
    case Test::NieMniejsze: {
        const auto p = porownaj(v, w.wartosc);
        return p && *p >= 0;
    }
    case Test::NieWieksze: {
        const auto p = porownaj(v, w.wartosc);
        return p && *p <= 0;
    }
    case Test::TekstRowny:
        return normalny(tekst(v), w.bezKresek) == tekst(w.wartosc);
    case Test::TekstRozny:
        return normalny(tekst(v), w.bezKresek) != tekst(w.wartosc);
    case Test::TekstZawiera:
        return normalny(tekst(v), w.bezKresek).find(tekst(w.wartosc)) != std::string::npos;
    case Test::Zakres: {
        if (!v.isNumber())
            return false;
        long long n = v.asNumber().toInt64();
        if (w.modul > 0)
            n %= w.modul;
        return n >= w.od && n < w.doNie;
    }
    }
    return false;
}

WarunekPola rowne(std::string pole, rt::Value v) { return {std::move(pole), Test::Rowne, std::move(v)}; }

WarunekPola naTekscie(std::string pole, Test t, const rt::Value& v, bool kreski = false)
{
    WarunekPola w{std::move(pole), t, normalny(tekst(v), kreski)};
    w.bezKresek = kreski;
    return w;
}

WarunekPola zakres(int modul, long long od, long long doNie)
{
    WarunekPola w{"KONTO", Test::Zakres, {}};
    w.modul = modul;
    w.od = od;
    w.doNie = doNie;
    return w;
}

// The account mask: three positions for the hundreds, tens and units of KONTO; a digit
// fixes its position, any other character leaves it free. Shorter masks are padded on
// the left with "0", longer ones count only by their first three characters.
void maska(std::vector<WarunekPola>& w, const rt::Value& wartosc)
{
    std::string m = rt::przytnij(tekst(wartosc));
    if (m.size() < 3)
        m.insert(0, 3 - m.size(), '0');
    const auto cyfra = [&](std::size_t k) -> int {
        const char c = m[k];
        return c >= '0' && c <= '9' ? c - '0' : -1;
    };
    if (const int d = cyfra(0); d >= 0)
        w.push_back(zakres(0, 100LL * d, 100LL * (d + 1)));
    if (const int d = cyfra(1); d >= 0)
        w.push_back(zakres(100, 10LL * d, 10LL * (d + 1)));
    if (const int d = cyfra(2); d >= 0)
        w.push_back(zakres(10, d, d + 1));
}

// Special VAT markings: names separated by commas; each known one is a logical field that
// must be set. Unknown names restrict nothing.
void oznaczenia(std::vector<WarunekPola>& w, const rt::Value& wartosc)
{
    std::vector<std::string> nazwy;
    if (wartosc.isArray()) {
        for (const rt::Value& e : wartosc.asArray())
            nazwy.push_back(tekst(e));
    } else {
        nazwy = rt::ASPLIT(tekst(wartosc), ",");
    }
    const auto& znane = cardkit::PrzyciskOznaczenSpecjalnychVAT::znaneTagiPola();
    for (const std::string& n : nazwy) {
        const auto it = std::find(znane.begin(), znane.end(), rt::przytnij(n));
        if (it != znane.end())
            w.push_back(rowne(*it, true));
    }
}

std::string nazwaMiesiaca(const rt::Value& m)
{
    const long long n = liczba(m).toInt64();
    if (n < 1 || n > 12)
        return {};
    const rt::Value miesiace = rt::Zmienne::instance().get("Miesiace");
    if (miesiace.isArray() && miesiace.asArray().size() >= 12)
        return tekst(miesiace.asArray()[static_cast<std::size_t>(n - 1)]);
    return ksiegi::nazwaMiesiaca(static_cast<int>(n));
}

} // namespace

// ---- the condition --------------------------------------------------------------------

bool WarunekDziennika::pasuje(const tbl::WorkArea& rekord) const
{
    return std::all_of(warunki.begin(), warunki.end(), [&](const WarunekPola& w) { return spelnia(w, rekord); });
}

std::string WarunekDziennika::wzorzecZawiera(const std::string& t)
{
    std::string w = "%";
    for (char c : t) {
        if (c == '!' || c == '%' || c == '_' || c == '[')
            w += '!';
        w += c;
    }
    return w + "%";
}

PredykatSql WarunekDziennika::predykat(int pierwszyNumer) const
{
    PredykatSql p;
    auto miejsce = [&](rt::Value v) {
        p.wartosci.push_back(std::move(v));
        return "{" + std::to_string(pierwszyNumer + static_cast<int>(p.wartosci.size()) - 1) + "}";
    };
    p.tekst = "ROK=" + miejsce(rok);
    for (const WarunekPola& w : warunki) {
        const std::string k = kolumnaSql(w);
        switch (w.test) {
        case Test::Rowne:
            p.tekst += " AND " + k + " = " + miejsce(w.wartosc);
            break;
        case Test::NieMniejsze:
            p.tekst += " AND " + k + " >= " + miejsce(w.wartosc);
            break;
        case Test::NieWieksze:
            p.tekst += " AND " + k + " <= " + miejsce(w.wartosc);
            break;
        case Test::TekstRowny:
            p.tekst += " AND " + k + " = " + miejsce(w.wartosc);
            break;
        case Test::TekstRozny:
            p.tekst += " AND " + k + " <> " + miejsce(w.wartosc);
            break;
        case Test::TekstZawiera:
            p.tekst += " AND " + k + " LIKE " + miejsce(wzorzecZawiera(tekst(w.wartosc))) + " ESCAPE '!'";
            break;
        case Test::Zakres: {
            const std::string pole = w.modul > 0 ? "(" + k + " % " + std::to_string(w.modul) + ")" : k;
            p.tekst += " AND (" + pole + " >= " + miejsce(w.od);
            p.tekst += " AND " + pole + " < " + miejsce(w.doNie) + ")";
            break;
        }
        }
    }
    return p;
}

void WarunekDziennika::zastosuj(tbl::WorkArea& obszar) const
{
    if (bezWarunkow()) {
        obszar.clearFilter();
        return;
    }
    auto kopia = std::make_shared<WarunekDziennika>(*this);
    obszar.setFilter([kopia](const tbl::WorkArea& r) { return kopia->pasuje(r); });
}

// ---- the criteria ---------------------------------------------------------------------

FiltrDziennika::FiltrDziennika()
    : Filtr(wartosciPoczatkowe(rt::Zmienne::instance().integer("RokKsiegowy"),
                               rt::Zmienne::instance().integer("MiesiacKsiegowy")))
{
}

FiltrDziennika::Wartosci FiltrDziennika::wartosciPoczatkowe(int rok, int miesiac)
{
    Wartosci f;
    for (std::size_t n : {1u, 2u, 3u, 4u, 5u, 13u, 16u})
        slot(f, n) = 1;
    for (std::size_t n : {6u, 7u, 8u, 9u, 10u, 14u, 17u, 18u, 20u, 21u, 22u, 23u, 24u, 26u})
        slot(f, n) = std::string();
    const int m = std::clamp(miesiac, 1, 12);
    slot(f, 11) = rok > 0 ? rt::Date::firstDayOfMonth(rok, m) : rt::Date();
    slot(f, 12) = rok > 0 ? rt::Date::lastDayOfMonth(rok, m) : rt::Date();
    slot(f, 15) = true;
    slot(f, 19) = false;
    slot(f, 25) = std::to_string(rok);
    return f;
}

const WarunekDziennika& FiltrDziennika::aktualizuj(const Zaznaczniki& zaznacznik, const Wartosci& filtr,
                                                   int numerEwidencji)
{
    Zaznacznik = zaznacznik;
    Filtr = filtr;
    return aktualizuj(numerEwidencji);
}

const WarunekDziennika& FiltrDziennika::aktualizuj(int numerEwidencji)
{
    warunek_ = zbuduj(Zaznacznik, Filtr, numerEwidencji, rt::Zmienne::instance().integer("RokKsiegowy"));
    return warunek_;
}

WarunekDziennika FiltrDziennika::zbuduj(const Zaznaczniki& z, const Wartosci& f, int numerEwidencji, int rok)
{
    WarunekDziennika wynik;
    wynik.rok = rok;
    auto& w = wynik.warunki;
    const auto on = [&](std::size_t n) { return slot(z, n); };
    const auto F = [&](std::size_t n) -> const rt::Value& { return slot(f, n); };

    // The register the view shows comes before every criterion.
    if (!basekit::Ewidencje::CzyWszystkieEwidencje(numerEwidencji))
        w.push_back(rowne("NR_EWID", basekit::Ewidencje::CzyBrakEwidencji(numerEwidencji) ? 0 : numerEwidencji));

    if (on(1))
        w.push_back(rowne("MIES_KS", liczba(F(1))));
    if (on(2))
        w.push_back(rowne("KSIEGA", liczba(F(2))));
    if (on(3))   // the register field's own condition: REJESTR equal to the chosen register
        w.push_back(rowne("REJESTR", liczba(F(3))));
    if (on(4))
        w.push_back(rowne("MIES_VAT", liczba(F(4))));
    if (on(25))
        w.push_back(rowne("ROK_VAT", liczba(F(25))));
    if (on(5) && !liczba(F(5)).isZero())
        w.push_back(rowne("KONTO", liczba(F(5))));
    if (on(6))
        maska(w, F(6));
    if (on(7))
        w.push_back(naTekscie("NAZWA_SKR", Test::TekstRowny, F(7)));
    if (on(8))
        w.push_back(naTekscie("OPIS", Test::TekstZawiera, F(8)));
    if (on(9))
        w.push_back(naTekscie("UWAGI", Test::TekstZawiera, F(9)));
    if (on(10))
        w.push_back(naTekscie("FORMA_P", Test::TekstRowny, F(10)));
    if (on(11))
        w.push_back({"DATA", Test::NieMniejsze, data(F(11))});
    if (on(12))
        w.push_back({"DATA", Test::NieWieksze, data(F(12))});
    if (on(13))
        w.push_back(rowne("TYP_FAKT", liczba(F(13))));
    if (on(14))
        w.push_back(naTekscie("NUMER_DOK", Test::TekstZawiera, F(14)));
    if (on(15))
        w.push_back(rowne("ZLY_DLUG", prawda(F(15))));
    if (on(16))   // the dialog's choices 1, 2, 3 are the stored kinds 0, 1, 2
        w.push_back(rowne("ROZL_TYP", liczba(F(16)) - rt::Decimal(1)));
    if (on(17))
        w.push_back(naTekscie("OZN_VAT", Test::TekstRowny, F(17)));
    if (on(18)) {
        const bool pusty = normalny(tekst(F(18)), true).empty();
        w.push_back(naTekscie("NIP", pusty ? Test::TekstRowny : Test::TekstZawiera, F(18), true));
    }
    if (on(19))
        w.push_back(rowne("N_ZDROW", prawda(F(19))));
    if (on(20))
        w.push_back(naTekscie("WST_UZYTK", Test::TekstZawiera, F(20)));
    if (on(21))
        w.push_back(naTekscie("ZMI_UZYTK", Test::TekstZawiera, F(21)));
    if (on(22))
        oznaczenia(w, F(22));
    if (on(23))
        w.push_back(naTekscie("KRAJ", Test::TekstRowny, F(23)));
    if (on(24))
        w.push_back(naTekscie("OZN_VAT", Test::TekstRozny, F(24)));
    if (on(26))
        w.push_back(naTekscie("WALUTA", Test::TekstRowny, F(26)));
    return wynik;
}

// ---- the description ------------------------------------------------------------------

std::vector<std::string> FiltrDziennika::kryterium() const { return kryterium(Zaznacznik, Filtr); }

std::vector<std::string> FiltrDziennika::kryterium(const Zaznaczniki& z, const Wartosci& f)
{
    auto& zm = rt::Zmienne::instance();
    const int rok = zm.integer("RokKsiegowy");
    const auto F = [&](std::size_t n) -> const rt::Value& { return slot(f, n); };
    const auto przyciete = [&](std::size_t n) { return rt::przytnij(tekst(F(n))); };
    std::vector<std::string> w;
    for (std::size_t n = 1; n <= LICZBA; ++n) {
        if (!slot(z, n))
            continue;
        switch (n) {
        case 1:
            w.push_back("Miesiąc zaksięgowania - " + nazwaMiesiaca(F(1)));
            break;
        case 2:
            if (!F(2).isNumber())
                break;
            if (!zm.logical("Ryczalt")) {
                // The book codes are the tax-book column numbers of every month's layout.
                w.push_back("Kolumna PKPiR - " + rt::STRTRIM(F(2).asNumber()));
            } else if (F(2).asNumber().isZero()) {
                w.push_back("Nie podlega ryczałtowi");
            } else {
                const auto stawki = cardkit::PoleKsiegi::stawkiRyczaltu(rok);
                const long long k = F(2).asNumber().toInt64();
                const rt::Decimal s = k > 0 && static_cast<std::size_t>(k) <= stawki.size()
                                          ? stawki[static_cast<std::size_t>(k - 1)]
                                          : rt::Decimal(0);
                w.push_back("Stawka ryczałtu - " + rt::STRTRIM(s) + " %");
            }
            break;
        case 3:
            w.push_back("Rejestr VAT - " + corekit::PoleRejestru::opis(static_cast<int>(liczba(F(3)).toInt64())));
            break;
        case 4:
            w.push_back("Miesiąc zaliczenia do VAT - " + nazwaMiesiaca(F(4)));
            break;
        case 5: {
            const int konto = static_cast<int>(liczba(F(5)).toInt64());
            const auto k = cardkit::PlanKont::znajdz(rok, konto);
            w.push_back("Konto księgowe - " + rt::STRTRIM(liczba(F(5))) + " " + rt::przytnij(k ? k->nazwa : ""));
            break;
        }
        case 6:
            w.push_back("Format konta księgowego - " + przyciete(6));
            break;
        case 7:
            w.push_back("Kontrahent - " + przyciete(7));
            break;
        case 8:
            w.push_back("Opis zdarzenia gosp. - " + przyciete(8));
            break;
        case 9:
            w.push_back("Uwagi - " + przyciete(9));
            break;
        case 10:
            w.push_back("Forma płatności - " + przyciete(10));
            break;
        case 11:
            w.push_back("Data dokumentu od " + rt::STRTRIM(rt::Value(data(F(11)))));
            break;
        case 12:
            w.push_back("Data dokumentu do " + rt::STRTRIM(rt::Value(data(F(12)))));
            break;
        case 13:
            w.push_back("Transakcja - " +
                        corekit::PoleTypuTransakcji::typTransakcji(static_cast<int>(liczba(F(13)).toInt64())));
            break;
        case 14:
            w.push_back("Numer dokumentu - " + przyciete(14));
            break;
        case 15:
            w.push_back(prawda(F(15)) ? "Dokumenty oznaczone jako \"zły dług\""
                                      : "Dokumenty nie oznaczone jako \"zły dług\"");
            break;
        case 16: {
            const long long r = liczba(F(16)).toInt64();
            if (r == 1)
                w.push_back("Nie podlega rozrachunkom");
            else if (r == 2)
                w.push_back("Należność");
            else if (r == 3)
                w.push_back("Zobowiązanie");
            break;
        }
        case 17:
            w.push_back("Oznaczenie dokumentu VAT - " + tekst(F(17)));
            break;
        case 18:
            w.push_back("NIP - " + tekst(F(18)));
            break;
        case 19:
            w.push_back(std::string("Zdrowotne - ") + (prawda(F(19)) ? "nie podlega" : "podlega"));
            break;
        case 20:
            w.push_back("Autor wpisu - " + przyciete(20));
            break;
        case 21:
            w.push_back("Autor ostatniej zmiany - " + przyciete(21));
            break;
        case 22:
            w.push_back("Oznaczenia dokumentu VAT - " + przyciete(22));
            break;
        case 23:
            w.push_back("Kraj - " + przyciete(23));
            break;
        case 24:
            w.push_back("Bez oznaczenia dokumentu VAT - " + tekst(F(24)));
            break;
        case 25:
            w.push_back("Rok zaliczenia do VAT - " + tekst(F(25)));
            break;
        case 26:
            w.push_back("Waluta - " + tekst(F(26)));
            break;
        default:
            break;
        }
    }
    return w;
}

// ---- renumbering of the tax book ------------------------------------------------------

bool FiltrDziennika::przeliczNumeracjeKsiegi(int numerEwidencji)
{
    if (!czlonki::ustawiony("oUstawieniaFirmy", "PKPIR_NR") || rt::Zmienne::instance().logical("Ryczalt"))
        return false;
    const int rok = rt::Zmienne::instance().integer("RokKsiegowy");
    corekit::OknoOczekiwania okno("Trwa przeliczanie numeracji Podatkowej Księgi Przychodów i Rozchodów...");
    // The context keeps each month's first number, so a month does not rebuild the ones
    // before it; it is closed on every way out.
    struct Kontekst {
        Kontekst() { PodatkowaKsiegaPrzychodowIRozchodow::rozpocznijKontekst(); }
        ~Kontekst() { PodatkowaKsiegaPrzychodowIRozchodow::zakonczKontekst(); }
    } kontekst;
    tbl::SelectGuard wybrany;
    for (int m = 1; m <= 12; ++m) {
        const int obszar = PodatkowaKsiegaPrzychodowIRozchodow::otworz(rt::Date::firstDayOfMonth(rok, m),
                                                                      rt::Date::lastDayOfMonth(rok, m), numerEwidencji);
        if (obszar > 0)
            tbl::ZAMKNIJZBIOR(obszar);
    }
    okno.destroy();
    return true;
}

} // namespace ksiegi
