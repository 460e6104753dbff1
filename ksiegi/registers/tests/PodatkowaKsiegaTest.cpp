// The tax book register: which documents enter the book, in which order, under which
// numbers (the numbering kinds, the numbering context), the Lp written back into the
// journal, and a year of documents entered through the entry setters and posted.
#include "ksiegi/registers/SumyKsiegi.h"
#include "ksiegi/registers/PodatkowaKsiegaPrzychodowIRozchodow.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/registers/TabelaKPiR.h"
#include "support/DaneKsiegiTest.h"

#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <map>
#include <string>
#include <vector>

using ksiegi::PodatkowaKsiegaPrzychodowIRozchodow;
using rt::Date;
using rt::Decimal;
using testy::D;

namespace {

using Pola = std::map<std::string, rt::Value>;

class PodatkowaKsiegaTest : public testy::DaneKsiegiTest {
protected:
    // A document of the year's table (DZIENNIK unless said) booked on `data`; `pola`
    // override the defaults (column 10, 100.00).
    void dokument(const std::string& numer, Date data, const Pola& pola = {}, std::string_view tabela = "DZIENNIK")
    {
        testy::dopiszDokument(katalog / std::to_string(data.year()), tabela, ++id_, "uid-" + numer, numer, data,
                              {{"KSIEGA", 10}, {"K_10", D("100.00")}, {"BRUTTO", D("100.00")}}, pola);
    }

    // The book of the period as (NR, NUMER_DOK) in the book's order; the table is closed.
    std::vector<std::pair<int, std::string>> ksiega(Date od, Date doDnia, int ewidencja = -1)
    {
        const int n = PodatkowaKsiegaPrzychodowIRozchodow::otworz(od, doDnia, ewidencja, false, {}, true);
        return testy::wierszeRejestru(n);
    }

    int pkpir(const std::string& numer, int rok = 2025) { return testy::pkpirDokumentu(katalog, numer, rok); }

    int id_ = 0;
};

Date M(int miesiac, int dzien) { return Date(2025, miesiac, dzien); }

TEST_F(PodatkowaKsiegaTest, RodzajeNumeracjiOdPoczatkuMiesiaca)
{
    dokument("S1", M(1, 10));
    dokument("S2", M(1, 20));
    dokument("L1", M(2, 3));
    dokument("L2", M(2, 4));
    dokument("L3", M(2, 5));
    dokument("M1", M(3, 2));
    dokument("M2", M(3, 20));
    dokument("K1", M(4, 1));
    auto& z = rt::Zmienne::instance();
    using W = std::vector<std::pair<int, std::string>>;

    z.set("TypNumeracji", 1);
    EXPECT_EQ(ksiega(M(3, 1), M(3, 31)), (W{{6, "M1"}, {7, "M2"}}));
    // A period from 15 March starts with March's first number.
    EXPECT_EQ(ksiega(M(3, 15), M(3, 31)), (W{{6, "M2"}}));

    z.set("TypNumeracji", 0);
    EXPECT_EQ(ksiega(M(3, 1), M(3, 31)), (W{{1, "M1"}, {2, "M2"}}));

    z.set("TypNumeracji", 2);
    rt::Array numeracja(12, rt::Value(0));
    numeracja[2] = 50;
    z.set("NumeracjaMiesiaca", numeracja);
    EXPECT_EQ(ksiega(M(3, 1), M(3, 31)), (W{{50, "M1"}, {51, "M2"}}));
    EXPECT_EQ(ksiega(M(4, 1), M(4, 30)), (W{{52, "K1"}}));
    EXPECT_EQ(ksiega(M(2, 1), M(2, 28)), (W{{3, "L1"}, {4, "L2"}, {5, "L3"}}));
}

TEST_F(PodatkowaKsiegaTest, KontekstNumeracjiPamietaPoczatekMiesiaca)
{
    dokument("S1", M(1, 10));
    dokument("L1", M(2, 3));
    dokument("M1", M(3, 2));
    using W = std::vector<std::pair<int, std::string>>;
    PodatkowaKsiegaPrzychodowIRozchodow::rozpocznijKontekst();
    EXPECT_EQ(ksiega(M(3, 1), M(3, 31)), (W{{3, "M1"}}));
    dokument("L2", M(2, 9));   // the context keeps the start of March it found
    EXPECT_EQ(ksiega(M(3, 1), M(3, 31)), (W{{3, "M1"}}));
    PodatkowaKsiegaPrzychodowIRozchodow::zakonczKontekst();
    EXPECT_EQ(ksiega(M(3, 1), M(3, 31)), (W{{4, "M1"}}));
}

TEST_F(PodatkowaKsiegaTest, DokumentyPozaKsiega)
{
    dokument("ZWYKLY", M(3, 1));
    dokument("BEZ KOLUMNY", M(3, 2), {{"KSIEGA", 0}});
    dokument("ZLY DLUG", M(3, 3), {{"ZLY_DLUG", true}});
    dokument("INNA EWID", M(3, 4), {{"NR_EWID", 2}});
    dokument("FAKTURA FP", M(3, 5), {{"OZN_VAT", std::string(" FP ")}});
    dokument("KWIECIEN", M(4, 1));
    dokument("WPISANY", M(3, 6), {}, "WPISY");
    using W = std::vector<std::pair<int, std::string>>;
    rt::Zmienne::instance().set("TypNumeracji", 0);

    EXPECT_EQ(ksiega(M(3, 1), M(3, 31), 0), (W{{1, "ZWYKLY"}}));
    EXPECT_EQ(ksiega(M(3, 1), M(3, 31)), (W{{1, "ZWYKLY"}, {2, "INNA EWID"}}));
    ustawienia->set("PKPIRFP", true);
    EXPECT_EQ(ksiega(M(3, 1), M(3, 31)), (W{{1, "ZWYKLY"}, {2, "INNA EWID"}, {3, "FAKTURA FP"}}));

    // Entered documents come after the posted ones when they count.
    const int n = PodatkowaKsiegaPrzychodowIRozchodow::otworz(M(3, 1), M(3, 31), -1, true, {}, true);
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    a.goBottom();
    EXPECT_EQ(a.getC("NUMER_DOK"), "WPISANY");
    EXPECT_EQ(a.getN("NR"), Decimal(4));
    tbl::ZAMKNIJZBIOR(n);

    // A company that keeps no tax book gets no rows.
    ustawFormeOpodatkowania({"KARTA_POD"});
    const int pusta = tbl::OTWORZZBIOR(ksiegi::TabelaKPiR::NAZWA);
    PodatkowaKsiegaPrzychodowIRozchodow k(pusta);
    k.dataOd = M(3, 1);
    k.dataDo = M(3, 31);
    k.przygotuj();
    EXPECT_EQ(tbl::WorkAreas::instance().find(pusta)->recCount(), 0u);
    EXPECT_EQ(k.nNumerKoncowy, k.nNumerPoczatkowy);
}

TEST_F(PodatkowaKsiegaTest, FakturaFPOdPazdziernika2020)
{
    dokument("WRZESIEN", Date(2020, 9, 30), {{"OZN_VAT", std::string("FP")}});
    dokument("PAZDZIERNIK", Date(2020, 10, 1), {{"OZN_VAT", std::string("FP")}});
    using W = std::vector<std::pair<int, std::string>>;
    rt::Zmienne::instance().set("TypNumeracji", 0);
    EXPECT_EQ(ksiega(Date(2020, 9, 1), Date(2020, 10, 31)), (W{{1, "WRZESIEN"}}));
}

TEST_F(PodatkowaKsiegaTest, KolejnoscKsiegiIZapisLpWDzienniku)
{
    // Booked in the order A, B, C; dated C, A, B.
    dokument("A", M(3, 1), {{"DATA", M(2, 20)}});
    dokument("B", M(3, 2), {{"DATA", M(2, 25)}});
    dokument("C", M(3, 3), {{"DATA", M(2, 10)}});
    rt::Zmienne::instance().set("TypNumeracji", 0);
    ustawienia->set("PKPIR_NR", true);
    using W = std::vector<std::pair<int, std::string>>;

    EXPECT_EQ(ksiega(M(3, 1), M(3, 31)), (W{{1, "A"}, {2, "B"}, {3, "C"}}));
    EXPECT_EQ(pkpir("A"), 1);
    EXPECT_EQ(pkpir("C"), 3);

    firma->set("KPiRwedlugDatyDokumentu", true);
    EXPECT_EQ(ksiega(M(3, 1), M(3, 31)), (W{{1, "C"}, {2, "A"}, {3, "B"}}));
    EXPECT_EQ(pkpir("C"), 1);
    EXPECT_EQ(pkpir("A"), 2);
    EXPECT_EQ(pkpir("B"), 3);
}

TEST_F(PodatkowaKsiegaTest, KolejnoscWpisaniaZachowujeNumeryPrzejscia)
{
    // The walk gives the posted document 1 and the entered one, booked earlier, 2.
    dokument("ZAKSIEGOWANY", M(3, 5));
    dokument("WPISANY", M(3, 1), {}, "WPISY");
    rt::Zmienne::instance().set("TypNumeracji", 0);
    auto numery = [] {
        const int n = PodatkowaKsiegaPrzychodowIRozchodow::otworz(M(3, 1), M(3, 31), -1, true, {}, true);
        std::vector<std::pair<int, std::string>> w;
        tbl::WorkArea& a = *tbl::WorkAreas::instance().find(n);
        for (; !a.eof(); a.skip(1))
            w.emplace_back(static_cast<int>(a.getN("NR").toInt64()), a.getC("NUMER_DOK"));
        tbl::ZAMKNIJZBIOR(n);
        return w;
    };
    using W = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(numery(), (W{{1, "WPISANY"}, {2, "ZAKSIEGOWANY"}}));
    firma->set("KPiRsortowanieWCiaguDniaJakJest", true);
    EXPECT_EQ(numery(), (W{{1, "ZAKSIEGOWANY"}, {2, "WPISANY"}}));
}

TEST_F(PodatkowaKsiegaTest, MetodaKasowaOd2025)
{
    dopiszFirme(2024, "100", "100", true);
    dopiszFirme(2025, "100", "100", true);
    dokument("ROZLICZANY 2024", Date(2024, 3, 5), {{"ROZL_TYP", 1}, {"KSIEGA", 7}, {"K_7", D("100.00")}, {"KAS_PIT", true}});
    dokument("ROZLICZANY", M(3, 5), {{"ROZL_TYP", 1}, {"KSIEGA", 7}, {"K_7", D("100.00")}, {"KAS_PIT", true}});
    // Left out of the method by the user: booked on its day like any document.
    dokument("BEZ METODY", M(3, 5), {{"ROZL_TYP", 1}, {"KSIEGA", 7}, {"K_7", D("100.00")}, {"KAS_PIT", false}});
    dokument("GOTOWKA", M(3, 6));
    rt::Zmienne::instance().set("TypNumeracji", 0);
    using W = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(ksiega(M(3, 1), M(3, 31)), (W{{1, "BEZ METODY"}, {2, "GOTOWKA"}}));
    EXPECT_EQ(ksiega(Date(2024, 3, 1), Date(2024, 3, 31)), (W{{1, "ROZLICZANY 2024"}}));
}

// FIRMA lives in each year's folder: the cash method of another year comes from that year's
// own row (the open year's table has none of it), and a year without a folder has no method
// and gets no table made for it.
TEST_F(PodatkowaKsiegaTest, MetodaKasowaInnegoRokuZJegoKatalogu)
{
    struct Odkryta : ksiegi::PodatkowaKsiegaPrzychodowIRozchodow {
        using PodatkowaKsiegaPrzychodowIRozchodow::PodatkowaKsiegaPrzychodowIRozchodow;
        using PodatkowaKsiegaPrzychodowIRozchodow::metoda;
    };
    dopiszFirme(2026, "100", "100", true);
    ASSERT_TRUE(std::filesystem::exists(katalog / "2026" / "FIRMA.dbf"));
    const int praca = tbl::OTWORZZBIOR(ksiegi::TabelaKPiR::NAZWA);
    ASSERT_GT(praca, 0);
    Odkryta k(praca);
    EXPECT_EQ(k.metoda(Date(2026, 3, 1)), 1);
    EXPECT_EQ(k.metoda(M(3, 1)), 0);
    EXPECT_EQ(k.metoda(Date(2027, 3, 1)), 0);
    EXPECT_FALSE(std::filesystem::exists(katalog / "2027"));
    tbl::ZAMKNIJZBIOR(praca);
}

TEST_F(PodatkowaKsiegaTest, OtworzPrzezNazweIZDomyslnymiArgumentami)
{
    dokument("STYCZEN", M(1, 5));
    dokument("GRUDZIEN", M(12, 5));
    dokument("2024", Date(2024, 12, 31));
    // No arguments: the whole year RokKsiegowy, all registers, on the first row.
    const rt::Value n = rt::NameRegistry::instance().classObject("PodatkowaKsiegaPrzychodowIRozchodow")->send("otworz", {});
    ASSERT_TRUE(n.isNumber());
    const int obszar = static_cast<int>(n.asNumber().toInt64());
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(obszar);
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), obszar);
    EXPECT_EQ(a.recCount(), 2u);
    EXPECT_EQ(a.getC("NUMER_DOK"), "STYCZEN");
    EXPECT_EQ(a.getN("NR"), Decimal(1));
    tbl::ZAMKNIJZBIOR(obszar);
}

TEST_F(PodatkowaKsiegaTest, KosztBezKUPBezPodzialuVat)
{
    testy::dokumentyPodzialuVat([this](const std::string& numer, Date data, const Pola& pola) { dokument(numer, data, pola); });
    rt::Zmienne::instance().set("TypNumeracji", 0);
    const int n = PodatkowaKsiegaPrzychodowIRozchodow::otworz(M(3, 1), M(3, 31), -1, false, {}, true);
    testy::sprawdzPodzialVat(*tbl::WorkAreas::instance().find(n));
}

} // namespace

// A year of documents entered through the entry setters and posted by the hidden editor;
// the book of the year must equal the table worked out by hand below.
#include "ksiegi/entry/EdycjaWpisu.h"
#include "ksiegi/entry/tests/support/DaneWpisow.cpp"

namespace {

struct Dokument {
    const char* numer;
    Date ksiegowanie;
    int kolumna;            // 7 sales, 10 goods
    const char* netto;
    const char* vat;
    const char* bezOdliczenia;   // percent of VAT not deducted ("" none)
};

class KsiegaRokuTest : public testy::WpisTest {
protected:
    // The cards of the entry tests, and a sales account 701 (column 7, sales register).
    void zapiszKarty()
    {
        const testy::KartyWpisow karty = testy::zapiszKarty();
        cardkit::KontoKsiegowe sprzedaz = karty.towary;
        sprzedaz.konto = 701;
        sprzedaz.nazwa = "Sprzedaż towarów";
        sprzedaz.ksiega = 7;
        sprzedaz.rejestr = 1;
        sprzedaz.zdarzenie = "Sprzedaż towarów";
        cardkit::PlanKont::zapisz(sprzedaz);
        ASSERT_EQ(katalog.firma->get("pkpir"), rt::Value(true));   // the row keeps the tax book
    }

    // The documents of the year, entered out of order (the book sorts by booking date)
    // through the entry setters and posted.
    void wprowadzRok()
    {
        const std::vector<Dokument> dokumenty{
            {"FZ 3/2025", Date(2025, 3, 14), 10, "1000.00", "230.00", ""},
            {"FS 1/2025", Date(2025, 1, 31), 7, "2000.00", "460.00", ""},
            {"FZ 1/2025", Date(2025, 1, 10), 10, "500.00", "115.00", ""},
            {"FZ 7/2025", Date(2025, 7, 1), 10, "200.00", "46.00", "50"},
            {"FS 12/2025", Date(2025, 12, 31), 7, "300.00", "69.00", ""},
            {"FZ 6/2025", Date(2025, 6, 30), 10, "100.00", "23.00", "50"},
            {"FS 3/2025", Date(2025, 3, 2), 7, "150.00", "34.50", ""},
        };
        for (const Dokument& d : dokumenty) {
            SCOPED_TRACE(d.numer);
            rt::Zmienne::instance().set("MiesiacKsiegowy", d.ksiegowanie.month());
            ksiegi::EdycjaWpisuDyskretna e("Wprowadzanie dokumentu", 0, 0, nullptr, d.ksiegowanie);
            ASSERT_TRUE(e.Init());
            e.ustawKontrahenta("HURTPOL")
                .ustawNumerDokumentu(d.numer)
                .ustawDate(d.ksiegowanie)
                .ustawDateKsiegowania(d.ksiegowanie)
                .ustawOpis("Dokument roku");
            if (d.kolumna == 7)
                e.ustawKonto(701).ustawKolumnePKPiR(7).ustawRejestr(1);
            else
                e.ustawKonto(402).ustawKolumnePKPiR(10).ustawRejestr(5);
            e.ustawKwoty({{"22", {testy::D(d.netto), testy::D(d.vat)}}},
                         {{d.kolumna == 7 ? "K_7" : "K_10", testy::D(d.netto)}});
            if (*d.bezOdliczenia)
                e.ustawOdliczenieVAT(testy::D(d.bezOdliczenia));
            e.ustawFormePlatnosci("gotówka");
            e.WlaczeniePol();
            ASSERT_TRUE(e.zapiszIZamknij()) << ::testing::PrintToString(komunikaty->texts());
        }
    }

    testy::KatalogDanych katalog{2025, 1};
    testy::ZaplatyTestowe zaplaty;
};

struct WierszKsiegi {
    int lp;
    const char* numer;
    Date ksiegowanie;
    const char* k7;
    const char* k10;
    const char* vat22;
};

TEST_F(KsiegaRokuTest, RokDokumentowZUstawienIZaksiegowanych)
{
    zapiszKarty();
    rt::Zmienne::instance().set("TypNumeracji", 1);
    ASSERT_NO_FATAL_FAILURE(wprowadzRok());

    // By hand: booking order; the 50 % documents keep half of the VAT and move the other
    // half into column 10.
    const std::vector<WierszKsiegi> oczekiwane{
        {1, "FZ 1/2025", Date(2025, 1, 10), "0.00", "500.00", "115.00"},
        {2, "FS 1/2025", Date(2025, 1, 31), "2000.00", "0.00", "460.00"},
        {3, "FS 3/2025", Date(2025, 3, 2), "150.00", "0.00", "34.50"},
        {4, "FZ 3/2025", Date(2025, 3, 14), "0.00", "1000.00", "230.00"},
        {5, "FZ 6/2025", Date(2025, 6, 30), "0.00", "111.50", "11.50"},
        {6, "FZ 7/2025", Date(2025, 7, 1), "0.00", "223.00", "23.00"},
        {7, "FS 12/2025", Date(2025, 12, 31), "300.00", "0.00", "69.00"},
    };
    const int n = PodatkowaKsiegaPrzychodowIRozchodow::otworz();
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(n);
    EXPECT_EQ(a.recCount(), oczekiwane.size());
    for (const WierszKsiegi& w : oczekiwane) {
        SCOPED_TRACE(w.numer);
        ASSERT_FALSE(a.eof());
        EXPECT_EQ(a.getN("NR"), Decimal(w.lp));
        EXPECT_EQ(a.getC("NUMER_DOK"), w.numer);
        EXPECT_EQ(Date(2025, static_cast<int>(a.getN("MIES_KS").toInt64()), static_cast<int>(a.getN("DZIEN").toInt64())),
                  w.ksiegowanie);
        EXPECT_EQ(a.getN("K_7").toString(2), w.k7);
        EXPECT_EQ(a.getN("K_10").toString(2), w.k10);
        EXPECT_EQ(a.getN("VAT22").toString(2), w.vat22);
        EXPECT_EQ(a.getN("ROK_KS"), Decimal(2025));
        a.skip(1);
    }
    EXPECT_TRUE(a.eof());
    tbl::ZAMKNIJZBIOR(n);

    // July under the running numbering continues after the first half-year.
    const int lipiec = PodatkowaKsiegaPrzychodowIRozchodow::otworz(Date(2025, 7, 1), Date(2025, 7, 31), {}, {}, {}, true);
    tbl::WorkArea& l = *tbl::WorkAreas::instance().find(lipiec);
    EXPECT_EQ(l.getC("NUMER_DOK"), "FZ 7/2025");
    EXPECT_EQ(l.getN("NR"), Decimal(6));
    tbl::ZAMKNIJZBIOR(lipiec);
}

TEST_F(KsiegaRokuTest, SumyMiesiecyINarastajacoZKsiegiRoku)
{
    // The same year as above, summed through the tax book built from the journal: monthly
    // and cumulative revenue, costs and income checked against a table worked out by hand.
    zapiszKarty();
    ASSERT_NO_FATAL_FAILURE(wprowadzRok());

    struct Miesiac {
        const char* przychod;
        const char* koszty;
        const char* dochod;
    };
    // Month by month (revenue, costs, income), then cumulated from January.
    const Miesiac biezaco[12] = {
        {"2000.00", "500.00", "1500.00"}, {"0.00", "0.00", "0.00"},     {"150.00", "1000.00", "-850.00"},
        {"0.00", "0.00", "0.00"},         {"0.00", "0.00", "0.00"},     {"0.00", "111.50", "-111.50"},
        {"0.00", "223.00", "-223.00"},    {"0.00", "0.00", "0.00"},     {"0.00", "0.00", "0.00"},
        {"0.00", "0.00", "0.00"},         {"0.00", "0.00", "0.00"},     {"300.00", "0.00", "300.00"}};
    const Miesiac narastajaco[12] = {
        {"2000.00", "500.00", "1500.00"},  {"2000.00", "500.00", "1500.00"},  {"2150.00", "1500.00", "650.00"},
        {"2150.00", "1500.00", "650.00"},  {"2150.00", "1500.00", "650.00"},  {"2150.00", "1611.50", "538.50"},
        {"2150.00", "1834.50", "315.50"},  {"2150.00", "1834.50", "315.50"},  {"2150.00", "1834.50", "315.50"},
        {"2150.00", "1834.50", "315.50"},  {"2150.00", "1834.50", "315.50"},  {"2450.00", "1834.50", "615.50"}};
    ksiegi::PodatkowaKsiegaPrzychodowIRozchodowSumyObliczenia sumy;
    sumy.przygotuj(12);
    ASSERT_EQ(sumy.aDochodBiezaco.size(), 12u);
    ASSERT_EQ(sumy.aDochodNarastajaco.size(), 12u);
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE(m + 1);
        EXPECT_EQ(sumy.aDochodBiezaco[m].przychod.toString(2), biezaco[m].przychod);
        EXPECT_EQ(sumy.aDochodBiezaco[m].koszty.toString(2), biezaco[m].koszty);
        EXPECT_EQ(sumy.aDochodBiezaco[m].dochod.toString(2), biezaco[m].dochod);
        EXPECT_EQ(sumy.aDochodNarastajaco[m].przychod.toString(2), narastajaco[m].przychod);
        EXPECT_EQ(sumy.aDochodNarastajaco[m].koszty.toString(2), narastajaco[m].koszty);
        EXPECT_EQ(sumy.aDochodNarastajaco[m].dochod.toString(2), narastajaco[m].dochod);
    }
}

} // namespace
