// The annual income window: browser of the eleven lines, "OK" and "Drukuj".
#include "ksiegi/registers/OknoDochoduRocznego.h"

#include "corekit/Przegladarka.h"
#include "corekit/PrzyciskZIkona.h"
#include "formprint/Wydruki.h"

namespace ksiegi {

DochodRoczny::DochodRoczny(int nMiesiac, std::optional<int> nNumerEwidencji, DochodRocznyObliczenia obliczenia)
    : corekit::OknoModalne(gui::Size(700, 360), "Dochód roczny"), nMiesiac_(nMiesiac)
{
    if (obliczenia.rok() == 0)
        obliczenia.init();
    aDochodRoczny_ = obliczenia.przygotuj(nMiesiac, nNumerEwidencji);

    create();
    close = [this] { destroy(); };
    const gui::Size r = drawingAreaCurrentSize();
    rt::Array wiersze;
    for (const auto& w : aDochodRoczny_)
        wiersze.push_back(rt::Array{w.opis, w.kwota});
    oPrzegladarka_ = new corekit::Przegladarka(drawingArea(), gui::Pos(10, 45), gui::Size(r.w - 20, r.h - 55), wiersze);
    oPrzegladarka_->addColumn(1, 75, "Wyliczenia dla " + sumy::nazwaMiesiaca(nMiesiac), 'C');
    oPrzegladarka_->addColumn(2, 15, "Kwota", 'Z');
    oPrzegladarka_->create();
    oPrzegladarka_->refreshAll();

    const int x = (r.w - 210) / 2;
    auto* ok = new corekit::PrzyciskZIkona(drawingArea(), gui::Pos(x, 10), gui::Size(100, 25), "OK", 9);
    ok->ustawSkrotKlawiszowy(27);
    ok->activate = [this] { destroy(); };
    ok->create(rt::Value(603));
    auto* drukujP = new corekit::PrzyciskZIkona(drawingArea(), gui::Pos(x + 110, 10), gui::Size(100, 25), "Drukuj", 4);
    drukujP->ustawSkrotKlawiszowy(65652);
    drukujP->activate = [this] { drukuj(); };
    drukujP->create(rt::Value(210));
}

void DochodRoczny::pokaz(int nMiesiac, std::optional<int> nNumerEwidencji)
{
    DochodRoczny o(nMiesiac, nNumerEwidencji);
    o.showModal();
}

void DochodRoczny::drukuj()
{
    rt::Array wiersze;
    for (const auto& w : aDochodRoczny_)
        wiersze.push_back(rt::Array{w.opis, w.kwota});
    formprint::Wydruki::zglos("DrukujDochodRoczny", "Dochód roczny", rt::Array{nMiesiac_, rt::Value(std::move(wiersze))});
}

} // namespace ksiegi
