// The annual income window: browser of the eleven lines, "OK" and "Drukuj".
#include "ksiegi/registers/OknoDochoduRocznego.h"

#include "runtime/Date.h"
#include "corekit/Przegladarka.h"
#include "ksiegi/registers/OknoSumKsiegi.h"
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
    oPrzegladarka_->addColumn(1, 75, "Wyliczenia dla " + rt::nazwaMiesiacaDopelniacz(nMiesiac), 'C');
    oPrzegladarka_->addColumn(2, 15, "Kwota", 'Z');
    oPrzegladarka_->create();
    oPrzegladarka_->refreshAll();

    przyciskiOknaSum(*this, r.w, [this] { drukuj(); });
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
