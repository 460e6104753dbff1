// The compact totals window: the month objects in one browser, the view switched by two
// check boxes.
#include "ksiegi/registers/OknoSumKompaktowych.h"

#include "corekit/LayoutManager.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/Przegladarka.h"
#include "corekit/PrzyciskZIkona.h"
#include "corekit/StaticScalable.h"
#include "formprint/Wydruki.h"
#include "ksiegi/registers/OknoSumKsiegi.h"

namespace ksiegi {

namespace {

rt::Value format(const rt::Decimal& d) { return d.isZero() ? rt::Value() : rt::Value(d); }

rt::Value kolumny(const std::vector<rt::Decimal>& k)
{
    rt::Array a;
    for (const auto& d : k)
        a.push_back(d);
    return a;
}

} // namespace

using Okno = PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktowe;

Okno::PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktowe(const OkresSum& xMiesiac, std::optional<int> nNumerEwidencji,
                                                       PodatkowaKsiegaPrzychodowIRozchodowSumyKompaktoweObliczenia obliczenia)
    : corekit::OknoModalne(corekit::LayoutManager::recommendedSize(gui::Size(1295, 570), gui::Size(795, 470)),
                           tytulSum(nNumerEwidencji)),
      oObliczenia_(std::move(obliczenia)), nNumerEwidencji_(nNumerEwidencji)
{
    aSumy_ = oObliczenia_.przygotuj(xMiesiac, nNumerEwidencji);
    maxButton = true;
    create();
    close = [this] { destroy(); };

    oRamka_ = new corekit::StaticScalable(drawingArea(), gui::Pos(10, 10), gui::Size(300, 35));
    oRamka_->create();
    oPoszczegolnychMiesiecy_ = new corekit::PoleZaznaczenia(oRamka_, gui::Pos(10, 10), "Poszczególnych miesięcy");
    oPoszczegolnychMiesiecy_->create();
    oNarastajaco_ = new corekit::PoleZaznaczenia(oRamka_, gui::Pos(200, 10), "Narastająco");
    oNarastajaco_->create();
    oPoszczegolnychMiesiecy_->ustawDana(true);
    oPoszczegolnychMiesiecy_->selected = [this] { zmiana(oPoszczegolnychMiesiecy_); };
    oNarastajaco_->selected = [this] { zmiana(oNarastajaco_); };

    const auto& wzor = aSumy_.front();
    const int W = drawingAreaCurrentSize().w;
    oPrzegladarka_ = new corekit::Przegladarka(drawingArea(), gui::Pos(10, 45), gui::Size(W - 20, 360), array());
    oPrzegladarka_->create();
    oPrzegladarka_->addColumn(
        [this](const rt::Value& w) -> rt::Value {
            bool n = false;
            const auto* m = miesiac(w, n);
            if (!m)
                return {};
            return n && oPoszczegolnychMiesiecy_->zaznaczone() && oNarastajaco_->zaznaczone() ? std::string("- narastająco")
                                                                                             : sumy::nazwaMiesiaca(m->nMiesiac);
        },
        13, "Miesiąc", 'C');
    for (int i = 1; i <= 20; ++i)
        if (wzor.pokazKolumne(i))
            oPrzegladarka_->addColumn([this, i](const rt::Value& w) { return kolumna(i, w); }, 13, wzor.kolumna(i), 'Z');
    oPrzegladarka_->addColumn(
        [this](const rt::Value& w) -> rt::Value {
            bool n = false;
            const auto* m = miesiac(w, n);
            if (!m || (n && oPoszczegolnychMiesiecy_->zaznaczone() && oNarastajaco_->zaznaczone()) || !m->nInwentaryzacja)
                return {};
            return *m->nInwentaryzacja;
        },
        13, "Inwentaryzacja\rkońcowa", 'Z');
    oPrzegladarka_->addColumn([this](const rt::Value& w) { return dochod(w); }, 13, "Dochód", 'Z');
    oPrzegladarka_->refreshAll();

    aPrzycisk_ = przyciskiOknaSum(*this, W, [this] { drukuj(); });
}

void Okno::pokaz(const OkresSum& xMiesiac, std::optional<int> nNumerEwidencji)
{
    Okno o(xMiesiac, nNumerEwidencji);
    o.showModal();
}

rt::Array Okno::array() const
{
    const bool oba = oPoszczegolnychMiesiecy_->zaznaczone() && oNarastajaco_->zaznaczone();
    rt::Array a;
    for (std::size_t k = 1; k <= aSumy_.size(); ++k) {
        a.push_back(rt::Array{static_cast<int>(k), false});
        if (oba)
            a.push_back(rt::Array{static_cast<int>(k), true});
    }
    return a;
}

const PodatkowaKsiegaPrzychodowIRozchodowSumaKompaktowaMiesiaca* Okno::miesiac(const rt::Value& wiersz, bool& narastajaco) const
{
    if (!wiersz.isArray() || wiersz.asArray().size() != 2)
        return nullptr;
    const long long k = wiersz.asArray()[0].asNumber().toInt64();
    if (k < 1 || static_cast<std::size_t>(k) > aSumy_.size())
        return nullptr;
    narastajaco = wiersz.asArray()[1].asLogical();
    return &aSumy_[static_cast<std::size_t>(k - 1)];
}

bool Okno::pokazujeNarastajaco(bool wierszNarastajaco) const
{
    const bool oba = oPoszczegolnychMiesiecy_->zaznaczone() && oNarastajaco_->zaznaczone();
    return oba ? wierszNarastajaco : oNarastajaco_->zaznaczone();
}

void Okno::zmiana(corekit::PoleZaznaczenia* pole)
{
    if (!oPoszczegolnychMiesiecy_->zaznaczone() && !oNarastajaco_->zaznaczone())
        (pole == oPoszczegolnychMiesiecy_ ? oNarastajaco_ : oPoszczegolnychMiesiecy_)->ustawDana(true);
    oPrzegladarka_->aArray = array();
    oPrzegladarka_->refreshAll();
}

rt::Value Okno::kolumna(int n, const rt::Value& wiersz) const
{
    bool wierszNarastajaco = false;
    const auto* m = miesiac(wiersz, wierszNarastajaco);
    if (!m)
        return {};
    const bool narastajaco = pokazujeNarastajaco(wierszNarastajaco);
    return format(narastajaco ? m->kolumnaNarastajaco(n) : m->kolumnaKwota(n));
}

rt::Value Okno::dochod(const rt::Value& wiersz) const
{
    bool wierszNarastajaco = false;
    const auto* m = miesiac(wiersz, wierszNarastajaco);
    if (!m)
        return {};
    const bool narastajaco = pokazujeNarastajaco(wierszNarastajaco);
    return format(narastajaco ? m->nDochodNarastajaco : m->nDochod);
}

void Okno::drukuj()
{
    rt::Array miesiace;
    for (const auto& m : aSumy_)
        miesiace.push_back(rt::Array{m.nMiesiac, m.nRodzajPKPiR, m.nPrzychod, m.nPrzychodNarastajaco, m.nKoszty,
                                     m.nKosztyNarastajaco, m.nDochod, m.nDochodNarastajaco,
                                     m.nInwentaryzacja ? rt::Value(*m.nInwentaryzacja) : rt::Value(),
                                     kolumny(m.aKolumny), kolumny(m.aKolumnyNarastajaco)});
    const auto& poczatkowa = oObliczenia_.nInwentaryzacjaPoczatkowa;
    // The browser of this suite has no sums line, so the printout is told there is none.
    formprint::Wydruki::zglos("DRUKUJSUMYKOMPAKTOWE", "Sumy",
                              rt::Array{rt::Value(std::move(miesiace)), oPoszczegolnychMiesiecy_->zaznaczone(),
                                        oNarastajaco_->zaznaczone(), poczatkowa ? rt::Value(*poczatkowa) : rt::Value(),
                                        nNumerEwidencji_ ? rt::Value(*nNumerEwidencji_) : rt::Value(), false});
}

void Okno::drawingAreaResize()
{
    if (!oPrzegladarka_ || !oRamka_ || aPrzycisk_.size() < 2)
        return;
    const gui::Size r = drawingAreaCurrentSize();
    const gui::Size ramka = oRamka_->currentSize();
    oPrzegladarka_->setSize(gui::Size(r.w - 20, r.h - oPrzegladarka_->currentPos().y - 20 - ramka.h));
    const int x = (r.w - 210) / 2;
    aPrzycisk_[0]->setPos(gui::Pos(x, 10));
    aPrzycisk_[1]->setPos(gui::Pos(x + 110, 10));
    oRamka_->setPos(gui::Pos((r.w - ramka.w) / 2, r.h - ramka.h - 10));
}

} // namespace ksiegi
