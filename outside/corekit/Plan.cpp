// List window layout and the opening of its editor.
#include "corekit/Plan.h"

#include "tables/Tables.h"

#include <algorithm>
#include <typeinfo>

namespace corekit {

namespace {

std::vector<Plan*>& listy()
{
    static std::vector<Plan*> v;
    return v;
}

} // namespace

Plan::Plan() : OknoBazowe(gui::Size(600, 400), std::string(), nullptr, false)
{
    listy().push_back(this);
}

Plan::~Plan()
{
    auto& v = listy();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool Plan::Init(gui::Kontrolka* rodzic, gui::Size rozmiar, const std::string& tytul, int zarezerwowane,
                const rt::Value& pomoc)
{
    for (Plan* p : listy())
        if (p != this && p->status() && typeid(*p) == typeid(*this) && p->title() == tytul) {
            p->setFocus();
            return false;
        }
    if (rodzic && rodzic->widget())
        widget()->setParent(rodzic->widget(), Qt::Window);
    setTitle(tytul);
    Odleglosc = zarezerwowane;
    helpLink = pomoc;
    setSize(rozmiar);
    create();
    return true;
}

void Plan::show()
{
    drawingAreaResize();
    OknoBazowe::show();
    setInputFocus();
}

void Plan::setInputFocus()
{
    if (Przegladarka)
        Przegladarka->setFocus();
}

void Plan::drawingAreaResize()
{
    const gui::Size s = drawingAreaCurrentSize();
    int dolPrzegladarki = 5;
    if (Ramka) {
        Ramka->setPosAndSize(gui::Pos(5, 5), gui::Size(s.w - 10, Ramka->currentSize().h), false);
        const int h = Ramka->potrzebnaWysokosc();
        Ramka->setSize(gui::Size(s.w - 10, h), false);
        Ramka->rozmiesc();
        dolPrzegladarki = 5 + h + 2;
    }
    if (Przegladarka) {
        if (yPrzegladarki_ < 0)
            yPrzegladarki_ = Przegladarka->currentPos().y;
        const int x = Przegladarka->currentPos().x;
        const int y = std::max(yPrzegladarki_, dolPrzegladarki);
        Przegladarka->setPosAndSize(gui::Pos(x, y), gui::Size(std::max(10, s.w - x - 5), std::max(10, s.h - y - Odleglosc - 5)));
    }
}

void Plan::odswiezPoZapisie(std::uint32_t rekord)
{
    if (Przegladarka)
        Przegladarka->odswiezPoZapisie(rekord);
}

OknoEdycji* Plan::otworzEdycje(const std::string& tytul, long rekord)
{
    if (!oOknoEdycji)
        return nullptr;
    // Editors that ended are let go, the last one kept for whoever still looks at it.
    if (!edytory_.empty())
        edytory_.erase(std::remove_if(edytory_.begin(), edytory_.end() - 1, [](const auto& e) { return !e->status(); }),
                       edytory_.end() - 1);
    std::unique_ptr<OknoEdycji> e = oOknoEdycji(tytul, WorkSpace, rekord, this);
    if (!e || !e->Init())
        return nullptr;
    edytory_.push_back(std::move(e));
    return edytory_.back().get();
}

OknoEdycji* Plan::nowy(const std::string& tytul) { return otworzEdycje(tytul, 0); }

OknoEdycji* Plan::edytuj(const std::string& tytul)
{
    tbl::WorkArea* a = WorkSpace != 0 ? tbl::WorkAreas::instance().find(WorkSpace) : nullptr;
    if (!a || a->eof())
        return nullptr;
    tbl::WorkAreas::instance().select(WorkSpace);
    return otworzEdycje(tytul, static_cast<long>(a->recNo()));
}

OknoEdycji* Plan::podglad(const std::string& tytul)
{
    tbl::WorkArea* a = WorkSpace != 0 ? tbl::WorkAreas::instance().find(WorkSpace) : nullptr;
    if (!a || a->eof())
        return nullptr;
    tbl::WorkAreas::instance().select(WorkSpace);
    return otworzEdycje(tytul, -static_cast<long>(a->recNo()));
}

} // namespace corekit
