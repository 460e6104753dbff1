// Tax-book totals: one walk over the year's work table into per-month rows, then the
// formulas, the cumulative rows, the representation limit and the annual lines.
#include "ksiegi/registers/SumyKsiegi.h"

#include "basekit/FunkcjeKsiegowe.h"
#include "ksiegi/entry/KolumnyKsiegi.h"
#include "ksiegi/period/Inwentaryzacja.h"
#include "ksiegi/period/Miesiace.h"
#include "ksiegi/registers/PodatkowaKsiegaPrzychodowIRozchodow.h"
#include "runtime/Error.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <algorithm>
#include <array>

namespace ksiegi {

// ---------------------------------------------------------------------------------------
int OkresSum::wybranyMiesiac() const
{
    const int n = zakres() ? doDnia.month() : miesiac;
    if (n < 1 || n > 12)
        throw rt::Error("Nieprawidłowy miesiąc zestawienia: " + std::to_string(n));
    if (zakres() && (od.empty() || od > doDnia))
        throw rt::Error("Nieprawidłowy okres zestawienia: " + od.toString() + " - " + doDnia.toString());
    return n;
}

rt::Date OkresSum::poczatek(int rok) const { return zakres() ? od : rt::PIERWSZYDZIENROKU(rok); }

rt::Date OkresSum::koniec(int rok) const
{
    return zakres() ? doDnia : rt::OSTATNIDZIENMIESIACA(rok, wybranyMiesiac());
}

rt::Value OkresSum::wartosc() const { return zakres() ? rt::Value(rt::Array{od, doDnia}) : rt::Value(miesiac); }

// ---------------------------------------------------------------------------------------
namespace sumy {

int otworzKsiege(const rt::Date& od, const rt::Date& doDnia, std::optional<int> numerEwidencji)
{
    const int w = PodatkowaKsiegaPrzychodowIRozchodow::otworz(od, doDnia, numerEwidencji);
    if (w <= 0)
        throw rt::Error("Nie udało się przygotować Podatkowej Księgi Przychodów i Rozchodów.");
    return w;
}

int rodzajKsiegi(const OkresSum& okres)
{
    auto& z = rt::Zmienne::instance();
    const rt::Value firma = z.get("oFirma");
    if (firma.isObject() && firma.asObject()->hasMember("PobierzRodzajPKPiR")) {
        const rt::Value arg[] = {okres.wartosc()};
        const rt::Value r = firma.asObject()->send("PobierzRodzajPKPiR", arg);
        if (r.isNumber())
            return static_cast<int>(r.asNumber().toInt64());
    }
    return KolumnyKsiegi::rodzajPKPiR(z.integer("RokKsiegowy"));
}

namespace {
rt::Decimal pole(const tbl::WorkArea& r, std::string_view nazwa)
{
    const int i = r.fieldIndex(nazwa);
    if (i < 0)
        return rt::Decimal(0);
    if (r.fields()[static_cast<std::size_t>(i)].type != tbl::FieldType::Numeric)
        return r.getN(nazwa);   // refuses a column that is not a number, naming it
    const rt::Value v = r.get(i);
    return v.isNumber() ? v.asNumber() : rt::Decimal(0);
}

// "K_0" to "K_17", made once: the totals ask for them for every column of every row.
const std::string& nazwaKolumny(int k)
{
    static const std::array<std::string, 18> nazwy = [] {
        std::array<std::string, 18> n;
        for (int i = 0; i < 18; ++i)
            n[static_cast<std::size_t>(i)] = "K_" + std::to_string(i);
        return n;
    }();
    return nazwy.at(static_cast<std::size_t>(k));
}
} // namespace

rt::Decimal wartoscKsiegowa(const tbl::WorkArea& rekord, int kolumna)
{
    static const int podzial[] = {7, 8, 10, 11, 12, 13, 14, 16, 17};
    const bool zPodzialem = std::any_of(std::begin(podzial), std::end(podzial), [&rekord](int k) {
        return !pole(rekord, nazwaKolumny(k)).isZero();
    });
    rt::Decimal k = zPodzialem ? pole(rekord, nazwaKolumny(kolumna))
                               : KolumnyKsiegi::wartoscKsiegowaCalkowita(rekord, kolumna);
    const rt::Decimal bez = pole(rekord, "BEZKUP_P");
    if (kolumna >= 10 && kolumna <= 16 && !bez.isZero())
        k = rt::ZAOKRAGLIJ(k * (rt::Decimal(100) - bez) * rt::Decimal::fromRaw(1, 2), 2);
    return k;
}

rt::Date dataKsiegowania(const tbl::WorkArea& rekord)
{
    const int rok = rekord.isFieldDefined("ROK_KS") ? static_cast<int>(rekord.getN("ROK_KS").toInt64()) : 0;
    return basekit::FunkcjeKsiegowe::dataKsiegowania(rok);
}

std::string nazwaMiesiaca(int i)
{
    const rt::Value m = rt::Zmienne::instance().get("MiesiacE");
    if (m.isArray() && i >= 1 && static_cast<std::size_t>(i) <= m.asArray().size() && m.asArray()[i - 1].isText())
        return m.asArray()[i - 1].asText();
    return ksiegi::nazwaMiesiaca(i);
}

int liczbaWierszy(int rodzaj) { return rodzaj == 1 || rodzaj == 2 ? 10 : 11; }

} // namespace sumy

// ---------------------------------------------------------------------------------------
namespace {

std::vector<WierszSumy> wierszeKsiegi(int rodzaj, int n)
{
    std::vector<WierszSumy> w = {
        {"Sprzedaż towarów handlowych i usług", {}},
        {"Pozostałe przychody", {}},
        {"Razem sprzedaż", {}},
        {rodzaj == 4 ? "Zakup materiałów (surowców) i towarów handlowych wg. cen zakupu"
                     : "Zakup towarów handlowych i materiałów wg. cen zakupu",
         {}},
        {"Koszty uboczne zakupów", {}},
        {"Koszty reprezentacji i reklamy objęte limitem", {}},
        {"Wynagrodzenia w gotówce i naturze", {}},
        {"Pozostałe wydatki", {}},
        {"Razem wydatki", {}},
        {"Inne", {}},
    };
    if (n == 11)
        w.push_back({rodzaj == 3 || rodzaj == 4 ? "Koszty działalności badawczo-rozwojowej" : "", {}});
    return w;
}

} // namespace

std::vector<WierszSumy> sumy::wierszeRoczne(int rodzaj)
{
    if (rodzaj == 1)
        return {{"1. Przychód (kol.9)", {}},
                {"2. Wartość spisu z natury na początek roku podatkowego", {}},
                {"    plus wydatki na zakup towarów handlowych i materiałów (kol.10)", {}},
                {"    plus wydatki na koszty uboczne zakupu (kol.11)", {}},
                {"    minus wartość spisu z natury na koniec roku podatkowego", {}},
                {"    plus kwota wydatków (kol.15)", {}},
                {"    minus wartość wynagrodzeń w naturze ujętych w innych kolumnach księgi", {}},
                {"    Razem koszty uzyskania przychodu", {}},
                {"    Razem koszty uzyskania przychodu (bez kosztów reprezentacji i reklamy)", {}},
                {"3. PRZYCHÓD", {}},
                {"    minus KOSZTY UZYSKANIA PRZYCHODÓW", {}},
                {"   DOCHÓD", {}},
                {"3. PRZYCHÓD", {}},
                {"    minus KOSZTY UZYSKANIA PRZYCHODÓW (bez kosztów reprezentacji i reklamy)", {}},
                {"   DOCHÓD (bez kosztów reprezentacji i reklamy)", {}}};
    if (rodzaj == 4)
        return {{"1. Przychód (kol.11)", {}},
                {"2. Wartość spisu z natury na początek roku podatkowego", {}},
                {"    plus wydatki na zakup materiałów (surowców) i towarów handlowych (kol.12)", {}},
                {"    plus wydatki na koszty uboczne zakupu (kol.13)", {}},
                {"    minus wartość spisu z natury na koniec roku podatkowego", {}},
                {"    plus kwota wydatków (kol.16)", {}},
                {"    minus wartość wynagrodzeń w naturze ujętych w innych kolumnach księgi", {}},
                {"    Razem koszty uzyskania przychodu", {}},
                {"3. PRZYCHÓD", {}},
                {"    minus KOSZTY UZYSKANIA PRZYCHODÓW", {}},
                {"   DOCHÓD", {}}};
    if (rodzaj == 2 || rodzaj == 3)
        return {{"1. Przychód (kol.9)", {}},
                {"2. Wartość spisu z natury na początek roku podatkowego", {}},
                {"    plus wydatki na zakup towarów handlowych i materiałów (kol.10)", {}},
                {"    plus wydatki na koszty uboczne zakupu (kol.11)", {}},
                {"    minus wartość spisu z natury na koniec roku podatkowego", {}},
                {"    plus kwota wydatków (kol.14)", {}},
                {"    minus wartość wynagrodzeń w naturze ujętych w innych kolumnach księgi", {}},
                {"    Razem koszty uzyskania przychodu", {}},
                {"3. PRZYCHÓD", {}},
                {"    minus KOSZTY UZYSKANIA PRZYCHODÓW", {}},
                {"   DOCHÓD", {}}};
    return {};
}

namespace {

rt::Value wiersze(const std::vector<WierszSumy>& w)
{
    rt::Array a;
    for (const auto& x : w)
        a.push_back(rt::Array{x.opis, x.kwota});
    return a;
}

rt::Value wiersze(const std::vector<SumaMiesiaca>& w)
{
    rt::Array a;
    for (const auto& x : w) {
        rt::Array r{x.miesiac};
        for (const auto& k : x.kwoty)
            r.push_back(k);
        a.push_back(std::move(r));
    }
    return a;
}

rt::Value wiersze(const std::vector<DochodMiesiaca>& w)
{
    rt::Array a;
    for (const auto& x : w)
        a.push_back(rt::Array{x.miesiac, x.przychod, x.koszty, x.dochod});
    return a;
}

// Closes the work table and selects the caller's area again on every way out.
class ZamknijPoWyjsciu {
public:
    explicit ZamknijPoWyjsciu(int obszar) : obszar_(obszar) {}
    ~ZamknijPoWyjsciu()
    {
        if (obszar_ > 0 && tbl::WorkAreas::instance().find(obszar_))
            tbl::ZAMKNIJZBIOR(obszar_);
    }
    ZamknijPoWyjsciu(const ZamknijPoWyjsciu&) = delete;
    ZamknijPoWyjsciu& operator=(const ZamknijPoWyjsciu&) = delete;
private:
    int obszar_;
};

} // namespace

void sumy::przejdzKsiege(const std::function<int(const rt::Date&, const rt::Date&, std::optional<int>)>& zrodlo,
                         int rok, std::optional<int> numerEwidencji, const rt::Date& od, const rt::Date& doDnia,
                         const std::function<void(const tbl::WorkArea&, const rt::Date&)>& wiersz)
{
    const int obszar = zrodlo ? zrodlo(rt::PIERWSZYDZIENROKU(rok), rt::OSTATNIDZIENROKU(rok), numerEwidencji)
                              : otworzKsiege(rt::PIERWSZYDZIENROKU(rok), rt::OSTATNIDZIENROKU(rok), numerEwidencji);
    ZamknijPoWyjsciu zamknij(obszar);
    tbl::WorkArea* t = tbl::WorkAreas::instance().find(obszar);
    if (!t)
        throw rt::Error("Nie udało się przygotować Podatkowej Księgi Przychodów i Rozchodów.");
    tbl::WorkAreas::instance().select(obszar);
    for (t->goTop(); !t->eof(); t->skip()) {
        const rt::Date d = dataKsiegowania(*t);
        if (d.empty() || d < od || d > doDnia)
            continue;
        wiersz(*t, d);
    }
}

rt::Array PodatkowaKsiegaPrzychodowIRozchodowSumyObliczenia::przygotuj(const OkresSum& okres,
                                                                       std::optional<int> numerEwidencji)
{
    tbl::SelectGuard wybor;
    const int rok = rt::Zmienne::instance().integer("RokKsiegowy");
    const int n = okres.wybranyMiesiac();
    rodzaj_ = rodzaj ? rodzaj(okres) : sumy::rodzajKsiegi(okres);
    const int N = sumy::liczbaWierszy(rodzaj_);
    const bool k1 = rodzaj_ == 1;

    aSumaMiesiaca = wierszeKsiegi(rodzaj_, N);
    aSumaPoszczegolnychMiesiecy.assign(12, {});
    for (int i = 1; i <= 12; ++i)
        aSumaPoszczegolnychMiesiecy[i - 1] = {sumy::nazwaMiesiaca(i), std::vector<rt::Decimal>(N)};
    aSumaNarastajaco = aSumaPoszczegolnychMiesiecy;
    aKosztyReprezentacjiIReklamy = {{"Limit kosztów reprezentacji i reklamy", {}},
                                    {"Koszty reprezentacji i reklamy", {}},
                                    {"Pozostało do wykorzystania", {}}};
    aDochodBiezaco.assign(12, {});
    for (int i = 1; i <= 12; ++i)
        aDochodBiezaco[i - 1].miesiac = sumy::nazwaMiesiaca(i);
    aDochodNarastajaco = aDochodBiezaco;
    aDochodRoczny = sumy::wierszeRoczne(rodzaj_);

    sumy::przejdzKsiege(zrodlo, rok, numerEwidencji, okres.poczatek(rok), okres.koniec(rok),
                        [&](const tbl::WorkArea& t, const rt::Date& d) {
                            auto& kwoty = aSumaPoszczegolnychMiesiecy[d.month() - 1].kwoty;
                            for (int r = 1; r <= N; ++r)
                                kwoty[r - 1] += sumy::wartoscKsiegowa(t, r + 6);
                        });

    for (int i = 1; i <= n; ++i) {
        auto& w = aSumaPoszczegolnychMiesiecy[i - 1].kwoty;
        w[2] = w[0] + w[1];
        w[8] = (k1 ? w[5] : rt::Decimal(0)) + w[6] + w[7];
        auto& d = aDochodBiezaco[i - 1];
        d.przychod = w[2];
        d.koszty = w[3] + w[4] + w[8];
        d.dochod = d.przychod - d.koszty;
    }
    for (int r = 0; r < N; ++r)
        aSumaMiesiaca[r].kwota = aSumaPoszczegolnychMiesiecy[n - 1].kwoty[r];
    for (int i = 1; i <= n; ++i) {
        auto& s = aSumaNarastajaco[i - 1].kwoty;
        auto& d = aDochodNarastajaco[i - 1];
        const auto& b = aDochodBiezaco[i - 1];
        for (int j = 0; j < N; ++j)
            s[j] = (i > 1 ? aSumaNarastajaco[i - 2].kwoty[j] : rt::Decimal(0)) + aSumaPoszczegolnychMiesiecy[i - 1].kwoty[j];
        const DochodMiesiaca zero{};
        const DochodMiesiaca& p = i > 1 ? aDochodNarastajaco[i - 2] : zero;
        d.przychod = p.przychod + b.przychod;
        d.koszty = p.koszty + b.koszty;
        d.dochod = p.dochod + b.dochod;
    }

    const auto& narastajaco = aSumaNarastajaco[n - 1].kwoty;
    const rt::Decimal wskaznik = k1 ? rt::Decimal::fromRaw(25, 4) : rt::Decimal(0);
    const rt::Decimal limit = rt::ZAOKRAGLIJ(narastajaco[2] * wskaznik, 2);
    const rt::Decimal reprezentacja = narastajaco[5];
    aKosztyReprezentacjiIReklamy[0].kwota = limit;
    aKosztyReprezentacjiIReklamy[1].kwota = reprezentacja;
    aKosztyReprezentacjiIReklamy[2].kwota = limit - reprezentacja;

    const auto [poczatek, koniec] = Inwentaryzacja::wartosci(katalogInwentaryzacji, n);
    if (!aDochodRoczny.empty()) {
        auto& a = aDochodRoczny;
        a[0].kwota = narastajaco[2];
        a[1].kwota = poczatek;
        a[2].kwota = narastajaco[3];
        a[3].kwota = narastajaco[4];
        a[4].kwota = koniec;
        a[5].kwota = narastajaco[8];
        a[6].kwota = rt::Decimal(0);
        a[7].kwota = a[1].kwota + a[2].kwota + a[3].kwota - a[4].kwota + a[5].kwota - a[6].kwota;
        if (k1) {
            a[8].kwota = a[7].kwota - reprezentacja + std::min(limit, reprezentacja);
            a[9].kwota = a[0].kwota;
            a[10].kwota = a[7].kwota;
            a[11].kwota = a[0].kwota - a[10].kwota;
            a[12].kwota = a[0].kwota;
            a[13].kwota = a[8].kwota;
            a[14].kwota = a[0].kwota - a[13].kwota;
        } else {
            a[8].kwota = a[0].kwota;
            a[9].kwota = a[7].kwota;
            a[10].kwota = a[0].kwota - a[9].kwota;
        }
        nDochodOsiagniety = a.back().kwota;
        nRazemKosztyUzyskaniaPrzychodu = a[7].kwota;
    } else {
        nDochodOsiagniety = rt::Decimal(0);
        nRazemKosztyUzyskaniaPrzychodu = rt::Decimal(0);
    }
    nWartoscSpisuZNaturyNaPoczatekRokuPodatkowego = poczatek;
    nWartoscSpisuZNaturyNaKoniecRokuPodatkowego = koniec;

    aSumaPoszczegolnychMiesiecy.resize(n);
    aSumaNarastajaco.resize(n);
    aDochodBiezaco.resize(n);
    aDochodNarastajaco.resize(n);
    if (!k1)
        aSumaMiesiaca.erase(aSumaMiesiaca.begin() + 5);
    return tablica();
}

rt::Array PodatkowaKsiegaPrzychodowIRozchodowSumyObliczenia::tablica() const
{
    return {wiersze(aSumaMiesiaca),    wiersze(aSumaPoszczegolnychMiesiecy), wiersze(aSumaNarastajaco),
            wiersze(aKosztyReprezentacjiIReklamy), wiersze(aDochodBiezaco),  wiersze(aDochodNarastajaco),
            wiersze(aDochodRoczny)};
}

} // namespace ksiegi
