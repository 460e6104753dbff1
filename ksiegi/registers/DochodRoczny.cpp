// Annual income: the compact cumulative totals of the chosen month and the stock-taking
// values, with the year switched for the computation when another year is asked for.
#include "ksiegi/registers/DochodRoczny.h"

#include "ksiegi/period/Inwentaryzacja.h"
#include "ksiegi/registers/SumyKompaktowe.h"
#include "runtime/Error.h"
#include "runtime/Macro.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

namespace ksiegi {

namespace {

std::filesystem::path folderRoku(int rok) { return rt::katalog("KatalogKorzenia") / std::to_string(rok); }

void wybierzTaFirme() { rt::evaluateMacro("WybierzTaFirme(.T.)"); }

// Switches RokKsiegowy and KatalogDanych to another year and reloads the company objects;
// on every way out puts both back and reloads the company objects of the previous year.
class PrzelaczRok {
public:
    PrzelaczRok(int rok, int zapamietany)
    {
        if (rok == zapamietany)
            return;
        zachowaj_.emplace(std::initializer_list<std::string_view>{"RokKsiegowy", "KatalogDanych"});
        auto& z = rt::Zmienne::instance();
        z.set("RokKsiegowy", rok);
        z.set("KatalogDanych", rt::tekstKatalogu(folderRoku(rok)));
        wybierzTaFirme();
    }
    ~PrzelaczRok()
    {
        if (!zachowaj_)
            return;
        zachowaj_.reset();
        try {
            wybierzTaFirme();
        } catch (...) {
            // The variables are back; a company that cannot be reloaded stays as the
            // program's own selection left it.
        }
    }
    PrzelaczRok(const PrzelaczRok&) = delete;
    PrzelaczRok& operator=(const PrzelaczRok&) = delete;
private:
    std::optional<rt::ZachowajZmienne> zachowaj_;
};

} // namespace

DochodRocznyObliczenia& DochodRocznyObliczenia::init(std::optional<int> nRok)
{
    nRok_ = nRok ? *nRok : rt::Zmienne::instance().integer("RokKsiegowy");
    nPrzychod = nWartoscSpisuZNaturyNaPoczatekRokuPodatkowego = nWartoscSpisuZNaturyNaKoniecRokuPodatkowego =
        nRazemKosztyUzyskaniaPrzychodu = nDochodOsiagniety = rt::Decimal(0);
    return *this;
}

const std::vector<WierszSumy>& DochodRocznyObliczenia::przygotuj(int nMiesiac, std::optional<int> nNumerEwidencji)
{
    tbl::SelectGuard wybor;
    if (nRok_ == 0)
        init();
    if (nMiesiac == 0)
        nMiesiac = 12;
    if (nMiesiac < 1 || nMiesiac > 12)
        throw rt::Error("Nieprawidłowy miesiąc zestawienia: " + std::to_string(nMiesiac));
    const int zapamietany = rt::Zmienne::instance().integer("RokKsiegowy");
    PrzelaczRok przelacz(nRok_, zapamietany);

    PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktoweObliczenia sumy;
    sumy.zrodlo = zrodlo;
    sumy.rodzaj = rodzaj;
    if (nRok_ != zapamietany)
        sumy.katalogInwentaryzacji = folderRoku(nRok_);
    const auto miesiace = sumy.przygotuj(nMiesiac, nNumerEwidencji);
    const auto& M = miesiace.at(static_cast<std::size_t>(nMiesiac) - 1);

    // The lines of a kind-2 book's annual income, whatever the company's kind.
    aDochodRoczny = sumy::wierszeRoczne(2);
    const auto [poczatek, koniec] = inwentaryzacja(folderRoku(nRok_), nMiesiac);
    nWartoscSpisuZNaturyNaPoczatekRokuPodatkowego = poczatek;
    nWartoscSpisuZNaturyNaKoniecRokuPodatkowego = koniec;

    auto& a = aDochodRoczny;
    a[0].kwota = M.nPrzychodNarastajaco;
    a[1].kwota = poczatek;
    a[2].kwota = M.kolumnaNarastajaco(10);
    a[3].kwota = M.kolumnaNarastajaco(11);
    a[4].kwota = koniec;
    a[5].kwota = M.kolumnaNarastajaco(15);
    a[6].kwota = rt::Decimal(0);
    a[7].kwota = a[1].kwota + a[2].kwota + a[3].kwota - a[4].kwota + a[5].kwota - a[6].kwota;
    nRazemKosztyUzyskaniaPrzychodu = a[7].kwota;
    a[8].kwota = a[0].kwota;
    a[9].kwota = a[7].kwota;
    a[10].kwota = a[0].kwota - a[9].kwota;
    nPrzychod = a[0].kwota;
    nDochodOsiagniety = a[10].kwota;
    return aDochodRoczny;
}

std::pair<rt::Decimal, rt::Decimal> DochodRocznyObliczenia::inwentaryzacja(const std::filesystem::path& cKatalog,
                                                                           int nMiesiac)
{
    return Inwentaryzacja::wartosci(cKatalog, nMiesiac);
}

} // namespace ksiegi
