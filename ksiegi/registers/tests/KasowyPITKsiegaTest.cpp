// The tax book under the cash method of income tax: payments of settled documents booked
// as rows with their share of the document's amounts, on the day they count, and revenue
// unpaid on the 730th day booked that day.
#include "ksiegi/registers/PodatkowaKsiegaPrzychodowIRozchodow.h"
#include "support/DaneKsiegiTest.h"
#include "support/ZaplatyDokumentowTest.h"

#include "basekit/FunkcjeKsiegowe.h"
#include "basekit/FunkcjeRozliczenia.h"
#include "runtime/Messages.h"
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

Date M(int miesiac, int dzien, int rok = 2025) { return Date(rok, miesiac, dzien); }

// One row of the book as the tests compare it.
struct Wiersz {
    int nr = 0;
    std::string numer;
    int miesiac = 0;     // MIES_KS, DZIEN: the booking day in the book
    int dzien = 0;
    Date dataZdarzenia;
    std::map<std::string, std::string> kwoty;   // field -> amount with two decimals
};

// The row is booked on that day: its month and day, and the event date of a payment row.
::testing::AssertionResult naDzien(const Wiersz& w, Date d);

class KasowyPITKsiegaTest : public testy::DaneKsiegiTest {
protected:
    void SetUp() override
    {
        DaneKsiegiTest::SetUp();
        dopiszFirme(2024, "100", "100", true);
        dopiszFirme(2025, "100", "100", true);
        dopiszFirme(2026, "100", "100", true);
        dopiszFirme(2027, "100", "100", true);
        rt::Zmienne::instance().set("TypNumeracji", 0);
    }

    // A settled cost document of the contractor "KLIENT" in the journal of its year, marked
    // for the cash method: column 10, 100.00, to pay 100.00; `pola` override.
    void dokument(const std::string& numer, Date data, const Pola& pola = {})
    {
        const int id = ++id_;
        testy::dopiszDokument(katalog / std::to_string(data.year()), "DZIENNIK", id,
                              "uid-" + numer + "-" + std::to_string(id), numer, data,
                              {{"NAZWA_SKR", std::string("KLIENT")},
                               {"ROZL_TYP", 2},
                               {"KSIEGA", 10},
                               {"BRUTTO", D("100.00")},
                               {"WARTOSC_R", D("100.00")},
                               {"KAS_PIT", true}},
                              pola);
    }

    void zaplata(const std::string& numer, Date dataDok, Date data, const char* kwota, const std::string& waluta = {})
    {
        testy::dopiszZaplate(katalog, "KLIENT", numer, dataDok, data, D(kwota), waluta);
    }

    // The book of the period, rows in the book's order, with the amounts of `pola`.
    std::vector<Wiersz> ksiega(Date od, Date doDnia, const std::vector<std::string>& pola = {"BRUTTO"},
                               int ewidencja = -1)
    {
        const int n = PodatkowaKsiegaPrzychodowIRozchodow::otworz(od, doDnia, ewidencja, false, {}, true);
        std::vector<Wiersz> w;
        tbl::WorkArea* a = tbl::WorkAreas::instance().find(n);
        EXPECT_NE(a, nullptr);
        if (!a)
            return w;
        for (; !a->eof(); a->skip(1)) {
            Wiersz r;
            r.nr = static_cast<int>(a->getN("NR").toInt64());
            r.numer = a->getC("NUMER_DOK");
            r.miesiac = static_cast<int>(a->getN("MIES_KS").toInt64());
            r.dzien = static_cast<int>(a->getN("DZIEN").toInt64());
            r.dataZdarzenia = a->getD("DATA_ZDAR");
            for (const std::string& p : pola)
                r.kwoty[p] = a->getN(p).toString(2);
            w.push_back(r);
        }
        tbl::ZAMKNIJZBIOR(n);
        return w;
    }

    // The sum of a field over the rows.
    static std::string suma(const std::vector<Wiersz>& w, const std::string& pole)
    {
        Decimal s;
        for (const Wiersz& r : w)
            s += D(r.kwoty.at(pole).c_str());
        return s.toString(2);
    }

    int pkpir(const std::string& numer, int rok = 2025) { return testy::pkpirDokumentu(katalog, numer, rok); }

    int id_ = 0;
};

::testing::AssertionResult naDzien(const Wiersz& w, Date d)
{
    if (w.miesiac == d.month() && w.dzien == d.day() && (w.dataZdarzenia.empty() || w.dataZdarzenia == d))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << w.numer << " booked on " << w.dzien << "." << w.miesiac << ", event "
                                         << w.dataZdarzenia.toString() << ", expected " << d.toString();
}

TEST_F(KasowyPITKsiegaTest, ZaplataPrzedDokumentemNaDzienDokumentu)
{
    dokument("F1", M(3, 5));
    // Paid in February, before the document and before the March period.
    zaplata("F1", M(3, 5), M(2, 27), "100.00");
    EXPECT_TRUE(ksiega(M(2, 1), M(2, 28)).empty());
    const auto w = ksiega(M(3, 1), M(3, 31), {"BRUTTO", "K_10"});
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].numer, "F1");
    EXPECT_TRUE(naDzien(w[0], M(3, 5)));
    EXPECT_EQ(w[0].kwoty.at("K_10"), "100.00");
    EXPECT_EQ(w[0].kwoty.at("BRUTTO"), "100.00");
}

TEST_F(KasowyPITKsiegaTest, ZaplatyJednegoDniaWJednejWalucieSumowane)
{
    dokument("F1", M(3, 5), {{"BRUTTO", D("200.00")}, {"WARTOSC_R", D("200.00")}});
    zaplata("F1", M(3, 5), M(3, 10), "30.00");
    zaplata("F1", M(3, 5), M(3, 10), "30.00", "PLN");   // the home currency by its code
    zaplata("F1", M(3, 5), M(3, 12), "40.00");
    const auto w = ksiega(M(3, 1), M(3, 31), {"BRUTTO", "K_10"});
    ASSERT_EQ(w.size(), 2u);
    EXPECT_TRUE(naDzien(w[0], M(3, 10)));
    EXPECT_EQ(w[0].kwoty.at("K_10"), "60.00");
    EXPECT_TRUE(naDzien(w[1], M(3, 12)));
    EXPECT_EQ(w[1].kwoty.at("K_10"), "40.00");
}

TEST_F(KasowyPITKsiegaTest, ZaplatyJednegoDniaWRoznychWalutachOsobno)
{
    // 100 EUR at 4.00: 400.00 zł.
    dokument("EUR1", M(3, 5), {{"WALUTA", "EUR"}, {"KURS", D("4.00")}, {"BRUTTO", D("400.00")},
                               {"WARTOSC_R", D("100.00")}, {"WARTOSC_Z", D("100.00")}});
    zaplata("EUR1", M(3, 5), M(3, 10), "20.00", "EUR");
    zaplata("EUR1", M(3, 5), M(3, 10), "50.00");
    const auto w = ksiega(M(3, 1), M(3, 31), {"K_10"});
    ASSERT_EQ(w.size(), 2u);
    std::vector<std::string> kwoty{w[0].kwoty.at("K_10"), w[1].kwoty.at("K_10")};
    std::sort(kwoty.begin(), kwoty.end());
    // 20 EUR at the document's rate, and 50.00 zł as paid.
    EXPECT_EQ(kwoty, (std::vector<std::string>{"50.00", "80.00"}));
}

TEST_F(KasowyPITKsiegaTest, OkresDecydujeDniemZaplaty)
{
    dokument("STARY", M(1, 10));
    zaplata("STARY", M(1, 10), M(3, 15), "60.00");
    zaplata("STARY", M(1, 10), M(4, 1), "40.00");
    const auto marzec = ksiega(M(3, 1), M(3, 31), {"K_10"});
    ASSERT_EQ(marzec.size(), 1u);
    EXPECT_TRUE(naDzien(marzec[0], M(3, 15)));
    EXPECT_EQ(marzec[0].kwoty.at("K_10"), "60.00");
    EXPECT_TRUE(ksiega(M(1, 1), M(1, 31)).empty());
    const auto kwiecien = ksiega(M(4, 1), M(4, 30), {"K_10"});
    ASSERT_EQ(kwiecien.size(), 1u);
    EXPECT_EQ(kwiecien[0].kwoty.at("K_10"), "40.00");
}

TEST_F(KasowyPITKsiegaTest, PrzychodNiezaplaconyKsiegowanySiedemsetTrzydziestegoDnia)
{
    const Pola przychod{{"KSIEGA", 7}, {"ROZL_TYP", 1}};
    dokument("NIEZAPLACONY", M(1, 10), przychod);
    dokument("CZESCIOWO", M(1, 10), przychod);
    dokument("ZAPLACONY", M(1, 10), przychod);
    zaplata("CZESCIOWO", M(1, 10), M(3, 1), "30.00");
    // Paid on the 730th day: not booked as a payment, and still part of that day's remainder.
    zaplata("CZESCIOWO", M(1, 10), M(1, 10, 2027), "20.00");
    zaplata("ZAPLACONY", M(1, 10), M(2, 1), "100.00");

    const auto rok2025 = ksiega(M(1, 1), M(12, 31), {"K_7"});
    ASSERT_EQ(rok2025.size(), 2u);
    EXPECT_EQ(rok2025[0].numer, "ZAPLACONY");
    EXPECT_EQ(rok2025[1].numer, "CZESCIOWO");
    EXPECT_EQ(rok2025[1].kwoty.at("K_7"), "30.00");

    std::map<std::string, std::string> dzien730;
    for (const Wiersz& r : ksiega(M(1, 1, 2027), M(1, 31, 2027), {"K_7"})) {
        EXPECT_TRUE(naDzien(r, M(1, 10, 2027)));
        dzien730[r.numer] = r.kwoty.at("K_7");
    }
    EXPECT_EQ(dzien730, (std::map<std::string, std::string>{{"NIEZAPLACONY", "100.00"}, {"CZESCIOWO", "70.00"}}));
    // Before that day nothing of it.
    EXPECT_TRUE(ksiega(M(1, 1, 2027), M(1, 9, 2027)).empty());
}

TEST_F(KasowyPITKsiegaTest, ZaplataWZlotychRownaWartosciWWalucieLiczonaPoKursieDokumentu)
{
    dokument("EUR", M(3, 5), {{"WALUTA", "EUR"}, {"KURS", D("4.1234")}, {"BRUTTO", D("412.34")},
                              {"WARTOSC_R", D("100.00")}, {"WARTOSC_Z", D("100.00")}});
    zaplata("EUR", M(3, 5), M(3, 20), "100.00");
    const auto w = ksiega(M(3, 1), M(3, 31), {"K_10", "BRUTTO"});
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].kwoty.at("K_10"), "412.34");
}

TEST_F(KasowyPITKsiegaTest, ZaplataCalegoDokumentuWWalucieWedlugJegoWartosciWZlotych)
{
    // Two records of 1.25 EUR at 4.90: 6.13 zł each (6.125 rounded), 12.26 together,
    // while 2.50 EUR at the rate give 12.25.
    const Pola rekord{{"WALUTA", "EUR"}, {"KURS", D("4.90")}, {"BRUTTO", D("6.13")}, {"WARTOSC_R", D("1.25")}};
    dokument("EUR", M(3, 5), rekord);
    dokument("EUR", M(3, 5), rekord);
    zaplata("EUR", M(3, 5), M(3, 20), "2.50", "EUR");
    const auto w = ksiega(M(3, 1), M(3, 31), {"K_10"});
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].kwoty.at("K_10"), "6.13");
    EXPECT_EQ(w[1].kwoty.at("K_10"), "6.13");
}

TEST_F(KasowyPITKsiegaTest, DokumentWWalucieZaplaconyCzesciamiDajeSwojaWartosc)
{
    // 100 EUR at 4.1235: 412.35 zł; three payments of 30 EUR give 123.71 each, the last
    // 10 EUR (41.24 at the rate) takes only the 41.22 left.
    dokument("EUR", M(3, 5), {{"WALUTA", "EUR"}, {"KURS", D("4.1235")}, {"BRUTTO", D("412.35")},
                              {"WARTOSC_R", D("100.00")}, {"WARTOSC_Z", D("100.00")}});
    for (int dzien : {6, 7, 8})
        zaplata("EUR", M(3, 5), M(3, dzien), "30.00", "EUR");
    zaplata("EUR", M(3, 5), M(3, 9), "10.00", "EUR");
    const auto w = ksiega(M(3, 1), M(3, 31), {"K_10", "BRUTTO"});
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0].kwoty.at("K_10"), "123.71");
    EXPECT_EQ(w[3].kwoty.at("K_10"), "41.22");
    EXPECT_EQ(suma(w, "K_10"), "412.35");
    EXPECT_EQ(suma(w, "BRUTTO"), "412.35");
}

TEST_F(KasowyPITKsiegaTest, RekordInnejEwidencjiBierzeSwojaCzescZaplaty)
{
    dokument("DWIE", M(3, 1), {{"NR_EWID", 2}});
    dokument("DWIE", M(3, 1), {{"NR_EWID", 1}, {"BRUTTO", D("50.00")}, {"WARTOSC_R", D("50.00")}});
    zaplata("DWIE", M(3, 1), M(3, 10), "100.00");
    // The book of register 1 shows what the whole book shows for it: nothing yet.
    EXPECT_TRUE(ksiega(M(3, 1), M(3, 31), {"BRUTTO"}, 1).empty());
    const auto wszystkie = ksiega(M(3, 1), M(3, 31), {"BRUTTO"});
    ASSERT_EQ(wszystkie.size(), 1u);
    EXPECT_EQ(wszystkie[0].kwoty.at("BRUTTO"), "100.00");
    zaplata("DWIE", M(3, 1), M(3, 20), "50.00");
    const auto pierwsza = ksiega(M(3, 1), M(3, 31), {"BRUTTO"}, 1);
    ASSERT_EQ(pierwsza.size(), 1u);
    EXPECT_TRUE(naDzien(pierwsza[0], M(3, 20)));
    EXPECT_EQ(pierwsza[0].kwoty.at("BRUTTO"), "50.00");
}

TEST_F(KasowyPITKsiegaTest, NadwyzkaPrzechodziNaNastepnyRekordDokumentu)
{
    dokument("DWA", M(3, 1), {{"BRUTTO", D("100.00")}, {"WARTOSC_R", D("100.00")}});
    dokument("DWA", M(3, 1), {{"BRUTTO", D("50.00")}, {"WARTOSC_R", D("50.00")}, {"KSIEGA", 13}});
    zaplata("DWA", M(3, 1), M(3, 10), "120.00");
    // The first record is paid already: the later payment goes to the second one.
    zaplata("DWA", M(3, 1), M(3, 20), "30.00");
    // Paid beyond the document: nothing more.
    zaplata("DWA", M(3, 1), M(3, 25), "10.00");
    const auto w = ksiega(M(3, 1), M(3, 31), {"K_10", "K_13", "BRUTTO"});
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].kwoty.at("K_10"), "100.00");
    EXPECT_EQ(w[1].kwoty.at("K_13"), "20.00");
    EXPECT_TRUE(naDzien(w[2], M(3, 20)));
    EXPECT_EQ(w[2].kwoty.at("K_13"), "30.00");
    EXPECT_EQ(suma(w, "BRUTTO"), "150.00");
}

TEST_F(KasowyPITKsiegaTest, OstatniaZaplataDopelniaKwotyDokumentu)
{
    struct Przypadek {
        const char* opis;
        Pola pola;
        std::vector<std::string> kolumny;   // each row's fields whose sum must equal the document's
        std::map<std::string, std::string> dokumentu;
    };
    const std::vector<Przypadek> przypadki{
        {"sprzedaż z VAT",
         {{"REJESTR", 1}, {"KSIEGA", 7}, {"ROZL_TYP", 1}, {"NETTO22", D("100.00")}, {"VAT22", D("23.00")},
          {"BRUTTO", D("123.00")}, {"WARTOSC_R", D("123.00")}},
         {"NETTO22", "VAT22", "K_7", "BRUTTO"},
         {{"NETTO22", "100.00"}, {"VAT22", "23.00"}, {"K_7", "100.00"}, {"BRUTTO", "123.00"}}},
        {"zakup z VAT w dwóch stawkach",
         {{"REJESTR", 5}, {"NETTO22", D("100.00")}, {"VAT22", D("23.00")}, {"NETTO07", D("10.00")},
          {"VAT07", D("0.80")}, {"K_10", D("70.00")}, {"K_13", D("40.00")}, {"BRUTTO", D("133.80")},
          {"WARTOSC_R", D("133.80")}},
         {"NETTO22", "VAT22", "NETTO07", "VAT07", "K_10", "K_13", "BRUTTO"},
         {{"NETTO22", "100.00"}, {"VAT22", "23.00"}, {"NETTO07", "10.00"}, {"VAT07", "0.80"}, {"K_10", "70.00"},
          {"K_13", "40.00"}, {"BRUTTO", "133.80"}}},
        {"bez VAT w dwóch kolumnach",
         {{"K_10", D("60.01")}, {"K_13", D("39.99")}},
         {"K_10", "K_13", "BRUTTO"},
         {{"K_10", "60.01"}, {"K_13", "39.99"}, {"BRUTTO", "100.00"}}},
    };
    for (const Przypadek& p : przypadki) {
        TearDown();
        SetUp();
        dokument("D", M(3, 1), p.pola);
        const Decimal calosc = D(p.dokumentu.at("BRUTTO").c_str());
        const Decimal trzecia = calosc.divide(Decimal(3), 2);
        zaplata("D", M(3, 1), M(3, 2), trzecia.toString(2).c_str());
        zaplata("D", M(3, 1), M(4, 2), trzecia.toString(2).c_str());
        zaplata("D", M(3, 1), M(5, 2), (calosc - trzecia - trzecia).toString(2).c_str());
        const auto w = ksiega(M(1, 1), M(12, 31), p.kolumny);
        ASSERT_EQ(w.size(), 3u) << p.opis;
        for (const auto& [pole, kwota] : p.dokumentu)
            EXPECT_EQ(suma(w, pole), kwota) << p.opis << " " << pole;
        // An early payment takes its share, not the whole.
        EXPECT_NE(w[0].kwoty.at(p.kolumny.front()), p.dokumentu.at(p.kolumny.front())) << p.opis;
    }
}

TEST_F(KasowyPITKsiegaTest, SprzedazDzieliKolumny7I8)
{
    struct Przypadek {
        const char* opis;
        Pola pola;
        const char* k7;
        const char* k8;
    };
    const Pola vat{{"REJESTR", 1}, {"ROZL_TYP", 1}, {"NETTO22", D("100.00")}, {"VAT22", D("23.00")},
                   {"BRUTTO", D("123.00")}, {"WARTOSC_R", D("123.00")}};
    auto z = [&](Pola dodatkowe) {
        Pola p = vat;
        for (auto& [k, v] : dodatkowe)
            p[k] = v;
        return p;
    };
    const std::vector<Przypadek> przypadki{
        {"całość w 7", z({{"KSIEGA", 7}}), "50.00", "0.00"},
        {"całość w 8", z({{"KSIEGA", 8}}), "0.00", "50.00"},
        {"mieszana", z({{"KSIEGA", 7}, {"K_7", D("60.00")}, {"K_8", D("40.00")}}), "30.00", "20.00"},
        // No net at all: the columns follow the payment's part of the value.
        {"bez netto", {{"REJESTR", 1}, {"ROZL_TYP", 1}, {"KSIEGA", 7}, {"K_7", D("100.00")}, {"BRUTTO", D("100.00")},
                       {"WARTOSC_R", D("123.00")}}, "50.00", "0.00"},
    };
    for (const Przypadek& p : przypadki) {
        TearDown();
        SetUp();
        dokument("S", M(3, 1), p.pola);
        zaplata("S", M(3, 1), M(3, 2), "61.50");
        const auto w = ksiega(M(3, 1), M(3, 31), {"K_7", "K_8"});
        ASSERT_EQ(w.size(), 1u) << p.opis;
        EXPECT_EQ(w[0].kwoty.at("K_7"), p.k7) << p.opis;
        EXPECT_EQ(w[0].kwoty.at("K_8"), p.k8) << p.opis;
    }
}

TEST_F(KasowyPITKsiegaTest, RekordyPozaMetodaKasowaNieKsieguja)
{
    dokument("W EWIDENCJI", M(3, 1), {{"NR_EWID", 1}});
    dokument("INNA EWIDENCJA", M(3, 1), {{"NR_EWID", 2}});
    dokument("ULGA", M(3, 1), {{"NR_EWID", 1}, {"ZLY_DLUG", true}});
    dokument("BEZ KOLUMNY", M(3, 1), {{"NR_EWID", 1}, {"KSIEGA", 0}});
    dokument("FP", M(3, 1), {{"NR_EWID", 1}, {"OZN_VAT", " FP "}});
    dokument("ROK 2024", M(12, 1, 2024), {{"NR_EWID", 1}});
    for (const char* numer : {"W EWIDENCJI", "INNA EWIDENCJA", "ULGA", "BEZ KOLUMNY", "FP"})
        zaplata(numer, M(3, 1), M(3, 10), "100.00");
    zaplata("ROK 2024", M(12, 1, 2024), M(3, 10), "100.00");
    auto numery = [&] {
        std::vector<std::string> n;
        for (const Wiersz& r : ksiega(M(3, 1), M(3, 31), {"BRUTTO"}, 1))
            n.push_back(r.numer);
        return n;
    };
    EXPECT_EQ(numery(), (std::vector<std::string>{"W EWIDENCJI"}));
    // With PKPIRFP the "FP" document is booked as well.
    ustawienia->set("PKPIRFP", true);
    const auto n = numery();
    EXPECT_EQ(std::count(n.begin(), n.end(), "FP"), 1);
}

TEST_F(KasowyPITKsiegaTest, RokBezMetodyKasowejKsiegujeDokument)
{
    tbl::WorkAreas::instance().closeAll();
    // 2026 without the method: the document is booked whole on its day, its payment not.
    // 2026's row is in the company table of the 2026 folder.
    zmienFirme(2026, {{"KAS_PIT", false}});
    dokument("2026", M(3, 1, 2026));
    zaplata("2026", M(3, 1, 2026), M(3, 10, 2026), "40.00");
    const auto w = ksiega(M(3, 1, 2026), M(3, 31, 2026), {"BRUTTO"});
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(naDzien(w[0], M(3, 1, 2026)));
    EXPECT_EQ(w[0].kwoty.at("BRUTTO"), "100.00");
}

TEST_F(KasowyPITKsiegaTest, DokumentBezZnacznikaMetodyKsiegowanyWCalosci)
{
    // In a cash-method year, a document the user took out of the method (B2C sale, say)
    // is booked whole on its day and its payment books nothing.
    dokument("BEZ ZNACZNIKA", M(3, 1), {{"KAS_PIT", false}});
    zaplata("BEZ ZNACZNIKA", M(3, 1), M(3, 10), "40.00");
    const auto w = ksiega(M(3, 1), M(3, 31), {"BRUTTO"});
    ASSERT_EQ(w.size(), 1u);
    EXPECT_TRUE(naDzien(w[0], M(3, 1)));
    EXPECT_EQ(w[0].kwoty.at("BRUTTO"), "100.00");
}

TEST_F(KasowyPITKsiegaTest, NumerKsiegiZapisanyWDokumencie)
{
    ustawienia->set("PKPIR_NR", true);
    dokument("GOTOWKA", M(3, 1), {{"ROZL_TYP", 0}});
    dokument("KASOWY", M(3, 5));
    zaplata("KASOWY", M(3, 5), M(3, 7), "100.00");
    // Built as the annual-return import does it: the rows keep the order they were
    // appended in, payment rows first.
    const int obszar = tbl::OTWORZZBIOR("PKPiR");
    ASSERT_GT(obszar, 0);
    {
        PodatkowaKsiegaPrzychodowIRozchodow k(obszar);
        k.dataOd = M(3, 1);
        k.dataDo = M(3, 31);
        k.przygotuj();
        EXPECT_EQ(k.nNumerKoncowy, 2);
    }
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(obszar);
    a.goTop();
    EXPECT_EQ(a.getC("NUMER_DOK"), "KASOWY");
    EXPECT_EQ(a.getN("NR"), Decimal(1));
    EXPECT_EQ(a.getN("PKPIR"), Decimal(1));
    EXPECT_EQ(a.getN("ROK_KS"), Decimal(2025));
    EXPECT_EQ(pkpir("KASOWY"), 1);
    EXPECT_EQ(pkpir("GOTOWKA"), 2);
    tbl::ZAMKNIJZBIOR(obszar);

    // The book's order renumbers them, the journal follows.
    const auto w = ksiega(M(3, 1), M(3, 31));
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].numer, "GOTOWKA");
    EXPECT_EQ(w[1].numer, "KASOWY");
    EXPECT_EQ(pkpir("GOTOWKA"), 1);
    EXPECT_EQ(pkpir("KASOWY"), 2);
}

TEST_F(KasowyPITKsiegaTest, ZaplataWTrzeciejWalucieZgloszonaIPominieta)
{
    dokument("EUR", M(3, 5), {{"WALUTA", "EUR"}, {"KURS", D("4.00")}, {"BRUTTO", D("400.00")},
                              {"WARTOSC_R", D("100.00")}, {"WARTOSC_Z", D("100.00")}});
    dokument("ZL", M(3, 6));
    zaplata("EUR", M(3, 5), M(3, 10), "50.00", "USD");
    zaplata("EUR", M(3, 5), M(3, 11), "25.00", "EUR");
    zaplata("ZL", M(3, 6), M(3, 12), "100.00");
    const auto w = ksiega(M(3, 1), M(3, 31), {"K_10"});
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].numer, "EUR");
    EXPECT_TRUE(naDzien(w[0], M(3, 11)));
    EXPECT_EQ(w[0].kwoty.at("K_10"), "100.00");
    EXPECT_EQ(w[1].numer, "ZL");
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Niepowodzenie);
    EXPECT_EQ(komunikaty->recorded()[0].text,
              "W metodzie kasowej PIT dla dokumentu EUR waluta zapłaty USD jest obca i inna niż waluta dokumentu EUR");
}

TEST_F(KasowyPITKsiegaTest, ZerowaZaplataZakupuBezDzieleniaPrzezZero)
{
    dokument("ZAKUP", M(3, 1), {{"REJESTR", 5}, {"NETTO22", D("100.00")}, {"VAT22", D("23.00")},
                                {"K_10", D("100.00")}, {"BRUTTO", D("123.00")}, {"WARTOSC_R", D("123.00")}});
    const int obszar = tbl::OTWORZZBIOR("PKPiR");
    ASSERT_GT(obszar, 0);
    PodatkowaKsiegaPrzychodowIRozchodow k(obszar);
    k.dataOd = M(3, 1);
    k.dataDo = M(3, 31);
    tbl::OpenOptions o;
    o.folder = katalog / "2025";
    const int dziennik = tbl::OTWORZZBIOR("DZIENNIK", o);
    ASSERT_GT(dziennik, 0);
    k.zaplata(2025, "KLIENT", "ZAKUP", M(3, 1), M(3, 10), Decimal(0));
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), dziennik);
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(obszar);
    ASSERT_EQ(a.recCount(), 1u);
    a.goTop();
    for (const char* pole : {"NETTO22", "VAT22", "K_10", "BRUTTO"})
        EXPECT_EQ(a.getN(pole).toString(2), "0.00") << pole;
    EXPECT_EQ(a.getN("MIES_KS"), Decimal(3));
    EXPECT_EQ(a.getN("DZIEN"), Decimal(10));
}

TEST_F(KasowyPITKsiegaTest, WartosciRozrachunkuIKolumnyRekordu)
{
    dokument("ZL", M(3, 1), {{"KSIEGA", 7}, {"BRUTTO", D("100.00")}, {"WARTOSC_R", D("0")}});
    dokument("EUR", M(3, 1), {{"WALUTA", "EUR"}, {"KURS", D("4.00")}, {"BRUTTO", D("400.00")},
                              {"WARTOSC_R", D("100.00")}, {"REJESTR", 5}, {"NETTO22", D("300.00")},
                              {"VAT22", D("69.00")}, {"NETTO_NP", D("31.00")}});
    dokument("PODZIAL", M(3, 1), {{"K_10", D("60.00")}, {"K_13", D("40.00")}});
    zaplata("ZL", M(3, 1), M(3, 2), "30.00");
    zaplata("EUR", M(3, 1), M(3, 2), "40.00", "EUR");
    zaplata("EUR", M(3, 1), M(3, 3), "40.00");   // 10 EUR in złoty
    zaplata("EUR", M(3, 1), M(3, 4), "5.00", "USD");
    tbl::OpenOptions o;
    o.folder = katalog / "2025";
    ASSERT_GT(tbl::OTWORZZBIOR("DZIENNIK", o), 0);
    tbl::WorkArea& a = tbl::WorkAreas::instance().current();
    using basekit::FunkcjeKsiegowe;
    using basekit::FunkcjeRozliczenia;

    a.goTo(1);   // ZL: no amount to pay stored, the gross stands in
    EXPECT_EQ(FunkcjeRozliczenia::wartoscRozrachunku().toString(2), "100.00");
    EXPECT_EQ(FunkcjeRozliczenia::doZaplaty().toString(2), "70.00");
    EXPECT_EQ(FunkcjeKsiegowe::wartoscKsiegowaCalkowita(7).toString(2), "100.00");
    EXPECT_EQ(FunkcjeKsiegowe::wartoscKsiegowaCalkowita(10).toString(2), "0.00");

    a.goTo(2);   // EUR: 50 EUR paid (USD not counted), 50 EUR left
    EXPECT_EQ(FunkcjeRozliczenia::wartoscRozrachunkuWWalucie().toString(2), "100.00");
    EXPECT_EQ(FunkcjeRozliczenia::wartoscRozrachunku().toString(2), "400.00");
    EXPECT_EQ(FunkcjeRozliczenia::doZaplaty().toString(2), "200.00");
    EXPECT_EQ(FunkcjeKsiegowe::wartoscKsiegowaCalkowita(10).toString(2), "331.00");

    a.goTo(3);   // a stored split: its own fields
    EXPECT_EQ(FunkcjeKsiegowe::wartoscKsiegowaCalkowita(10).toString(2), "60.00");
    EXPECT_EQ(FunkcjeKsiegowe::wartoscKsiegowaCalkowita(13).toString(2), "40.00");
    EXPECT_EQ(FunkcjeKsiegowe::wartoscKsiegowaCalkowita().toString(2), "100.00");
}

} // namespace
