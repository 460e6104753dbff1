// The register engine: the non-deductible VAT split into the book columns, the deduction
// ratios of a year, the engine's walk and the renumbering that writes the journal's Lp.
#include "ksiegi/registers/EwidencjaKsiegowa.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/registers/TabelaKPiR.h"
#include "support/DaneKsiegiTest.h"

#include "tables/Tables.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using rt::Decimal;
using testy::D;

namespace {

using Pola = std::map<std::string, rt::Value>;

// A record of the tax book's work table with the given fields, current and selected.
tbl::WorkArea& rekord(const Pola& pola)
{
    const int n = tbl::OTWORZZBIOR(ksiegi::TabelaKPiR::NAZWA);
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(n);
    EXPECT_TRUE(a.append());
    a.put("ROK", 2025);
    a.put("MIES_VAT", 3);
    a.put("ROK_VAT", 2025);
    for (const auto& [pole, wartosc] : pola)
        a.put(pole, wartosc);
    return a;
}

// The engine with its ratio methods in reach.
struct Odkryta : ksiegi::WirtualnyDokument {
    using ksiegi::EwidencjaKsiegowa::okreslWspSpVAT;
    using ksiegi::EwidencjaKsiegowa::okreslWspSpVATA;
};

class EwidencjaKsiegowaTest : public testy::DaneKsiegiTest {};

struct PrzypadekPodzialu {
    const char* nazwa;
    Pola wejscie;
    std::function<void(EwidencjaKsiegowaTest&)> przygotuj;
    std::map<std::string, const char*> oczekiwane;
};

TEST_F(EwidencjaKsiegowaTest, PodzialVatNiepodlegajacegoOdliczeniu)
{
    const Pola zakup50{{"REJESTR", 5}, {"BEZODL_P", D("50")}, {"NETTO22", D("100.00")}, {"VAT22", D("23.00")},
                       {"K_14", D("100.00")}, {"KSIEGA", 14}};
    const Pola mieszany{{"REJESTR", 6}, {"NETTO22", D("100.00")}, {"VAT22", D("23.00")}, {"K_14", D("100.00")},
                        {"KSIEGA", 14}};
    const std::vector<PrzypadekPodzialu> przypadki{
        {"50 % nie odliczone", zakup50, nullptr,
         {{"VAT22", "11.50"}, {"BEZODL", "11.50"}, {"VAT_BEZODL", "11.50"}, {"K_14", "111.50"}, {"NETTO22", "100.00"}}},
        {"50 % z częścią netto", zakup50, [](EwidencjaKsiegowaTest& t) { t.firma->set("NettoProcentOdliczeniaVAT", true); },
         {{"VAT22", "11.50"}, {"BEZODL", "61.50"}, {"VAT_BEZODL", "11.50"}, {"K_14", "111.50"}, {"NETTO22", "50.00"}}},
        {"współczynnik 80 ręcznie", mieszany, [](EwidencjaKsiegowaTest& t) { t.dopiszFirme(2025, "80", "100"); },
         {{"VAT_NIEODL", "4.60"}, {"VAT22", "18.40"}, {"NETTO22", "80.00"}, {"BEZODL", "24.60"}, {"VAT_BEZODL", "4.60"},
          {"K_14", "100.00"}}},
        {"współczynnik 80 automatycznie", mieszany, [](EwidencjaKsiegowaTest& t) { t.dopiszFirme(2025, "100", "80"); },
         {{"VAT_NIEODL", "4.60"}, {"VAT22", "18.40"}, {"NETTO22", "80.00"}, {"BEZODL", "24.60"}, {"VAT_BEZODL", "4.60"},
          {"K_14", "104.60"}}},
        {"limit MAXODL",
         {{"REJESTR", 5}, {"BEZODL_P", D("20")}, {"MAXODL", D("10.00")}, {"NETTO22", D("100.00")}, {"VAT22", D("23.00")},
          {"NETTO07", D("100.00")}, {"VAT07", D("7.00")}, {"K_14", D("200.00")}, {"KSIEGA", 14}},
         nullptr,
         {{"VAT22", "10.00"}, {"VAT07", "0.00"}, {"BEZODL", "20.00"}, {"VAT_BEZODL", "20.00"}, {"K_14", "220.00"}}},
        {"limit osiągnięty dokładnie",
         {{"REJESTR", 5}, {"BEZODL_P", D("20")}, {"MAXODL", D("18.40")}, {"NETTO22", D("100.00")}, {"VAT22", D("23.00")},
          {"NETTO07", D("100.00")}, {"VAT07", D("7.00")}, {"K_14", D("200.00")}, {"KSIEGA", 14}},
         nullptr,
         // "22": D = 18.40 reaches the cap exactly; P = 20 anew, so "07" keeps nothing.
         {{"VAT22", "18.40"}, {"VAT07", "0.00"}, {"BEZODL", "11.60"}, {"K_14", "211.60"}}},
        {"bez VAT nic się nie zmienia",
         {{"REJESTR", 5}, {"BEZODL_P", D("50")}, {"NETTO22", D("100.00")}, {"K_14", D("100.00")}, {"KSIEGA", 14}},
         nullptr, {{"BEZODL", "0.00"}, {"K_14", "100.00"}, {"NETTO22", "100.00"}}},
        {"współczynnik 100 i limit bez procentu",
         {{"REJESTR", 5}, {"MAXODL", D("5.00")}, {"NETTO22", D("100.00")}, {"VAT22", D("23.00")}, {"K_14", D("100.00")},
          {"KSIEGA", 14}},
         nullptr, {{"VAT22", "23.00"}, {"BEZODL", "0.00"}, {"K_14", "100.00"}}},
        {"reszta do kolumny KSIEGA",
         {{"REJESTR", 5}, {"BEZODL_P", D("50")}, {"NETTO22", D("30.00")}, {"VAT22", D("0.03")}, {"K_10", D("10.00")},
          {"K_14", D("10.00")}, {"K_13", D("10.00")}, {"KSIEGA", 14}},
         // B = r2(0.015) = 0.02; each third r2(0.00667) = 0.01, the remainder -0.01 to K_14.
         nullptr, {{"VAT22", "0.01"}, {"K_10", "10.01"}, {"K_13", "10.01"}, {"K_14", "10.00"}}},
        {"najpierw część odliczana",
         {{"REJESTR", 5}, {"BEZODL_P", D("50")}, {"NETTO22", D("1.00")}, {"VAT22", D("0.05")}, {"K_14", D("1.00")},
          {"KSIEGA", 14}},
         [](EwidencjaKsiegowaTest& t) {
             t.firma->set("BezOdliczenNajpierwVAT", true);
             t.firma->set("BezOdliczenNajpierwVATMiesiac", 1);
         },
         // D = r2(0.025) = 0.03 deductible, B = 0.02 (the default rule gives B = 0.03).
         {{"VAT22", "0.03"}, {"BEZODL", "0.02"}}},
        {"domyślnie najpierw część nieodliczana",
         {{"REJESTR", 5}, {"BEZODL_P", D("50")}, {"NETTO22", D("1.00")}, {"VAT22", D("0.05")}, {"K_14", D("1.00")},
          {"KSIEGA", 14}},
         nullptr, {{"VAT22", "0.02"}, {"BEZODL", "0.03"}}},
    };
    for (const PrzypadekPodzialu& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        dopiszFirme(2025, "100", "100");
        wybierzFirme();
        if (p.przygotuj)
            p.przygotuj(*this);
        tbl::WorkArea& a = rekord(p.wejscie);
        Odkryta{}.obliczBezOdliczen();
        for (const auto& [pole, wartosc] : p.oczekiwane)
            EXPECT_EQ(a.getN(pole).toString(2), wartosc) << pole;
        tbl::ZAMKNIJZBIOR(a.number());
        std::error_code ec;
        std::filesystem::remove_all(katalog / "Tabele", ec);
    }
}

// Regression: the six summed columns cancel out while one is not empty; the share has no
// base and the whole non-deductible amount goes to the document's own column.
TEST_F(EwidencjaKsiegowaTest, ZerowaSumaKolumnKsiegujeCaloscDoKolumnyDokumentu)
{
    tbl::WorkArea& a = rekord({{"REJESTR", 5}, {"BEZODL_P", D("50")}, {"NETTO22", D("100.00")}, {"VAT22", D("23.00")},
                               {"K_10", D("100.00")}, {"K_14", D("-100.00")}, {"KSIEGA", 14}});
    ASSERT_NO_THROW(Odkryta{}.obliczBezOdliczen());
    EXPECT_EQ(a.getN("K_10").toString(2), "100.00");
    EXPECT_EQ(a.getN("K_14").toString(2), "-88.50");
    EXPECT_EQ(a.getN("VAT22").toString(2), "11.50");
}

// Regression: booked by hand with VAT in two groups, each group's columns lose only its
// own non-deductible share (11.50 of "22" and 3.50 of "07"), not the record's whole
// ratio part once per group.
TEST_F(EwidencjaKsiegowaTest, RecznieWKilkuGrupachKazdaGrupaOddajeSwojaCzesc)
{
    dopiszFirme(2025, "80", "100");
    tbl::WorkArea& a = rekord({{"REJESTR", 6}, {"BEZODL_P", D("50")}, {"NETTO22", D("100.00")}, {"VAT22", D("23.00")},
                               {"NETTO07", D("100.00")}, {"VAT07", D("7.00")}, {"K_14", D("200.00")}, {"KSIEGA", 14}});
    Odkryta{}.obliczBezOdliczen();
    EXPECT_EQ(a.getN("VAT_NIEODL").toString(2), "3.00");
    EXPECT_EQ(a.getN("K_14").toString(2), "215.00");
    EXPECT_EQ(a.getN("VAT22").toString(2), "9.20");
    EXPECT_EQ(a.getN("VAT07").toString(2), "2.80");
}

TEST_F(EwidencjaKsiegowaTest, WspolczynnikiRokuIZSasiedniegoRoku)
{
    usunWierszeFirmy();
    for (int rok = 2020; rok <= 2024; ++rok)
        dopiszFirme(rok, "100", rok == 2024 ? "75" : "60");
    tbl::WorkArea& a = rekord({{"REJESTR", 6}, {"ROK_VAT", 2026}});
    Odkryta e;
    EXPECT_EQ(e.okreslWspSpVAT(2026), Decimal(100));
    EXPECT_EQ(e.okreslWspSpVATA(2026), Decimal(75));
    EXPECT_EQ(e.okreslWspSpVAT(2022), Decimal(60));

    e.wspSpVAT = Decimal(80);
    EXPECT_EQ(e.okreslWspSpVAT(2026), Decimal(80));
    EXPECT_EQ(e.okreslWspSpVATA(2026), Decimal(80));
    a.put("REJESTR", 7);   // exempt only
    EXPECT_EQ(e.okreslWspSpVAT(2026), Decimal(80));
    EXPECT_EQ(e.okreslWspSpVATA(2026), Decimal(0));
    a.put("REJESTR", 5);   // taxed only
    EXPECT_EQ(e.okreslWspSpVAT(2026), Decimal(100));
    EXPECT_EQ(e.okreslWspSpVATA(2026), Decimal(100));
}

TEST_F(EwidencjaKsiegowaTest, DaneInnejFirmyCzytaneZJejKatalogu)
{
    // The other company's FIRMA says 50; the current one has no row at all.
    usunWierszeFirmy();
    const std::filesystem::path inna = katalog / "inna";
    std::filesystem::create_directories(inna / "2025");
    tbl::Dictionary::instance().setDataRoot(inna);
    dopiszFirme(2025, "50", "100");
    tbl::Dictionary::instance().setDataRoot(katalog);
    rekord({{"REJESTR", 6}});
    Odkryta e;
    EXPECT_EQ(e.okreslWspSpVAT(2025), Decimal(100));
    e.katalogDanych = inna.string();
    EXPECT_EQ(e.okreslWspSpVAT(2025), Decimal(50));
    EXPECT_EQ(tbl::Dictionary::instance().dataRoot(), katalog);
}

// A register that records its walks and copies every record of a small table.
struct Rejestrujaca : ksiegi::EwidencjaKsiegowa {
    explicit Rejestrujaca(int obszar) { init(obszar); }
    void przegladajDokumenty(const std::string& tabela) override { tabele.push_back(tabela); }
    using ksiegi::EwidencjaKsiegowa::aStruct;
    std::vector<std::string> tabele;
};

TEST_F(EwidencjaKsiegowaTest, PrzygotujIKopiuj)
{
    const int praca = tbl::OTWORZZBIOR(ksiegi::TabelaKPiR::NAZWA);
    Rejestrujaca r(praca);
    EXPECT_EQ(r.aStruct.size(), ksiegi::ZapisKsiegowy::pola().size());
    r.uwzgledniajNiezaksiegowaneDokumenty = false;
    r.przygotuj();
    EXPECT_EQ(r.tabele, (std::vector<std::string>{"DZIENNIK"}));
    r.uwzgledniajNiezaksiegowaneDokumenty = true;
    r.przygotuj();
    EXPECT_EQ(r.tabele, (std::vector<std::string>{"DZIENNIK", "DZIENNIK", "WPISY"}));

    // kopiuj: the copy gets NR, keeps the source selected, runs the split and the block.
    const int zrodlo = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISYT);
    tbl::WorkArea& z = *tbl::WorkAreas::instance().find(zrodlo);
    ASSERT_TRUE(z.append());
    z.put("NUMER_DOK", std::string("FV 1"));
    z.put("REJESTR", 5);
    z.put("ROK", 2025);
    z.put("BEZODL_P", D("50"));
    z.put("NETTO22", D("100.00"));
    z.put("VAT22", D("23.00"));
    z.put("K_14", D("100.00"));
    z.put("KSIEGA", 14);
    r.kopiuj(7, true, [&] { r.uzupelnijRokKsiegowy(2024); });
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), zrodlo);
    r.kopiuj(8, false);
    tbl::WorkArea& p = *tbl::WorkAreas::instance().find(praca);
    ASSERT_EQ(p.recCount(), 2u);
    p.goTo(1);
    EXPECT_EQ(p.getN("NR"), Decimal(7));
    EXPECT_EQ(p.getN("ROK_KS"), Decimal(2024));
    EXPECT_EQ(p.getC("NUMER_DOK"), "FV 1");
    EXPECT_EQ(p.getN("K_14").toString(2), "111.50");
    p.goTo(2);
    EXPECT_EQ(p.getN("NR"), Decimal(8));
    EXPECT_EQ(p.getN("ROK_KS"), Decimal(0));
    EXPECT_EQ(p.getN("K_14").toString(2), "100.00");
    EXPECT_EQ(z.getN("K_14").toString(2), "100.00");   // the source is never changed
}

// The journal's Lp is written into exactly the record each work row was copied from.
TEST_F(EwidencjaKsiegowaTest, PrzenumerujZnajdujeDokumentPoTozsamosci)
{
    ustawienia->set("PKPIR_NR", true);
    {
        auto j = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"));
        const std::vector<std::pair<std::string, int>> dokumenty{{"a", 1}, {"b", 2}, {"c", 3}, {"e", 0}};
        for (const auto& [uid, pkpir] : dokumenty) {
            ASSERT_TRUE(j->append());
            j->put("ROK", 2025);
            j->put("UID", uid);
            j->put("PKPIR", pkpir);
            j->recUnlock();
        }
        j->flush();
    }
    // Work rows in the order c, a, b and an entered document d without a number.
    const int praca = tbl::OTWORZZBIOR(ksiegi::TabelaKPiR::NAZWA);
    tbl::WorkArea& p = *tbl::WorkAreas::instance().find(praca);
    const std::vector<std::pair<std::string, int>> wiersze{{"c", 3}, {"a", 1}, {"b", 2}, {"d", 0}};
    int nr = 1;
    for (const auto& [uid, pkpir] : wiersze) {
        ASSERT_TRUE(p.append());
        p.put("ROK", 2025);
        p.put("ROK_KS", 2025);
        p.put("UID", uid);
        p.put("PKPIR", pkpir);
        p.put("NR", nr++);
        p.recUnlock();
    }
    ksiegi::EwidencjaKsiegowa::przenumeruj(ksiegi::TabelaKPiR::PORZADEK_NUMERU, 1);
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), praca);
    EXPECT_EQ(p.recNo(), 1u);

    std::map<std::string, int> wDzienniku;
    auto j = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"));
    for (j->goTop(); !j->eof(); j->skip(1))
        wDzienniku[j->getC("UID")] = static_cast<int>(j->getN("PKPIR").toInt64());
    EXPECT_EQ(wDzienniku, (std::map<std::string, int>{{"a", 2}, {"b", 3}, {"c", 1}, {"e", 0}}));
    std::vector<int> numery;
    for (p.goTop(); !p.eof(); p.skip(1))
        numery.push_back(static_cast<int>(p.getN("NR").toInt64()));
    EXPECT_EQ(numery, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(EwidencjaKsiegowaTest, PrzenumerujBezZapisuWDziennikuINaPustejTabeli)
{
    const int praca = tbl::OTWORZZBIOR(ksiegi::TabelaKPiR::NAZWA);
    tbl::WorkArea& p = *tbl::WorkAreas::instance().find(praca);
    ksiegi::EwidencjaKsiegowa::przenumeruj(ksiegi::TabelaKPiR::PORZADEK_DATY_DOKUMENTU, 5);
    EXPECT_EQ(p.recCount(), 0u);
    // Document-date order: the rows dated 3, 1 and 2 March take 7, 5 and 6.
    for (int dzien : {3, 1, 2}) {
        ASSERT_TRUE(p.append());
        p.put("DATA", rt::Date(2025, 3, dzien));
        p.put("PKPIR", 99);
        p.recUnlock();
    }
    ksiegi::EwidencjaKsiegowa::przenumeruj(ksiegi::TabelaKPiR::PORZADEK_DATY_DOKUMENTU, 5);
    std::vector<int> numery;
    p.setOrder(0);
    for (p.goTop(); !p.eof(); p.skip(1))
        numery.push_back(static_cast<int>(p.getN("NR").toInt64()));
    EXPECT_EQ(numery, (std::vector<int>{7, 5, 6}));
    EXPECT_FALSE(std::filesystem::exists(katalog / "2025" / "DZIENNIK.dbf"));
}

} // namespace
