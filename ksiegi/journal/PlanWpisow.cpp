// The entered-documents window: columns, buttons, register filter, cloning, dropped files,
// deletion of marked documents and the calls into posting.
#include "ksiegi/journal/PlanWpisow.h"

#include "basekit/Ewidencje.h"
#include "basekit/FunkcjeKsiegowe.h"
#include "corekit/CustomMenu.h"
#include "corekit/DragAndDrop.h"
#include "corekit/PoleTypuTransakcji.h"
#include "corekit/ProstaPrzegladarka.h"
#include "corekit/RamkaPrzyciskow.h"
#include "corekit/WyborEwidencji.h"
#include "formprint/Wydruki.h"
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/entry/KolumnyKsiegi.h"
#include "ksiegi/journal/FunkcjeDokumentuKsiegowego.h"
#include "runtime/CodePage.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <algorithm>

namespace ksiegi {

namespace {

tbl::WorkArea* obszar(int numer) { return numer != 0 ? tbl::WorkAreas::instance().find(numer) : nullptr; }

rt::Value polePrzytniete(const tbl::WorkArea& a, std::string_view pole)
{
    return a.isFieldDefined(pole) ? rt::Value(rt::przytnij(a.getC(pole))) : rt::Value(std::string());
}

// A multi-line column title: lines joined by CR.
std::string tytul(std::initializer_list<const char*> linie)
{
    std::string t;
    for (const char* l : linie) {
        if (!t.empty())
            t += '\r';
        t += l;
    }
    return t;
}

// The column texts of a share: "100 - percentage" with the given decimals and "%".
std::string tekstUdzialu(const rt::Decimal& procentWylaczony, int miejsca)
{
    return rt::przytnij((rt::Decimal(100) - procentWylaczony).round(miejsca).toString(miejsca)) + "%";
}

} // namespace

PlanWpisow::PlanWpisow() : zmiana_(std::make_unique<ZmianaZaznaczonych>(*this, *this)) {}

PlanWpisow::~PlanWpisow()
{
    if (obserwator_ != 0)
        basekit::FunkcjeKsiegowe::przestanObserwowac(obserwator_);
}

void PlanWpisow::setInputFocus()
{
    if (wpisyZmienione_ && !filtrowanie() && Przegladarka) {
        wpisyZmienione_ = false;
        Przegladarka->refreshAll();
    }
    PlanDokumentu::setInputFocus();
}

bool PlanWpisow::init(gui::Kontrolka* rodzic)
{
    aStawka = rt::Value(rt::Array{});
    if (!PlanDokumentu::init(rodzic, gui::Size(795, 500), Tytul, 12))
        return false;
    lOdswiezPrzyZmianieDokumentowKsiegowych = false;
    obserwator_ = basekit::FunkcjeKsiegowe::obserwuj([this](const std::string& tabela) {
        if (tabela.empty() || rt::upper(tabela) == "WPISY")
            wpisyZmienione_ = true;
    });
    oOknoEdycji = [](const std::string& t, int ws, long rekord, corekit::Plan* p) -> std::unique_ptr<corekit::OknoEdycji> {
        return std::make_unique<EdycjaWpisu>(t, ws, rekord, p);
    };
    cTabela = "WPISY";

    Przegladarka = new corekit::ProstaPrzegladarka(drawingArea(), this, gui::Pos(5, 95), gui::Size(),
                                                   std::string("WPISY"));
    Przegladarka->Wiersze = 3;
    WorkSpace = Przegladarka->WorkSpace;
    corekit::DragAndDrop::allowDrop(Przegladarka, corekit::DragAndDrop::Wszystkie, {"PDF", "JPG", "JPEG"},
                                    [this](const std::vector<std::string>& pliki) { utworzZPliku(pliki); });
    dodajKolumny();
    Przegladarka->create();
    Przegladarka->ItemSelected = [this] { Edytuj(TytulEdycji); };
    Przegladarka->ItemMarked = [this] { UaktualnijZbiornik(); };

    Ramka = new corekit::RamkaPrzyciskow(drawingArea());
    dodajPrzyciski();
    Ramka->rozmiesc(5);

    show();
    filtruj();
    return true;
}

void PlanWpisow::dodajKolumny()
{
    corekit::ProstaPrzegladarka& p = *Przegladarka;
    // Every cell reads the list's current row; a blank cell past the last row.
    auto wiersz = [this](auto f) {
        return [this, f]() -> rt::Value {
            tbl::WorkArea* a = obszar(WorkSpace);
            if (!a || a->eof())
                return {};
            tbl::WorkAreas::instance().select(WorkSpace);
            return f(*a);
        };
    };
    auto pole = [&](const char* nazwa) {
        return wiersz([nazwa = std::string(nazwa)](const tbl::WorkArea& a) {
            return a.isFieldDefined(nazwa) ? a.get(nazwa) : rt::Value();
        });
    };
    const bool vat = wpis::firmaCzyWVAT();
    const bool ksiazka = wpis::logiczna(wpis::firma("pkpir")) || wpis::logiczna(wpis::firma("powrotNaPKPiR"));
    const rt::Value wspolnicy = wpis::firma("iloscWspolnikow");
    const bool ryczaltFirmy = wpis::logiczna(wpis::firma("ryczalt"));
    const bool ryczalt = wpis::zmiennaLogiczna("Ryczalt");
    const bool sql = tbl::XDLISSQLTABLE("WPISY");

    // The document's icon is not drawn by this suite's browser; the column keeps its place.
    p.addColumn([]() -> rt::Value { return {}; }, 1, "", 'U');
    p.addColumn(wiersz([](const tbl::WorkArea&) { return rt::Value(basekit::FunkcjeKsiegowe::dataKsiegowania()); }), 10,
                tytul({"Data", "księgowania"}), 'D');
    if (basekit::Ewidencje::ewidencjeAktywne())
        p.addColumn(pole("NR_EWID"), 5, tytul({"Numer", "ewidencji"}), 'N');
    p.addColumn(pole("KONTO"), 8, tytul({"Konto", "księgowe"}), 'N');
    if (ksiazka) {
        p.addColumn(wiersz([this](const tbl::WorkArea&) { return rt::Value(kolumnaKsiazki()); }), 6,
                    tytul({"Kolumna", "PKPiR"}), 'N');
        if (wspolnicy.isNumber() && wspolnicy.asNumber() >= rt::Decimal(2))
            p.addColumn(wiersz([this](const tbl::WorkArea&) { return rt::Value(wspolnik()); }), 8, "Wspólnik", 'C');
    }
    if (ryczaltFirmy) {
        rt::Array stawki;
        for (const rt::Decimal& s : KolumnyKsiegi::stawkiRyczaltu(wpis::rokKsiegowy()))
            stawki.emplace_back(s);
        aStawka = rt::Value(std::move(stawki));
        p.addColumn(wiersz([this](const tbl::WorkArea&) { return rt::Value(stawkaRyczaltu(aStawka)); }), 7,
                    tytul({"Stawka", "ryczałtu"}), 'N');
    }
    p.addColumn(wiersz([](const tbl::WorkArea& a) {
                    return rt::Value(rt::przytnij(a.getC("NIP_KOD")) + rt::przytnij(a.getC("NIP")));
                }),
                15, "NIP", 'C');
    p.hideLastColumn();
    p.addColumn(pole("NAZWA_SKR"), 28, "Kontrahent", 'C');
    p.addColumn(pole("KRAJ"), 10, "Kraj", 'C');
    p.hideLastColumn();
    p.addColumn(pole("NUMER_DOK"), 25, tytul({"Numer", "dokumentu"}), 'C');
    if (wpis::rokKsiegowy() >= 2026) {
        p.addColumn(pole("KSEF_TYP"), 3, tytul({"Typ", "KSeF"}), 'C');
        p.addColumn(pole("KSEF_REF"), 36, tytul({"Numer", "KSeF"}), 'C');
    }
    p.addColumn(pole("DATA"), 10, tytul({"Data", "dokumentu"}), 'D');
    p.addColumn(wiersz([](const tbl::WorkArea& a) { return rt::Value(FunkcjeDokumentuKsiegowego::sumaBrutto(a)); }), 13,
                "Brutto", 'Z');
    if (vat) {
        auto wRejestrze = [wiersz](auto f) {
            return wiersz([f](const tbl::WorkArea& a) -> rt::Value { return tbl::liczbaZPola(a, "REJESTR") != 0 ? f(a) : rt::Value(); });
        };
        p.addColumn(wRejestrze([](const tbl::WorkArea& a) { return rt::Value(FunkcjeDokumentuKsiegowego::sumaNetto(a)); }),
                    13, "Netto", 'Z');
        p.addColumn(wRejestrze([](const tbl::WorkArea& a) { return rt::Value(FunkcjeDokumentuKsiegowego::sumaVat(a)); }),
                    13, "VAT", 'Z');
    }
    p.addColumn(pole("WALUTA"), 3, "Waluta", 'C');
    p.hideLastColumn();
    if (vat) {
        auto wRejestrze = [wiersz](auto f) {
            return wiersz([f](const tbl::WorkArea& a) -> rt::Value { return tbl::liczbaZPola(a, "REJESTR") != 0 ? f(a) : rt::Value(); });
        };
        p.addColumn(wRejestrze([](const tbl::WorkArea& a) { return rt::Value(tbl::liczbaZPola(a, "MIES_VAT")); }), 3, "MV", 'N');
        // The tax point: the sale date of a sales document, the receipt date of a purchase.
        p.addColumn(wRejestrze([](const tbl::WorkArea& a) {
                        return rt::Value(tbl::liczbaZPola(a, "REJESTR") == 1 ? FunkcjeDokumentuKsiegowego::dataSprzedazy(a)
                                                                   : FunkcjeDokumentuKsiegowego::dataOtrzymania(a));
                    }),
                    3, tytul({"Data ob.", "podatkowego"}), 'D');
        p.addColumn(pole("REJESTR"), 5, tytul({"Rejestr", "VAT"}), 'N');
        p.addColumn(wiersz([](const tbl::WorkArea& a) {
                        return rt::Value(corekit::PoleTypuTransakcji::typTransakcji(tbl::liczbaZPola(a, "TYP_FAKT"), tbl::liczbaZPola(a, "REJESTR")));
                    }),
                    10, "Transakcja", 'C');
        p.addColumn(wiersz([](const tbl::WorkArea& a) {
                        return tbl::liczbaZPola(a, "REJESTR") != 0 ? polePrzytniete(a, "OZN_VAT") : rt::Value(std::string());
                    }),
                    5, tytul({"Oznaczenie", "dokumentu", "VAT"}), 'C');
        p.addColumn(wiersz([](const tbl::WorkArea& a) {
                        return tbl::liczbaZPola(a, "REJESTR") > 1 ? rt::Value(tekstUdzialu(tbl::kwotaZPola(a, "BEZODL_P"), 0))
                                                        : rt::Value(std::string());
                    }),
                    7, tytul({"Odliczenie", "VAT"}), 'N');
    }
    if (!ryczalt)
        p.addColumn(wiersz([](const tbl::WorkArea& a) {
                        return tbl::liczbaZPola(a, "KSIEGA") > 8 ? rt::Value(tekstUdzialu(tbl::kwotaZPola(a, "BEZKUP_P"), 2))
                                                       : rt::Value(std::string());
                    }),
                    9, "KUP", 'N');
    auto zRozliczeniem = [wiersz](auto f) {
        return wiersz([f](const tbl::WorkArea& a) -> rt::Value { return tbl::liczbaZPola(a, "ROZL_TYP") != 0 ? f(a) : rt::Value(); });
    };
    p.addColumn(zRozliczeniem([](const tbl::WorkArea& a) { return rt::Value(a.getD("TERMIN_P")); }), 10,
                tytul({"Termin", "płatności"}), 'D');
    p.addColumn(wiersz([](const tbl::WorkArea& a) {
                    return tbl::liczbaZPola(a, "ROZL_TYP") != 0 ? polePrzytniete(a, "FORMA_P") : rt::Value(std::string());
                }),
                20, tytul({"Forma", "płatności"}), 'C');
    p.addColumn(zRozliczeniem([](const tbl::WorkArea& a) { return rt::Value(tbl::kwotaZPola(a, "WARTOSC_Z")); }), 16,
                tytul({"Zapłacono", "dotychczas"}), 'Z');
    p.addColumn(pole("OPIS"), 40, tytul({"Opis", "zdarzenia gospodarczego"}), 'C');
    p.addColumn(wiersz([](const tbl::WorkArea& a) {
                    switch (tbl::liczbaZPola(a, "NAJEM_TYP")) {
                    case 1: return rt::Value(std::string("Przychód"));
                    case 2: return rt::Value(std::string("Koszt"));
                    default: return rt::Value(std::string("Brak"));
                    }
                }),
                13, tytul({"Najem", "podnajem,", "dzierżawa"}));
    p.addColumn(pole("UWAGI"), 40, "Uwagi", 'C');
    if (sql)
        p.hideLastColumn();
}

void PlanWpisow::dodajPrzyciski()
{
    corekit::RamkaPrzyciskow& r = *Ramka;
    r.dodaj("Nowy", 6, rt::Value(294), [this] { nowy(TytulNowego); })->ustawSkrotKlawiszowy(65649);
    r.dodaj("Klonuj", 119, rt::Value(1743), [this] { klonuj(); })->ustawSkrotKlawiszowy(65650);
    r.dodaj("Edytuj", 8, rt::Value(295), [this] {
         if (Przegladarka)
             Przegladarka->zatwierdz();
     })->ustawSkrotKlawiszowy(65651);
    r.dodaj("Zaznacz", 9, rt::Value(188), [this] { Zaznacz(); });
    r.dodaj("Z/O zmień", 9, rt::Value(), [this] { ZmienZaznaczenie(); });
    // The import window lives in the program; it is reached by name when it is there.
    if (!basekit::Ewidencje::ewidencjeAktywne() && rt::classExists("PlanImportowania"))
        r.dodaj("Wczytaj", 48, rt::Value(), [] { rt::createByClassName("PlanImportowania"); });
    r.dodaj("Drukuj", 4, rt::Value(296), [this] { drukuj(); })->ustawSkrotKlawiszowy(65652);
    if (auto* b = dodajDlaZaznaczonych("Księguj", 10, rt::Value(297), blokiKsiegowania()))
        b->ustawSkrotKlawiszowy(65654);
    r.dodaj("Inne", 117, rt::Value(), [this, &r] { inne(r.nacisniety()); });
    if (auto* b = dodajDlaZaznaczonych("Usuń", 12, rt::Value(298), blokiUsuwania()))
        b->ustawSkrotKlawiszowy(65655);
    if (basekit::Ewidencje::ewidencjeAktywne())
        r.dodaj("Ewidencja", 18, rt::Value(1536), [] { corekit::WyborEwidencji::zmienPokazywana(); })
            ->ustawSkrotKlawiszowy(65658);
}

corekit::PlanZaznaczanie::BlokiZaznaczonych PlanWpisow::blokiKsiegowania()
{
    BlokiZaznaczonych b;
    b.pytanie = [] { return rt::PYTANIE(KsiegowanieWpisow::Pytanie); };
    // Whether rows are marked is settled once before the walk, not for every row.
    b.przed = [this] { lZaznaczone_ = przynajmniejJedenZaznaczony(); };
    b.kazdy = [this] { ksieguj(lZaznaczone_); };
    return b;
}

corekit::PlanZaznaczanie::BlokiZaznaczonych PlanWpisow::blokiUsuwania()
{
    BlokiZaznaczonych b;
    b.pytanie = [] { return rt::PYTANIE(PytanieUsuniecia); };
    b.przed = [this] { lZaznaczone_ = przynajmniejJedenZaznaczony(); };
    b.kazdy = [this] { Usun(lZaznaczone_); };
    return b;
}

KsiegowanieWpisow::Raport PlanWpisow::ksieguj(bool lZaznaczone)
{
    return KsiegowanieWpisow(WorkSpace).ksieguj(lZaznaczone);
}

KsiegowanieWpisow::Raport PlanWpisow::ksiegujDokumenty(const KsiegowanieWpisow::Kryterium& kryterium, bool lZaznaczone)
{
    return KsiegowanieWpisow(WorkSpace).ksiegujDokumenty(kryterium, lZaznaczone);
}

EdycjaWpisu* PlanWpisow::zachowaj(std::unique_ptr<EdycjaWpisu> e)
{
    // Editors that ended are let go; the list keeps the others while it lives.
    edytory_.erase(std::remove_if(edytory_.begin(), edytory_.end(), [](const auto& x) { return !x->status(); }),
                   edytory_.end());
    edytory_.push_back(std::move(e));
    return edytory_.back().get();
}

EdycjaWpisu* PlanWpisow::klonuj()
{
    tbl::WorkArea* a = obszar(WorkSpace);
    if (!a)
        return nullptr;
    tbl::WorkAreas::instance().select(WorkSpace);
    if (a->eof())
        return nullptr;
    const std::uint32_t rekord = a->recNo();
    auto e = std::make_unique<EdycjaWpisu>(TytulKlonowania, WorkSpace, 0, Przegladarka, a->getD("DATA"));
    if (!e->Init())
        return nullptr;
    const int wybrany = tbl::WorkAreas::instance().selected();
    tbl::WorkAreas::instance().select(WorkSpace);
    // The form is filled from the source row, then made a new document: Rekord 0 appends.
    a->goTo(rekord);
    e->Rekord = static_cast<long>(rekord);
    e->WypelnijPola(false, false, true);
    e->UaktualnijPolaDlaKlonowania();
    e->Rekord = 0;
    tbl::WorkAreas::instance().select(wybrany);
    return zachowaj(std::move(e));
}

PlanDokumentu& PlanWpisow::usun() { return Usun(przynajmniejJedenZaznaczony()); }

PlanDokumentuZaksiegowanego& PlanWpisow::filtruj()
{
    // Without numbered registers every document is shown, whatever register was shown last.
    const int n = basekit::Ewidencje::ewidencjeAktywne() ? basekit::Ewidencje::pokazNumerEwidencji()
                                                          : basekit::Ewidencje::WszystkieEwidencje();
    if (corekit::WyborEwidencji::CzyPowinienPokazacNumer(n))
        setTitle(std::string(Tytul) + " [" + basekit::Ewidencje::pelenNumer(n) + "]");
    else
        setTitle(Tytul);
    tbl::WorkArea* a = obszar(WorkSpace);
    if (!a)
        return *this;
    tbl::WorkAreas::instance().select(WorkSpace);
    // On the SQL server the table holds every year: the list keeps to the open one.
    const bool sql = tbl::XDLISSQLTABLE("WPISY");
    const int rok = wpis::rokKsiegowy();
    std::function<bool(const tbl::WorkArea&)> rejestr;
    if (basekit::Ewidencje::CzyWszystkieEwidencje(n))
        rejestr = nullptr;
    else if (basekit::Ewidencje::CzyBrakEwidencji(n))
        rejestr = [](const tbl::WorkArea& w) { return tbl::liczbaZPola(w, "NR_EWID") == 0; };
    else
        rejestr = [](const tbl::WorkArea& w) { return tbl::liczbaZPola(w, "NR_EWID") == basekit::Ewidencje::pokazNumerEwidencji(); };
    if (!rejestr && !sql)
        a->clearFilter();
    else
        a->setFilter([rejestr, sql, rok](const tbl::WorkArea& w) {
            return (!sql || tbl::liczbaZPola(w, "ROK") == rok) && (!rejestr || rejestr(w));
        });
    if (Przegladarka)
        Przegladarka->skoczNaKoniec();
    return *this;
}

EdycjaWpisu* PlanWpisow::utworzZPliku(const std::vector<std::string>& pliki)
{
    if (pliki.empty()) {
        rt::NIEPOWODZENIE(BrakPlikow);
        return nullptr;
    }
    if (pliki.size() > 1) {
        rt::NIEPOWODZENIE(JedenPlik);
        return nullptr;
    }
    auto* e = dynamic_cast<EdycjaWpisu*>(nowy(TytulNowego));
    if (!e)
        return nullptr;
    // A new document has no identifier until its number is given: the file is filed under
    // it once the document is saved.
    e->bNaOk = [e, plik = pliki.front()] { e->dodajPlik(plik); };
    return e;
}

void PlanWpisow::drukuj()
{
    tbl::WorkAreas::instance().select(WorkSpace);
    formprint::Wydruki::zglos(Wydruk, title(), rt::Array{rt::Value(title())});
}

corekit::CustomMenu& PlanWpisow::inne(gui::Kontrolka* przycisk) { return zmiana_->inne(przycisk); }

namespace {

// By name for the program's menus: `PlanWpisow():new(parent)`; the window lives on its own
// until the user closes it. NIL when the list was open already.
RT_REGISTER_CLASS("PlanWpisow", [](std::span<const rt::Value>) -> rt::Value {
    auto okno = std::make_unique<PlanWpisow>();
    if (!okno->init(nullptr))
        return {};
    gui::OknoBazowe::samodzielne(std::move(okno));
    return rt::Value(true);
});

} // namespace

} // namespace ksiegi
