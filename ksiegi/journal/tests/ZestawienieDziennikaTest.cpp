// The journal summaries: which book codes feed revenue, costs and off-balance for the tax
// book and the lump sum, the sums under a filter with and without the entered documents on
// both back ends, the summary by ledger accounts, the two windows with their print
// requests and the summary menu.
#include "ksiegi/journal/ZestawienieDziennika.h"
#include "ksiegi/journal/FunkcjeDokumentuKsiegowego.h"

#include "support/filtrDaneDziennika.h"

#include "basekit/Ewidencje.h"
#include "cardkit/PlanKont.h"
#include "corekit/CustomMenu.h"
#include "corekit/PoleZlotowki.h"
#include "corekit/Przegladarka.h"
#include "corekit/PrzyciskZIkona.h"
#include "formprint/Wydruki.h"
#include "gui/Pilot.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

using ksiegi::FiltrDziennika;
using ksiegi::KontoZestawienia;
using ksiegi::KwotyZestawienia;
using ksiegi::ZestawienieDziennika;
using ksiegi::ZestawienieOgolne;
using testy::D;
using Grupa = ZestawienieDziennika::Grupa;
using Zaplecze = ZestawienieDziennika::Zaplecze;

namespace {

constexpr int WSZYSTKIE = basekit::Ewidencje::WSZYSTKIE;

KwotyZestawienia K(const char* brutto, const char* netto, const char* vat) { return {D(brutto), D(netto), D(vat)}; }

class ZestawienieDziennikaTest : public testy::DaneFiltraDziennika {
protected:
    void SetUp() override
    {
        DaneFiltraDziennika::SetUp();
        rt::Zmienne::instance().set("Ryczalt", false);
        formprint::Wydruki::wyczysc();
    }

    // An entered document: the same record in WPISY.
    void wpis(const std::string& numer, const Pola& pola) { zapisz("WPISY", numer, rt::Date(2025, 1, 12), pola); }

    // Runs f and answers how many summary windows it opened; each is closed at once, so a
    // window that should not open fails the test instead of waiting for a user.
    static int oknaPodczas(const std::function<void()>& f)
    {
        int n = 0;
        gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
            if (dynamic_cast<ksiegi::OknoZestawieniaDziennika*>(&o) || dynamic_cast<ksiegi::OknoZestawieniaWgKont*>(&o))
                ++n;
            o.destroy();
        });
        f();
        if (gui::OknoBazowe::oczekujaceModalne() > 0) {   // nothing opened: use the answer up
            corekit::OknoModalne puste(gui::Size(10, 10), "");
            puste.create();
            puste.showModal();
        }
        return n;
    }

    void konto(int rok, int numer, const std::string& nazwa)
    {
        cardkit::KontoKsiegowe k;
        k.rok = rok;
        k.konto = numer;
        k.nazwa = nazwa;
        cardkit::PlanKont::zapisz(k);
    }

    // A tax-book journal of January with one February row, pro-forma rows, codes outside
    // every group, a net-only (0 %) amount and VAT costs above VAT revenue.
    void dziennikKsiegi()
    {
        dokument("S/1", {{"KSIEGA", 7}, {"KONTO", 701}, {"NETTO22", D("100.00")}, {"VAT22", D("23.00")}});
        dokument("S/2", {{"KSIEGA", 8}, {"KONTO", 702}, {"NETTO0", D("50.00")}});
        dokument("Z/1", {{"KSIEGA", 13}, {"KONTO", 401}, {"NETTO22", D("40.00")}, {"VAT22", D("30.00")}});
        dokument("Z/2", {{"KSIEGA", 14}, {"KONTO", 401}, {"NETTO07", D("10.00")}, {"VAT07", D("0.80")}});
        dokument("Z/3", {{"KSIEGA", 10}, {"KONTO", 402}, {"NETTOZWOL", D("5.55")}});
        dokument("P/1", {{"KSIEGA", 16}, {"KONTO", 900}, {"NETTO22", D("1000.00")}, {"VAT22", D("230.00")}});
        dokument("X/15", {{"KSIEGA", 15}, {"KONTO", 500}, {"NETTO22", D("7.00")}, {"VAT22", D("1.61")}});
        dokument("X/9", {{"KSIEGA", 9}, {"KONTO", 500}, {"NETTO_NP", D("3.00")}});
        dokument("X/0", {{"KSIEGA", 0}, {"KONTO", 0}, {"NETTO22", D("2.00")}, {"VAT22", D("0.46")}});
        dokument("FP/1", {{"KSIEGA", 7}, {"KONTO", 701}, {"OZN_VAT", " FP "}, {"NETTO22", D("999.00")}});
        dokument("FP/2", {{"KSIEGA", 13}, {"KONTO", 401}, {"OZN_VAT", "FP"}, {"NETTO22", D("999.00")}});
        dokument("LUTY", {{"KSIEGA", 7}, {"KONTO", 701}, {"MIES_KS", 2}, {"NETTO22", D("500.00")}, {"VAT22", D("115.00")}});
    }

    // The filter "month of booking: January" (slot 1).
    static ksiegi::WarunekDziennika styczen()
    {
        FiltrDziennika::Zaznaczniki z{};
        FiltrDziennika::Wartosci f = FiltrDziennika::wartosciPoczatkowe(2025, 1);
        z[0] = true;
        f[0] = 1;
        return FiltrDziennika::zbuduj(z, f, WSZYSTKIE, 2025);
    }
    static ksiegi::WarunekDziennika bezFiltra()
    {
        return FiltrDziennika::zbuduj({}, FiltrDziennika::wartosciPoczatkowe(2025, 1), WSZYSTKIE, 2025);
    }
    // The filter "ledger account" (slot 5).
    static ksiegi::WarunekDziennika naKoncie(int konto)
    {
        FiltrDziennika::Zaznaczniki z{};
        FiltrDziennika::Wartosci f = FiltrDziennika::wartosciPoczatkowe(2025, 1);
        z[4] = true;
        f[4] = konto;
        return FiltrDziennika::zbuduj(z, f, WSZYSTKIE, 2025);
    }
};


void oczekuj(const ZestawienieOgolne& z, const KwotyZestawienia& przychody, const KwotyZestawienia& koszty,
             const KwotyZestawienia& poza, const KwotyZestawienia& dochod)
{
    EXPECT_EQ(z.aPrzychody, przychody);
    EXPECT_EQ(z.aKoszty, koszty);
    EXPECT_EQ(z.aPozaBilansowe, poza);
    EXPECT_EQ(z.aDochod, dochod);
}

TEST_F(ZestawienieDziennikaTest, KodKsiegiWyznaczaGrupe)
{
    struct Przypadek {
        int ksiega;
        bool ryczalt;
        Grupa grupa;
    };
    const std::vector<Przypadek> przypadki{
        {7, false, Grupa::Przychody},  {8, false, Grupa::Przychody},      {10, false, Grupa::Koszty},
        {11, false, Grupa::Koszty},    {12, false, Grupa::Koszty},        {13, false, Grupa::Koszty},
        {14, false, Grupa::Koszty},    {16, false, Grupa::PozaBilansowe}, {0, false, Grupa::Brak},
        {9, false, Grupa::Brak},       {15, false, Grupa::Brak},          {17, false, Grupa::Brak},
        {6, false, Grupa::Brak},       {1, true, Grupa::Przychody},       {7, true, Grupa::Przychody},
        {13, true, Grupa::Przychody},  {16, true, Grupa::Przychody},      {5, true, Grupa::Brak},
        {0, true, Grupa::Brak},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(ZestawienieDziennika::grupa(p.ksiega, p.ryczalt), p.grupa)
            << "KSIEGA " << p.ksiega << (p.ryczalt ? " ryczałt" : " księga");

    EXPECT_TRUE(ZestawienieDziennika::proForma("FP"));
    EXPECT_TRUE(ZestawienieDziennika::proForma(" FP "));
    EXPECT_FALSE(ZestawienieDziennika::proForma(""));
    EXPECT_FALSE(ZestawienieDziennika::proForma("FPX"));
    EXPECT_FALSE(ZestawienieDziennika::proForma("RO"));
}

// One journal, one filter, both back ends: the groups of the tax book, the rows left out,
// the income per column (negative VAT income stays negative), then the entered documents
// added to the same groups.
TEST_F(ZestawienieDziennikaTest, KsiegaPodatkowaZWpisamiIBezNaObuZapleczach)
{
    dziennikKsiegi();
    wpis("W/1", {{"KSIEGA", 7}, {"KONTO", 701}, {"NETTO22", D("10.00")}, {"VAT22", D("2.30")}});
    wpis("W/2", {{"KSIEGA", 16}, {"KONTO", 900}, {"NETTO22", D("1.00")}, {"VAT22", D("0.23")}});
    wpis("W/FP", {{"KSIEGA", 13}, {"KONTO", 401}, {"OZN_VAT", "FP"}, {"NETTO22", D("77.00")}});
    wpis("W/LUTY", {{"KSIEGA", 13}, {"KONTO", 401}, {"MIES_KS", 2}, {"NETTO22", D("88.00")}});

    for (Zaplecze zaplecze : {Zaplecze::Dbf, Zaplecze::Sql}) {
        SCOPED_TRACE(zaplecze == Zaplecze::Dbf ? "DBF" : "SQL");
        const ZestawienieDziennika z(styczen(), zaplecze);
        bool blad = true;
        oczekuj(z.oblicz(false, false, &blad), K("173.00", "150.00", "23.00"), K("86.35", "55.55", "30.80"),
                K("1230.00", "1000.00", "230.00"), K("86.65", "94.45", "-7.80"));
        EXPECT_FALSE(blad);
        oczekuj(z.oblicz(true, false, &blad), K("185.30", "160.00", "25.30"), K("86.35", "55.55", "30.80"),
                K("1231.23", "1001.00", "230.23"), K("98.95", "104.45", "-5.50"));
        EXPECT_FALSE(blad);
        EXPECT_TRUE(z.saNiezaksiegowane());
        // A filter no entered document passes.
        EXPECT_FALSE(ZestawienieDziennika(naKoncie(702), zaplecze).saNiezaksiegowane());
    }
}

TEST_F(ZestawienieDziennikaTest, RyczaltLiczyTylkoPrzychodBezKodow0I5)
{
    dokument("R/1", {{"KSIEGA", 1}, {"NETTO22", D("100.00")}, {"VAT22", D("23.00")}});
    dokument("R/7", {{"KSIEGA", 7}, {"NETTO0", D("10.00")}});
    dokument("R/16", {{"KSIEGA", 16}, {"NETTO22", D("1.00")}, {"VAT22", D("0.23")}});
    dokument("R/5", {{"KSIEGA", 5}, {"NETTO22", D("400.00")}, {"VAT22", D("92.00")}});
    dokument("R/0", {{"KSIEGA", 0}, {"NETTO22", D("300.00")}});
    dokument("R/FP", {{"KSIEGA", 1}, {"OZN_VAT", " FP"}, {"NETTO22", D("300.00")}});
    rt::Zmienne::instance().set("Ryczalt", true);
    for (Zaplecze zaplecze : {Zaplecze::Dbf, Zaplecze::Sql}) {
        SCOPED_TRACE(zaplecze == Zaplecze::Dbf ? "DBF" : "SQL");
        const ZestawienieOgolne z = ZestawienieDziennika(bezFiltra(), zaplecze).oblicz(false);
        oczekuj(z, K("134.23", "111.00", "23.23"), K("0", "0", "0"), K("0", "0", "0"), K("134.23", "111.00", "23.23"));
    }
}

// Several filters: the two back ends give the same general and account sums.
TEST_F(ZestawienieDziennikaTest, ObaZapleczaDajaTeSameSumy)
{
    dziennikKsiegi();
    wpis("W/1", {{"KSIEGA", 13}, {"KONTO", 401}, {"NETTO22", D("10.00")}, {"VAT22", D("2.30")}});
    konto(2025, 401, "Materiały");
    for (const ksiegi::WarunekDziennika& w : {bezFiltra(), styczen(), naKoncie(401), naKoncie(555)}) {
        SCOPED_TRACE(w.predykat().tekst);
        const ZestawienieDziennika dbf(w, Zaplecze::Dbf);
        const ZestawienieDziennika sql(w, Zaplecze::Sql);
        for (bool zWpisami : {false, true}) {
            const ZestawienieOgolne a = dbf.oblicz(zWpisami, false);
            const ZestawienieOgolne b = sql.oblicz(zWpisami, false);
            EXPECT_EQ(a.aPrzychody, b.aPrzychody);
            EXPECT_EQ(a.aKoszty, b.aKoszty);
            EXPECT_EQ(a.aPozaBilansowe, b.aPozaBilansowe);
            EXPECT_EQ(a.aDochod, b.aDochod);
        }
        EXPECT_EQ(dbf.wgKont(2025), sql.wgKont(2025));
        EXPECT_EQ(dbf.saNiezaksiegowane(), sql.saNiezaksiegowane());
    }
    // The filter does narrow: the account filter sums account 401 alone.
    EXPECT_EQ(ZestawienieDziennika(naKoncie(401), Zaplecze::Sql).oblicz(false, false).aKoszty,
              K("80.80", "50.00", "30.80"));
}

// Every book code counts by account (0, 9 and 15 too), pro-forma rows do not, two rows of
// one account make one row, accounts ascend whatever the order of the documents, an
// account missing from the chart keeps an empty name.
TEST_F(ZestawienieDziennikaTest, ZestawienieWgKont)
{
    dziennikKsiegi();
    konto(2025, 401, "Materiały");
    konto(2025, 701, "Sprzedaż towarów");
    konto(2025, 900, "Pozabilansowe");
    for (Zaplecze zaplecze : {Zaplecze::Dbf, Zaplecze::Sql}) {
        SCOPED_TRACE(zaplecze == Zaplecze::Dbf ? "DBF" : "SQL");
        const std::vector<KontoZestawienia> oczekiwane{
            {0, "", D("2.00"), D("0.46"), D("2.46")},
            {401, "Materiały", D("50.00"), D("30.80"), D("80.80")},
            {402, "", D("5.55"), D("0"), D("5.55")},
            {500, "", D("10.00"), D("1.61"), D("11.61")},
            {701, "Sprzedaż towarów", D("100.00"), D("23.00"), D("123.00")},
            {702, "", D("50.00"), D("0"), D("50.00")},
            {900, "Pozabilansowe", D("1000.00"), D("230.00"), D("1230.00")},
        };
        EXPECT_EQ(ZestawienieDziennika(styczen(), zaplecze).wgKont(), oczekiwane);
    }
}

// The names come from the chart of the accounting year, not from the documents' year.
TEST_F(ZestawienieDziennikaTest, NazwaKontaZRokuKsiegowego)
{
    dokument("S/2024", {{"ROK", 2024}, {"KONTO", 701}, {"NETTO22", D("1.00")}});
    konto(2024, 701, "Nazwa z 2024");
    konto(2025, 701, "Nazwa z 2025");
    ksiegi::WarunekDziennika w = bezFiltra();
    w.rok = 2024;
    for (Zaplecze zaplecze : {Zaplecze::Dbf, Zaplecze::Sql}) {
        const std::vector<KontoZestawienia> k = ZestawienieDziennika(w, zaplecze).wgKont();
        ASSERT_EQ(k.size(), 1u);
        EXPECT_EQ(k[0].nazwa, "Nazwa z 2025");
    }
}

// Only pro-forma documents: zeros in the general window, "Brak danych" and no window for
// the accounts.
TEST_F(ZestawienieDziennikaTest, TylkoProFormaDajeZeraIBrakDanych)
{
    dokument("FP/1", {{"KSIEGA", 7}, {"KONTO", 701}, {"OZN_VAT", "FP"}, {"NETTO22", D("10.00")}});
    dokument("FP/2", {{"KSIEGA", 13}, {"KONTO", 401}, {"OZN_VAT", " FP "}, {"NETTO22", D("10.00")}});
    const ZestawienieDziennika z(bezFiltra(), Zaplecze::Dbf);

    bool pokazane = false;
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
        auto* okno = dynamic_cast<ksiegi::OknoZestawieniaDziennika*>(&o);
        ASSERT_NE(okno, nullptr);
        pokazane = true;
        for (int w = 0; w < 4; ++w)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(okno->pole(w, k)->liczba(), rt::Decimal(0));
        okno->przyciskOk()->nacisnij();
    });
    z.zestawienie(nullptr);
    EXPECT_TRUE(pokazane);

    komunikaty->clear();
    EXPECT_EQ(oknaPodczas([&] { z.zestawienieWgKontKsiegowych(nullptr); }), 0);
    EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{"Brak danych"});
}

// The general window: no question without entered documents; with some, "no" sums the
// journal alone and "yes" adds them; the fields show the figures and "Drukuj" hands the
// four groups to the print layer with the journal window, the window staying open.
TEST_F(ZestawienieDziennikaTest, OknoZestawieniaPytaIDrukuje)
{
    dziennikKsiegi();
    const ZestawienieDziennika z(styczen(), Zaplecze::Dbf);
    corekit::OknoModalne plan(gui::Size(200, 100), "Ewidencja dokumentów zaksięgowanych");

    std::vector<rt::Decimal> przychodNetto;
    auto czytaj = [&](gui::OknoBazowe& o) {
        auto* okno = dynamic_cast<ksiegi::OknoZestawieniaDziennika*>(&o);
        ASSERT_NE(okno, nullptr);
        EXPECT_EQ(okno->title(), "Zestawienie");
        przychodNetto.push_back(okno->pole(0, 1)->liczba());
        EXPECT_EQ(okno->pole(3, 2)->liczba(), okno->zestawienie().aDochod.vat);
        EXPECT_EQ(okno->pole(2, 0)->liczba(), D("1230.00"));
        okno->przyciskDrukuj()->nacisnij();
        EXPECT_EQ(okno->status(), 1);
        okno->przyciskOk()->nacisnij();
    };

    gui::Pilot::gdyModalne(czytaj);
    z.zestawienie(&plan);   // no entered documents: no question

    wpis("W/1", {{"KSIEGA", 7}, {"KONTO", 701}, {"NETTO22", D("10.00")}, {"VAT22", D("2.30")}});
    komunikaty->answer(false);
    gui::Pilot::gdyModalne(czytaj);
    z.zestawienie(&plan);
    komunikaty->answer(true);
    gui::Pilot::gdyModalne(czytaj);
    z.zestawienie(&plan);
    EXPECT_EQ(komunikaty->pendingAnswers(), 0u);
    int pytania = 0;
    for (const std::string& t : komunikaty->texts())
        pytania += t == "Czy w zestawieniu chcesz uwzględnić dokumenty jeszcze nie zaksięgowane?";
    EXPECT_EQ(pytania, 2);
    EXPECT_EQ(przychodNetto, (std::vector<rt::Decimal>{D("150.00"), D("150.00"), D("160.00")}));

    const auto& zlecenia = formprint::Wydruki::zlecenia();
    ASSERT_EQ(zlecenia.size(), 3u);
    const formprint::ZlecenieWydruku& ostatnie = zlecenia.back();
    EXPECT_EQ(ostatnie.nazwa, "DrukujDziennikZestawienie");
    ASSERT_EQ(ostatnie.dane.size(), 5u);
    EXPECT_EQ(ostatnie.dane[0].asText(), "Ewidencja dokumentów zaksięgowanych");
    EXPECT_EQ(ostatnie.dane[1], rt::Value(K("185.30", "160.00", "25.30").tablica()));
    EXPECT_EQ(ostatnie.dane[2], rt::Value(K("86.35", "55.55", "30.80").tablica()));
    EXPECT_EQ(ostatnie.dane[3], rt::Value(K("1230.00", "1000.00", "230.00").tablica()));
    EXPECT_EQ(ostatnie.dane[4], rt::Value(K("98.95", "104.45", "-5.50").tablica()));
}

// The account window through the summary menu: the rows as summed, "Drukuj" hands the
// browser's headings and cells to the print layer; the journal's own area keeps its
// record and stays selected.
TEST_F(ZestawienieDziennikaTest, MenuIOknoWgKont)
{
    dziennikKsiegi();
    konto(2025, 401, "Materiały");
    const int dziennik = tbl::OTWORZZBIOR("DZIENNIK");
    ASSERT_GT(dziennik, 0);
    tbl::WorkAreas::instance().find(dziennik)->goTo(3);

    corekit::OknoModalne plan(gui::Size(200, 100), "Dziennik");
    plan.create();
    auto* przycisk = new corekit::PrzyciskZIkona(plan.drawingArea(), gui::Pos(10, 10), gui::Size(100, 25), "Zestawienie");
    przycisk->create();
    corekit::CustomMenu* menu =
        ZestawienieDziennika::zestawienieMenu(przycisk, naKoncie(401), &plan, Zaplecze::Sql);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->numItems(), 2);
    EXPECT_EQ(menu->pozycje()[0].caption, "~Ogólne");
    EXPECT_EQ(menu->pozycje()[1].caption, "Według ~kont księgowych");

    bool pokazane = false;
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
        auto* okno = dynamic_cast<ksiegi::OknoZestawieniaWgKont*>(&o);
        ASSERT_NE(okno, nullptr);
        pokazane = true;
        EXPECT_EQ(okno->title(), "Zestawienie według kont księgowych");
        corekit::Przegladarka* p = okno->przegladarka();
        ASSERT_EQ(p->nWiersze(), 1);
        EXPECT_EQ(p->aArray[0], rt::Value(KontoZestawienia{401, "Materiały", D("50.00"), D("30.80"), D("80.80")}.tablica()));
        okno->przyciskDrukuj()->nacisnij();
        okno->przyciskOk()->nacisnij();
    });
    EXPECT_TRUE(menu->wybierz(2));
    EXPECT_TRUE(pokazane);

    ASSERT_EQ(formprint::Wydruki::zlecenia().size(), 1u);
    const formprint::ZlecenieWydruku& z = formprint::Wydruki::zlecenia().front();
    EXPECT_EQ(z.nazwa, "DRUKUJPRZEGLADARKE");
    ASSERT_EQ(z.dane.size(), 3u);
    EXPECT_EQ(z.dane[0].asText(), "Zestawienie według kont księgowych");
    const rt::Array& naglowki = z.dane[1].asArray();
    ASSERT_EQ(naglowki.size(), 5u);
    EXPECT_EQ(naglowki[0].asText(), "Konto\rksięgowe");
    EXPECT_EQ(naglowki[4].asText(), "Brutto");
    const rt::Array& wiersze = z.dane[2].asArray();
    ASSERT_EQ(wiersze.size(), 1u);
    const rt::Array& w = wiersze[0].asArray();
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(rt::przytnij(w[0].asText()), "401");
    EXPECT_EQ(w[1].asText(), "Materiały");
    EXPECT_NE(w[4].asText().find("80"), std::string::npos);

    EXPECT_EQ(tbl::WorkAreas::instance().selected(), dziennik);
    EXPECT_EQ(tbl::WorkAreas::instance().find(dziennik)->recNo(), 3u);
}

// A journal that cannot be read: the failure is reported and no window shows figures that
// leave it out, on either back end. A damaged WPISY only means there is nothing to add.
TEST_F(ZestawienieDziennikaTest, NieczytelnyDziennikNieDajeOkna)
{
    dokument("S/1", {{"KSIEGA", 7}, {"KONTO", 701}, {"NETTO22", D("100.00")}});
    wpis("W/1", {{"KSIEGA", 7}, {"KONTO", 701}, {"NETTO22", D("10.00")}});
    auto zepsuj = [&](const char* plik) {
        std::filesystem::remove(katalog / "2025" / plik);
        std::ofstream(katalog / "2025" / plik, std::ios::binary) << std::string("to nie jest tabela");
    };

    zepsuj("WPISY.dbf");
    for (Zaplecze zaplecze : {Zaplecze::Dbf, Zaplecze::Sql}) {
        SCOPED_TRACE(zaplecze == Zaplecze::Dbf ? "DBF" : "SQL");
        const ZestawienieDziennika z(bezFiltra(), zaplecze);
        EXPECT_FALSE(z.saNiezaksiegowane());
        bool pokazane = false;
        gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
            auto* okno = dynamic_cast<ksiegi::OknoZestawieniaDziennika*>(&o);
            ASSERT_NE(okno, nullptr);
            pokazane = true;
            EXPECT_EQ(okno->zestawienie().aPrzychody.netto, D("100.00"));
            okno->przyciskOk()->nacisnij();
        });
        z.zestawienie(nullptr);   // no question: nothing entered could be found
        EXPECT_TRUE(pokazane);
    }

    zepsuj("DZIENNIK.dbf");
    for (Zaplecze zaplecze : {Zaplecze::Dbf, Zaplecze::Sql}) {
        SCOPED_TRACE(zaplecze == Zaplecze::Dbf ? "DBF" : "SQL");
        const ZestawienieDziennika z(bezFiltra(), zaplecze);
        bool blad = false;
        z.oblicz(false, false, &blad);
        EXPECT_TRUE(blad);
        blad = false;
        z.wgKont(2025, &blad);
        EXPECT_TRUE(blad);

        komunikaty->clear();
        EXPECT_EQ(oknaPodczas([&] { z.zestawienie(nullptr); }), 0);
        EXPECT_EQ(oknaPodczas([&] { z.zestawienieWgKontKsiegowych(nullptr); }), 0);
        EXPECT_FALSE(komunikaty->texts().empty());
        for (const std::string& t : komunikaty->texts())
            EXPECT_NE(t, "Brak danych");
    }
}

} // namespace

// A cost outside the VAT registers stores only its gross (BRUTTO): it counts with that
// amount in the costs, the income and its account, as does its document's gross.
TEST_F(ZestawienieDziennikaTest, DokumentPozaRejestramiLiczySieKwotaBrutto)
{
    dokument("S/1", {{"KSIEGA", 7}, {"KONTO", 701}, {"REJESTR", 1}, {"NETTO22", D("2000.00")}, {"VAT22", D("460.00")},
                     {"BRUTTO", D("2460.00")}});
    dokument("Z/1", {{"KSIEGA", 10}, {"KONTO", 301}, {"REJESTR", 2}, {"NETTO22", D("1000.00")}, {"VAT22", D("230.00")},
                     {"BRUTTO", D("1230.00")}});
    dokument("K/1", {{"KSIEGA", 14}, {"KONTO", 402}, {"REJESTR", 0}, {"BRUTTO", D("350.00")}});
    for (Zaplecze zaplecze : {Zaplecze::Dbf, Zaplecze::Sql}) {
        SCOPED_TRACE(zaplecze == Zaplecze::Dbf ? "DBF" : "SQL");
        const ZestawienieDziennika z(styczen(), zaplecze);
        oczekuj(z.oblicz(false, false), K("2460.00", "2000.00", "460.00"), K("1580.00", "1350.00", "230.00"), K("0", "0", "0"),
                K("880.00", "650.00", "230.00"));
        const std::vector<KontoZestawienia> konta = z.wgKont(2025);
        ASSERT_EQ(konta.size(), 3u);
        EXPECT_EQ(konta[1].konto, 402);
        EXPECT_EQ(konta[1].brutto, D("350.00"));
        EXPECT_EQ(konta[1].netto, D("350.00"));
        EXPECT_EQ(konta[1].vat, D("0"));
    }
    // The gross of each row as the document lists show it.
    auto dziennik = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"));
    std::vector<std::string> brutto;
    for (dziennik->goTop(); !dziennik->eof(); dziennik->skip())
        brutto.push_back(ksiegi::FunkcjeDokumentuKsiegowego::sumaBrutto(*dziennik).toString(2));
    EXPECT_EQ(brutto, (std::vector<std::string>{"2460.00", "1230.00", "350.00"}));
}
