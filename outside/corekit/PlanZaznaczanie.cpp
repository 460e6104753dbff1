// Row marks of a list window, kept as record identities of the list's work area.
#include "corekit/PlanZaznaczanie.h"

#include "corekit/Plan.h"
#include "tables/Tables.h"

namespace corekit {

namespace {

// Is the area, moved to `rekord`, standing on a live record.
bool jestRekord(tbl::WorkArea& a, std::int64_t rekord)
{
    if (rekord <= 0)
        return false;
    a.goTo(static_cast<std::uint32_t>(rekord));
    return !a.eof() && !a.deleted() && static_cast<std::int64_t>(a.recNo()) == rekord;
}

// Puts the area back on the record it stood on, or on its top when that one is gone.
class PowrotNaRekord {
public:
    explicit PowrotNaRekord(tbl::WorkArea* a) : a_(a), eof_(a->eof()), rekord_(a->recNo()) {}
    ~PowrotNaRekord()
    {
        try {
            if (eof_) {
                a_->goBottom();
                if (!a_->eof())
                    a_->skip(1);
            } else if (!jestRekord(*a_, rekord_)) {
                a_->goTop();
            }
        } catch (...) {
        }
    }
    PowrotNaRekord(const PowrotNaRekord&) = delete;
    PowrotNaRekord& operator=(const PowrotNaRekord&) = delete;

private:
    tbl::WorkArea* a_;
    bool eof_;
    std::int64_t rekord_;
};

} // namespace

Plan* PlanZaznaczanie::planZaznaczania() const
{
    return dynamic_cast<Plan*>(const_cast<PlanZaznaczanie*>(this));
}

tbl::WorkArea* PlanZaznaczanie::obszarZaznaczen() const
{
    Plan* p = planZaznaczania();
    if (!p)
        return nullptr;
    int ws = p->WorkSpace;
    if (ws == 0 && p->Przegladarka)
        ws = p->Przegladarka->WorkSpace;
    return ws != 0 ? tbl::WorkAreas::instance().find(ws) : nullptr;
}

void PlanZaznaczanie::poZmianieZaznaczen()
{
    if (Plan* p = planZaznaczania(); p && p->Przegladarka)
        p->Przegladarka->refreshAll();
}

void PlanZaznaczanie::Zaznacz(bool stan)
{
    tbl::WorkArea* a = obszarZaznaczen();
    if (!a || a->eof())
        return;
    zaznaczRekord(a->recNo(), stan);
    poZmianieZaznaczen();
}

void PlanZaznaczanie::ZmienZaznaczenie()
{
    tbl::WorkArea* a = obszarZaznaczen();
    if (!a || a->eof())
        return;
    zaznaczRekord(a->recNo(), !zaznaczonyRekord(a->recNo()));
    poZmianieZaznaczen();
}

bool PlanZaznaczanie::zaznaczony() const
{
    tbl::WorkArea* a = obszarZaznaczen();
    return a && !a->eof() && zaznaczonyRekord(a->recNo());
}

void PlanZaznaczanie::zaznaczRekord(std::int64_t rekord, bool stan)
{
    if (stan)
        znaczniki_.insert(rekord);
    else
        znaczniki_.erase(rekord);
}

void PlanZaznaczanie::wyczyscZaznaczenia()
{
    znaczniki_.clear();
    poZmianieZaznaczen();
}

// A pass over the list in its order and filter, so that rows gone or filtered out do not count.
std::vector<std::int64_t> PlanZaznaczanie::zaznaczoneRekordy() const
{
    std::vector<std::int64_t> wynik;
    tbl::WorkArea* a = obszarZaznaczen();
    if (!a || znaczniki_.empty())
        return wynik;
    PowrotNaRekord powrot(a);
    for (a->goTop(); !a->eof(); a->skip(1))
        if (znaczniki_.count(a->recNo()))
            wynik.push_back(a->recNo());
    return wynik;
}

bool PlanZaznaczanie::przynajmniejJedenZaznaczony() const
{
    tbl::WorkArea* a = obszarZaznaczen();
    if (!a || znaczniki_.empty())
        return false;
    PowrotNaRekord powrot(a);
    for (a->goTop(); !a->eof(); a->skip(1))
        if (znaczniki_.count(a->recNo()))
            return true;
    return false;
}

int PlanZaznaczanie::iloscZaznaczonych() const { return static_cast<int>(zaznaczoneRekordy().size()); }

int PlanZaznaczanie::dlaKazdegoZaznaczonegoRekordu(const std::function<void()>& blok, bool odswiez)
{
    tbl::WorkArea* a = obszarZaznaczen();
    if (!a || !blok)
        return 0;
    const std::vector<std::int64_t> rekordy = zaznaczoneRekordy();
    int odwiedzone = 0;
    {
        tbl::SelectGuard wybor;
        PowrotNaRekord powrot(a);
        for (std::int64_t r : rekordy) {
            tbl::WorkAreas::instance().select(a->number());
            if (!jestRekord(*a, r)) {
                znaczniki_.erase(r);
                continue;
            }
            blok();
            ++odwiedzone;
        }
        if (odswiez)
            for (std::int64_t r : rekordy)
                if (!jestRekord(*a, r))
                    znaczniki_.erase(r);
    }
    if (odswiez)
        poZmianieZaznaczen();
    return odwiedzone;
}

void PlanZaznaczanie::wykonajDlaZaznaczonych(const BlokiZaznaczonych& bloki)
{
    tbl::WorkArea* a = obszarZaznaczen();
    if (!a)
        return;
    const std::function<void()> kazdy = bloki.kazdy ? bloki.kazdy : [] {};
    if (przynajmniejJedenZaznaczony()) {
        if (bloki.pytanie && !bloki.pytanie())
            return;
        if (bloki.przed)
            bloki.przed();
        dlaKazdegoZaznaczonegoRekordu(kazdy, true);
        if (bloki.po)
            bloki.po();
        return;
    }
    if (a->eof())
        return;
    if (bloki.przed)
        bloki.przed();
    {
        tbl::SelectGuard wybor;
        tbl::WorkAreas::instance().select(a->number());
        kazdy();
    }
    if (bloki.po)
        bloki.po();
    poZmianieZaznaczen();
}

PrzyciskZIkona* PlanZaznaczanie::dodajDlaZaznaczonych(const std::string& napis, int ikona, const rt::Value& pomoc,
                                                      BlokiZaznaczonych bloki)
{
    Plan* p = planZaznaczania();
    if (!p || !p->Ramka)
        return nullptr;
    return p->Ramka->dodaj(napis, ikona, pomoc, [this, bloki = std::move(bloki)] { wykonajDlaZaznaczonych(bloki); });
}

} // namespace corekit
