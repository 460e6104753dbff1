// Table browser: rows are the record numbers met walking the area from its top in its
// order; a chunk is read at a time, and a row's fields are read when it is shown.
#include "corekit/ProstaPrzegladarka.h"

#include "tables/Tables.h"

#include <algorithm>

namespace corekit {

namespace {

constexpr int Porcja = 256;

// Puts the area back where it stood, the end of file included.
class PozycjaObszaru {
public:
    explicit PozycjaObszaru(tbl::WorkArea* a) : a_(a), eof_(a->eof()), rec_(a->recNo()) {}
    ~PozycjaObszaru()
    {
        try {
            if (eof_) {
                a_->goBottom();
                if (!a_->eof())
                    a_->skip(1);
            } else {
                a_->goTo(rec_);
            }
        } catch (...) {
        }
    }
    PozycjaObszaru(const PozycjaObszaru&) = delete;
    PozycjaObszaru& operator=(const PozycjaObszaru&) = delete;
private:
    tbl::WorkArea* a_;
    bool eof_;
    std::uint32_t rec_;
};

} // namespace

ProstaPrzegladarka::ProstaPrzegladarka(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, int workArea)
    : ProstaPrzegladarka(parent, nullptr, pos, size, workArea)
{
}

ProstaPrzegladarka::ProstaPrzegladarka(gui::Kontrolka* parent, gui::OknoBazowe*, gui::Pos pos, gui::Size size, int workArea)
    : PrzegladarkaBazowa(parent, pos, size)
{
    auto& wa = tbl::WorkAreas::instance();
    WorkSpace = workArea != 0 ? workArea : wa.selected();
    if (WorkSpace != 0 && wa.find(WorkSpace))
        wa.select(WorkSpace);
}

ProstaPrzegladarka::ProstaPrzegladarka(gui::Kontrolka* parent, gui::OknoBazowe*, gui::Pos pos, gui::Size size,
                                       const std::string& tabela)
    : PrzegladarkaBazowa(parent, pos, size)
{
    const int n = tbl::OTWORZZBIOR(tabela);
    WorkSpace = n > 0 ? n : 0;
}

tbl::WorkArea* ProstaPrzegladarka::obszar() const
{
    return WorkSpace != 0 ? tbl::WorkAreas::instance().find(WorkSpace) : nullptr;
}

void ProstaPrzegladarka::wybierzObszar() const
{
    if (obszar())
        tbl::WorkAreas::instance().select(WorkSpace);
}

int ProstaPrzegladarka::addColumn(std::string_view pole, int szerokosc, const std::string& naglowek, char typ)
{
    return addColumn([this, nazwa = std::string(pole)]() -> rt::Value {
        tbl::WorkArea* a = obszar();
        return a && !a->eof() ? a->get(nazwa) : rt::Value();
    }, szerokosc, naglowek, typ);
}

int ProstaPrzegladarka::addColumn(rt::Block blok, int szerokosc, const std::string& naglowek, char typ)
{
    return addColumn([b = std::move(blok)]() -> rt::Value { return b({}); }, szerokosc, naglowek, typ);
}

void ProstaPrzegladarka::czytaj(int ile)
{
    tbl::WorkArea* a = obszar();
    if (!a) {
        koniec_ = true;
        return;
    }
    PozycjaObszaru pozycja(a);
    if (rekordy_.empty()) {
        a->goTop();
    } else {
        a->goTo(rekordy_.back());
        a->skip(1);
    }
    for (int i = 0; i < ile && !a->eof(); ++i) {
        wierszRekordu_.emplace(a->recNo(), static_cast<int>(rekordy_.size()));
        rekordy_.push_back(a->recNo());
        a->skip(1);
    }
    if (a->eof())
        koniec_ = true;
}

void ProstaPrzegladarka::czytajDalej() { czytaj(Porcja); }

void ProstaPrzegladarka::naWierszu(int r, const std::function<void()>& f)
{
    tbl::WorkArea* a = obszar();
    if (!a || r < 0 || r >= liczbaWierszy())
        return;
    tbl::SelectGuard wybor;
    wybierzObszar();
    PozycjaObszaru pozycja(a);
    a->goTo(rekordy_[static_cast<std::size_t>(r)]);
    f();
}

void ProstaPrzegladarka::poWyborze(int r)
{
    tbl::WorkArea* a = obszar();
    if (!a || r < 0 || r >= liczbaWierszy())
        return;
    wybierzObszar();
    a->goTo(rekordy_[static_cast<std::size_t>(r)]);
}

int ProstaPrzegladarka::wierszZrodla()
{
    tbl::WorkArea* a = obszar();
    if (!a || a->eof())
        return -1;
    const std::uint32_t rec = a->recNo();
    // By the index of record numbers: a search over every row read would make reading a
    // long list up to its last row quadratic.
    for (;;) {
        if (auto it = wierszRekordu_.find(rec); it != wierszRekordu_.end())
            return it->second;
        if (koniec_)
            return -1;
        czytaj(Porcja);
    }
}

void ProstaPrzegladarka::refreshAll()
{
    rekordy_.clear();
    wierszRekordu_.clear();
    koniec_ = false;
    czytaj(Porcja);
    przeladuj();
}

void ProstaPrzegladarka::odswiezPoZapisie(std::uint32_t rekord)
{
    if (tbl::WorkArea* a = obszar(); a && rekord != 0)
        a->goTo(rekord);
    refreshAll();
}

void ProstaPrzegladarka::skoczNaPoczatek()
{
    if (tbl::WorkArea* a = obszar()) {
        a->goTop();
        ustawBiezacyZeZrodla();
    }
}

void ProstaPrzegladarka::skoczNaKoniec()
{
    if (tbl::WorkArea* a = obszar()) {
        a->goBottom();
        refreshAll();
    }
}

std::uint32_t ProstaPrzegladarka::biezacyRekord() const
{
    const int r = biezacyWiersz();
    return r >= 1 && r <= static_cast<int>(rekordy_.size()) ? rekordy_[static_cast<std::size_t>(r - 1)] : 0;
}

} // namespace corekit
