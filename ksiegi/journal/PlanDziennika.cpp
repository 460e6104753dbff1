// The journal window: construction (columns, buttons), the filter and the refresh by the
// one change stamp of all journal windows, printing, cloning, editing, deletion and the
// calls into un-posting, storno and bad-debt corrections; the class by name.
#include "ksiegi/journal/PlanDziennika.h"

#include "basekit/Ewidencje.h"
#include "basekit/FunkcjeKsiegowe.h"
#include "corekit/CustomMenu.h"
#include "corekit/Napis.h"
#include "corekit/OknoModalne.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleTypuTransakcji.h"
#include "corekit/PoleZwijane.h"
#include "corekit/ProstaPrzegladarka.h"
#include "corekit/PrzyciskZIkona.h"
#include "corekit/RamkaPrzyciskow.h"
#include "corekit/WyborEwidencji.h"
#include "formprint/Wydruki.h"
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/EdycjaWpisuWspolne.h"
#include "ksiegi/entry/KolumnyKsiegi.h"
#include "ksiegi/journal/FunkcjeDokumentuKsiegowego.h"
#include "ksiegi/journal/Odksiegowanie.h"
#include "ksiegi/journal/OknoFiltruDziennika.h"
#include "ksiegi/journal/Storno.h"
#include "ksiegi/journal/ZestawienieDziennika.h"
#include "ksiegi/journal/ZlyDlug.h"
#include "ksiegi/journal/ZmianaZaznaczonych.h"
#include "ksiegi/period/ZamknijOkres.h"
#include "runtime/CodePage.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QPoint>

namespace ksiegi {

namespace {

// Keys: 65536 plus the virtual-key code.
constexpr int F2 = 65649, F3 = 65650, F4 = 65651, F5 = 65652, F6 = 65653, F7 = 65654, F8 = 65655, F9 = 65656,
              F11 = 65658;

tbl::WorkArea* obszarNr(int numer) { return numer != 0 ? tbl::WorkAreas::instance().find(numer) : nullptr; }

// The area's current record, or null at the end of the table.
const tbl::WorkArea* wiersz(int numer)
{
    const tbl::WorkArea* a = obszarNr(numer);
    return a && !a->eof() ? a : nullptr;
}

bool logiczne(const tbl::WorkArea& a, std::string_view pole)
{
    if (!a.isFieldDefined(pole))
        return false;
    const rt::Value v = a.get(pole);
    return v.isLogical() && v.asLogical();
}

int liczbaFirmy(std::string_view czlonek)
{
    const rt::Value v = wpis::firma(czlonek);
    return v.isNumber() ? static_cast<int>(v.asNumber().toInt64()) : 0;
}

bool niepuste(const rt::Value& v)
{
    if (v.isLogical())
        return v.asLogical();
    if (v.isNumber())
        return !v.asNumber().isZero();
    if (v.isText())
        return !rt::przytnij(v.asText()).empty();
    return false;
}

// The list shows icons as short marks: storno, bad-debt correction, KSeF invoice.
rt::Value ikona(const tbl::WorkArea& a)
{
    if (logiczne(a, "STORNO"))
        return rt::Value(std::string("S"));
    if (logiczne(a, "ZLY_DLUG"))
        return rt::Value(std::string("ZD"));
    if (!rt::przytnij(tbl::tekstZPola(a, "KSEF_REF")).empty())
        return rt::Value(std::string("K"));
    return {};
}

// The tax point: the stored date of delivery, else the document date.
rt::Date dataObowiazkuPodatkowego(const tbl::WorkArea& a)
{
    const rt::Date d = a.isFieldDefined("DATA_DOST") ? a.getD("DATA_DOST") : rt::Date();
    return d.empty() && a.isFieldDefined("DATA") ? a.getD("DATA") : d;
}

std::string procent(const rt::Decimal& bez, int miejsca)
{
    return rt::przytnij((rt::Decimal(100) - bez).toString(miejsca)) + "%";
}

rt::Value pusty() { return rt::Value(std::string()); }

using Fabryka = corekit::Plan::FabrykaEdycji;
Fabryka edycjaZaksiegowanego()
{
    return [](const std::string& t, int ws, long rek, corekit::Plan* p) -> std::unique_ptr<corekit::OknoEdycji> {
        return std::make_unique<EdycjaZaksiegowanegoDokumentu>(t, ws, rek, p);
    };
}

} // namespace

PlanDziennika::PlanDziennika() = default;

PlanDziennika::~PlanDziennika()
{
    zmiana_.reset();
    if (WorkSpace != 0 && obszarNr(WorkSpace))
        tbl::ZAMKNIJZBIOR(WorkSpace);
}

void PlanDziennika::initClass() { cDataOdswiezenia = basekit::FunkcjeKsiegowe::dataOstatniejModyfikacji(); }

bool PlanDziennika::init(gui::Kontrolka* rodzic)
{
    aStawka = rt::Value(rt::Array{});
    if (!PlanDokumentu::init(rodzic, gui::Size(795, 500), Tytul, 10, rt::Value(9)))
        return false;

    const int rok = wpis::rokKsiegowy();
    oOknoEdycji = edycjaZaksiegowanego();
    cTabela = "DZIENNIK";
    cFiltrSql = PredykatSql{"ROK={1}", {rt::Value(rok)}};
    lOdswiezPrzyZmianieDokumentowKsiegowych = false;
    filtr_ = FiltrDziennika();
    zmiana_ = std::make_unique<ZmianaZaznaczonych>(*this, *this);

    Przegladarka = new corekit::ProstaPrzegladarka(drawingArea(), this, gui::Pos(5, 92), gui::Size(), std::string("DZIENNIK"));
    Przegladarka->create();
    Przegladarka->Wiersze = 3;
    WorkSpace = Przegladarka->WorkSpace;
    dodajKolumny();
    Przegladarka->ItemMarked = [this] { UaktualnijZbiornik(); };
    Przegladarka->ItemSelected = [this] { podglad(true); };

    Ramka = new corekit::RamkaPrzyciskow(drawingArea());
    Ramka->dlugoscPrzycisku -= 10;
    Ramka->odstep = 5;
    dodajPrzyciski();
    Ramka->rozmiesc(8);

    show();
    Filtruj();
    return true;
}

void PlanDziennika::dodajKolumny()
{
    corekit::ProstaPrzegladarka& p = *Przegladarka;
    const int ws = WorkSpace;
    // A column of the current row; the block is not called at the end of the table.
    auto kolumna = [&p, ws](std::function<rt::Value(const tbl::WorkArea&)> f, int szer, const std::string& tytul,
                            char typ) {
        return p.addColumn([ws, f = std::move(f)]() -> rt::Value {
            const tbl::WorkArea* a = wiersz(ws);
            return a ? f(*a) : rt::Value();
        }, szer, tytul, typ);
    };
    // Columns of VAT documents: an empty text outside the VAT registers.
    auto vatowa = [&kolumna](std::function<rt::Value(const tbl::WorkArea&)> f, int szer, const std::string& tytul,
                             char typ) {
        return kolumna([f = std::move(f)](const tbl::WorkArea& a) { return tbl::liczbaZPola(a, "REJESTR") != 0 ? f(a) : pusty(); },
                       szer, tytul, typ);
    };
    auto rozliczenie = [&kolumna](std::function<rt::Value(const tbl::WorkArea&)> f, int szer, const std::string& tytul,
                                  char typ) {
        return kolumna([f = std::move(f)](const tbl::WorkArea& a) { return tbl::liczbaZPola(a, "ROZL_TYP") != 0 ? f(a) : pusty(); },
                       szer, tytul, typ);
    };

    const bool ksiazka = wpis::logiczna(wpis::firma("pkpir")) || wpis::logiczna(wpis::firma("powrotNaPKPiR"));
    const bool vat = wpis::firmaCzyWVAT();
    const bool ksef = liczbaFirmy("PobierzRodzajEwidencjiPrzychodow") >= 2 || liczbaFirmy("PobierzRodzajPKPiR") >= 4 ||
                      liczbaFirmy("PobierzRodzajEwidencjiVAT") >= 2;

    kolumna(ikona, 1, "", 'U');
    kolumna([](const tbl::WorkArea&) { return rt::Value(basekit::FunkcjeKsiegowe::dataKsiegowania()); }, 10,
            "Data\rksięgowania", 'D');
    if (basekit::Ewidencje::ewidencjeAktywne())
        p.addColumn("NR_EWID", 5, "Numer\rewidencji", 'N');
    p.addColumn("KONTO", 8, "Konto\rksięgowe", 'N');
    if (ksiazka) {
        kolumna([this](const tbl::WorkArea&) { return rt::Value(kolumnaKsiazki()); }, 6, "Kolumna\rPKPiR", 'N');
        if (niepuste(wpis::ustawieniaFirmy("PKPIR_NR")) && !niepuste(wpis::firma("powrotNaPKPiR")))
            p.addColumn("PKPIR", 5, "Pozycja\rPKPiR", 'N');
        if (liczbaFirmy("iloscWspolnikow") >= 2)
            kolumna([this](const tbl::WorkArea&) { return rt::Value(wspolnik()); }, 8, "Wspólnik", 'C');
    }
    if (wpis::logiczna(wpis::firma("ryczalt"))) {
        rt::Array stawki;
        for (const rt::Decimal& s : KolumnyKsiegi::stawkiRyczaltu(wpis::rokKsiegowy()))
            stawki.emplace_back(s);
        aStawka = rt::Value(std::move(stawki));
        kolumna([this](const tbl::WorkArea&) { return rt::Value(stawkaRyczaltu(aStawka)); }, 7, "Stawka\rryczałtu", 'N');
    }
    p.addColumn("NAZWA_SKR", 25, "Kontrahent", 'C');
    kolumna([](const tbl::WorkArea& a) { return rt::Value(rt::przytnij(tbl::tekstZPola(a, "NIP_KOD") + tbl::tekstZPola(a, "NIP"))); }, 15,
            "NIP", 'C');
    p.hideLastColumn();
    p.addColumn("KRAJ", 10, "Kraj", 'C');
    p.hideLastColumn();
    p.addColumn("NUMER_DOK", 25, "Numer\rdokumentu", 'C');
    if (ksef) {
        p.addColumn("KSEF_TYP", 3, "Typ\rKSeF", 'C');
        p.addColumn("KSEF_REF", 36, "Numer\rKSeF", 'C');
    }
    p.addColumn("DATA", 10, "Data\rdokumentu", 'D');
    // The footer sums of the summed columns (gross, net, VAT) are the browser's.
    kolumna([](const tbl::WorkArea& a) { return rt::Value(FunkcjeDokumentuKsiegowego::sumaBrutto(a)); }, 13, "Brutto", 'Z');
    if (vat) {
        vatowa([](const tbl::WorkArea& a) { return rt::Value(FunkcjeDokumentuKsiegowego::sumaNetto(a)); }, 13, "Netto", 'Z');
        vatowa([](const tbl::WorkArea& a) { return rt::Value(FunkcjeDokumentuKsiegowego::sumaVat(a)); }, 13, "VAT", 'Z');
    }
    p.addColumn("WALUTA", 3, "Waluta", 'C');
    p.hideLastColumn();
    if (vat) {
        vatowa([](const tbl::WorkArea& a) { return rt::Value(tbl::liczbaZPola(a, "MIES_VAT")); }, 3, "MV", 'N');
        kolumna([](const tbl::WorkArea& a) {
            return tbl::liczbaZPola(a, "REJESTR") != 0 ? rt::Value(dataObowiazkuPodatkowego(a)) : rt::Value();
        }, 3, "Data ob.\rpodatkowego", 'D');
        p.addColumn("REJESTR", 5, "Rejestr\rVAT", 'N');
        kolumna([](const tbl::WorkArea& a) {
            return rt::Value(corekit::PoleTypuTransakcji::typTransakcji(tbl::liczbaZPola(a, "TYP_FAKT"), tbl::liczbaZPola(a, "REJESTR")));
        }, 10, "Transakcja", 'C');
        vatowa([](const tbl::WorkArea& a) { return rt::Value(rt::przytnij(tbl::tekstZPola(a, "OZN_VAT"))); }, 5,
               "Oznaczenie\rdokumentu\rVAT", 'C');
        kolumna([](const tbl::WorkArea& a) {
            return tbl::liczbaZPola(a, "REJESTR") > 1 ? rt::Value(procent(tbl::kwotaZPola(a, "BEZODL_P"), 0)) : rt::Value();
        }, 7, "Odliczenie\rVAT", 'N');
    }
    if (!wpis::zmiennaLogiczna("Ryczalt"))
        kolumna([](const tbl::WorkArea& a) {
            return tbl::liczbaZPola(a, "KSIEGA") > 8 ? rt::Value(procent(tbl::kwotaZPola(a, "BEZKUP_P"), 2)) : rt::Value();
        }, 9, "KUP", 'N');
    rozliczenie([](const tbl::WorkArea& a) { return rt::Value(a.getD("TERMIN_P").toString()); }, 10, "Termin\rpłatności", 'D');
    rozliczenie([](const tbl::WorkArea& a) { return rt::Value(rt::przytnij(tbl::tekstZPola(a, "FORMA_P"))); }, 20, "Forma\rpłatności",
                'C');
    rozliczenie([](const tbl::WorkArea& a) { return rt::Value(tbl::kwotaZPola(a, "WARTOSC_Z")); }, 13, "Zapłacono\rdotychczas", 'Z');
    p.addColumn("OPIS", 40, "Opis\rzdarzenia gospodarczego", 'C');
    kolumna([](const tbl::WorkArea& a) {
        const int n = tbl::liczbaZPola(a, "NAJEM_TYP");
        return rt::Value(std::string(n == 1 ? "Przychód" : n == 2 ? "Koszt" : "Brak"));
    }, 13, "Najem\rpodnajem,\rdzierżawa", 'C');
    kolumna([](const tbl::WorkArea& a) { return rt::Value(rt::przytnij(tbl::tekstZPola(a, "UWAGI"))); }, 40, "Uwagi", 'C');
    if (tbl::XDLISSQLTABLE("DZIENNIK"))
        p.hideLastColumn();
    p.addColumn("NOTATKI", 20, "Notatki", 'C');
}

void PlanDziennika::dodajPrzyciski()
{
    corekit::RamkaPrzyciskow& r = *Ramka;
    r.dodaj("Podgląd", 15, rt::Value(137), [this] {
        if (Przegladarka && Przegladarka->ItemSelected)
            Przegladarka->ItemSelected();
    })->skrotKlawiszowy(F2);
    r.dodaj("Klonuj", 119, rt::Value(1743), [this] { klonuj(); })->skrotKlawiszowy(F3);
    r.dodaj("Edytuj", 8, rt::Value(142), [this] { edytuj(); })->skrotKlawiszowy(F4);
    r.dodaj("Zaznacz", 9, rt::Value(188), [this] { Zaznacz(); });
    r.dodaj("Z/O zmień", 9, {}, [this] { ZmienZaznaczenie(); });
    r.dodaj(niepuste(wpis::firma("gospodarkaMagazynowa")) ? "     Dokument mag" : "Faktura", 131, rt::Value(1586),
            [this] { wyszukajDokumentMagazynowy(); });
    r.dodaj("Drukuj", 4, rt::Value(138), [this] { drukuj(); })->skrotKlawiszowy(F5);
    r.dodaj("Filtry", 16, rt::Value(139), [this] { ustawFiltr(); })->skrotKlawiszowy(F6);
    r.dodaj("Zestawienie", 18, rt::Value(140), [this] { zestawienieMenu(Ramka->nacisniety()); })->skrotKlawiszowy(F7);
    r.dodaj("Storno", 162, rt::Value(141), [this] { storno(); })->skrotKlawiszowy(F8);
    r.dodaj("Zły dług", 95, rt::Value(1839), [this] { zlyDlug(); })->skrotKlawiszowy(F9);
    r.dodaj("Inne", 117, {}, [this] { inne(Ramka->nacisniety()); });

    // With marks the one question covers the run: each document goes without its own.
    // The list is read again at once when documents went away.
    auto zaznaczone = std::make_shared<bool>(false);
    auto odswiez = [this] {
        if (cDataOdswiezenia != basekit::FunkcjeKsiegowe::dataOstatniejModyfikacji())
            Filtruj(false);
    };
    dodajDlaZaznaczonych("Usuń", 12, rt::Value(1538),
                         {[] { return rt::PYTANIE("Czy jesteś pewien, że chcesz usunąć wybrane dokumenty?"); },
                          {}, [this] { usun(); }, odswiez});
    dodajDlaZaznaczonych(
        "Odksięguj", 10, rt::Value(1841),
        {[] {
             return rt::PYTANIE("Dokumenty zostaną umieszczone w oknie wprowadzania dokumentów. Czy jesteś pewien, że "
                                "chcesz odksięgować wybrane dokumenty?");
         },
         [this, zaznaczone] { *zaznaczone = przynajmniejJedenZaznaczony(); },
         [this, zaznaczone] { odKsieguj(WorkSpace, *zaznaczone); }, odswiez});
    // F9 stays with "Zły dług": one key bound to two buttons would run neither.
    r.dodaj("Wyszukaj", 5, rt::Value(334), [this] { wyszukaj(); });
    if (basekit::Ewidencje::ewidencjeAktywne())
        r.dodaj("Ewidencja", 18, rt::Value(1536), [] { corekit::WyborEwidencji::zmienPokazywana(); })->skrotKlawiszowy(F11);
}

bool PlanDziennika::naBiezacym() const
{
    tbl::WorkArea* a = obszarNr(WorkSpace);
    if (!a)
        return false;
    tbl::WorkAreas::instance().select(WorkSpace);
    return !a->eof();
}

// ---- filter ------------------------------------------------------------------------------

OknoFiltruDziennika* PlanDziennika::ustawFiltr()
{
    return OknoFiltruDziennika::ustawFiltr(
        filtr_.Zaznacznik, filtr_.Filtr,
        [this](const FiltrDziennika::Zaznaczniki& z, const FiltrDziennika::Wartosci& f) { aktualizujFiltr(z, f); },
        widget());
}

PlanDziennika& PlanDziennika::aktualizujFiltr(const FiltrDziennika::Zaznaczniki& zaznacznik,
                                              const FiltrDziennika::Wartosci& filtr)
{
    filtr_.Zaznacznik = zaznacznik;
    filtr_.Filtr = filtr;
    return aktualizujFiltr();
}

PlanDziennika& PlanDziennika::aktualizujFiltr()
{
    const WarunekDziennika& w = filtr_.aktualizuj(numerEwidencji);
    Zaznacznik.assign(filtr_.Zaznacznik.begin(), filtr_.Zaznacznik.end());
    Filtr.assign(filtr_.Filtr.begin(), filtr_.Filtr.end());
    if (tbl::WorkArea* a = obszarNr(WorkSpace)) {
        tbl::WorkAreas::instance().select(WorkSpace);
        w.zastosuj(*a);
        // A row the new filter refuses is not kept: the list starts from its top.
        if (!a->eof() && !w.bezWarunkow() && !w.pasuje(*a))
            a->goTop();
    }
    cFiltrSql = w.predykat();
    if (Przegladarka)
        Przegladarka->refreshAll();
    return *this;
}

PlanDziennika& PlanDziennika::Filtruj(bool lSkocz)
{
    const Filtrowanie f(*this);
    std::string tytul = Tytul;
    if (corekit::WyborEwidencji::CzyPowinienPokazacNumer(numerEwidencji))
        tytul += " [" + basekit::Ewidencje::pelenNumer(numerEwidencji) + "]";
    setTitle(tytul);
    const std::uint64_t stempel = basekit::FunkcjeKsiegowe::dataOstatniejModyfikacji();
    if (cDataOdswiezenia != stempel) {
        cDataOdswiezenia = stempel;
        FiltrDziennika::przeliczNumeracjeKsiegi(numerEwidencji);
    }
    aktualizujFiltr();
    if (lSkocz && Przegladarka)
        Przegladarka->skoczNaKoniec();
    UaktualnijZbiornik();
    return *this;
}

void PlanDziennika::setInputFocus()
{
    if (!filtrowanie() && cDataOdswiezenia != basekit::FunkcjeKsiegowe::dataOstatniejModyfikacji())
        Filtruj(false);
    PlanDokumentu::setInputFocus();
}

// ---- documents ---------------------------------------------------------------------------

corekit::OknoEdycji* PlanDziennika::klonuj()
{
    if (!naBiezacym())
        return nullptr;
    tbl::WorkArea& a = *obszarNr(WorkSpace);
    const std::uint32_t n = a.recNo();
    auto e = std::make_unique<EdycjaWpisu>("Klonowanie dokumentu", 0, 0, nullptr, a.getD("DATA"));
    if (!e->Init())
        return nullptr;
    // The editor has opened WPISY for itself; the form is filled from the journal row and
    // then turned into a new entered document, saved into WPISY.
    tbl::SelectGuard wybrany;
    const int wlasny = e->WorkSpace;
    a.goTo(n);
    tbl::WorkAreas::instance().select(WorkSpace);
    e->WorkSpace = WorkSpace;
    e->Rekord = tbl::XDLISSQLTABLE() ? 1 : static_cast<long>(n);
    e->lEdycjaZaksiegowanegoDokumentu = true;
    e->WypelnijPola(false, false, true);
    e->lEdycjaZaksiegowanegoDokumentu = false;
    e->UaktualnijPolaDlaKlonowania();
    e->Rekord = 0;
    e->WorkSpace = wlasny;
    a.goTo(n);
    EdycjaWpisu* okno = e.get();
    gui::OknoBazowe::samodzielne(std::move(e));
    return okno;
}

corekit::OknoEdycji* PlanDziennika::edytuj()
{
    if (!naBiezacym())
        return nullptr;
    if (!rt::PYTANIEZMOZLIWOSCIAZAPAMIETANIA("Czy na pewno chcesz edytować zaksięgowany dokument?"))
        return nullptr;
    // The preview put its own editor class here.
    oOknoEdycji = edycjaZaksiegowanego();
    return Plan::edytuj("Edycja zaksięgowanego dokumentu");
}

bool PlanDziennika::usun()
{
    if (!naBiezacym())
        return false;
    if (FunkcjeDokumentuKsiegowego::dotyczyOkresuZamknietego(*obszarNr(WorkSpace)) && !ZamknijOkres::pytanie())
        return false;
    if (przynajmniejJedenZaznaczony())
        PlanDokumentu::Usun(true, rt::Value(true));
    else
        PlanDokumentu::Usun();
    return true;
}

bool PlanDziennika::odKsieguj(int obszarDziennika, bool bezPytania)
{
    return Odksiegowanie::odKsieguj(obszarDziennika, bezPytania);
}

void PlanDziennika::storno(std::span<const rt::Value> argumenty)
{
    if (!naBiezacym())
        return;
    Storno::storno(WorkSpace, argumenty);
    // The counter-document is a new row of the journal: show it at once.
    if (Przegladarka)
        Przegladarka->refreshAll();
}

void PlanDziennika::zlyDlug()
{
    if (!naBiezacym())
        return;
    ZlyDlug::zlyDlug(WorkSpace);
}

void PlanDziennika::wyszukajDokumentMagazynowy()
{
    if (!naBiezacym())
        return;
    if (wyszukiwanieDokumentuMagazynowego) {
        wyszukiwanieDokumentuMagazynowego();
        return;
    }
    if (wpis::jestOperacja("WyszukajDokumentMagazynowy", "wyszukaj")) {
        wpis::wywolajKlase("WyszukajDokumentMagazynowy", "wyszukaj");
        return;
    }
    rt::NIEPOWODZENIE("Wyszukiwanie dokumentu magazynowego nie jest dostępne: moduł magazynowy nie jest zainstalowany.");
}

corekit::CustomMenu* PlanDziennika::zestawienieMenu(gui::Kontrolka* przycisk)
{
    return ZestawienieDziennika::zestawienieMenu(przycisk, filtr_.warunek(), this);
}

// ---- printing ----------------------------------------------------------------------------

void PlanDziennika::drukujWydruk(const char* nazwa, const std::string& opis)
{
    tbl::WorkArea* a = obszarNr(WorkSpace);
    if (!a)
        return;
    tbl::WorkAreas::instance().select(WorkSpace);
    // The printout covers every row of the filtered journal, in the list's order.
    rt::Array rekordy;
    {
        const bool eof = a->eof();
        const std::uint32_t biezacy = a->recNo();
        for (a->goTop(); !a->eof(); a->skip(1))
            rekordy.emplace_back(static_cast<long long>(a->recNo()));
        if (eof) {
            a->goBottom();
            if (!a->eof())
                a->skip(1);
        } else {
            a->goTo(biezacy);
        }
    }
    rt::Array kryteria;
    for (const std::string& k : kryterium())
        kryteria.emplace_back(k);
    formprint::Wydruki::zglos(nazwa, opis,
                              rt::Array{rt::Value(title()), rt::Value(WorkSpace), rt::Value(std::move(kryteria)),
                                        rt::Value(std::move(rekordy))});
    tbl::WorkAreas::instance().select(WorkSpace);
}

void PlanDziennika::drukuj() { drukujWydruk(Wydruk, "Ewidencja dokumentów zaksięgowanych"); }

void PlanDziennika::drukujWgKontKsiegowych() { drukujWydruk(WydrukWgKont, "Dokumenty według kont księgowych"); }

// ---- menus and search --------------------------------------------------------------------

void PlanDziennika::dodajDoInne(corekit::CustomMenu& menu)
{
    menu.addSeparator();
    menu.addItem("Drukuj ~wg kont księgowych", [this] { drukujWgKontKsiegowych(); });
}

corekit::CustomMenu* PlanDziennika::inne(gui::Kontrolka* przycisk)
{
    QWidget* przy = przycisk ? przycisk->widget() : widget();
    menuInne_ = std::make_unique<corekit::CustomMenu>(przy);
    menuInne_->create();
    if (zmiana_)
        zmiana_->dodajDoInne(*menuInne_);
    dodajDoInne(*menuInne_);
    menuInne_->popup(przy, QPoint(0, 0));
    return menuInne_.get();
}

void PlanDziennika::wyszukaj()
{
    if (!obszarNr(WorkSpace))
        return;
    tbl::WorkAreas::instance().select(WorkSpace);
    corekit::OknoModalne okno(gui::Size(400, 105), "Wyszukaj");
    okno.create();
    gui::Kontrolka* d = okno.drawingArea();
    new corekit::Napis(d, gui::Pos(10, 75), "Szukaj w");
    auto* pole = new corekit::PoleZwijane(d, gui::Pos(120, 75 - 180), gui::Size(260, 200));
    pole->create();
    pole->addItem("Kontrahent", rt::Value(1));
    pole->addItem("Numer dokumentu", rt::Value(2));
    pole->ustawDana(rt::Value(1));
    new corekit::Napis(d, gui::Pos(10, 45), "Tekst");
    auto* szukany = new corekit::PoleTekstowe(d, gui::Pos(120, 45), gui::Size(260, 20), 60);
    szukany->create();
    const int w = okno.drawingAreaCurrentSize().w;
    auto* ok = new corekit::PrzyciskZIkona(d, gui::Pos((w - 210) / 2, 10), gui::Size(100, 25), "OK", 9);
    ok->create();
    ok->activate = [this, &okno, pole, szukany] {
        const rt::Value wybor = pole->pobierzDana();
        const bool numer = wybor.isNumber() && wybor.asNumber().toInt64() == 2;
        if (wyszukajOd(numer ? "NUMER_DOK" : "NAZWA_SKR", wpis::tekst(szukany->pobierzDana())))
            okno.destroy();
        else
            rt::NIEPOWODZENIE("Nie znaleziono dokumentu.");
    };
    auto* anuluj = new corekit::PrzyciskZIkona(d, gui::Pos((w - 210) / 2 + 110, 10), gui::Size(100, 25), "Anuluj", 24);
    anuluj->create();
    anuluj->activate = [&okno] { okno.destroy(); };
    okno.showModal();
}

bool PlanDziennika::wyszukajOd(const std::string& pole, const std::string& szukany)
{
    tbl::WorkArea* a = obszarNr(WorkSpace);
    const std::string s = rt::upper(rt::przytnij(szukany));
    if (!a || s.empty())
        return false;
    tbl::WorkAreas::instance().select(WorkSpace);
    // From the row after the current one to the end, then from the top: the first row
    // whose field contains the text, without regard to letter case.
    const bool eof = a->eof();
    const std::uint32_t start = eof ? 0 : a->recNo();
    auto pasuje = [&] { return rt::upper(a->getC(pole)).find(s) != std::string::npos; };
    if (!eof) {
        for (a->skip(1); !a->eof(); a->skip(1))
            if (pasuje()) {
                Przegladarka->refreshAll();
                return true;
            }
    }
    for (a->goTop(); !a->eof() && a->recNo() != start; a->skip(1))
        if (pasuje()) {
            Przegladarka->refreshAll();
            return true;
        }
    if (start != 0 && !a->eof() && pasuje()) {
        Przegladarka->refreshAll();
        return true;
    }
    if (start != 0)
        a->goTo(start);
    return false;
}

// ---- by name -----------------------------------------------------------------------------

namespace {

// `PlanDziennika():new()` opens the window (it lives until the user closes it);
// `PlanDziennika():odKsieguj(workArea[, withoutQuestion])` un-posts, as the preview
// editor calls it.
RT_REGISTER_CLASS("PlanDziennika", std::function<std::shared_ptr<rt::Object>()>([] {
    PlanDziennika::initClass();
    auto k = std::make_shared<rt::ClassObject>("PlanDziennika", [](std::span<const rt::Value>) -> rt::Value {
        auto okno = std::make_unique<PlanDziennika>();
        if (!okno->init(nullptr))
            return {};
        gui::OknoBazowe::samodzielne(std::move(okno));
        return rt::Value(true);
    });
    k->addClassMethod("odKsieguj", [](std::span<const rt::Value> a) -> rt::Value {
        const int n = !a.empty() && a[0].isNumber() ? static_cast<int>(a[0].asNumber().toInt64()) : 0;
        const bool bezPytania = a.size() > 1 && a[1].isLogical() && a[1].asLogical();
        return rt::Value(PlanDziennika::odKsieguj(n, bezPytania));
    });
    k->addClassMethod("initClass", [](std::span<const rt::Value>) -> rt::Value {
        PlanDziennika::initClass();
        return {};
    });
    return std::static_pointer_cast<rt::Object>(k);
}));

} // namespace

} // namespace ksiegi
