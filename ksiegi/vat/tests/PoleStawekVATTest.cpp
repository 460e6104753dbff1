// The VAT-rate panel on a form: rows per date and country, VAT computed from typed amounts,
// totals, register switching, the deductions view and the record round trip.
#include "ksiegi/vat/PoleStawekVAT.h"

#include "basekit/StawkiVat.h"
#include "basekit/TabelaSTVAT.h"
#include "corekit/OknoModalne.h"
#include "gui/Pilot.h"
#include "ksiegi/entry/ZapisKsiegowy.h"
#include "ksiegi/vat/StawkiVatKodow.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

using ksiegi::PoleStawekVAT;
using ksiegi::StawkiVatDokumentu;
using rt::Date;
using rt::Decimal;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

// Rates 22/7/3/3 until 2010, then 23/8/5/3 with a transitional period in January 2011,
// then the same rates without one from February 2011.
class PoleStawekVATTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> licznik{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("stawkipanel-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++));
        std::filesystem::create_directories(folder_);
        tbl::Dictionary::instance().setDataRoot(folder_);
        tbl::Dictionary::instance().setYear(2025);
        rt::Zmienne::instance().set("RokKsiegowy", 2025);
        gui::Pilot::aplikacja();
        komunikaty_ = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty_);
        // The statutory sets the table starts with give way to this history.
        {
            auto a = tbl::openTable(basekit::TabelaSTVAT::definicja());
            for (a->goTop(); !a->eof(); a->skip()) {
                ASSERT_TRUE(a->recLock());
                a->deleteRecord();
                a->recUnlock();
            }
        }
        dopisz(Date(2008, 1, 1), {22, 7, 3, 3}, false);
        dopisz(Date(2011, 1, 1), {23, 8, 5, 3}, true);
        dopisz(Date(2011, 2, 1), {23, 8, 5, 3}, false);
        basekit::StawkiVat::instancja()->Wczytaj();
        okno_ = std::make_unique<corekit::OknoModalne>(gui::Size(420, 400), "Stawki");
        okno_->create();
    }
    void TearDown() override
    {
        okno_.reset();
        ksiegi::StawkiVatKodow::dlaKraju = [](const std::string&, const Date&) { return std::vector<Decimal>{}; };
        ksiegi::StawkiVatKodow::walutaObca = [](int) { return false; };
        tbl::WorkAreas::instance().closeAll();
        basekit::StawkiVat::instancja()->Wczytaj();
        rt::setMessageFace(nullptr);
        rt::Zmienne::instance().clear();
        std::error_code e;
        std::filesystem::remove_all(folder_, e);
    }

    static void dopisz(const Date& od, std::array<int, 4> s, bool okres)
    {
        auto a = tbl::openTable(basekit::TabelaSTVAT::definicja());
        ASSERT_TRUE(a->append());
        a->put("DATA", od);
        a->put("OKRES_P", okres);
        const char* pola[] = {"PTU_A", "PTU_B", "PTU_C", "PTU_D"};
        for (int i = 0; i < 4; ++i)
            a->put(pola[i], Decimal(s[static_cast<std::size_t>(i)]));
        a->put("PTU_E", Decimal(0));
        a->flush();
        a->recUnlock();
    }

    PoleStawekVAT& panel(Date data, std::string waluta = "")
    {
        data_ = data;
        waluta_ = std::move(waluta);
        auto* p = new PoleStawekVAT(okno_->drawingArea(), {2, 2}, {405, 380}, [this] { return data_; },
                                    [this] { return waluta_; });
        p->bSumuj = [this] { ++sumowan_; };
        return *p;
    }

    tbl::WorkArea& rekord()
    {
        const int n = tbl::OTWORZZBIOR(ksiegi::ZapisKsiegowy::WPISYT);
        EXPECT_GT(n, 0);
        tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
        EXPECT_TRUE(w.append());
        return w;
    }

    std::filesystem::path folder_;
    std::shared_ptr<rt::ScriptedMessages> komunikaty_;
    std::unique_ptr<corekit::OknoModalne> okno_;
    Date data_;
    std::string waluta_;
    int sumowan_ = 0;
};

using Kody = std::vector<std::string>;

TEST_F(PoleStawekVATTest, WierszeWedlugDatyIOkresuPrzejsciowego)
{
    // Outside a transitional period: four slots by rate, then the net-only rows.
    PoleStawekVAT& p = panel(Date(2025, 3, 10));
    EXPECT_EQ(p.kodyWierszy(), (Kody{"22", "07", "12", "03", "0", "-1", "-99", "-2"}));
    EXPECT_EQ(p.opisWiersza("22"), "Stawka 23%");
    EXPECT_FALSE(p.maPrzyciskOkresu());
    EXPECT_FALSE(p.isEnabled()) << "the first build starts disabled";
    EXPECT_EQ(sumowan_, 0) << "the first build does not sum";

    // January 2011: the previous set's rates 22/7/3/3 fall in among the new ones by value.
    data_ = Date(2011, 1, 15);
    p.ustawOkresPrzejsciowy(true);
    EXPECT_EQ(p.kodyWierszy(), (Kody{"22", "81", "07", "82", "12", "03", "83", "84", "0", "-1", "-99", "-2"}));
    EXPECT_EQ(p.opisWiersza("81"), "Stawka 22%");
    EXPECT_TRUE(p.maPrzyciskOkresu());
    EXPECT_TRUE(p.model().OkresPrzejsciowy);

    // Hidden again: the transitional rows and their amounts leave the panel.
    p.wpiszKwoty({{"81", {D("100"), D("22")}}});   // disabled rows take nothing
    p.WlaczeniePol(1);
    p.wpiszKwoty({{"81", {D("100"), D("22")}}, {"22", {D("10"), D("2.30")}}});
    EXPECT_EQ(p.PobierzNetto("81"), D("100"));
    p.ustawOkresPrzejsciowy(false);
    EXPECT_EQ(p.kodyWierszy(), (Kody{"22", "07", "12", "03", "0", "-1", "-99", "-2"}));
    EXPECT_EQ(p.PobierzNetto(), D("10"));
    EXPECT_TRUE(p.isEnabled()) << "a rebuild keeps the enabled state of the old first row";
    EXPECT_TRUE(p.maPrzyciskOkresu()) << "the date still lies in the period";
}

TEST_F(PoleStawekVATTest, WierszeKrajuKontrahenta)
{
    ksiegi::StawkiVatKodow::walutaObca = [](int typ) { return typ == 7; };
    ksiegi::StawkiVatKodow::dlaKraju = [](const std::string& kraj, const Date&) {
        return kraj == "DE" ? std::vector<Decimal>{Decimal(19), Decimal(7)} : std::vector<Decimal>{};
    };
    struct Przypadek {
        std::string kraj, waluta;
        Kody kody;
        std::string pierwszyOpis;
    };
    const Przypadek przypadki[] = {
        {"", "PLN", {"-98", "-97"}, "Brak kraju w danych kontrahenta"},
        {" XX ", "EUR", {"-98"}, "Nierozpoznany kraj dla wybranej transakcji XX"},
        {"DE", "USD", {"22", "07", "0", "-1", "-97"}, "Stawka 19%"},
    };
    for (const Przypadek& c : przypadki) {
        PoleStawekVAT& p = panel(Date(2025, 3, 10), c.waluta);
        p.bTypTransakcji = [] { return 7; };
        p.bKraj = [k = c.kraj] { return k; };
        p.UtworzStawkiVAT();
        EXPECT_EQ(p.kodyWierszy(), c.kody) << c.kraj;
        EXPECT_EQ(p.opisWiersza(c.kody.front()), c.pierwszyOpis) << c.kraj;
    }
    // The fixed rate of the country, not the domestic one, computes the VAT.
    PoleStawekVAT& p = panel(Date(2025, 3, 10), "USD");
    p.WlaczeniePol(1);
    p.wpiszKwoty({{"22", {D("50"), D("0")}}});
    p.bTypTransakcji = [] { return 7; };
    p.bKraj = [] { return std::string("DE"); };
    p.UtworzStawkiVAT();
    EXPECT_EQ(p.PobierzNetto("22"), D("50")) << "slot 22 carries its amounts into the country's first rate";
    EXPECT_EQ(p.opisWiersza("-97"), "Kurs EUR/USD");
    p.wprowadzNetto("07", D("100"));
    EXPECT_EQ(p.model().wiersz("07").vat, D("7.00"));
    p.wprowadzNetto("22", D("100"));
    EXPECT_EQ(p.model().wiersz("22").vat, D("19.00"));
}

TEST_F(PoleStawekVATTest, NettoWyliczaVatWedlugStawkiZZaokragleniem)
{
    struct Przypadek {
        std::string kod;
        const char* netto;
        const char* vat;
    };
    const Przypadek przypadki[] = {
        {"22", "100.00", "23.00"}, {"22", "0.02", "0.00"},   // 0.0046
        {"22", "0.03", "0.01"},    // 0.0069
        {"07", "0.0625", "0.01"},  // 0.005 exactly: half up
        {"07", "0.06", "0.00"},    // 0.0048
        {"12", "0.10", "0.01"},    // 0.005 at 5 %
        {"03", "10.50", "0.32"},   // 0.315
        {"22", "-0.03", "-0.01"},  // away from zero
        {"0", "100.00", "0.00"},   {"-1", "5.00", "0.00"},
    };
    PoleStawekVAT& p = panel(Date(2025, 3, 10));
    p.WlaczeniePol(1);
    for (const Przypadek& c : przypadki) {
        const int przed = sumowan_;
        p.wprowadzNetto(c.kod, D(c.netto));
        EXPECT_EQ(p.model().wiersz(c.kod).vat, D(c.vat)) << c.kod << " " << c.netto;
        EXPECT_FALSE(p.ostrzezenie(c.kod)) << c.kod;
        EXPECT_EQ(sumowan_, przed + 1) << "bSumuj after each typed amount";
    }
}

TEST_F(PoleStawekVATTest, BruttoIVatWpisanyRecznie)
{
    PoleStawekVAT& p = panel(Date(2025, 3, 10));
    p.WlaczeniePol(2);
    p.wprowadzBrutto("22", D("100.00"));
    EXPECT_EQ(p.model().wiersz("22"), (StawkiVatDokumentu::Wiersz{D("81.30"), D("18.70")}));
    EXPECT_FALSE(p.ostrzezenie("22"));
    p.wprowadzBrutto("22", D("100.03"));
    EXPECT_EQ(p.model().wiersz("22"), (StawkiVatDokumentu::Wiersz{D("81.33"), D("18.70")}));
    EXPECT_TRUE(p.ostrzezenie("22")) << "18.70 against 81.33 x 23% = 18.71";
    p.wprowadzVAT("22", D("18.71"));
    EXPECT_FALSE(p.ostrzezenie("22"));
    EXPECT_EQ(p.PobierzBrutto("22"), D("100.04"));

    // "Bez odliczeń": nothing computed, a warning when the VAT exceeds the amount.
    p.wprowadzNetto("-99", D("100.00"));
    p.wprowadzVAT("-99", D("100.00"));
    EXPECT_FALSE(p.ostrzezenie("-99"));
    p.wprowadzVAT("-99", D("100.01"));
    EXPECT_TRUE(p.ostrzezenie("-99"));
}

TEST_F(PoleStawekVATTest, SumyIPrzelaczanieRejestru)
{
    PoleStawekVAT& p = panel(Date(2025, 3, 10));
    p.WlaczeniePol(2);
    p.wpiszKwoty({{"22", {D("100.00"), D("23.00")}}, {"07", {D("8.00"), D("0.64")}}, {"-99", {D("50.00"), D("5.00")}},
                  {"XX", {D("1"), D("1")}}});
    EXPECT_EQ(p.RazemNetto(), D("158.00"));
    EXPECT_EQ(p.razemVAT(), D("23.64")) << "the VAT of purchases without deduction is in no total";
    EXPECT_EQ(p.RazemBrutto(), D("181.64"));
    EXPECT_TRUE(p.Wypelnione());

    // Sales register: "Bez odliczeń" closes but keeps its amount, which still counts.
    p.WlaczeniePol(1);
    EXPECT_TRUE(p.isEnabled());
    EXPECT_FALSE(p.wierszWlaczony("-99"));
    EXPECT_EQ(p.RazemNetto(), D("158.00"));
    p.wpiszKwoty({{"-99", {D("1"), D("0")}}, {"22", {D("100"), D("23")}}, {"22", {D("200"), D("46")}}});
    EXPECT_EQ(p.PobierzNetto("-99"), D("50.00")) << "a disabled row takes no amount";

    // No register: every row disabled; zeruj clears rows and totals.
    p.WlaczeniePol(0);
    EXPECT_FALSE(p.isEnabled());
    EXPECT_FALSE(p.wierszWlaczony("22"));
    p.zeruj();
    EXPECT_EQ(p.RazemBrutto(), Decimal(0));
    EXPECT_FALSE(p.Wypelnione());

    // One amount set from outside stands alone.
    p.WlaczeniePol(2);
    p.wprowadzNetto("07", D("10"));
    p.UstawBrutto("22", D("123.00"));
    EXPECT_EQ(p.model().wiersz("22"), (StawkiVatDokumentu::Wiersz{D("100.00"), D("23.00")}));
    EXPECT_EQ(p.PobierzNetto(), D("100.00"));
}

TEST_F(PoleStawekVATTest, WidokPoOdliczeniachWracaDoWpisanychKwot)
{
    PoleStawekVAT& p = panel(Date(2025, 3, 10));
    p.WlaczeniePol(2);
    p.wpiszKwoty({{"22", {D("100.00"), D("23.00")}}});
    const int przed = sumowan_;
    p.pokazOdliczenia(true, {});
    EXPECT_FALSE(p.pokazujeOdliczenia()) << "a refused work copy leaves the view off";
    p.pokazOdliczenia(true, [] { return std::map<std::string, StawkiVatDokumentu::Wiersz>{{"22", {D("100.00"), D("11.50")}}}; });
    EXPECT_TRUE(p.pokazujeOdliczenia());
    EXPECT_EQ(p.razemVAT(), D("11.50"));
    EXPECT_FALSE(p.isEnabled());
    EXPECT_EQ(p.model().wiersz("22").vat, D("23.00")) << "the typed amounts stay in the model";
    p.pokazOdliczenia(std::nullopt, {});
    EXPECT_TRUE(p.pokazujeOdliczenia());
    p.pokazOdliczenia(false, {});
    EXPECT_EQ(p.razemVAT(), D("23.00"));
    EXPECT_TRUE(p.isEnabled());
    EXPECT_EQ(sumowan_, przed) << "the view does not move the editor's amounts";
}

TEST_F(PoleStawekVATTest, RekordWczytanyBezZmianIZapisany)
{
    tbl::WorkArea& r = rekord();
    r.put("NETTO22", D("1000.00"));
    r.put("VAT22", D("230.00"));
    r.put("NETTO0", D("5.00"));
    r.put("NETTO_NP", D("7.00"));
    r.put("BEZODL", D("123.00"));
    r.put("VAT_BEZODL", D("23.00"));
    r.put("KURS_EUR", D("4.2871"));

    PoleStawekVAT& p = panel(Date(2025, 3, 10));
    p.WlaczeniePol(2);
    p.WypelnijPola(r);
    EXPECT_FALSE(p.SaZmiany(r));
    p.sumuj();
    EXPECT_EQ(p.RazemNetto(), D("1135.00"));
    p.wprowadzNetto("07", D("100"));
    EXPECT_TRUE(p.SaZmiany(r));
    p.ZapiszZmiany(r);
    EXPECT_FALSE(p.SaZmiany(r));
    EXPECT_EQ(r.getN("VAT07"), D("8.00"));
    EXPECT_EQ(r.getN("NETTO_NP"), D("7.00"));
    EXPECT_EQ(r.getN("KURS_EUR"), Decimal(0)) << "no EUR rate row: the rate is cleared";
    EXPECT_EQ(r.getN("VAT_BEZODL"), D("23.00"));

    // A foreign-currency document keeps its EUR rate through the round trip.
    ksiegi::StawkiVatKodow::walutaObca = [](int) { return true; };
    PoleStawekVAT& f = panel(Date(2025, 3, 10), "USD");
    f.UtworzStawkiVAT();
    r.put("KURS_EUR", D("4.2871"));
    f.WypelnijPola(r);
    EXPECT_FALSE(f.SaZmiany(r));
    EXPECT_EQ(f.pobierz("KURS_EUR"), D("4.2871"));
    f.ustawKurs(D("4.3"));
    EXPECT_TRUE(f.SaZmiany(r));
    f.ZapiszZmiany(r);
    EXPECT_EQ(r.getN("KURS_EUR"), D("4.3"));
    EXPECT_EQ(r.getN("NETTO_NP"), Decimal(0));
}

} // namespace
