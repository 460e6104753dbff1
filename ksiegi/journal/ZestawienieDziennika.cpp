// The journal summaries: the rows of DZIENNIK (and WPISY) under the journal's filter, read
// from DBF tables under the filter's record test or through the query engine under its SQL
// predicate, summed exactly (no rounding anywhere), and the two result windows.
#include "ksiegi/journal/ZestawienieDziennika.h"

#include "ksiegi/journal/FunkcjeDokumentuKsiegowego.h"

#include "cardkit/PlanKont.h"
#include "corekit/CustomMenu.h"
#include "corekit/LayoutManager.h"
#include "corekit/Napis.h"
#include "corekit/OknoOczekiwania.h"
#include "corekit/PoleZlotowki.h"
#include "corekit/Przegladarka.h"
#include "corekit/PrzyciskZIkona.h"
#include "formprint/Wydruki.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"
#include "tables/Xql.h"

#include <QMenu>

#include <algorithm>
#include <functional>
#include <utility>

namespace ksiegi {

namespace {

const char* const DZIENNIK = "DZIENNIK";
const char* const WPISY = "WPISY";
const char* const PYTANIE_O_WPISY = "Czy w zestawieniu chcesz uwzględnić dokumenty jeszcze nie zaksięgowane?";

KwotyZestawienia kwotyWiersza(const tbl::WorkArea& r)
{
    KwotyZestawienia k;
    // Outside the VAT registers the stored amount is the whole value: net and gross alike.
    k.netto = FunkcjeDokumentuKsiegowego::sumaNetto(r);
    k.vat = FunkcjeDokumentuKsiegowego::sumaVat(r);
    k.brutto = FunkcjeDokumentuKsiegowego::sumaBrutto(r);
    if (k.netto.isZero() && k.vat.isZero())
        k.netto = k.brutto;
    return k;
}

void dodaj(KwotyZestawienia& do_, const KwotyZestawienia& k)
{
    do_.brutto += k.brutto;
    do_.netto += k.netto;
    do_.vat += k.vat;
}

bool pominiety(const tbl::WorkArea& r)
{
    return r.isFieldDefined("OZN_VAT") && ZestawienieDziennika::proForma(r.getC("OZN_VAT"));
}

} // namespace

ZestawienieDziennika::ZestawienieDziennika(WarunekDziennika warunek, Zaplecze zaplecze)
    : warunek_(std::move(warunek)), zaplecze_(zaplecze)
{
}

ZestawienieDziennika::Grupa ZestawienieDziennika::grupa(int ksiega, bool ryczalt)
{
    if (ryczalt)
        return ksiega == 0 || ksiega == 5 ? Grupa::Brak : Grupa::Przychody;
    switch (ksiega) {
    case 7:
    case 8:
        return Grupa::Przychody;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
        return Grupa::Koszty;
    case 16:
        return Grupa::PozaBilansowe;
    default:
        return Grupa::Brak;
    }
}

bool ZestawienieDziennika::proForma(const std::string& oznVat) { return rt::przytnij(oznVat) == "FP"; }

bool ZestawienieDziennika::naSql() const
{
    switch (zaplecze_) {
    case Zaplecze::Dbf:
        return false;
    case Zaplecze::Sql:
        return true;
    case Zaplecze::Automatyczne:
        break;
    }
    return tbl::XDLISSQLTABLE(WPISY);
}

namespace {

// Walks the rows of `tabela` that pass the filter, each made current in the area handed to
// `wiersz`. False (after the back end reported it) when the table could not be read.
bool przejdz(const WarunekDziennika& warunek, bool sql, const std::string& tabela,
             const std::function<void(const tbl::WorkArea&)>& wiersz)
{
    if (sql) {
        // The server takes the text unchanged; the engine over the year's tables the same
        // text without the mark. The filter's values stay bound parameters.
        const std::string znak = tbl::XDLISSQLTABLE(tabela) ? "#" : "";
        const PredykatSql p = warunek.predykat();
        {
            // A count always answers one row: none means the query failed, which an empty
            // result of the main query would not tell.
            tbl::XqlQuery ile(znak + "SELECT COUNT(*) AS ILE FROM " + tabela + " WHERE " + p.tekst, p.wartosci);
            if (!ile.found())
                return false;
        }
        tbl::XqlQuery q(znak + "SELECT * FROM " + tabela + " WHERE " + p.tekst, p.wartosci);
        while (q.found() && q.next())
            wiersz(*q.area());
        return true;
    }
    const tbl::SelectGuard wybrany;
    const int obszar = tbl::OTWORZZBIOR(tabela);
    if (obszar < 0)
        return false;
    struct Zamknij {
        int n;
        ~Zamknij() { tbl::ZAMKNIJZBIOR(n); }
    } zamknij{obszar};
    tbl::WorkArea* a = tbl::WorkAreas::instance().find(obszar);
    if (!a)
        return false;
    warunek.zastosuj(*a);
    for (a->goTop(); !a->eof(); a->skip(1))
        wiersz(*a);
    return true;
}

} // namespace

bool ZestawienieDziennika::saNiezaksiegowane() const
{
    if (naSql()) {
        const std::string znak = tbl::XDLISSQLTABLE(WPISY) ? "#" : "";
        const PredykatSql p = warunek_.predykat();
        return tbl::XQLEXISTS(znak + "SELECT * FROM WPISY WHERE " + p.tekst, p.wartosci);
    }
    const tbl::SelectGuard wybrany;
    const int obszar = tbl::OTWORZZBIOR(WPISY);
    if (obszar < 0)
        return false;
    bool sa = false;
    if (tbl::WorkArea* a = tbl::WorkAreas::instance().find(obszar)) {
        warunek_.zastosuj(*a);
        a->goTop();
        sa = !a->eof();
    }
    tbl::ZAMKNIJZBIOR(obszar);
    return sa;
}

ZestawienieOgolne ZestawienieDziennika::oblicz(bool zWpisami, bool ryczalt, bool* blad) const
{
    ZestawienieOgolne z;
    std::vector<std::string> tabele{DZIENNIK};
    if (zWpisami)
        tabele.emplace_back(WPISY);
    bool zle = false;
    for (const std::string& t : tabele) {
        const bool ok = przejdz(warunek_, naSql(), t, [&](const tbl::WorkArea& r) {
            if (pominiety(r))
                return;
            const int ksiega = tbl::liczbaZPola(r, "KSIEGA");
            if (ksiega == 0)
                return;
            KwotyZestawienia* cel = nullptr;
            switch (grupa(ksiega, ryczalt)) {
            case Grupa::Przychody:
                cel = &z.aPrzychody;
                break;
            case Grupa::Koszty:
                cel = &z.aKoszty;
                break;
            case Grupa::PozaBilansowe:
                cel = &z.aPozaBilansowe;
                break;
            case Grupa::Brak:
                return;
            }
            dodaj(*cel, kwotyWiersza(r));
        });
        zle = zle || !ok;
    }
    // Off-balance amounts stay out of the income.
    z.aDochod.brutto = z.aPrzychody.brutto - z.aKoszty.brutto;
    z.aDochod.netto = z.aPrzychody.netto - z.aKoszty.netto;
    z.aDochod.vat = z.aPrzychody.vat - z.aKoszty.vat;
    if (blad)
        *blad = zle;
    return z;
}

ZestawienieOgolne ZestawienieDziennika::oblicz(bool zWpisami) const
{
    return oblicz(zWpisami, rt::Zmienne::instance().logical("Ryczalt"));
}

std::vector<KontoZestawienia> ZestawienieDziennika::wgKont(int rok, bool* blad) const
{
    std::vector<KontoZestawienia> konta;
    const bool ok = przejdz(warunek_, naSql(), DZIENNIK, [&](const tbl::WorkArea& r) {
        if (pominiety(r))
            return;
        const int konto = tbl::liczbaZPola(r, "KONTO");
        auto it = std::find_if(konta.begin(), konta.end(), [&](const KontoZestawienia& k) { return k.konto == konto; });
        if (it == konta.end()) {
            KontoZestawienia k;
            k.konto = konto;
            if (const auto znalezione = cardkit::PlanKont::znajdz(rok, konto))
                k.nazwa = znalezione->nazwa;
            konta.push_back(std::move(k));
            it = konta.end() - 1;
        }
        const KwotyZestawienia kw = kwotyWiersza(r);
        it->netto += kw.netto;
        it->vat += kw.vat;
        it->brutto += kw.brutto;
    });
    std::stable_sort(konta.begin(), konta.end(),
                     [](const KontoZestawienia& a, const KontoZestawienia& b) { return a.konto < b.konto; });
    if (blad)
        *blad = !ok;
    return konta;
}

std::vector<KontoZestawienia> ZestawienieDziennika::wgKont() const
{
    return wgKont(rt::Zmienne::instance().integer("RokKsiegowy"));
}

corekit::CustomMenu* ZestawienieDziennika::zestawienieMenu(gui::Kontrolka* oButton, const WarunekDziennika& warunek,
                                                          gui::OknoBazowe* plan, Zaplecze zaplecze)
{
    // Qt runs an entry's action after the menu has closed, so the menu outlives the call;
    // the one made before goes now. Never destroyed at exit: Qt may be gone by then.
    static auto& menu = *new std::unique_ptr<corekit::CustomMenu>();
    if (menu && menu->menu())
        menu->menu()->deleteLater();
    menu = std::make_unique<corekit::CustomMenu>(oButton ? oButton->widget() : nullptr);
    const ZestawienieDziennika z(warunek, zaplecze);
    menu->addItem("~Ogólne", [z, plan] { z.zestawienie(plan); });
    menu->addItem("Według ~kont księgowych", [z, plan] { z.zestawienieWgKontKsiegowych(plan); });
    menu->create();
    if (oButton && oButton->widget())
        menu->popup(oButton->widget(), QPoint(0, 0));
    return menu.get();
}

void ZestawienieDziennika::zestawienie(gui::OknoBazowe* plan) const
{
    bool zWpisami = false;
    if (saNiezaksiegowane() && rt::PYTANIE(PYTANIE_O_WPISY))
        zWpisami = true;
    ZestawienieOgolne z;
    bool blad = false;
    {
        corekit::OknoOczekiwania czekaj("");
        z = oblicz(zWpisami, rt::Zmienne::instance().logical("Ryczalt"), &blad);
    }
    // The failure was reported by the table engine; partial figures are not shown.
    if (blad)
        return;
    OknoZestawieniaDziennika okno(z, plan);
    okno.showModal();
}

void ZestawienieDziennika::zestawienieWgKontKsiegowych(gui::OknoBazowe* plan) const
{
    bool blad = false;
    const std::vector<KontoZestawienia> konta = wgKont(rt::Zmienne::instance().integer("RokKsiegowy"), &blad);
    if (blad)
        return;
    if (konta.empty()) {
        rt::NIEPOWODZENIE("Brak danych");
        return;
    }
    OknoZestawieniaWgKont okno(konta, plan);
    okno.showModal();
}

bool ZestawienieDziennika::drukujZestawienie(const gui::OknoBazowe* plan, const ZestawienieOgolne& z)
{
    return formprint::Wydruki::zglos("DrukujDziennikZestawienie", "Zestawienie",
                                     rt::Array{plan ? rt::Value(plan->title()) : rt::Value(), z.aPrzychody.tablica(),
                                               z.aKoszty.tablica(), z.aPozaBilansowe.tablica(), z.aDochod.tablica()});
}

bool ZestawienieDziennika::drukujPrzegladarke(const std::string& tytul, const corekit::Przegladarka& p)
{
    // The browser as shown: its headings and the text of every cell, row by row.
    rt::Array naglowki;
    for (int k = 1; k <= p.colCount(); ++k)
        if (!p.kolumna(k).ukryta)
            naglowki.push_back(p.kolumna(k).naglowek);
    rt::Array wiersze;
    for (int w = 1; w <= p.nWiersze(); ++w) {
        rt::Array wiersz;
        for (int k = 1; k <= p.colCount(); ++k)
            if (!p.kolumna(k).ukryta)
                wiersz.push_back(p.tekstKomorki(w, k));
        wiersze.push_back(std::move(wiersz));
    }
    return formprint::Wydruki::zglos("DRUKUJPRZEGLADARKE", tytul,
                                     rt::Array{tytul, rt::Value(std::move(naglowki)), rt::Value(std::move(wiersze))});
}

// --- Windows ------------------------------------------------------------------------------

OknoZestawieniaDziennika::OknoZestawieniaDziennika(const ZestawienieOgolne& z, gui::OknoBazowe* plan)
    : corekit::OknoModalne(gui::Size(470, 170), "Zestawienie"), z_(z), plan_(plan)
{
    create();
    gui::Kontrolka* obszar = drawingArea();
    const int kolumnyX[3] = {100, 220, 340};
    const char* const kolumny[3] = {"Brutto", "Netto", "VAT"};
    for (int k = 0; k < 3; ++k)
        new corekit::Napis(obszar, gui::Pos(kolumnyX[k], 140), kolumny[k]);

    struct Wiersz {
        int y;
        const char* napis;
        const KwotyZestawienia* kwoty;
    };
    const Wiersz wiersze[4] = {{120, "Przychód", &z_.aPrzychody},
                               {100, "Koszty", &z_.aKoszty},
                               {80, "Poza bilansem", &z_.aPozaBilansowe},
                               {50, "Dochód", &z_.aDochod}};
    for (int w = 0; w < 4; ++w) {
        new corekit::Napis(obszar, gui::Pos(10, wiersze[w].y), wiersze[w].napis);
        const rt::Decimal kwoty[3] = {wiersze[w].kwoty->brutto, wiersze[w].kwoty->netto, wiersze[w].kwoty->vat};
        for (int k = 0; k < 3; ++k) {
            auto* p = new corekit::PoleZlotowki(obszar, gui::Pos(kolumnyX[k], wiersze[w].y), gui::Size(120, 20), "");
            p->Ustaw(13, 2);
            p->create();
            p->ustawDana(kwoty[k]);
            p->disable();
            pola_[w][k] = p;
        }
    }

    ok_ = new corekit::PrzyciskZIkona(obszar, gui::Pos(130, 10), gui::Size(100, 25), "OK", 9);
    ok_->ustawSkrotKlawiszowy(27);
    ok_->activate = [this] { destroy(); };
    ok_->create(rt::Value(167));
    drukuj_ = new corekit::PrzyciskZIkona(obszar, gui::Pos(240, 10), gui::Size(100, 25), "Drukuj", 4);
    drukuj_->ustawSkrotKlawiszowy(65652);
    drukuj_->activate = [this] { ZestawienieDziennika::drukujZestawienie(plan_, z_); };
    drukuj_->create(rt::Value(168));
    ok_->setFocus();
}

corekit::PoleZlotowki* OknoZestawieniaDziennika::pole(int wiersz, int kolumna) const
{
    if (wiersz < 0 || wiersz > 3 || kolumna < 0 || kolumna > 2)
        return nullptr;
    return pola_[wiersz][kolumna];
}

OknoZestawieniaWgKont::OknoZestawieniaWgKont(const std::vector<KontoZestawienia>& konta, gui::OknoBazowe* /*plan*/)
    : corekit::OknoModalne(corekit::LayoutManager::recommendedSize(gui::Size(890, 590), gui::Size(590, 390)),
                           "Zestawienie według kont księgowych")
{
    create();
    close = [this] { destroy(); };
    rt::Array wiersze;
    for (const KontoZestawienia& k : konta)
        wiersze.push_back(k.tablica());
    const gui::Size r = drawingAreaCurrentSize();
    przegladarka_ = new corekit::Przegladarka(drawingArea(), gui::Pos(10, 45), gui::Size(r.w - 20, r.h - 55),
                                              std::move(wiersze));
    przegladarka_->Wiersze = 2;
    przegladarka_->addColumn(1, 1, "Konto\rksięgowe", 'N');
    przegladarka_->addColumn(2, 30, "Nazwa", 'C');
    przegladarka_->addColumn(3, 16, "Netto", 'Z');
    przegladarka_->addColumn(4, 16, "VAT", 'Z');
    przegladarka_->addColumn(5, 16, "Brutto", 'Z');
    przegladarka_->create();

    const int x = (r.w - 210) / 2;
    ok_ = new corekit::PrzyciskZIkona(drawingArea(), gui::Pos(x, 10), gui::Size(100, 25), "OK", 9);
    ok_->activate = [this] { destroy(); };
    ok_->create();
    drukuj_ = new corekit::PrzyciskZIkona(drawingArea(), gui::Pos(x + 110, 10), gui::Size(100, 25), "Drukuj", 4);
    drukuj_->activate = [this] { ZestawienieDziennika::drukujPrzegladarke(title(), *przegladarka_); };
    drukuj_->create();
    przegladarka_->refreshAll();
}

} // namespace ksiegi
