// The bad-debt relief register of income tax: which documents enter it, the numbering kinds
// and context, the walk's numbers kept, the number written back into the documents, the
// VAT completion of a row and the two relief values.
#include "ksiegi/registers/EwidencjaZlychDlugow.h"
#include "ksiegi/registers/TabelaKPiR.h"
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

using ksiegi::UlgaNaZleDlugi;
using rt::Date;
using rt::Decimal;
using testy::D;

namespace {

using Pola = std::map<std::string, rt::Value>;
using W = std::vector<std::pair<int, std::string>>;

Date M(int miesiac, int dzien) { return Date(2025, miesiac, dzien); }

class EwidencjaZlychDlugowTest : public testy::DaneKsiegiTest {
protected:
    // A document booked on `data`, stored in the folder `folder` (the booking year unless
    // said) of the table (DZIENNIK unless said); a relief document unless `pola` say
    // otherwise; `pola` override the defaults (column 10, 100.00).
    void dokument(const std::string& numer, Date data, const Pola& pola = {}, std::string_view tabela = "DZIENNIK",
                  int folder = 0)
    {
        testy::dopiszDokument(katalog / std::to_string(folder ? folder : data.year()), tabela, ++id_, "uid-" + numer,
                              numer, data,
                              {{"KSIEGA", 10}, {"K_10", D("100.00")}, {"BRUTTO", D("100.00")}, {"ZLY_DLUG", true}},
                              pola);
    }

    // The register of the period as (NR, NUMER_DOK) in the order it is handed over; the
    // table is closed.
    W rejestr(Date od, Date doDnia, int ewidencja = -1, bool wpisy = false, int start = 0)
    {
        const int n = UlgaNaZleDlugi::otworz(od, doDnia, ewidencja, wpisy, {}, true, start);
        return testy::wierszeRejestru(n);
    }

    int pkpir(const std::string& numer, int rok = 2025) { return testy::pkpirDokumentu(katalog, numer, rok); }

    void TearDown() override
    {
        UlgaNaZleDlugi::zakonczKontekst();
        testy::DaneKsiegiTest::TearDown();
    }

    int id_ = 0;
};

TEST_F(EwidencjaZlychDlugowTest, TylkoDokumentyUlgiZOkresuIEwidencji)
{
    dokument("ULGA", M(3, 1));
    dokument("ZWYKLY", M(3, 2), {{"ZLY_DLUG", false}});
    dokument("INNA EWID", M(3, 3), {{"NR_EWID", 2}});
    dokument("FP", M(3, 4), {{"OZN_VAT", std::string(" FP ")}});
    dokument("BEZ KOLUMNY", M(3, 5), {{"KSIEGA", 0}, {"K_10", D("0")}, {"K_7", D("40.00")}});
    dokument("LUTY", M(2, 28));
    dokument("KWIECIEN", M(4, 1));
    dokument("WPISANY", M(3, 6), {}, "WPISY");
    rt::Zmienne::instance().set("TypNumeracji", 0);

    EXPECT_EQ(rejestr(M(3, 1), M(3, 31), 0), (W{{1, "ULGA"}, {2, "BEZ KOLUMNY"}}));
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{1, "ULGA"}, {2, "INNA EWID"}, {3, "BEZ KOLUMNY"}}));
    ustawienia->set("PKPIRFP", true);
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{1, "ULGA"}, {2, "INNA EWID"}, {3, "FP"}, {4, "BEZ KOLUMNY"}}));
    // Entered documents follow the posted ones and carry on their numbers.
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31), -1, true),
              (W{{1, "ULGA"}, {2, "INNA EWID"}, {3, "FP"}, {4, "BEZ KOLUMNY"}, {5, "WPISANY"}}));
    // A company back from the lump sum: nothing booked before 1 July of its year.
    ustawFormeOpodatkowania({"RYCZALT", "PNS2022"});
    dokument("LIPIEC", M(7, 1));
    EXPECT_EQ(rejestr(M(1, 1), M(12, 31)), (W{{1, "LIPIEC"}}));
}

TEST_F(EwidencjaZlychDlugowTest, FakturaFPOdPazdziernika2020)
{
    dokument("WRZESIEN", Date(2020, 9, 30), {{"OZN_VAT", std::string(" FP ")}});
    dokument("PAZDZIERNIK", Date(2020, 10, 1), {{"OZN_VAT", std::string(" FP ")}});
    rt::Zmienne::instance().set("TypNumeracji", 0);
    EXPECT_EQ(rejestr(Date(2020, 9, 1), Date(2020, 10, 31)), (W{{1, "WRZESIEN"}}));
    ustawienia->set("PKPIRFP", true);
    EXPECT_EQ(rejestr(Date(2020, 9, 1), Date(2020, 10, 31)), (W{{1, "WRZESIEN"}, {2, "PAZDZIERNIK"}}));
}

TEST_F(EwidencjaZlychDlugowTest, NumeracjaLiczyTylkoDokumentyUlgi)
{
    dokument("S1", M(1, 10));
    dokument("S ZWYKLY", M(1, 11), {{"ZLY_DLUG", false}});
    dokument("L1", M(2, 3));
    dokument("L2", M(2, 4));
    dokument("L ZWYKLY", M(2, 5), {{"ZLY_DLUG", false}});
    dokument("M1", M(3, 2));
    dokument("M2", M(3, 20));
    dokument("K1", M(4, 1));
    auto& z = rt::Zmienne::instance();

    z.set("TypNumeracji", 1);
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{4, "M1"}, {5, "M2"}}));
    EXPECT_EQ(rejestr(M(3, 15), M(3, 31)), (W{{4, "M2"}}));
    // A start number given by the caller wins.
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31), -1, false, 20), (W{{20, "M1"}, {21, "M2"}}));

    z.set("TypNumeracji", 0);
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{1, "M1"}, {2, "M2"}}));

    z.set("TypNumeracji", 2);
    rt::Array numeracja(12, rt::Value(0));
    numeracja[1] = 50;
    z.set("NumeracjaMiesiaca", numeracja);
    EXPECT_EQ(rejestr(M(2, 1), M(2, 28)), (W{{50, "L1"}, {51, "L2"}}));
    // March has no entry: it runs on from February's set start.
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{52, "M1"}, {53, "M2"}}));
    EXPECT_EQ(rejestr(M(4, 1), M(4, 30)), (W{{54, "K1"}}));
}

TEST_F(EwidencjaZlychDlugowTest, KontekstNumeracjiPamietaPoczatekMiesiaca)
{
    dokument("S1", M(1, 10));
    dokument("L1", M(2, 3));
    dokument("M1", M(3, 2));
    UlgaNaZleDlugi::rozpocznijKontekst();
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{3, "M1"}}));
    dokument("L2", M(2, 9));
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{3, "M1"}}));
    UlgaNaZleDlugi::zakonczKontekst();
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{4, "M1"}}));
}

TEST_F(EwidencjaZlychDlugowTest, NumeryPrzejsciaBezPrzenumerowania)
{
    // Booked in the order A, B, C; dated C, A, B. A is stored in the 2024 folder, which
    // the walk reads first.
    dokument("A", M(1, 5), {{"DATA", M(1, 2)}}, "DZIENNIK", 2024);
    dokument("B", M(1, 6), {{"DATA", M(1, 3)}});
    dokument("C", M(1, 7), {{"DATA", M(1, 1)}});
    rt::Zmienne::instance().set("TypNumeracji", 0);
    // The booking order reads only the period's folders.
    EXPECT_EQ(rejestr(M(1, 1), M(1, 31)), (W{{1, "B"}, {2, "C"}}));
    // The document-date order reads a year either side and keeps the walk's numbers.
    firma->set("KPiRwedlugDatyDokumentu", true);
    EXPECT_EQ(rejestr(M(1, 1), M(1, 31)), (W{{1, "A"}, {2, "C"}, {3, "B"}}));
}

TEST_F(EwidencjaZlychDlugowTest, PustyOkresINumerKoncowy)
{
    dokument("M1", M(3, 2));
    dokument("W1", M(3, 3), {}, "WPISY");
    rt::Zmienne::instance().set("TypNumeracji", 0);
    struct Przypadek {
        Date od, doDnia;
        bool wpisy;
        int poczatkowy, koncowy;
        std::size_t wierszy;
    };
    for (const Przypadek& p : {Przypadek{M(4, 1), M(4, 30), true, 1, 0, 0}, Przypadek{M(3, 1), M(3, 31), false, 1, 1, 1},
                               Przypadek{M(3, 1), M(3, 31), true, 1, 2, 2}}) {
        const int obszar = tbl::OTWORZZBIOR(ksiegi::TabelaKPiR::NAZWA);
        ASSERT_GT(obszar, 0);
        UlgaNaZleDlugi u(obszar);
        u.dataOd = p.od;
        u.dataDo = p.doDnia;
        u.uwzgledniajNiezaksiegowaneDokumenty = p.wpisy;
        u.przygotuj();
        EXPECT_EQ(u.nNumerPoczatkowy, p.poczatkowy) << p.od.month() << " " << p.wpisy;
        EXPECT_EQ(u.nNumerKoncowy, p.koncowy) << p.od.month() << " " << p.wpisy;
        EXPECT_EQ(tbl::WorkAreas::instance().find(obszar)->recCount(), p.wierszy);
        tbl::ZAMKNIJZBIOR(obszar);
    }
}

TEST_F(EwidencjaZlychDlugowTest, NumerZapisanyWDokumencie)
{
    dokument("A", M(3, 1));
    dokument("B", M(3, 2));
    rt::Zmienne::instance().set("TypNumeracji", 0);
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{1, "A"}, {2, "B"}}));
    EXPECT_EQ(pkpir("A"), 0);
    ustawienia->set("PKPIR_NR", true);
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{1, "A"}, {2, "B"}}));
    EXPECT_EQ(pkpir("A"), 1);
    EXPECT_EQ(pkpir("B"), 2);

    // A document locked elsewhere keeps its number; its row is still given.
    auto t = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"), false, katalog / "2025");
    t->goTop();
    ASSERT_EQ(t->getC("NUMER_DOK"), "A");
    ASSERT_TRUE(t->recLock());
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31), -1, false, 10), (W{{10, "A"}, {11, "B"}}));
    t->recUnlock();
    EXPECT_EQ(pkpir("A"), 1);
    EXPECT_EQ(pkpir("B"), 11);
}

TEST_F(EwidencjaZlychDlugowTest, PodzialVatINieodliczonyVat)
{
    testy::dokumentyPodzialuVat([this](const std::string& numer, Date data, const Pola& pola) { dokument(numer, data, pola); });
    rt::Zmienne::instance().set("TypNumeracji", 0);
    const int n = UlgaNaZleDlugi::otworz(M(3, 1), M(3, 31), -1, false, {}, true);
    testy::sprawdzPodzialVat(*tbl::WorkAreas::instance().find(n));
    tbl::ZAMKNIJZBIOR(n);
}

TEST_F(EwidencjaZlychDlugowTest, NieodliczonyVatPrzepisanyTylkoPrzyWspolczynnikachRecznych)
{
    struct Przypadek {
        int rok;
        const char* wsp;
        const char* wspA;
        int rejestr;   // 3: purchases for taxed and exempt sales; 2: for taxed sales only
        const char* nieoda;
    };
    // One VAT year per case; VAT_NIEODL 7.00 on every row.
    const Przypadek przypadki[] = {{2021, "100", "100", 3, "0.00"}, {2022, "80", "100", 3, "7.00"},
                                   {2023, "80", "80", 3, "0.00"},   {2024, "100", "80", 3, "0.00"},
                                   {2019, "80", "100", 2, "0.00"}};
    int dzien = 1;
    for (const Przypadek& p : przypadki) {
        dopiszFirme(p.rok, p.wsp, p.wspA);
        dokument("R" + std::to_string(p.rok), M(3, dzien++),
                 {{"VAT_NIEODL", D("7.00")}, {"ROK_VAT", p.rok}, {"KUP", true}, {"REJESTR", p.rejestr}});
    }
    rt::Zmienne::instance().set("TypNumeracji", 0);
    const int n = UlgaNaZleDlugi::otworz(M(3, 1), M(3, 31), -1, false, {}, true);
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(n);
    for (const Przypadek& p : przypadki) {
        ASSERT_FALSE(a.eof());
        EXPECT_EQ(a.getC("NUMER_DOK"), "R" + std::to_string(p.rok));
        EXPECT_EQ(a.getN("VAT_NIEODA").toString(2), p.nieoda) << p.rok;
        a.skip(1);
    }
    tbl::ZAMKNIJZBIOR(n);
}

TEST_F(EwidencjaZlychDlugowTest, WartosciUlgiWiersza)
{
    struct Przypadek {
        const char* numer;
        Pola pola;
        const char* zwieksza;
        const char* zmniejsza;
    };
    const std::vector<Przypadek> przypadki = {
        {"KOSZT", {}, "100.00", "0.00"},
        {"PRZYCHOD", {{"KSIEGA", 7}, {"K_10", D("0")}, {"K_7", D("250.00")}, {"K_8", D("10.00")}}, "0.00", "260.00"},
        {"CZESC KUP", {{"BEZKUP_P", D("25")}, {"K_12", D("40.00")}}, "105.00", "0.00"},
        {"ZAPLACONY", {{"K_10", D("-100.00")}}, "-100.00", "0.00"},
        {"INNE", {{"KSIEGA", 16}, {"K_10", D("0")}, {"K_16", D("30.00")}}, "0.00", "0.00"},
    };
    int dzien = 1;
    for (const Przypadek& p : przypadki)
        dokument(p.numer, M(3, dzien++), p.pola);
    rt::Zmienne::instance().set("TypNumeracji", 0);
    const int n = UlgaNaZleDlugi::otworz(M(3, 1), M(3, 31), -1, false, {}, true);
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(n);
    for (const Przypadek& p : przypadki) {
        ASSERT_FALSE(a.eof());
        EXPECT_EQ(a.getC("NUMER_DOK"), p.numer);
        EXPECT_EQ(UlgaNaZleDlugi::wartoscZobowiazanIWierzytelnosciZwiekszajacychPodstawe().toString(2), p.zwieksza)
            << p.numer;
        EXPECT_EQ(UlgaNaZleDlugi::wartoscZobowiazanIWierzytelnosciZmniejszajacychPodstawe(a).toString(2), p.zmniejsza)
            << p.numer;
        a.skip(1);
    }
    tbl::ZAMKNIJZBIOR(n);
}

TEST_F(EwidencjaZlychDlugowTest, OtworzPrzezNazweIZDomyslnymiArgumentami)
{
    dokument("STYCZEN", M(1, 5));
    dokument("GRUDZIEN", M(12, 5));
    dokument("2024", Date(2024, 12, 31));
    dokument("ZWYKLY", M(1, 2), {{"ZLY_DLUG", false}});
    // No arguments: the whole year RokKsiegowy, all registers, on the first row.
    const rt::Value n = rt::NameRegistry::instance().classObject("UlgaNaZleDlugi")->send("otworz", {});
    ASSERT_TRUE(n.isNumber());
    const int obszar = static_cast<int>(n.asNumber().toInt64());
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(obszar);
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), obszar);
    EXPECT_EQ(a.recCount(), 2u);
    EXPECT_EQ(a.getC("NUMER_DOK"), "STYCZEN");
    EXPECT_EQ(a.getN("NR"), Decimal(1));
    tbl::ZAMKNIJZBIOR(obszar);
    // The wait window shown for the build is gone once the table is handed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QLabel* l : w->findChildren<QLabel*>())
            EXPECT_FALSE(w->isVisible() && l->text().toStdString() == UlgaNaZleDlugi::TekstOkna);
}

} // namespace
