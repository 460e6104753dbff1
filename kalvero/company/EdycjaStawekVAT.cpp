// The rate-set editor: form, loading, change detection, checks and the save. After every
// save the VAT-rate service reads the sets again, so that documents see the new rates.
#include "kalvero/company/EdycjaStawekVAT.h"

#include "basekit/StawkiVat.h"
#include "corekit/Napis.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZlotowki.h"
#include "runtime/Messages.h"
#include "tables/Tables.h"
#include "tables/Xql.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kalvero {

namespace {

// Slots of the form and the record fields behind them.
constexpr int PoleData = 1;
constexpr int PoleOkres = 9;
constexpr std::array<std::pair<int, const char*>, 5> Stawki{
    {{2, "PTU_A"}, {3, "PTU_B"}, {4, "PTU_C"}, {5, "PTU_D"}, {6, "PTU_E"}}};
constexpr std::array<std::pair<int, const char*>, 4> Opisy{
    {{10, "PTU_A_N"}, {11, "PTU_B_N"}, {12, "PTU_C_N"}, {13, "PTU_D_N"}}};

std::string bezSpacjiNaKoncu(std::string s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

} // namespace

EdycjaStawekVAT::EdycjaStawekVAT(const std::string& tytul, int workSpace, long rekord, corekit::Odswiezalny* przegladarka)
    : OknoEdycji(tytul, workSpace, rekord, przegladarka)
{
}

void EdycjaStawekVAT::TworzPola()
{
    Poruszanie = false;
    Rozmiar = gui::Size(440, 345);
    Pole.nowa(13);
    WewnetrznyZbior = "STVAT";
    gui::Kontrolka* o = drawingArea();

    new corekit::Napis(o, gui::Pos(10, 285), "Data");
    Pole[1] = new corekit::PoleDaty(o, gui::Pos(160, 285));
    Pole[1]->create(1619);

    Pole[9] = new corekit::PoleZaznaczenia(o, gui::Pos(160, 255), "Okres przejściowy");
    Pole[9]->create();

    const char* const etykiety[] = {"Stawka pierwsza", "Stawka druga", "Stawka trzecia", "Stawka czwarta", "Stawka piąta"};
    const int domyslne[] = {23, 8, 5, 3, 0};
    for (std::size_t i = 0; i < Stawki.size(); ++i) {
        const int y = 225 - 30 * static_cast<int>(i);
        const int n = Stawki[i].first;
        new corekit::Napis(o, gui::Pos(10, y), etykiety[i]);
        auto* stawka = new corekit::PoleZlotowki(o, gui::Pos(160, y), gui::Size(150, 20), "%");
        stawka->Ustaw(2, 2, false);
        Pole[n] = stawka;
        if (i < Opisy.size()) {
            stawka->create(1620);
            Pole[Opisy[i].first] = new corekit::PoleTekstowe(o, gui::Pos(330, y), gui::Size(90, 20), 10);
            Pole[Opisy[i].first]->create(1750);
        } else {
            stawka->create();
            stawka->disable();
        }
        stawka->ustawDana(rt::Decimal(domyslne[i]));
    }

    new corekit::Napis(o, gui::Pos(10, 75), "Stawka szósta");
    Pole[7] = new corekit::PoleTekstowe(o, gui::Pos(160, 75), gui::Size(150, 20), 20);
    Pole[7]->create();
    Pole[7]->ustawDana("Zwolnione");
    Pole[7]->disable();

    new corekit::Napis(o, gui::Pos(10, 45), "Stawka siódma");
    Pole[8] = new corekit::PoleTekstowe(o, gui::Pos(160, 45), gui::Size(150, 20), 20);
    Pole[8]->create();
    Pole[8]->ustawDana("Nie podlega");
    Pole[8]->disable();
}

void EdycjaStawekVAT::WypelnijPola()
{
    tbl::WorkArea* a = obszar();
    if (!a)
        return;
    tbl::WorkAreas::instance().select(WorkSpace);
    if (Rekord == 0) {
        Pole[PoleData]->enable();
        return;
    }
    // The date of a saved set never changes: documents are dated against it.
    Pole[PoleData]->disable();
    Pole[PoleData]->ustawDana(a->getD("DATA"));
    for (const auto& [n, nazwa] : Stawki)
        Pole[n]->ustawDana(a->getN(nazwa));
    Pole[PoleOkres]->ustawDana(a->getL("OKRES_P"));
    for (const auto& [n, nazwa] : Opisy)
        Pole[n]->ustawDana(a->getC(nazwa));
}

bool EdycjaStawekVAT::SaZmiany()
{
    tbl::WorkArea* a = obszar();
    if (!a)
        return false;
    tbl::WorkAreas::instance().select(WorkSpace);
    if (a->getD("DATA") != pole<corekit::PoleDaty>(PoleData)->data())
        return true;
    for (const auto& [n, nazwa] : Stawki)
        if (a->getN(nazwa) != pole<corekit::PoleZlotowki>(n)->liczba())
            return true;
    if (a->getL("OKRES_P") != pole<corekit::PoleZaznaczenia>(PoleOkres)->zaznaczone())
        return true;
    for (const auto& [n, nazwa] : Opisy)
        if (a->getC(nazwa) != bezSpacjiNaKoncu(pole<corekit::PoleTekstowe>(n)->tekst()))
            return true;
    return false;
}

bool EdycjaStawekVAT::PolaWypelnione()
{
    const rt::Date data = pole<corekit::PoleDaty>(PoleData)->data();
    if (data.empty() || data.day() != 1)
        return NieprawidlowePole("Zmiany stawek VAT można dokonać jedynie w pierwszym dniu miesiąca", PoleData);

    for (std::size_t i = 0; i < Stawki.size(); ++i)
        for (std::size_t j = i + 1; j < Stawki.size(); ++j) {
            const int pierwsze = Stawki[i].first;
            const int drugie = Stawki[j].first;
            if (pole<corekit::PoleZlotowki>(pierwsze)->liczba() != pole<corekit::PoleZlotowki>(drugie)->liczba())
                continue;
            if (rt::PYTANIE("Wprowadzono przynajmniej dwie takie same stawki VAT, czy chcesz kontynuować?"))
                return true;
            Pole[drugie]->setFocus();
            return false;
        }
    return true;
}

bool EdycjaStawekVAT::ZapiszZmiany()
{
    tbl::WorkArea* a = obszar();
    if (!a)
        return false;
    tbl::WorkAreas::instance().select(WorkSpace);
    bool zapisane = false;
    if (tbl::RECLOCK()) {
        a->put("DATA", pole<corekit::PoleDaty>(PoleData)->data());
        for (const auto& [n, nazwa] : Stawki)
            a->put(nazwa, pole<corekit::PoleZlotowki>(n)->liczba());
        a->put("OKRES_P", pole<corekit::PoleZaznaczenia>(PoleOkres)->zaznaczone());
        for (const auto& [n, nazwa] : Opisy)
            a->put(nazwa, bezSpacjiNaKoncu(pole<corekit::PoleTekstowe>(n)->tekst()));
        a->flush();
        tbl::RECUNLOCK();
        zapisane = true;
    } else {
        rt::NIEPOWODZENIE("Stawki VAT są w tej chwili zmieniane na innym stanowisku. "
                          "Zmiany nie zostały zapisane; spróbuj ponownie później.");
    }
    basekit::StawkiVat::instancja()->Wczytaj();
    return zapisane;
}

std::string EdycjaStawekVAT::IstniejeKluczSQL() const
{
    return tbl::XQLPARSE("DATA = {1}", {rt::Value(pole<corekit::PoleDaty>(PoleData)->data())});
}

bool EdycjaStawekVAT::recAppend()
{
    tbl::WorkArea* a = obszar();
    if (!a)
        return false;
    long long najwiekszy = 0;
    for (a->goTop(); !a->eof(); a->skip())
        najwiekszy = std::max(najwiekszy, a->getN("ID").toInt64());
    if (!OknoEdycji::recAppend())
        return false;
    a->put("ID", najwiekszy + 1);
    return true;
}

} // namespace kalvero
