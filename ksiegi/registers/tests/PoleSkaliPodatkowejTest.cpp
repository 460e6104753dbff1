// The tax-scale panel on a form: filling from and saving to the year record, loading the
// built-in scale, showing the brackets in use, the handlers and the tax-free amount check.
#include "ksiegi/registers/PoleSkaliPodatkowej.h"

#include "companykit/TabelaRok.h"
#include "corekit/OknoModalne.h"
#include "corekit/PoleLiczby.h"
#include "corekit/PoleObrotowe.h"
#include "corekit/PoleZaznaczenia.h"
#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

using ksiegi::PoleSkaliPodatkowej;
using rt::Decimal;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

// An older year table, a table of this test's own: ROK as declared, without the
// tax-reducing amount.
tbl::TableDef rokStary()
{
    tbl::TableDef d = companykit::TabelaRok::definicja();
    d.name = "ROKSTARY";
    d.fileName = "ROKSTARY.dbf";
    std::erase_if(d.fields, [](const tbl::FieldDef& f) { return f.name == "KW_ZM_POD"; });
    d.initialRows.clear();
    return d;
}

class PoleSkaliPodatkowejTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> licznik{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("skalapanel-" + std::to_string(::getpid()) + "-" + std::to_string(licznik++));
        std::filesystem::create_directories(folder_);
        tbl::Dictionary::instance().declare(rokStary());
        tbl::Dictionary::instance().setDataRoot(folder_);
        tbl::Dictionary::instance().setYear(2025);
        rt::Zmienne::instance().set("RokKsiegowy", 2024);
        gui::Pilot::aplikacja();
        komunikaty_ = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty_);
        okno_ = std::make_unique<corekit::OknoModalne>(gui::Size(620, 260), "Rok");
        okno_->create();
        panel_ = new PoleSkaliPodatkowej(okno_->drawingArea(), {5, 5}, {600, 240});
        panel_->bRok = [this] { return rok_; };
        panel_->create();
    }
    void TearDown() override
    {
        okno_.reset();
        tbl::WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
        rt::Zmienne::instance().clear();
        std::error_code e;
        std::filesystem::remove_all(folder_, e);
    }

    // A new blank year record, current in the selected work area and locked.
    tbl::WorkArea& rekord(const char* tabela = "ROK")
    {
        const int n = tbl::OTWORZZBIOR(tabela);
        EXPECT_GT(n, 0);
        tbl::WorkArea& w = *tbl::WorkAreas::instance().find(n);
        EXPECT_TRUE(w.append());
        w.put("ROK_KS", Decimal(rok_));
        return w;
    }

    corekit::PoleLiczby& liczba(int n) { return dynamic_cast<corekit::PoleLiczby&>(*panel_->Pole[n]); }
    corekit::PoleZaznaczenia& znacznik(int n) { return dynamic_cast<corekit::PoleZaznaczenia&>(*panel_->Pole[n]); }
    corekit::PoleObrotowe& ilosc() { return dynamic_cast<corekit::PoleObrotowe&>(*panel_->Pole[22]); }
    std::string tekst(int n) { return panel_->Pole[n]->pobierzDana().asText(); }
    std::array<bool, 4> znaczniki() { return {znacznik(5).zaznaczone(), znacznik(10).zaznaczone(), znacznik(15).zaznaczone(), znacznik(20).zaznaczone()}; }
    // Numbers of the controls 2 to 21 that are visible.
    std::vector<int> widoczne()
    {
        std::vector<int> w;
        for (int i = 2; i <= 21; ++i)
            if (panel_->Pole[i]->isVisible())
                w.push_back(i);
        return w;
    }
    // Leaves an amount field with a new value, as the user does.
    void wpiszIOpusc(int n, const Decimal& v)
    {
        panel_->Pole[n]->wprowadz(v);
        panel_->Pole[n]->killInputFocus();
    }

    std::filesystem::path folder_;
    std::shared_ptr<rt::ScriptedMessages> komunikaty_;
    std::unique_ptr<corekit::OknoModalne> okno_;
    PoleSkaliPodatkowej* panel_ = nullptr;
    int rok_ = 2025;
};

} // namespace

TEST_F(PoleSkaliPodatkowejTest, ZaczynaOdRokuKsiegowegoProcesu)
{
    // The form owns its controls, as Qt parents do.
    auto* inny = new PoleSkaliPodatkowej(okno_->drawingArea(), {0, 0}, {600, 240});
    EXPECT_EQ(inny->rok(), 2024);
    EXPECT_EQ(panel_->rok(), 2025);
}

TEST_F(PoleSkaliPodatkowejTest, PobierzSkale2025IZapisz)
{
    tbl::WorkArea& r = rekord();
    panel_->WypelnijPola();
    panel_->pobierz();

    EXPECT_EQ(panel_->iloscStawek(), 2);
    EXPECT_EQ(liczba(1).liczba(), Decimal(30000));
    EXPECT_EQ(liczba(23).liczba(), Decimal(3600));
    EXPECT_EQ(liczba(3).liczba(), Decimal(120000));
    EXPECT_EQ(liczba(7).liczba(), Decimal(120000));   // lower bound of bracket 2
    EXPECT_EQ(tekst(6), "12 % - 3 600,00 zł");
    EXPECT_EQ(tekst(11), "10 800,00 zł + 32% ponad 120 000,00 zł");
    EXPECT_EQ(znaczniki(), (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(widoczne(), (std::vector<int>{2, 3, 4, 5, 6, 7, 9, 10, 11}));
    EXPECT_TRUE(komunikaty_->recorded().empty());

    // Loading writes nothing: the record is still blank and differs from the panel.
    EXPECT_EQ(r.getN("STAWKA1"), Decimal(0));
    EXPECT_TRUE(panel_->SaZmiany());

    panel_->ZapiszZmiany();
    EXPECT_EQ(r.getN("ULGA_POD"), Decimal(30000));
    EXPECT_EQ(r.getN("PROG_POD1"), Decimal(120000));
    EXPECT_EQ(r.getN("STAWKA1"), Decimal(12));
    EXPECT_EQ(r.getN("STAWKA2"), Decimal(32));
    EXPECT_EQ(r.getN("PROG_RUP1"), Decimal(0));
    EXPECT_EQ(r.getN("PROG_RUP2"), Decimal(0));
    EXPECT_EQ(r.getN("PROG_RUP3"), Decimal(1));
    EXPECT_EQ(r.getN("PROG_RUP4"), Decimal(1));
    EXPECT_EQ(r.getN("ILOSC_PR"), Decimal(-1));
    EXPECT_EQ(r.getN("KW_ZM_POD"), Decimal(3600));
    EXPECT_EQ(r.getN("ROK_KS"), Decimal(2025));
    EXPECT_FALSE(panel_->SaZmiany());
}

TEST_F(PoleSkaliPodatkowejTest, PobierzBezDanychRokuNicNieZmienia)
{
    rok_ = 1999;
    rekord();
    panel_->WypelnijPola();
    liczba(1).ustawDana(Decimal(5000));
    const std::string przed = tekst(6);

    panel_->pobierz();
    ASSERT_EQ(komunikaty_->recorded().size(), 1u);
    EXPECT_EQ(komunikaty_->recorded()[0].kind, rt::MessageKind::Niepowodzenie);
    EXPECT_EQ(komunikaty_->recorded()[0].text,
              "Nie można było odnaleźć danych roku 1999. Spróbuj uaktualnić program.");
    EXPECT_EQ(liczba(1).liczba(), Decimal(5000));
    EXPECT_EQ(tekst(6), przed);
    EXPECT_EQ(panel_->iloscStawek(), 3);
}

TEST_F(PoleSkaliPodatkowejTest, PobierzZostawiaPolaBrakujaceWWierszu)
{
    // A built-in row that names only some fields: the others keep what the user typed.
    // ROK as declared, its dictionary rows for this case only.
    tbl::TableDef rok = companykit::TabelaRok::definicja();
    rok.initialRows = {{{"ROK_KS", 2030}, {"stawka1", Decimal(15)}, {"ILOSC_PR", 1}}};
    tbl::Dictionary::instance().declare(rok);
    struct Przywroc {
        ~Przywroc() { tbl::Dictionary::instance().declare(companykit::TabelaRok::definicja()); }
    } przywroc;
    rok_ = 2030;
    rekord();
    panel_->WypelnijPola();
    liczba(3).ustawDana(Decimal(50000));
    liczba(1).ustawDana(Decimal(20000));

    panel_->pobierz();
    EXPECT_TRUE(komunikaty_->recorded().empty());
    EXPECT_EQ(liczba(4).liczba(), Decimal(15));          // names compared in upper case
    EXPECT_EQ(panel_->iloscStawek(), 4);
    EXPECT_EQ(liczba(3).liczba(), Decimal(50000));
    // The empty tax-reducing amount was supplied from the typed figures: 20 000 at 15 %.
    EXPECT_EQ(liczba(23).liczba(), Decimal(3000));
    EXPECT_EQ(widoczne().size(), 19u);                    // all but bracket 4's threshold
}

TEST_F(PoleSkaliPodatkowejTest, PustyRekordTrzyProgiWszystkieZnaczniki)
{
    tbl::WorkArea& r = rekord();
    panel_->WypelnijPola();
    EXPECT_EQ(panel_->iloscStawek(), 3);
    EXPECT_EQ(znaczniki(), (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(widoczne(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16}));
    EXPECT_FALSE(panel_->SaZmiany());

    // A record with a scale but no tax-reducing amount: the panel supplies one, which
    // counts as a change and is then stored.
    r.put("ULGA_POD", Decimal(30000));
    r.put("STAWKA1", Decimal(12));
    panel_->WypelnijPola();
    EXPECT_EQ(liczba(23).liczba(), Decimal(3600));
    EXPECT_TRUE(panel_->SaZmiany());
    panel_->ZapiszZmiany();
    EXPECT_EQ(r.getN("KW_ZM_POD"), Decimal(3600));
    EXPECT_FALSE(panel_->SaZmiany());
}

TEST_F(PoleSkaliPodatkowejTest, LiczbaProgowZapisywanaMinusTrzyIWidocznosc)
{
    const struct {
        int progi;
        int zapisane;
        std::vector<int> widoczne;
    } przypadki[] = {
        {1, -2, {2, 4, 5, 6}},
        {2, -1, {2, 3, 4, 5, 6, 7, 9, 10, 11}},
        {3, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16}},
        {4, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21}},
    };
    tbl::WorkArea& r = rekord();
    for (const auto& p : przypadki) {
        panel_->Pole[22]->ustawDana(Decimal(p.progi));
        panel_->zmianaIlosciStawek();
        EXPECT_EQ(widoczne(), p.widoczne) << p.progi << " brackets";
        EXPECT_TRUE(panel_->Pole[1]->isVisible() && panel_->Pole[22]->isVisible() && panel_->Pole[23]->isVisible());
        panel_->ZapiszZmiany();
        EXPECT_EQ(r.getN("ILOSC_PR"), Decimal(p.zapisane)) << p.progi << " brackets";
        panel_->WypelnijPola();
        EXPECT_EQ(panel_->iloscStawek(), p.progi);
    }
}

TEST_F(PoleSkaliPodatkowejTest, UkryteProgiZachowujaWartosciIZapisujaSie)
{
    tbl::WorkArea& r = rekord();
    panel_->WypelnijPola();
    ilosc().krokWGore();                              // 3 -> 4 brackets, as the user steps
    EXPECT_EQ(panel_->iloscStawek(), 4);
    EXPECT_TRUE(panel_->Pole[19]->isVisible());
    liczba(13).ustawDana(Decimal(300000));
    liczba(19).ustawDana(Decimal(45));
    znacznik(20).ustawDana(false);

    ilosc().krokWDol();
    ilosc().krokWDol();                               // down to 2
    EXPECT_EQ(panel_->iloscStawek(), 2);
    EXPECT_FALSE(panel_->Pole[19]->isVisible());
    EXPECT_FALSE(panel_->Pole[14]->isVisible());

    panel_->ZapiszZmiany();
    EXPECT_EQ(r.getN("PROG_POD3"), Decimal(300000));
    EXPECT_EQ(r.getN("STAWKA4"), Decimal(45));
    EXPECT_EQ(r.getN("PROG_RUP4"), Decimal(1));
    EXPECT_EQ(r.getN("ILOSC_PR"), Decimal(-1));
}

TEST_F(PoleSkaliPodatkowejTest, KrokiLiczbyProgowNiePrzeliczajaTekstow)
{
    rekord();
    panel_->WypelnijPola();
    panel_->pobierz();
    liczba(3).ustawDana(Decimal(100000));              // typed, field not left yet
    ilosc().krokWGore();
    EXPECT_EQ(panel_->iloscStawek(), 3);
    EXPECT_EQ(tekst(11), "10 800,00 zł + 32% ponad 120 000,00 zł");
    EXPECT_EQ(liczba(7).liczba(), Decimal(120000));
}

TEST_F(PoleSkaliPodatkowejTest, OpuszczeniePolaIZnacznikPrzeliczaja)
{
    rekord();
    panel_->WypelnijPola();
    panel_->pobierz();

    wpiszIOpusc(3, Decimal(100000));
    EXPECT_EQ(liczba(7).liczba(), Decimal(100000));
    EXPECT_EQ(tekst(11), "8 400,00 zł + 32% ponad 100 000,00 zł");

    wpiszIOpusc(9, D("32.5"));
    EXPECT_EQ(tekst(11), "8 400,00 zł + 32.5% ponad 100 000,00 zł");

    // Emptying the tax-reducing amount supplies it again when the field is left.
    wpiszIOpusc(23, Decimal(0));
    EXPECT_EQ(liczba(23).liczba(), Decimal(3600));

    // Unticking bracket 1's box unticks the rest; no deduction in any text.
    znacznik(5).wprowadz(false);
    EXPECT_EQ(znaczniki(), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(tekst(6), "12 %");
    EXPECT_EQ(tekst(11), "12 000,00 zł + 32.5% ponad 100 000,00 zł");

    // Ticking bracket 3's box ticks brackets 1 and 2.
    znacznik(15).wprowadz(true);
    EXPECT_EQ(znaczniki(), (std::array<bool, 4>{true, true, true, false}));
    EXPECT_EQ(tekst(11), "8 400,00 zł + 32.5% ponad 100 000,00 zł");
}

TEST_F(PoleSkaliPodatkowejTest, KwotaWolnaPonizejTysiacaPyta)
{
    rekord();
    panel_->WypelnijPola();
    const std::string pytanie =
        "Wprowadzona kwota wolna od podatku jest prawdopodobnie wprowadzona błędnie. Proszę sprawdzić czy "
        "wprowadzona kwota nie jest kwota podatku zwolnionego. Kwota podatku zwolnionego stanowi 18% kwoty "
        "wolnej od podatku.\r\n\r\nCzy kwota jest wprowadzona prawidłowo?";

    const struct {
        const char* kwota;
        bool pyta;
        bool odpowiedz;
        bool wynik;
    } przypadki[] = {
        {"999.99", true, false, false}, {"999.99", true, true, true}, {"0.01", true, false, false},
        {"1000", false, false, true},   {"0", false, false, true},    {"-5", false, false, true},
        {"30000", false, false, true},
    };
    for (const auto& p : przypadki) {
        komunikaty_->clear();
        panel_->Pole[1]->ustawDana(D(p.kwota));
        if (p.pyta)
            komunikaty_->answer(p.odpowiedz);
        EXPECT_EQ(panel_->PolaWypelnione(), p.wynik) << p.kwota;
        if (p.pyta) {
            ASSERT_EQ(komunikaty_->recorded().size(), 1u) << p.kwota;
            EXPECT_EQ(komunikaty_->recorded()[0].kind, rt::MessageKind::Pytanie);
            EXPECT_EQ(komunikaty_->recorded()[0].text, pytanie);
        } else {
            EXPECT_TRUE(komunikaty_->recorded().empty()) << p.kwota;
        }
    }
}

TEST_F(PoleSkaliPodatkowejTest, TabelaBezKwotyZmniejszajacej)
{
    tbl::WorkArea& r = rekord("ROKSTARY");
    r.put("ULGA_POD", Decimal(30000));
    r.put("STAWKA1", Decimal(12));
    r.put("STAWKAR1", D("8.5"));
    panel_->WypelnijPola();
    EXPECT_EQ(liczba(23).liczba(), Decimal(3600));   // computed, not read
    EXPECT_FALSE(panel_->SaZmiany());

    liczba(23).ustawDana(Decimal(1234));
    EXPECT_FALSE(panel_->SaZmiany());
    panel_->pobierz();                                 // still fills control 23 from the row
    EXPECT_EQ(liczba(23).liczba(), Decimal(3600));
    EXPECT_TRUE(panel_->SaZmiany());                   // the scale itself differs now
    panel_->ZapiszZmiany();
    EXPECT_FALSE(panel_->SaZmiany());
    EXPECT_EQ(r.getN("ILOSC_PR"), Decimal(-1));
    EXPECT_EQ(r.getN("STAWKAR1"), D("8.5"));           // fields of others stay
}
