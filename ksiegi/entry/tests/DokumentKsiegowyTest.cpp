// The window-free record model: the writer's rules as a table of cases, the loader's
// derived values, a save-and-reload that changes nothing, and the settlement kind table.
#include "ksiegi/entry/DokumentKsiegowy.h"
#include "ksiegi/entry/RegulyRozliczenia.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "support/DaneWpisow.h"

#include <gtest/gtest.h>

#include <functional>

using ksiegi::DokumentKsiegowy;
using rt::Date;
using rt::Decimal;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

class DokumentKsiegowyTest : public ::testing::Test {
protected:
    testy::KatalogDanych katalog;
    // A fresh record of the work table, current and locked.
    tbl::WorkArea& nowyRekord()
    {
        const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISYT);
        EXPECT_GT(n, 0);
        tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
        EXPECT_TRUE(w.append());
        return w;
    }
};

DokumentKsiegowy fakturaZakupu()
{
    DokumentKsiegowy d;
    d.uid = "0b7c6a52-1111-4c4c-9c9c-000000000001";
    d.konto = 401;
    d.ksiega = 13;
    d.kontrahent = "HURTPOL";
    d.daneKontrahenta = {"Hurtpol Sp. z o.o.", "ul. Długa 5", "00-001", "Warszawa", "", "PL", "5260250274"};
    d.numer = "FZ 12/03/2025";
    d.data = Date(2025, 3, 10);
    d.dzien = 12;
    d.miesiacKs = 3;
    d.rokKs = 2025;
    d.dataZdarzenia = Date(2025, 3, 10);
    d.opis = "Zakup towarów";
    d.rejestr = 2;
    d.razem = D("1446.00");
    d.dataOtrzymania = Date(2025, 3, 11);
    d.dataSprzedazy = Date(2025, 3, 10);
    d.dataObowiazku = Date(2025, 3, 10);
    d.miesiacVatDostawy = Date(2025, 3, 1);
    d.miesiacVatOtrzymania = Date(2025, 3, 1);
    d.stawki.OkresPrzejsciowy = false;
    d.stawki.ustaw("22", D("1000.00"), D("230.00"));
    d.stawki.ustaw("07", D("200.00"), D("16.00"));
    d.kolumny.ustaw("K_13", D("1200.00"));
    d.rodzajRozliczenia = 2;
    d.formaPlatnosci = "przelew 14 dni";
    d.terminPlatnosci = Date(2025, 3, 24);
    d.doZaplaty = D("1446.00");
    d.zaplacono = D("500.00");
    d.kup = 100;
    d.odliczenieVat = 100;
    d.oznaczeniaSpecjalne = {"GTU_06"};
    d.notatki = "Dostawa częściowa\r\nreszta w kwietniu";
    return d;
}

TEST_F(DokumentKsiegowyTest, ZapisIPonowneWczytanieNieZmieniajaDokumentu)
{
    tbl::WorkArea& w = nowyRekord();
    DokumentKsiegowy d = fakturaZakupu();
    d.zapisz(w);
    EXPECT_EQ(d.roznica(w), "");

    DokumentKsiegowy wczytany;
    wczytany.rokKs = 2025;
    wczytany.wczytaj(w);
    EXPECT_EQ(wczytany.roznica(w), "");
    EXPECT_EQ(wczytany.numer, "FZ 12/03/2025");
    EXPECT_EQ(wczytany.stawki.wiersz("22").vat, D("230"));
    EXPECT_EQ(wczytany.stawki.wiersz("07").netto, D("200"));
    EXPECT_FALSE(wczytany.stawki.OkresPrzejsciowy);
    EXPECT_EQ(wczytany.kolumny.kwota("K_13"), D("1200"));
    EXPECT_EQ(wczytany.daneKontrahenta, d.daneKontrahenta);
    EXPECT_EQ(wczytany.miesiacZaliczeniaDoVAT("O"), 3);
    EXPECT_EQ(wczytany.rokZaliczeniaDoVAT(), 2025);
    EXPECT_EQ(wczytany.notatki, d.notatki);
    EXPECT_EQ(wczytany.oznaczeniaSpecjalne, d.oznaczeniaSpecjalne);

    // Any single edit is seen.
    wczytany.stawki.ustaw("22", D("1000.00"), D("230.01"));
    EXPECT_EQ(wczytany.roznica(w), "NETTO/VAT");
}

struct PrzypadekZapisu {
    const char* nazwa;
    std::function<void(DokumentKsiegowy&)> przygotuj;    // the form
    std::function<void(tbl::WorkArea&)> zastany;          // what the record held before
    bool zaplata;
    std::function<void(const tbl::WorkArea&, const DokumentKsiegowy&)> sprawdz;
};

TEST_F(DokumentKsiegowyTest, RegulyZapisuRekordu)
{
    const std::vector<PrzypadekZapisu> przypadki{
        {"bez flagi zapłaty zapłacono zostaje", [](DokumentKsiegowy& d) { d.zaplacono = D("10"); },
         [](tbl::WorkArea& w) { w.put("WARTOSC_Z", D("99.99")); }, false,
         [](const tbl::WorkArea& w, const DokumentKsiegowy&) {
             EXPECT_EQ(w.getN("WARTOSC_Z"), D("99.99"));
             EXPECT_EQ(w.getC("NUMER_DOK"), "FZ 12/03/2025");
         }},
        {"z flagą zapłaty zapłacono zapisane", [](DokumentKsiegowy& d) { d.zaplacono = D("10"); },
         [](tbl::WorkArea& w) { w.put("WARTOSC_Z", D("99.99")); }, true,
         [](const tbl::WorkArea& w, const DokumentKsiegowy&) { EXPECT_EQ(w.getN("WARTOSC_Z"), D("10")); }},
        {"synchronizacja 2 staje się 1", [](DokumentKsiegowy& d) { d.uidSync = 2; }, nullptr, true,
         [](const tbl::WorkArea& w, const DokumentKsiegowy& d) {
             EXPECT_EQ(w.getN("UID_SYNC"), Decimal(1));
             EXPECT_EQ(d.uidSync, 1);
         }},
        {"synchronizacja 1 zostaje", [](DokumentKsiegowy& d) { d.uidSync = 1; }, nullptr, true,
         [](const tbl::WorkArea& w, const DokumentKsiegowy& d) {
             EXPECT_EQ(w.getN("UID_SYNC"), Decimal(1));
             EXPECT_EQ(d.uidSync, 1);
         }},
        {"bez pola Kasowy PIT KAS_PIT zostaje", [](DokumentKsiegowy& d) { d.kasowyPit.reset(); },
         [](tbl::WorkArea& w) { w.put("KAS_PIT", true); }, true,
         [](const tbl::WorkArea& w, const DokumentKsiegowy&) { EXPECT_TRUE(w.getL("KAS_PIT")); }},
        {"z polem Kasowy PIT KAS_PIT zapisane", [](DokumentKsiegowy& d) { d.kasowyPit = false; },
         [](tbl::WorkArea& w) { w.put("KAS_PIT", true); }, true,
         [](const tbl::WorkArea& w, const DokumentKsiegowy&) { EXPECT_FALSE(w.getL("KAS_PIT")); }},
        {"bez pola typu KSeF numer przycięty",
         [](DokumentKsiegowy& d) {
             d.jestPoleTypuKsef = false;
             d.typKsef = "OFF";
             d.poleKsef = "  5260250274-20250310-ABCDEF-12  ";
         },
         nullptr, true,
         [](const tbl::WorkArea& w, const DokumentKsiegowy&) {
             EXPECT_EQ(w.getC("KSEF_TYP"), "");
             EXPECT_EQ(w.getC("KSEF_REF"), "5260250274-20250310-ABCDEF-12");
         }},
        {"z typem KSeF numer pusty",
         [](DokumentKsiegowy& d) {
             d.typKsef = "OFF";
             d.poleKsef = "Offline";
         },
         nullptr, true,
         [](const tbl::WorkArea& w, const DokumentKsiegowy&) {
             EXPECT_EQ(w.getC("KSEF_TYP"), "OFF");
             EXPECT_EQ(w.getC("KSEF_REF"), "");
         }},
        {"numer ewidencji bez wartości to 0", [](DokumentKsiegowy& d) { d.numerEwidencji.reset(); },
         [](tbl::WorkArea& w) { w.put("NR_EWID", 7); }, true,
         [](const tbl::WorkArea& w, const DokumentKsiegowy&) { EXPECT_EQ(w.getN("NR_EWID"), Decimal(0)); }},
        {"procenty 100 zapisane jako 0, 70 jako 30",
         [](DokumentKsiegowy& d) {
             d.odliczenieVat = 100;
             d.kup = 70;
         },
         nullptr, true,
         [](const tbl::WorkArea& w, const DokumentKsiegowy&) {
             EXPECT_EQ(w.getN("BEZODL_P"), Decimal(0));
             EXPECT_EQ(w.getN("BEZKUP_P"), Decimal(30));
         }},
        {"stawki bez wiersza kończą na 0",
         [](DokumentKsiegowy& d) {
             d.stawki = ksiegi::StawkiVatDokumentu{};
             d.stawki.OkresPrzejsciowy = false;
             d.stawki.ustaw("07", D("5"), D("0.40"));
         },
         [](tbl::WorkArea& w) {
             w.put("NETTO22", D("100"));
             w.put("VAT22", D("23"));
             w.put("NETTO81", D("50"));
             w.put("KURS_EUR", D("4.25"));
         },
         true,
         [](const tbl::WorkArea& w, const DokumentKsiegowy&) {
             EXPECT_EQ(w.getN("NETTO22"), Decimal(0));
             EXPECT_EQ(w.getN("VAT22"), Decimal(0));
             EXPECT_EQ(w.getN("NETTO81"), Decimal(0));
             EXPECT_EQ(w.getN("KURS_EUR"), Decimal(0));
             EXPECT_EQ(w.getN("VAT07"), D("0.40"));
         }},
        {"bez pola sprzedaży ogółem NSP_OGOL fałsz", [](DokumentKsiegowy& d) { d.uwzgledniajWSprzedazyOgolem.reset(); },
         [](tbl::WorkArea& w) { w.put("NSP_OGOL", true); }, true,
         [](const tbl::WorkArea& w, const DokumentKsiegowy&) { EXPECT_FALSE(w.getL("NSP_OGOL")); }},
        {"nieuwzględniana w sprzedaży ogółem NSP_OGOL prawda",
         [](DokumentKsiegowy& d) { d.uwzgledniajWSprzedazyOgolem = false; }, nullptr, true,
         [](const tbl::WorkArea& w, const DokumentKsiegowy&) { EXPECT_TRUE(w.getL("NSP_OGOL")); }},
        {"kolumny PKPiR zerowane przed zapisem",
         [](DokumentKsiegowy& d) {
             d.kolumny.zeruj();
             d.kolumny.ustaw("K_10", D("12.34"));
         },
         [](tbl::WorkArea& w) {
             w.put("K_13", D("500"));
             w.put("K_7", D("1"));
         },
         true,
         [](const tbl::WorkArea& w, const DokumentKsiegowy&) {
             EXPECT_EQ(w.getN("K_13"), Decimal(0));
             EXPECT_EQ(w.getN("K_7"), Decimal(0));
             EXPECT_EQ(w.getN("K_10"), D("12.34"));
         }},
        {"pola spoza zapisu nietknięte", nullptr,
         [](tbl::WorkArea& w) {
             w.put("ROK", 2025);
             w.put("NAJEM_TYP", 2);
             w.put("NUMER_REJ", "WA 12345");
         },
         true,
         [](const tbl::WorkArea& w, const DokumentKsiegowy&) {
             EXPECT_EQ(w.getN("ROK"), Decimal(2025));
             EXPECT_EQ(w.getN("NAJEM_TYP"), Decimal(2));
             EXPECT_EQ(w.getC("NUMER_REJ"), "WA 12345");
         }},
    };
    for (const PrzypadekZapisu& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        tbl::WorkArea& w = nowyRekord();
        if (p.zastany)
            p.zastany(w);
        DokumentKsiegowy d = fakturaZakupu();
        if (p.przygotuj)
            p.przygotuj(d);
        d.zapisz(w, p.zaplata);
        p.sprawdz(w, d);
        tbl::ZAMKNIJZBIOR(w.number());
    }
}

TEST_F(DokumentKsiegowyTest, WczytaniePoliczonychWartosci)
{
    tbl::WorkArea& w = nowyRekord();
    w.put("BEZKUP_P", D("30"));
    w.put("BEZODL_P", D("50"));
    w.put("MIASTO", "Kraków");
    w.put("ROZL_TYP", 3);
    w.put("OPIS", "   opis z odstępami   ");
    w.put("VAT84", D("-0.01"));
    DokumentKsiegowy d;
    d.wczytaj(w);
    EXPECT_EQ(d.kup, Decimal(70));
    EXPECT_EQ(d.odliczenieVat, Decimal(50));
    EXPECT_EQ(d.daneKontrahenta.adresWJednymWierszu(), "Kraków");
    EXPECT_EQ(d.rodzajRozliczenia, 0);
    EXPECT_EQ(d.opis, "opis z odstępami");
    EXPECT_TRUE(d.stawki.OkresPrzejsciowy);

    ksiegi::DaneKontrahenta a{"", "ul. Długa 5   ", "00-001", "Warszawa", "", "", ""};
    EXPECT_EQ(a.adresWJednymWierszu(), "ul. Długa 5 00-001 Warszawa");
    EXPECT_EQ(ksiegi::DaneKontrahenta{}.adresWJednymWierszu(), "");
}

TEST_F(DokumentKsiegowyTest, PorownanieTekstowIDatVat)
{
    tbl::WorkArea& w = nowyRekord();
    DokumentKsiegowy d = fakturaZakupu();
    d.zapisz(w);
    // Blanks around a number do not make a change.
    w.put("NUMER_DOK", "  FZ 12/03/2025");
    EXPECT_EQ(d.roznica(w), "");
    // Outside the VAT registers the VAT dates are not compared.
    d.rejestr = 0;
    w.put("REJESTR", 0);
    d.dataSprzedazy = Date(2025, 2, 1);
    d.miesiacVatDostawy = Date(2025, 1, 1);
    EXPECT_EQ(d.roznica(w), "");
    d.rejestr = 2;
    w.put("REJESTR", 2);
    EXPECT_EQ(d.roznica(w), "DATA_SPRZ");
    // VAT rate of a document kept in a foreign currency: empty values are expected.
    d = fakturaZakupu();
    d.zapisz(w);
    d.kursVat = ksiegi::KursWaluty{D("4.1234"), "045/A/NBP/2025", Date(2025, 3, 7)};
    EXPECT_EQ(d.roznica(w, true), "");
    EXPECT_EQ(d.roznica(w, false), "KURSV");
}

struct PrzypadekRozliczenia {
    const char* nazwa;
    ksiegi::DaneTypuRozliczenia dane;
    int typ;
};

TEST(RegulyRozliczenia, TypRozliczenia)
{
    auto d = [](int ksiega, int rejestr, bool samochod = false, bool ryczalt = false,
                std::optional<std::string> symbol = std::nullopt) {
        ksiegi::DaneTypuRozliczenia x;
        x.jestKonto = true;
        x.ksiega = ksiega;
        x.rejestr = rejestr;
        x.samochod = samochod;
        x.ryczalt = ryczalt;
        x.symbol = symbol;
        return x;
    };
    ksiegi::DaneTypuRozliczenia bezKonta = d(10, 2);
    bezKonta.jestKonto = false;
    ksiegi::DaneTypuRozliczenia niePodlega = d(10, 2);
    niePodlega.niePodlegaRozliczeniu = true;
    const std::vector<PrzypadekRozliczenia> przypadki{
        {"bez konta", bezKonta, 0},
        {"nie podlega rozliczeniu", niePodlega, 0},
        {"PKPiR kolumna 10", d(10, 5), 2},
        {"PKPiR kolumna 7", d(7, 1), 1},
        {"PKPiR kolumna 0 rejestr 0", d(0, 0), 3},
        {"PKPiR kolumna 0 sprzedaż", d(0, 1), 1},
        {"PKPiR kolumna 0 zakup", d(0, 4), 2},
        {"PKPiR samochód", d(7, 1, true), 2},
        {"PKPiR kolumna 9", d(9, 0), 0},
        {"ryczałt rejestr 0 bez stawki", d(0, 0, false, true), 3},
        {"ryczałt rejestr 0 ze stawką", d(3, 0, false, true), 1},
        {"ryczałt zakup", d(3, 2, false, true), 2},
        {"FA kolumna 16", d(16, 1, false, false, "FA "), 3},
        {"FA kolumna 7", d(7, 1, false, false, "FA "), 1},
        {"FA+ ryczałt", d(3, 1, false, true, "FA+"), 1},
        {"PZ kolumna 8", d(8, 2, false, false, "PZ "), 0},
        {"PZ kolumna 10", d(10, 2, false, false, "PZ "), 2},
        {"FW kolumna 0", d(0, 2, false, false, "FW "), 3},
        {"magazynowy z samochodem", d(10, 2, true, false, "PZ "), 0},
        {"nieznany rodzaj", d(0, 2, false, false, "XX "), 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(ksiegi::typRozliczenia(p.dane), p.typ) << p.nazwa;

    EXPECT_EQ(ksiegi::pozycjeRozliczenia(0), (std::vector<std::string>{"Nie podlega rozrachunkom"}));
    EXPECT_EQ(ksiegi::pozycjeRozliczenia(2), (std::vector<std::string>{"Nie podlega rozrachunkom", "Zobowiązanie"}));
    EXPECT_EQ(ksiegi::pozycjaDomyslna(2, true), 2);
    EXPECT_EQ(ksiegi::pozycjaDomyslna(3, true), 1);
    EXPECT_EQ(ksiegi::pozycjaDomyslna(1, false), 1);
}

} // namespace
