// The tax-book totals window: one array browser per tab over the arrays of the totals.
#include "ksiegi/registers/OknoSumKsiegi.h"

#include "runtime/Date.h"
#include "basekit/Ewidencje.h"
#include "corekit/GrupaZakladek.h"
#include "corekit/Przegladarka.h"
#include "corekit/PrzyciskZIkona.h"
#include "formprint/Wydruki.h"

namespace ksiegi {

std::string tytulSum(std::optional<int> nNumerEwidencji)
{
    const std::string numer = nNumerEwidencji ? basekit::Ewidencje::pelenNumer(*nNumerEwidencji) : std::string();
    return numer.empty() ? "Sumy" : "Sumy - " + numer;
}

namespace {

struct KolumnaMiesiecy {
    int element;
    const char* naglowek;
};

// The month columns of the "Sumy bieżąco" and "Sumy narastająco" tabs for a layout kind.
std::vector<KolumnaMiesiecy> kolumnyMiesiecy(int rodzaj)
{
    std::vector<KolumnaMiesiecy> k = {{1, "Miesiąc"}, {2, "Sprzedaż\rtowarów\ri usług"}, {3, "Pozostałe\rprzychody"},
                                      {4, "Razem\rprzychód"}};
    k.push_back({5, rodzaj == 4 ? "Zakup\rmateriałów\r(surowców) i\rtowarów\rhandlowych"
                                : "Zakup\rtowarów\rhandlowych\ri materiałów"});
    k.push_back({6, "Koszty\ruboczne\rzakupu"});
    if (rodzaj == 1)
        k.push_back({7, "Koszty\rreprezentacji\ri reklamy"});
    k.push_back({8, "Wynagrodzenia\rw gotówce\ri naturze"});
    k.push_back({9, "Pozostałe\rwydatki"});
    k.push_back({10, "Razem\rwydatki"});
    k.push_back({11, "Inne"});
    if (rodzaj >= 3)
        k.push_back({12, "Koszty\rdziałalności\rbadawczo-\rrozwojowej"});
    return k;
}

} // namespace

PodatkowaKsiegaPrzychodowIRozchodowSumy::PodatkowaKsiegaPrzychodowIRozchodowSumy(
    const OkresSum& xMiesiac, std::optional<int> nNumerEwidencji, PodatkowaKsiegaPrzychodowIRozchodowSumyObliczenia obliczenia)
    : corekit::OknoModalne(gui::Size(780, 520), tytulSum(nNumerEwidencji)), xMiesiac_(xMiesiac),
      nNumerEwidencji_(nNumerEwidencji)
{
    aArray_ = obliczenia.przygotuj(xMiesiac, nNumerEwidencji);
    const std::string miesiac = sumy::nazwaMiesiaca(xMiesiac.wybranyMiesiac());
    const int rodzaj = obliczenia.rodzajPKPiR();

    create();
    close = [this] { destroy(); };

    zakladki_ = new corekit::GrupaZakladek(drawingArea(), gui::Pos(5, 40), gui::Size(5, 5));
    zakladki_->create();
    std::vector<int> tablice = {0, 1, 2};
    zakladki_->dodaj("Suma miesiąca");
    zakladki_->dodaj("Sumy bieżąco");
    zakladki_->dodaj("Sumy narastająco");
    if (rodzaj == 1) {
        zakladki_->dodaj("Koszty reprezentacji i reklamy");
        tablice.push_back(3);
    }
    zakladki_->dodaj("Dochód bieżąco");
    zakladki_->dodaj("Dochód narastająco");
    zakladki_->dodaj("Dochód roczny");
    tablice.insert(tablice.end(), {4, 5, 6});

    for (std::size_t strona = 0; strona < tablice.size(); ++strona) {
        const int t = tablice[strona];
        auto* p = new corekit::Przegladarka(zakladki_->zakladka[static_cast<int>(strona) + 1], gui::Pos(10, 10),
                                            gui::Size(750, 430), aArray_[static_cast<std::size_t>(t)].asArray());
        switch (t) {
        case 0:
            p->addColumn(1, 40, "Opis", 'C');
            p->addColumn(2, 15, miesiac, 'Z');
            break;
        case 1:
        case 2:
            for (const auto& k : kolumnyMiesiecy(rodzaj))
                p->addColumn(k.element, 13, k.naglowek, k.element == 1 ? 'C' : 'Z');
            break;
        case 3:
            p->addColumn(1, 40, "Opis", 'C');
            p->addColumn(2, 15, "Kwota", 'Z');
            break;
        case 4:
        case 5:
            p->addColumn(1, 20, "Miesiąc", 'C');
            p->addColumn(2, 15, "Przychód", 'Z');
            p->addColumn(3, 15, "Koszty", 'Z');
            p->addColumn(4, 15, "Dochód", 'Z');
            break;
        default:
            p->addColumn(1, 75, "Wyliczenia dla " + rt::nazwaMiesiacaDopelniacz(xMiesiac.wybranyMiesiac()), 'C');
            p->addColumn(2, 15, "Kwota", 'Z');
            break;
        }
        p->create();
        przegladarki_.push_back(p);
    }
    for (auto* p : przegladarki_)
        p->refreshAll();

    przyciskiOknaSum(*this, drawingAreaCurrentSize().w, [this] { drukuj(); });
}

std::vector<corekit::PrzyciskZIkona*> przyciskiOknaSum(gui::OknoBazowe& okno, int szerokosc,
                                                       const std::function<void()>& drukuj)
{
    const int x = (szerokosc - 210) / 2;
    auto* ok = new corekit::PrzyciskZIkona(okno.drawingArea(), gui::Pos(x, 10), gui::Size(100, 25), "OK", 9);
    ok->ustawSkrotKlawiszowy(27);
    ok->activate = [&okno] { okno.destroy(); };
    ok->create(rt::Value(603));
    auto* druk = new corekit::PrzyciskZIkona(okno.drawingArea(), gui::Pos(x + 110, 10), gui::Size(100, 25), "Drukuj", 4);
    druk->ustawSkrotKlawiszowy(65652);
    druk->activate = drukuj;
    druk->create(rt::Value(210));
    return {ok, druk};
}

void PodatkowaKsiegaPrzychodowIRozchodowSumy::pokaz(const OkresSum& xMiesiac, std::optional<int> nNumerEwidencji)
{
    PodatkowaKsiegaPrzychodowIRozchodowSumy o(xMiesiac, nNumerEwidencji);
    o.showModal();
}

void PodatkowaKsiegaPrzychodowIRozchodowSumy::drukuj()
{
    formprint::Wydruki::zglos("DRUKUJSUMY", "Sumy",
                              rt::Array{xMiesiac_.wartosc(), rt::Value(aArray_),
                                        nNumerEwidencji_ ? rt::Value(*nNumerEwidencji_) : rt::Value()});
}

} // namespace ksiegi
