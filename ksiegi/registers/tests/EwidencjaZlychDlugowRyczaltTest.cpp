// The bad-debt relief register of the lump-sum record: which corrections enter it, the
// period across a year end, the partners' shares of the booking month, the numbering kinds
// and the renumbering by document date, and the two relief values of a row.
#include "ksiegi/registers/EwidencjaZlychDlugowRyczalt.h"
#include "support/DaneKsiegiTest.h"

#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

using ksiegi::UlgaNaZleDlugiRyczalt;
using rt::Date;
using rt::Decimal;
using testy::D;

namespace {

using Pola = std::map<std::string, rt::Value>;
using W = std::vector<std::pair<int, std::string>>;

std::string pole(const char* p, int m) { return p + std::string(m < 10 ? "0" : "") + std::to_string(m); }


Date M(int miesiac, int dzien) { return Date(2025, miesiac, dzien); }

// 14 % is rate index 3 (column K_9).
constexpr int STAWKA_14 = 3;

class EwidencjaZlychDlugowRyczaltTest : public testy::DaneKsiegiTest {
protected:
    struct Osoba {
        std::string nazwisko;
        std::map<int, const char*> udzialy;   // month -> share in percent
        std::string kodTytulu = "051000";
    };

    void SetUp() override
    {
        testy::DaneKsiegiTest::SetUp();
        ustawFormeOpodatkowania({"RYCZALT"});
        rt::Zmienne::instance().set("TypNumeracji", 0);
    }
    void TearDown() override
    {
        UlgaNaZleDlugiRyczalt::aWspolnik.clear();
        UlgaNaZleDlugiRyczalt::nWspolnik = 0;
        testy::DaneKsiegiTest::TearDown();
    }

    // A relief correction "in minus" of 100.00 at 14 %, booked on `data`, stored in the
    // folder `folder` (the booking year unless said) of the table (DZIENNIK unless said);
    // `pola` override the defaults.
    void dokument(const std::string& numer, Date data, const Pola& pola = {}, std::string_view tabela = "DZIENNIK",
                  int folder = 0)
    {
        testy::dopiszDokument(katalog / std::to_string(folder ? folder : data.year()), tabela, ++id_, "uid-" + numer,
                              numer, data, {{"KSIEGA", STAWKA_14}, {"BRUTTO", D("-100.00")}, {"ZLY_DLUG", true}}, pola);
    }

    // WSPOLNIK of 2025 made anew with these owners, in this order (record numbers 1, 2, ...).
    void wspolnicy(const std::vector<Osoba>& osoby)
    {
        std::error_code ec;
        std::filesystem::remove(katalog / "2025" / "WSPOLNIK.dbf", ec);
        auto t = tbl::openTable(companykit::TabelaWspolnik::definicja());
        for (const Osoba& o : osoby) {
            ASSERT_TRUE(t->append());
            t->put("NAZWISKO", o.nazwisko);
            t->put("IMIE", std::string("Jan"));
            t->put("KOD_T_UB", o.kodTytulu);
            for (const auto& [m, udzial] : o.udzialy)
                t->put(pole("UDZIAL", m), D(udzial));
        }
        t->recUnlock();
        t->flush();
    }

    // The register as (NR, NUMER_DOK) in the order it is handed over; the table is closed.
    W rejestr(Date od, Date doDnia, int ewidencja = -1, bool wpisy = false, int partner = 0)
    {
        const int n = UlgaNaZleDlugiRyczalt::otworz(od, doDnia, ewidencja, wpisy, {}, partner, true);
        return testy::wierszeRejestru(n);
    }

    int id_ = 0;
};

TEST_F(EwidencjaZlychDlugowRyczaltTest, TylkoKorektyUlgiZeStawkaZOkresuIEwidencji)
{
    dokument("ULGA", M(3, 1));
    dokument("ZWYKLY", M(3, 2), {{"ZLY_DLUG", false}});
    dokument("INNA EWID", M(3, 3), {{"NR_EWID", 2}});
    dokument("BEZ STAWKI", M(3, 4), {{"KSIEGA", 0}});
    dokument("NIE STAWKA", M(3, 5), {{"KSIEGA", 11}});
    dokument("LUTY", M(2, 28));
    dokument("KWIECIEN", M(4, 1));
    dokument("WPISANY", M(3, 6), {}, "WPISY");

    EXPECT_EQ(rejestr(M(3, 1), M(3, 31), 0), (W{{1, "ULGA"}}));
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{1, "ULGA"}, {2, "INNA EWID"}}));
    // Entered documents follow the posted ones and carry on their numbers.
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31), -1, true), (W{{1, "ULGA"}, {2, "INNA EWID"}, {3, "WPISANY"}}));
}

// A period from November to February used to take nothing: the months were compared
// apart from the years.
TEST_F(EwidencjaZlychDlugowRyczaltTest, OkresPrzezKoniecRokuBierzeObaLata)
{
    dokument("PAZDZIERNIK", Date(2024, 10, 15));
    dokument("LISTOPAD", Date(2024, 11, 15));
    dokument("GRUDZIEN", Date(2024, 12, 15));
    dokument("STYCZEN", M(1, 15));
    dokument("LUTY", M(2, 15));
    dokument("MARZEC", M(3, 15));

    const int n = UlgaNaZleDlugiRyczalt::otworz(Date(2024, 11, 1), M(2, 28), -1, false, {}, 0, true);
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(n);
    std::vector<std::pair<std::string, int>> wiersze;
    for (; !a.eof(); a.skip(1))
        wiersze.emplace_back(a.getC("NUMER_DOK"), static_cast<int>(a.getN("ROK_KS").toInt64()));
    tbl::ZAMKNIJZBIOR(n);
    EXPECT_EQ(wiersze, (std::vector<std::pair<std::string, int>>{
                           {"LISTOPAD", 2024}, {"GRUDZIEN", 2024}, {"STYCZEN", 2025}, {"LUTY", 2025}}));
    // Within one year the months still bound the period.
    EXPECT_EQ(rejestr(Date(2024, 12, 1), Date(2024, 12, 31)), (W{{1, "GRUDZIEN"}}));
}

TEST_F(EwidencjaZlychDlugowRyczaltTest, UdzialyWspolnikowMiesiacaKsiegowania)
{
    struct Przypadek {
        const char* opis;
        std::vector<Osoba> osoby;
        int wybrany;          // record number in WSPOLNIK; 0 all partners
        const char* kwota;    // BRUTTO of the document
        const char* brutto;   // allotted total
        const char* wsp;      // K_9_WSP
        const char* k9;       // K_9: the document's own amount, 0 on a partial row
    };
    const Osoba coop{"Wspolpracujaca", {{3, "50"}}, "051100"};
    const Osoba bezUdzialow{"Bez", {}};
    const Osoba pierwszy{"Pierwszy", {{2, "90"}, {3, "60"}}};
    const Osoba drugi{"Drugi", {{2, "10"}, {3, "40"}}};
    const std::vector<Przypadek> przypadki = {
        {"nikt", {}, 0, "-100.00", "-100.00", "-100.0000000000", "-100.00"},
        {"tylko osoba wspolpracujaca i bez udzialow", {coop, bezUdzialow}, 0, "-100.00", "-100.00", "-100.0000000000",
         "-100.00"},
        // Neither counts as a partner: the one partner left takes it all, the pair shares it.
        {"bez udzialow i jeden wspolnik", {bezUdzialow, {"Jedyny", {{3, "30"}}}}, 0, "-100.00", "-100.00",
         "-100.0000000000", "-100.00"},
        {"osoba wspolpracujaca i dwaj wspolnicy", {coop, pierwszy, drugi}, 0, "-100.00", "-100.00", "-100.0000000000",
         "-100.00"},
        {"drugi za osoba wspolpracujaca", {coop, pierwszy, drugi}, 3, "-100.00", "-40.00", "-40.0000000000", "0.00"},
        {"jeden wspolnik w calosci", {{"Jedyny", {{3, "30"}}}}, 1, "-100.00", "-100.00", "-100.0000000000", "-100.00"},
        {"dwaj razem", {pierwszy, drugi}, 0, "-100.00", "-100.00", "-100.0000000000", "-100.00"},
        // March's share, not February's.
        {"drugi wspolnik", {pierwszy, drugi}, 2, "-100.00", "-40.00", "-40.0000000000", "0.00"},
        {"udzial 33.33 z 0.10", {{"A", {{3, "33.33"}}}, {"B", {{3, "66.67"}}}}, 1, "0.10", "0.03", "0.0333300000",
         "0.00"},
        {"wspolnik spoza listy", {pierwszy, drugi}, 7, "-100.00", "0.00", "0.0000000000", "0.00"},
    };
    dokument("M", M(3, 10), {{"REJESTR", 0}});
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        {
            auto t = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"), false, katalog / "2025");
            t->goTop();
            ASSERT_TRUE(t->recLock());
            t->put("BRUTTO", D(p.kwota));
            t->recUnlock();
            t->flush();
        }
        wspolnicy(p.osoby);
        const int n = UlgaNaZleDlugiRyczalt::otworz(M(1, 1), M(12, 31), -1, false, {}, p.wybrany, true);
        EXPECT_EQ(UlgaNaZleDlugiRyczalt::nWspolnik, p.wybrany);
        tbl::WorkArea& a = *tbl::WorkAreas::instance().find(n);
        ASSERT_EQ(a.recCount(), 1u);
        EXPECT_EQ(a.getN("BRUTTO").toString(2), p.brutto);
        EXPECT_EQ(a.getN("K_9_WSP").toString(10), p.wsp);
        EXPECT_EQ(a.getN("K_9").toString(2), p.k9);
        EXPECT_TRUE(a.getN("K_7_WSP").isZero());
        tbl::ZAMKNIJZBIOR(n);
    }
}

TEST_F(EwidencjaZlychDlugowRyczaltTest, PodzielonaStawkaIKwotyDokumentuNaCzesciowymWierszu)
{
    // A sales-register correction split over two rates: 14 % and 8.5 % (K_9 and K_13).
    dokument("VAT", M(3, 10),
             {{"REJESTR", 1}, {"NETTO22", D("-150.00")}, {"VAT22", D("-34.50")}, {"K_9", D("-100.00")},
              {"K_13", D("-50.00")}, {"BRUTTO", D("-184.50")}});
    const Osoba pierwszy{"Pierwszy", {{3, "75"}}};
    const Osoba drugi{"Drugi", {{3, "25"}}};
    wspolnicy({pierwszy, drugi});

    const int wszyscy = UlgaNaZleDlugiRyczalt::otworz(M(3, 1), M(3, 31), -1, false, {}, 0, true);
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(wszyscy);
    EXPECT_EQ(a.getN("BRUTTO").toString(2), "-150.00");
    EXPECT_EQ(a.getN("K_9_WSP").toString(2), "-100.00");
    EXPECT_EQ(a.getN("K_13_WSP").toString(2), "-50.00");
    EXPECT_EQ(a.getN("REJESTR"), Decimal(1));
    EXPECT_EQ(a.getN("VAT22").toString(2), "-34.50");
    tbl::ZAMKNIJZBIOR(wszyscy);

    const int jeden = UlgaNaZleDlugiRyczalt::otworz(M(3, 1), M(3, 31), -1, false, {}, 2, true);
    tbl::WorkArea& b = *tbl::WorkAreas::instance().find(jeden);
    EXPECT_EQ(b.getN("BRUTTO").toString(2), "-37.50");
    EXPECT_EQ(b.getN("K_9_WSP").toString(2), "-25.00");
    EXPECT_EQ(b.getN("K_13_WSP").toString(3), "-12.500");
    for (const char* p : {"REJESTR", "NETTO22", "VAT22", "K_9", "K_13"})
        EXPECT_TRUE(b.getN(p).isZero()) << p;
    tbl::ZAMKNIJZBIOR(jeden);
}

TEST_F(EwidencjaZlychDlugowRyczaltTest, WartosciUlgiWiersza)
{
    struct Przypadek {
        const char* numer;
        const char* kwota;
        const char* zwieksza;
        const char* zmniejsza;
    };
    // "In minus" while the debt is unpaid, "in plus" once it is paid; the second partner's
    // 40 % of each.
    const std::vector<Przypadek> przypadki = {
        {"MINUS", "-100.00", "0.00", "40.00"},
        {"PLUS", "250.00", "100.00", "0.00"},
        {"ZERO", "0.00", "0.00", "0.00"},
    };
    int dzien = 1;
    for (const Przypadek& p : przypadki)
        dokument(p.numer, M(3, dzien++), {{"BRUTTO", D(p.kwota)}});
    wspolnicy({{"Pierwszy", {{3, "60"}}}, {"Drugi", {{3, "40"}}}});

    const auto klasa = rt::NameRegistry::instance().classObject("UlgaNaZleDlugiRyczalt");
    ASSERT_TRUE(klasa);
    const rt::Value n = klasa->send("otworz", std::vector<rt::Value>{M(3, 1), M(3, 31), {}, {}, {}, 2, true});
    ASSERT_TRUE(n.isNumber());
    const int obszar = static_cast<int>(n.asNumber().toInt64());
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(obszar);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.numer);
        ASSERT_FALSE(a.eof());
        EXPECT_EQ(a.getC("NUMER_DOK"), p.numer);
        EXPECT_EQ(UlgaNaZleDlugiRyczalt::wartoscZobowiazanIWierzytelnosciZwiekszajacychPrzychod(a).toString(2),
                  p.zwieksza);
        EXPECT_EQ(UlgaNaZleDlugiRyczalt::wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod(a).toString(2),
                  p.zmniejsza);
        // The callers by name read the current row of the selected area.
        const rt::Value z = klasa->send("wartoscZobowiazanIWierzytelnosciZmniejszajacychPrzychod", {});
        ASSERT_TRUE(z.isNumber());
        EXPECT_EQ(z.asNumber().toString(2), p.zmniejsza);
        a.skip(1);
    }
    tbl::ZAMKNIJZBIOR(obszar);
}

TEST_F(EwidencjaZlychDlugowRyczaltTest, NumeracjaWedlugRodzaju)
{
    dokument("S1", M(1, 10));
    dokument("L1", M(2, 3));
    dokument("L ZWYKLY", M(2, 4), {{"ZLY_DLUG", false}});
    dokument("L2", M(2, 5));
    dokument("M1", M(3, 2));
    dokument("M2", M(3, 20));
    dokument("L WPISANY", M(2, 6), {}, "WPISY");
    auto& z = rt::Zmienne::instance();

    z.set("TypNumeracji", 1);
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{4, "M1"}, {5, "M2"}}));
    EXPECT_EQ(rejestr(M(1, 1), M(1, 31)), (W{{1, "S1"}}));
    // The count before the period takes the entered documents when the build does.
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31), -1, true), (W{{5, "M1"}, {6, "M2"}}));
    // One partner's register counts the same rows, also those with nothing allotted.
    wspolnicy({{"Pierwszy", {{1, "100"}, {3, "50"}}}, {"Drugi", {{3, "50"}}}});
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31), -1, false, 2), (W{{4, "M1"}, {5, "M2"}}));

    z.set("TypNumeracji", 0);
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{1, "M1"}, {2, "M2"}}));

    z.set("TypNumeracji", 2);
    rt::Array numeracja(12, rt::Value(0));
    numeracja[1] = 50;
    z.set("NumeracjaMiesiaca", numeracja);
    EXPECT_EQ(rejestr(M(2, 1), M(2, 28)), (W{{50, "L1"}, {51, "L2"}}));
    // The month's entry as set, also when empty.
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{0, "M1"}, {1, "M2"}}));
}

TEST_F(EwidencjaZlychDlugowRyczaltTest, PrzenumerowanieWedlugDatyDokumentu)
{
    dokument("S1", M(1, 10));
    dokument("M1", M(3, 2), {{"DATA", M(2, 27)}});
    dokument("M2", M(3, 20), {{"DATA", M(2, 20)}});
    rt::Zmienne::instance().set("TypNumeracji", 1);
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{2, "M1"}, {3, "M2"}}));
    firma->set("dataUzyskaniaPrzychodu", 1);
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{2, "M2"}, {3, "M1"}}));
}

TEST_F(EwidencjaZlychDlugowRyczaltTest, PoPowrocieNaKsiegeTylkoDokumentyRyczaltu)
{
    dokument("CZERWIEC", M(6, 30));
    // Booked after the return: a tax-book sale in column 7, not the 17 % rate.
    dokument("LIPIEC", M(7, 1), {{"KSIEGA", 7}});
    EXPECT_EQ(rejestr(M(1, 1), M(12, 31)), (W{{1, "CZERWIEC"}, {2, "LIPIEC"}}));
    ustawFormeOpodatkowania({"RYCZALT", "PNS2022"});
    EXPECT_EQ(rejestr(M(1, 1), M(12, 31)), (W{{1, "CZERWIEC"}}));
}

TEST_F(EwidencjaZlychDlugowRyczaltTest, OtworzPrzezNazweZDomyslnymiArgumentami)
{
    rt::Zmienne::instance().set("KatalogKorzenia", rt::tekstKatalogu(katalog));
    dokument("STYCZEN", M(1, 5));
    dokument("GRUDZIEN", M(12, 5));
    dokument("2024", Date(2024, 12, 31));
    dokument("ZWYKLY", M(1, 2), {{"ZLY_DLUG", false}});
    // No arguments: the whole year RokKsiegowy of the root KatalogKorzenia, all registers,
    // all partners, on the first row.
    const rt::Value n = rt::NameRegistry::instance().classObject("UlgaNaZleDlugiRyczalt")->send("otworz", {});
    ASSERT_TRUE(n.isNumber());
    const int obszar = static_cast<int>(n.asNumber().toInt64());
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(obszar);
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), obszar);
    EXPECT_EQ(a.recCount(), 2u);
    EXPECT_EQ(a.getC("NUMER_DOK"), "STYCZEN");
    EXPECT_EQ(a.getN("NR"), Decimal(1));
    EXPECT_EQ(UlgaNaZleDlugiRyczalt::nWspolnik, 0);
    tbl::ZAMKNIJZBIOR(obszar);
    // The wait window shown for the build is gone once the table is handed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QLabel* l : w->findChildren<QLabel*>())
            EXPECT_FALSE(w->isVisible() && l->text().toStdString() == UlgaNaZleDlugiRyczalt::TekstOkna);
}

} // namespace
