// The cash-method invoice register: which invoices enter it for a tax-book and a lump-sum
// company, the "FP" rule, the walk across two year folders and another company's root, the
// settlement date from the payments, the running numbers over both tables and the work
// table that cannot be opened.
#include "ksiegi/registers/EwidencjaKasowaPIT.h"
#include "support/DaneKsiegiTest.h"

#include "optionkit/Opcje.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using Kasowa = ksiegi::EwidencjaFakturDokumentujacychPrzychodyRozliczaneMetodaKasowa;
using rt::Date;
using rt::Decimal;
using testy::D;

namespace {

using Pola = std::map<std::string, rt::Value>;
using W = std::vector<std::pair<int, std::string>>;

Date M(int miesiac, int dzien) { return Date(2025, miesiac, dzien); }

// A row of the built register: NR, NUMER_DOK, ROK_KS, DATA_UN.
struct Wiersz {
    int nr;
    std::string numer;
    int rokKs;
    Date dataUn;
    bool operator==(const Wiersz&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Wiersz& w)
{
    return o << "{" << w.nr << ", " << w.numer << ", " << w.rokKs << ", "
             << (w.dataUn.empty() ? std::string("-") : w.dataUn.toIso()) << "}";
}

class EwidencjaKasowaPITTest : public testy::DaneKsiegiTest {
protected:
    // A cash-method sales invoice of the tax book issued and booked on `data`, stored in the
    // folder of its year (or `folder`) under `korzen` (the test's root unless given) in the
    // table (DZIENNIK unless said); `pola` override the defaults.
    void dokument(const std::string& numer, Date data, const Pola& pola = {}, std::string_view tabela = "DZIENNIK",
                  int folder = 0, std::filesystem::path korzen = {})
    {
        testy::dopiszDokument((korzen.empty() ? katalog : korzen) / std::to_string(folder ? folder : data.year()),
                              tabela, ++id_, "uid-" + numer, numer, data,
                              {{"NAZWA_SKR", std::string("KLIENT")},
                               {"KSIEGA", 7},
                               {"K_7", D("100.00")},
                               {"BRUTTO", D("123.00")},
                               {"KAS_PIT", true}},
                              pola);
    }

    // A payment in ZAPLATK of a year folder; its ROK is the folder's year unless given.
    void zaplata(int folder, const std::string& skr, const std::string& numer, Date dataDok, Date data, int rok = 0,
                 std::filesystem::path korzen = {})
    {
        const std::filesystem::path f = (korzen.empty() ? katalog : korzen) / std::to_string(folder);
        std::filesystem::create_directories(f);
        auto z = tbl::openTable(*tbl::Dictionary::instance().find("ZAPLATK"), false, f);
        ASSERT_TRUE(z->append());
        z->put("ROK", rok ? rok : folder);
        z->put("NAZWA_SKR", skr);
        z->put("NUMER_DOK", numer);
        z->put("DATA_DOK", dataDok);
        z->put("DATA", data);
        z->put("KWOTA", D("10.00"));
        z->recUnlock();
        z->flush();
    }

    // The register as handed over, read from its first row; the table is closed.
    std::vector<Wiersz> wiersze(Date od, Date doDnia, std::optional<int> ewidencja = -1, bool wpisy = false,
                                const std::string& korzen = {})
    {
        const int n = Kasowa::otworz(od, doDnia, ewidencja, wpisy, korzen, true);
        std::vector<Wiersz> w;
        tbl::WorkArea* a = n > 0 ? tbl::WorkAreas::instance().find(n) : nullptr;
        EXPECT_NE(a, nullptr);
        if (!a)
            return w;
        EXPECT_EQ(tbl::WorkAreas::instance().selected(), n);
        EXPECT_EQ(a->recNo(), a->recCount() ? 1u : a->recNo());
        for (; !a->eof(); a->skip(1))
            w.push_back({static_cast<int>(a->getN("NR").toInt64()), a->getC("NUMER_DOK"),
                         static_cast<int>(a->getN("ROK_KS").toInt64()), a->getD("DATA_UN")});
        tbl::ZAMKNIJZBIOR(n);
        return w;
    }

    W rejestr(Date od, Date doDnia, std::optional<int> ewidencja = -1, bool wpisy = false)
    {
        W w;
        for (const Wiersz& r : wiersze(od, doDnia, ewidencja, wpisy))
            w.emplace_back(r.nr, r.numer);
        return w;
    }

    std::string uid(const std::string& numer, int rok = 2025)
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"), false, katalog / std::to_string(rok));
        for (t->goTop(); !t->eof(); t->skip(1))
            if (t->getC("NUMER_DOK") == numer)
                return t->getC("UID");
        return "?";
    }

    int id_ = 0;
};

TEST_F(EwidencjaKasowaPITTest, KsiegaPodatkowaBierzeTylkoKasowePrzychody)
{
    dokument("SPRZEDAZ", M(3, 1));
    dokument("BEZ KASOWEGO", M(3, 2), {{"KAS_PIT", false}});
    dokument("ZAKUP", M(3, 3), {{"KSIEGA", 10}, {"K_7", D("0")}, {"K_10", D("100.00")}});
    dokument("ULGA", M(3, 4), {{"ZLY_DLUG", true}});
    dokument("POZOSTALE", M(3, 5), {{"KSIEGA", 8}, {"K_7", D("0")}, {"K_8", D("50.00")}});
    dokument("BEZ KOLUMNY", M(3, 6), {{"KSIEGA", 0}});
    dokument("INNA EWID", M(3, 7), {{"NR_EWID", 2}});
    dokument("LUTY", M(2, 28));
    dokument("KWIECIEN", M(4, 1));
    // Issued in March, booked in April: the issue date decides.
    dokument("WYSTAWIONA W MARCU", M(3, 31), {{"MIES_KS", 4}, {"DZIEN", 2}});

    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)),
              (W{{1, "SPRZEDAZ"}, {2, "POZOSTALE"}, {3, "INNA EWID"}, {4, "WYSTAWIONA W MARCU"}}));
    // Another numbered register than the document's keeps it out.
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31), 0), (W{{1, "SPRZEDAZ"}, {2, "POZOSTALE"}, {3, "WYSTAWIONA W MARCU"}}));
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31), 2), (W{{1, "INNA EWID"}}));
    // A company that keeps neither the tax book nor the lump-sum record has no register.
    ustawFormeOpodatkowania({"KARTA_POD"});
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), W{});
}

TEST_F(EwidencjaKasowaPITTest, RyczaltPomijaStawki0I5)
{
    ustawFormeOpodatkowania({"RYCZALT"});
    dokument("STAWKA 0", M(5, 1), {{"KSIEGA", 0}});
    dokument("STAWKA 5", M(5, 2), {{"KSIEGA", 5}});
    dokument("STAWKA 3", M(5, 3), {{"KSIEGA", 3}});
    dokument("STAWKA 12", M(5, 4), {{"KSIEGA", 12}});
    dokument("STAWKA 7", M(5, 5), {{"KSIEGA", 7}});
    dokument("BEZ KASOWEGO", M(5, 6), {{"KSIEGA", 3}, {"KAS_PIT", false}});
    dokument("ULGA", M(5, 7), {{"KSIEGA", 3}, {"ZLY_DLUG", true}});

    EXPECT_EQ(rejestr(M(5, 1), M(5, 31)), (W{{1, "STAWKA 3"}, {2, "STAWKA 12"}, {3, "STAWKA 7"}}));
}

TEST_F(EwidencjaKasowaPITTest, FakturaFPOdPazdziernika2020)
{
    struct Przypadek {
        bool pkpirFP;
        W oczekiwane;
    };
    dokument("WRZESIEN FP", Date(2020, 9, 30), {{"OZN_VAT", std::string("FP")}});
    dokument("PAZDZIERNIK FP", Date(2020, 10, 1), {{"OZN_VAT", std::string("FP")}});
    dokument("PAZDZIERNIK SPACJE", Date(2020, 10, 2), {{"OZN_VAT", std::string(" FP ")}});
    dokument("PAZDZIERNIK ZWYKLA", Date(2020, 10, 3), {{"OZN_VAT", std::string("FPX")}});
    const Przypadek przypadki[] = {
        {false, {{1, "WRZESIEN FP"}, {2, "PAZDZIERNIK ZWYKLA"}}},
        {true, {{1, "WRZESIEN FP"}, {2, "PAZDZIERNIK FP"}, {3, "PAZDZIERNIK SPACJE"}, {4, "PAZDZIERNIK ZWYKLA"}}},
    };
    for (const Przypadek& p : przypadki) {
        ustawienia->set("PKPIRFP", p.pkpirFP);
        EXPECT_EQ(rejestr(Date(2020, 9, 1), Date(2020, 10, 31)), p.oczekiwane) << "PKPIRFP " << p.pkpirFP;
    }
}

TEST_F(EwidencjaKasowaPITTest, GrudzienStyczenWDwochLatachZZaplatamiSwojegoRoku)
{
    dokument("GRUDZIEN", Date(2024, 12, 10));
    dokument("STYCZEN", M(1, 15));
    dokument("LISTOPAD", Date(2024, 11, 30));
    zaplata(2024, "KLIENT", "GRUDZIEN", Date(2024, 12, 10), M(1, 8));
    // Same invoice keys but under the year 2025: not a payment of the 2024 invoice.
    zaplata(2025, "KLIENT", "GRUDZIEN", Date(2024, 12, 10), M(6, 30));
    zaplata(2024, "KLIENT", "GRUDZIEN", Date(2024, 12, 10), M(7, 1), 2025);
    zaplata(2025, "KLIENT", "STYCZEN", M(1, 15), M(2, 1));
    // The default data root is the current company's.
    rt::Zmienne::instance().set("KatalogKorzenia", rt::tekstKatalogu(katalog));

    const std::vector<Wiersz> oczekiwane = {{1, "GRUDZIEN", 2024, M(1, 8)}, {2, "STYCZEN", 2025, M(2, 1)}};
    EXPECT_EQ(wiersze(Date(2024, 12, 1), M(1, 31)), oczekiwane);
    // The tables' year folder is the open year's again.
    EXPECT_EQ(tbl::Dictionary::instance().folderPath(tbl::Folder::Year), katalog / "2025");
    EXPECT_EQ(tbl::Dictionary::instance().year(), 2025);
}

TEST_F(EwidencjaKasowaPITTest, InnaFirmaZeSwoimiZaplatami)
{
    const std::filesystem::path inna = katalog / "inna";
    dokument("INNA", M(4, 2), {}, "DZIENNIK", 0, inna);
    dokument("NASZA", M(4, 3));
    zaplata(2025, "KLIENT", "INNA", M(4, 2), M(4, 20), 0, inna);
    zaplata(2025, "KLIENT", "INNA", M(4, 2), M(9, 9));   // the current company's table

    const std::vector<Wiersz> oczekiwane = {{1, "INNA", 2025, M(4, 20)}};
    EXPECT_EQ(wiersze(M(4, 1), M(4, 30), -1, false, rt::tekstKatalogu(inna)), oczekiwane);
    EXPECT_EQ(tbl::Dictionary::instance().folderPath(tbl::Folder::Year), katalog / "2025");
    EXPECT_EQ(tbl::Dictionary::instance().dataRoot(), katalog);
}

TEST_F(EwidencjaKasowaPITTest, DataUregulowaniaToOstatniaZaplata)
{
    dokument("CZESCIAMI", M(1, 10));
    dokument("BEZ ZAPLATY", M(1, 11));
    dokument("INNY KLIENT", M(1, 12), {{"NAZWA_SKR", std::string("DRUGI")}});
    zaplata(2025, "KLIENT", "CZESCIAMI", M(1, 10), M(3, 5));
    zaplata(2025, "KLIENT", "CZESCIAMI", M(1, 10), M(2, 20));
    // Same number, another contractor or another document date: other invoices' payments.
    zaplata(2025, "INNY", "CZESCIAMI", M(1, 10), M(4, 1));
    zaplata(2025, "KLIENT", "CZESCIAMI", M(1, 9), M(4, 2));
    zaplata(2025, "KLIENT", "INNY KLIENT", M(1, 12), M(5, 1));

    const std::vector<Wiersz> oczekiwane = {
        {1, "CZESCIAMI", 2025, M(3, 5)}, {2, "BEZ ZAPLATY", 2025, Date()}, {3, "INNY KLIENT", 2025, Date()}};
    EXPECT_EQ(wiersze(M(1, 1), M(1, 31)), oczekiwane);
}

// The entered documents' pass used to start the numbers from 1 again, so that a posted and
// an entered invoice shared an NR.
TEST_F(EwidencjaKasowaPITTest, NumeracjaBiegnieZDziennikaDoWpisow)
{
    dokument("WPISANY 1", M(2, 1), {}, "WPISY");
    dokument("ZAKSIEGOWANY 1", M(2, 2));
    dokument("WPISANY 2", M(2, 3), {}, "WPISY");
    dokument("ZAKSIEGOWANY 2", M(2, 4));

    EXPECT_EQ(rejestr(M(2, 1), M(2, 28), -1, true),
              (W{{1, "ZAKSIEGOWANY 1"}, {2, "ZAKSIEGOWANY 2"}, {3, "WPISANY 1"}, {4, "WPISANY 2"}}));
    EXPECT_EQ(rejestr(M(2, 1), M(2, 28), -1, false), (W{{1, "ZAKSIEGOWANY 1"}, {2, "ZAKSIEGOWANY 2"}}));
    // Every build starts from 1.
    EXPECT_EQ(rejestr(M(2, 3), M(2, 28), -1, true), (W{{1, "ZAKSIEGOWANY 2"}, {2, "WPISANY 2"}}));
}

TEST_F(EwidencjaKasowaPITTest, PodzialVatIUzupelnienieUID)
{
    dokument("Z VAT", M(3, 1),
             {{"UID", std::string()}, {"REJESTR", 5}, {"BEZODL_P", D("50")}, {"NETTO22", D("100.00")},
              {"VAT22", D("23.00")}, {"ROK_VAT", 2025}});
    const int n = Kasowa::otworz(M(3, 1), M(3, 31), -1, false, {}, true);
    ASSERT_GT(n, 0);
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(n);
    EXPECT_EQ(a.getC("NUMER_DOK"), "Z VAT");
    EXPECT_EQ(a.getN("BRUTTO").toString(2), "123.00");
    // The copy went through the non-deductible split.
    EXPECT_EQ(a.getN("VAT22").toString(2), "11.50");
    EXPECT_EQ(a.getN("K_7").toString(2), "111.50");
    tbl::ZAMKNIJZBIOR(n);
    // The walk gave the document a unique ID.
    EXPECT_EQ(uid("Z VAT").size(), 36u);
}

TEST_F(EwidencjaKasowaPITTest, TabelaRoboczaNieOtwartaNicNieBuduje)
{
    dokument("SPRZEDAZ", M(3, 1), {{"UID", std::string()}});
    const std::filesystem::path tymczasowy = tbl::Dictionary::instance().folderPath(tbl::Folder::Temporary);
    const std::filesystem::path odlozony = tymczasowy.string() + "-odlozony";
    std::filesystem::rename(tymczasowy, odlozony);
    { std::ofstream(tymczasowy) << "nie folder"; }
    const int n = Kasowa::otworz(M(3, 1), M(3, 31), -1, false, {}, true);
    std::filesystem::remove(tymczasowy);
    std::filesystem::rename(odlozony, tymczasowy);

    EXPECT_LT(n, 0);
    // Nothing was walked: the document still has no unique ID.
    EXPECT_EQ(uid("SPRZEDAZ"), "");
    EXPECT_EQ(rejestr(M(3, 1), M(3, 31)), (W{{1, "SPRZEDAZ"}}));
}

TEST_F(EwidencjaKasowaPITTest, OtworzPrzezNazweIZDomyslnymiArgumentami)
{
    dokument("STYCZEN", M(1, 5));
    dokument("GRUDZIEN", M(12, 5));
    dokument("2024", Date(2024, 12, 31));
    dokument("2026", Date(2026, 1, 1), {}, "DZIENNIK", 2025);
    dokument("WPISANY", M(6, 1), {}, "WPISY");
    // No arguments: the whole year RokKsiegowy, all registers, the options' choice.
    optionkit::Opcje::biezace()->set("uwzgledniajNiezaksiegowaneDokumenty", true);
    const rt::Value n = rt::NameRegistry::instance()
                            .classObject("EwidencjaFakturDokumentujacychPrzychodyRozliczaneMetodaKasowa")
                            ->send("otworz", {});
    ASSERT_TRUE(n.isNumber());
    const int obszar = static_cast<int>(n.asNumber().toInt64());
    ASSERT_GT(obszar, 0);
    tbl::WorkArea& a = *tbl::WorkAreas::instance().find(obszar);
    EXPECT_EQ(tbl::WorkAreas::instance().selected(), obszar);
    W w;
    for (; !a.eof(); a.skip(1))
        w.emplace_back(static_cast<int>(a.getN("NR").toInt64()), a.getC("NUMER_DOK"));
    EXPECT_EQ(w, (W{{1, "STYCZEN"}, {2, "GRUDZIEN"}, {3, "WPISANY"}}));
    tbl::ZAMKNIJZBIOR(obszar);
    // The wait window shown for the build is gone once the table is handed over.
    for (QWidget* okno : QApplication::topLevelWidgets())
        for (QLabel* l : okno->findChildren<QLabel*>())
            EXPECT_FALSE(okno->isVisible() && l->text().toStdString() == Kasowa::TekstOkna);
}

} // namespace
