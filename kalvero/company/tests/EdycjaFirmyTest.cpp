// The company editor on a real FIRMA table in a temporary data folder: saving a new and an
// existing company to the row of the open year, reading it back field by field, a refused
// lock, the required fields, the owners' tax office, the change of taxation form, and the
// rules of the taxation, VAT and legal-form controls per year.
#include "kalvero/company/EdycjaFirmy.h"
#include "kalvero/company/ZmianaFormyOpodatkowania.h"

#include "companykit/Firma.h"
#include "corekit/CustomMenu.h"
#include "corekit/GlowneOkno.h"
#include "corekit/GrupaZakladek.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleKontaBankowego.h"
#include "corekit/PoleNipu.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PrzyciskMiesiecy.h"
#include "corekit/RamkaGrupujaca.h"
#include "corekit/Siec.h"
#include "gui/Nakladanie.h"
#include "gui/Pilot.h"
#include "gui/UchwytOkna.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using kalvero::EdycjaFirmy;

class Katalog {
public:
    Katalog()
    {
        sciezka_ = fs::temp_directory_path() / ("firma-" + std::to_string(::getpid()) + "-" + std::to_string(licznik_++));
        fs::create_directories(sciezka_ / "config");
    }
    ~Katalog()
    {
        std::error_code ec;
        fs::remove_all(sciezka_, ec);
    }
    const fs::path& sciezka() const { return sciezka_; }

private:
    fs::path sciezka_;
    static inline int licznik_ = 0;
};

class EdycjaFirmyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        ::setenv("XDG_CONFIG_HOME", (katalog.sciezka() / "config").c_str(), 1);
        ustawRok(2025);
        rt::Zmienne::instance().set("MiesiacKsiegowy", 7);
        rt::Zmienne::instance().set("gFirma", std::string("/dane/biura/Firma1"));
        rt::Zmienne::instance().set("GOkno", rt::Value());
        rt::Zmienne::instance().set("oFirma", rt::Value());
        EdycjaFirmy::lOdswiezDateRozpoczeciaDzialalnosci = false;
    }
    void TearDown() override
    {
        // Windows that own themselves are deleted by the event loop after they end.
        gui::Pilot::obsluzZdarzenia();
        tbl::WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
    }
    void ustawRok(int rok)
    {
        tbl::Dictionary::instance().setDataRoot(katalog.sciezka());
        tbl::Dictionary::instance().setYear(rok);
        fs::create_directories(katalog.sciezka() / std::to_string(rok));
        rt::Zmienne::instance().set("RokKsiegowy", rok);
    }
    std::unique_ptr<tbl::WorkArea> firma()
    {
        return tbl::openTable(*tbl::Dictionary::instance().find("FIRMA"));
    }
    // Appends a row of the year with the given columns.
    void dopisz(int rok, const tbl::Row& kolumny)
    {
        auto a = firma();
        ASSERT_TRUE(a->append());
        a->put("ROK", rok);
        for (const auto& [k, v] : kolumny)
            a->put(k, v);
        a->flush();
        a->recUnlock();
    }
    // The row of a year, read into a map of column -> value.
    std::map<std::string, rt::Value> wiersz(int rok)
    {
        std::map<std::string, rt::Value> m;
        auto a = firma();
        for (a->goTop(); !a->eof(); a->skip())
            if (a->getN("ROK").toInt64() == rok) {
                for (std::size_t i = 0; i < a->fields().size(); ++i)
                    m[a->fields()[i].name] = a->get(static_cast<int>(i));
                return m;
            }
        return m;
    }
    int iloscWierszy()
    {
        int n = 0;
        auto a = firma();
        for (a->goTop(); !a->eof(); a->skip())
            ++n;
        return n;
    }
    // A new company opens the quick start first: skipped here ("Pomiń").
    std::unique_ptr<EdycjaFirmy> otworz(const rt::Value& tryb = {})
    {
        if (tryb == rt::Value(0))
            gui::Pilot::gdyModalne([](gui::OknoBazowe& o) { gui::Pilot::nacisnij(o, "Pomiń"); });
        return corekit::otworz<EdycjaFirmy>(tryb.isNil() ? std::string() : std::string("Tworzenie nowej firmy"), tryb);
    }
    static corekit::PoleZaznaczenia* box(EdycjaFirmy& e, int n) { return e.pole<corekit::PoleZaznaczenia>(n); }
    static bool ticked(EdycjaFirmy& e, int n) { return box(e, n)->zaznaczone(); }

    Katalog katalog;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

// Every input the form offers, with values a user could type.
void wypelnijWszystko(EdycjaFirmy& e)
{
    auto& P = e.Pole;
    P[1]->ustawDana(std::string("Kowalski Usługi"));
    P[2]->ustawDana(std::string("Jan Kowalski Usługi Remontowe"));
    e.pole<corekit::PoleNipu>(3)->ustawDana(std::string("5250000015"), "PL");
    P[4]->ustawDana(std::string("123456785"));
    P[232]->ustawDana(std::string("PL525000001500000"));
    P[126]->ustawDana(std::string("ZEZ/12"));
    P[125]->ustawDana(std::string("000123456"));
    P[28]->ustawDana(std::string("Usługi remontowe"));
    P[29]->ustawDana(rt::Date(2019, 3, 4));
    P[5]->ustawDana(std::string("Urząd Skarbowy Warszawa-Mokotów"));
    e.pole<corekit::PoleKontaBankowego>(19)->ustawDana(std::string("61109010140000071219812874"), "EUR");
    P[21]->ustawDana(std::string("12101000712222525000001500"));
    P[227]->wprowadz(true);
    e.pole<corekit::PrzyciskMiesiecy>(228)->ustawDana(std::string("NNNNNNTTNNNN"));
    P[233]->ustawDana(std::string("L"));
    P[7]->wprowadz(true);
    P[41]->ustawDana(true);
    P[230]->ustawDana(true);
    P[6]->wprowadz(true);
    e.pole<corekit::PoleKontaBankowego>(20)->ustawDana(std::string("60102010260000123456789012"));
    P[32]->wprowadz(true);
    P[154]->wprowadz(true);
    P[156]->wprowadz(true);
    e.pole<corekit::PrzyciskMiesiecy>(157)->ustawDana(std::string("TTTNNNNNNNNN"));
    P[80]->ustawDana(true);
    P[231]->wprowadz(true);
    P[139]->ustawDana(std::string("Jan"));
    P[140]->ustawDana(std::string("Kowalski"));
    P[141]->ustawDana(std::string("601200300"));
    P[187]->ustawDana(3);
    P[176]->ustawDana(std::string("inna podstawa\r\ndruga linia"));
    const char* adres[] = {"Polska", "mazowieckie", "warszawski", "Warszawa", "Długa", "5", "12", "Warszawa", "00-950", "Warszawa"};
    for (int i = 0; i < 10; ++i)
        P[8 + i]->ustawDana(std::string(adres[i]));
    P[22]->ustawDana(std::string("5901234123457"));
    P[26]->ustawDana(std::string("0190:5250000015"));
    P[30]->ustawDana(std::string("22 123 45 67"));
    P[43]->ustawDana(std::string("biuro@example.pl"));
    P[223]->ustawDana(std::string("us@example.pl"));
    P[60]->ustawDana(std::string("Warszawa, ul. Krótka 1"));
    P[123]->ustawDana(std::string("Oddział w Radomiu"));
    P[205]->ustawDana(std::string("skr. poczt. 12, 00-950 Warszawa"));
}

// Captions of the editor's button row.
std::vector<std::string> przyciski(EdycjaFirmy& e)
{
    std::vector<std::string> v;
    for (corekit::PrzyciskZIkona* b : e.Przycisk)
        if (b)
            v.push_back(b->caption());
    return v;
}

// Every slot's value, for comparing two editors.
std::map<int, rt::Value> wartosci(EdycjaFirmy& e)
{
    std::map<int, rt::Value> m;
    for (int n = 1; n <= 233; ++n)
        if (gui::Kontrolka* k = e.Pole.get(n))
            m[n] = k->pobierzDana();
    m[1000] = e.pole<corekit::PoleNipu>(3)->pobierzKod();
    m[1001] = e.pole<corekit::PoleKontaBankowego>(19)->cWaluta();
    return m;
}

TEST_F(EdycjaFirmyTest, NewCompanyLandsInTheOpenYearRowAndReadsBackIdentically)
{
    dopisz(2024, {{"NAZWASKR", std::string("Stara")}, {"NIP", std::string("7770000028")}});

    auto e = otworz(0);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->nowaFirma());
    // New company: the folder name, Polska, the tax book; one button moved, close refused.
    EXPECT_EQ(e->Pole[1]->pobierzDana(), rt::Value("Firma1"));
    EXPECT_EQ(e->Pole[8]->pobierzDana(), rt::Value("Polska"));
    EXPECT_TRUE(ticked(*e, 18));
    EXPECT_EQ(przyciski(*e), std::vector<std::string>{"OK"});
    e->zamknijJakUzytkownik();
    EXPECT_EQ(e->status(), 1);
    EXPECT_EQ(komunikaty->texts().back(), "Należy zakończyć wprowadzanie danych firmy");

    wypelnijWszystko(*e);
    const auto wpisane = wartosci(*e);
    ASSERT_TRUE(e->Ok());
    EXPECT_EQ(e->status(), 0);

    EXPECT_EQ(iloscWierszy(), 2);
    auto w = wiersz(2025);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w["NAZWASKR"], rt::Value("Kowalski Usługi"));
    EXPECT_EQ(w["NIP"], rt::Value("5250000015"));
    EXPECT_EQ(w["NIP_KOD"], rt::Value("PL"));
    EXPECT_EQ(w["RYCZALT"], rt::Value(true));
    EXPECT_EQ(w["KAS_PIT"], rt::Value(true));
    EXPECT_EQ(w["ZAWIESZONA"], rt::Value("NNNNNNTTNNNN"));
    EXPECT_EQ(w["M_KAS"], rt::Value("TTTTTTTTTTTT"));
    EXPECT_EQ(w["M_KASR"], rt::Value("TTTFFFFFFFFF"));
    EXPECT_EQ(w["PODZWO_T"], rt::Value(rt::Decimal(2)));
    EXPECT_EQ(w["WALUTA"], rt::Value("EUR"));
    EXPECT_EQ(w["STATUS_POD"], rt::Value("L"));
    EXPECT_EQ(wiersz(2024)["NAZWASKR"], rt::Value("Stara"));
    // The company selection ran after the save.
    EXPECT_EQ(rt::Zmienne::instance().text("Firma"), "Kowalski Usługi");

    auto e2 = otworz();
    ASSERT_TRUE(e2);
    EXPECT_FALSE(e2->SaZmiany());
    const auto odczytane = wartosci(*e2);
    for (const auto& [n, v] : wpisane)
        EXPECT_EQ(odczytane.at(n), v) << "slot " << n;
    EXPECT_EQ(przyciski(*e2), (std::vector<std::string>{"OK", "Anuluj", "   Więcej opcji", "     Dane właściciela"}));
    e2->destroy();
}

TEST_F(EdycjaFirmyTest, EditingTheYearRowLeavesOtherYearsAlone)
{
    dopisz(2024, {{"NAZWASKR", std::string("Rok 2024")}, {"NAZWAPELNA", std::string("Pełna 2024")}, {"FORMAT_FA", std::string("X")}});
    dopisz(2025, {{"NAZWASKR", std::string("Rok 2025")}, {"NAZWAPELNA", std::string("Pełna 2025")}, {"NIP", std::string("5250000015")},
                  {"REGON", std::string("123456785")}, {"URZADSKARB", std::string("US")}, {"M_KAS", std::string("NNNNNNNNNNNN")}});
    auto e = otworz();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Pole[1]->pobierzDana(), rt::Value("Rok 2025"));
    // Empty FORMAT_FA got its default at once, and the row is not left locked.
    EXPECT_EQ(wiersz(2025)["FORMAT_FA"], rt::Value("    NNNNN/RRRR/CCCCCCCCC"));
    {
        auto drugi = firma();
        drugi->goTo(2);
        EXPECT_TRUE(drugi->recLock());
        drugi->recUnlock();
    }
    // M_KAS of the year opening loads unticked; saving writes the editor's form of it.
    EXPECT_FALSE(ticked(*e, 154));
    EXPECT_TRUE(e->SaZmiany());
    e->Pole[1]->ustawDana(std::string("Nowa nazwa"));
    ASSERT_TRUE(e->Ok());
    EXPECT_EQ(wiersz(2025)["NAZWASKR"], rt::Value("Nowa nazwa"));
    EXPECT_EQ(wiersz(2025)["M_KAS"], rt::Value("FFFFFFFFFFFF"));
    EXPECT_EQ(wiersz(2025)["SME"], rt::Value(false));
    const auto stary = wiersz(2024);
    EXPECT_EQ(stary.at("NAZWASKR"), rt::Value("Rok 2024"));
    EXPECT_EQ(stary.at("NAZWAPELNA"), rt::Value("Pełna 2024"));
    EXPECT_EQ(stary.at("FORMAT_FA"), rt::Value("X"));
    EXPECT_EQ(stary.at("M_KAS"), rt::Value(""));
}

TEST_F(EdycjaFirmyTest, RefusedLockKeepsTheEditorOpenAndSaysSo)
{
    dopisz(2025, {{"NAZWASKR", std::string("Przed")}, {"NAZWAPELNA", std::string("Pełna")}, {"NIP", std::string("5250000015")},
                  {"REGON", std::string("123456785")}, {"URZADSKARB", std::string("US")}, {"FORMAT_FA", std::string("F")}});
    auto e = otworz();
    ASSERT_TRUE(e);
    e->Pole[1]->ustawDana(std::string("Po"));
    auto drugi = firma();
    drugi->goTop();
    ASSERT_TRUE(drugi->recLock());
    EXPECT_FALSE(e->Ok());
    EXPECT_EQ(e->status(), 1);
    ASSERT_FALSE(komunikaty->texts().empty());
    EXPECT_NE(komunikaty->texts().back().find("Zmiany nie zostały zapisane"), std::string::npos);
    EXPECT_EQ(wiersz(2025)["NAZWASKR"], rt::Value("Przed"));
    drugi->recUnlock();
    // Once the other side lets go, the same window saves.
    EXPECT_TRUE(e->Ok());
    EXPECT_EQ(wiersz(2025)["NAZWASKR"], rt::Value("Po"));
}

TEST_F(EdycjaFirmyTest, RequiredFieldsAndQuestions)
{
    auto e = otworz(0);
    ASSERT_TRUE(e);
    e->Pole[1]->ustawDana(std::string());
    EXPECT_FALSE(e->PolaWypelnione());
    EXPECT_EQ(komunikaty->texts().back(), "Pole nazwy skróconej firmy nie zostało wypełnione");
    e->Pole[1]->ustawDana(std::string("A"));
    EXPECT_FALSE(e->PolaWypelnione());
    EXPECT_EQ(komunikaty->texts().back(), "Pole nazwy pełnej nie zostało wypełnione");
    e->Pole[2]->ustawDana(std::string("B"));
    EXPECT_FALSE(e->PolaWypelnione());
    EXPECT_EQ(komunikaty->texts().back(), "Pole NIPu firmy nie zostało wypełnione");
    e->Pole[3]->ustawDana(std::string("5250000015"));

    // Empty REGON, answer no: tab 1, nothing saved.
    e->UstawZakladke(std::string("Adres siedziby"));
    komunikaty->answer(false);
    EXPECT_FALSE(e->Ok());
    EXPECT_EQ(e->oGrupaZakladek->aktywna(), 1);
    EXPECT_EQ(iloscWierszy(), 0);
    // Invalid REGON is reported by its field.
    e->Pole[4]->ustawDana(std::string("123456789"));
    EXPECT_FALSE(e->PolaWypelnione());
    EXPECT_EQ(komunikaty->texts().back(), "Nieprawidłowy numer REGON");
    // Empty tax office: asked; yes saves.
    e->Pole[4]->ustawDana(std::string("123456785"));
    komunikaty->answer(true);
    EXPECT_TRUE(e->Ok());
    EXPECT_EQ(iloscWierszy(), 1);
    EXPECT_EQ(wiersz(2025)["ROK"], rt::Value(rt::Decimal(2025)));
}

// Year-dependent rows: which slots exist, where the first row stands, frame heights.
TEST_F(EdycjaFirmyTest, FormRowsFollowTheYear)
{
    struct Przypadek {
        int rok;
        bool ue, pns, najem, kasPit, sme;
        int pierwszy, hPod, hVat;
    };
    const Przypadek przypadki[] = {
        {2016, true, false, false, false, false, 655, 105, 260},
        {2020, false, false, false, false, false, 630, 105, 235},
        {2022, false, true, false, false, false, 630, 105, 235},
        {2024, false, false, true, false, false, 655, 130, 235},
        {2025, false, false, true, true, true, 705, 155, 260},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.rok);
        ustawRok(p.rok);
        auto e = otworz();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Pole.get(132) != nullptr, p.ue);
        EXPECT_EQ(e->Pole.get(135) != nullptr, p.ue);
        EXPECT_EQ(e->Pole.get(226) != nullptr, p.pns);
        EXPECT_EQ(e->Pole.get(229) != nullptr, p.najem);
        EXPECT_EQ(e->Pole.get(230) != nullptr, p.kasPit);
        EXPECT_EQ(e->Pole.get(231) != nullptr, p.sme);
        EXPECT_EQ(e->nPierwszyWiersz, p.pierwszy);
        EXPECT_EQ(e->oRamkaOpodatkowania->currentSize().h, p.hPod);
        EXPECT_EQ(e->oRamkaVat->currentSize().h, p.hVat);
        // The VAT frame always ends at y 20 of the panel.
        EXPECT_EQ(e->oRamkaVat->currentPos().y, 20);
        e->destroy();
    }
}

// The taxation boxes as one choice and what each choice enables or clears (year 2025,
// and 2022 for the return to the tax scale).
TEST_F(EdycjaFirmyTest, TaxationFormRules)
{
    auto e = otworz(0);
    ASSERT_TRUE(e);
    struct Przypadek {
        int klik;
        bool kwartalyWlaczone, najemWlaczony, kasPitWlaczony;
    };
    const Przypadek przypadki[] = {
        {7, true, false, true},
        {18, false, true, true},
        {24, false, false, false},
        {25, false, false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.klik);
        // Everything ticked that a choice may clear (private rental would keep the
        // quarters of the tax book, so not for that choice).
        for (int n : {39, 40, 41, 42, 230})
            e->Pole[n]->ustawDana(true);
        e->Pole[229]->ustawDana(p.klik != 18);
        e->Pole[p.klik]->wprowadz(true);
        for (int n : {7, 18, 24, 25})
            EXPECT_EQ(ticked(*e, n), n == p.klik) << n;
        for (int n : {39, 40, 41, 42}) {
            EXPECT_EQ(e->Pole[n]->isEnabled(), p.kwartalyWlaczone) << n;
            if (!p.kwartalyWlaczone) {
                EXPECT_FALSE(ticked(*e, n));
            }
        }
        EXPECT_EQ(e->Pole[229]->isEnabled(), p.najemWlaczony);
        if (!p.najemWlaczony) {
            EXPECT_FALSE(ticked(*e, 229));
        }
        EXPECT_EQ(e->Pole[230]->isEnabled(), p.kasPitWlaczony);
        if (!p.kasPitWlaczony) {
            EXPECT_FALSE(ticked(*e, 230));
        }
    }
    // Clicking the ticked box again leaves it ticked.
    e->Pole[25]->wprowadz(false);
    EXPECT_TRUE(ticked(*e, 25));
    // Tax book with private rental enables the lump-sum quarters.
    e->Pole[18]->wprowadz(true);
    EXPECT_FALSE(e->Pole[39]->isEnabled());
    e->Pole[229]->wprowadz(true);
    EXPECT_TRUE(e->Pole[39]->isEnabled());
    EXPECT_TRUE(ticked(*e, 18));
    e->destroy();

    ustawRok(2022);
    auto r = otworz(0);
    ASSERT_TRUE(r);
    r->Pole[7]->wprowadz(true);
    EXPECT_TRUE(r->Pole[226]->isEnabled());
    r->Pole[41]->ustawDana(true);
    r->Pole[226]->wprowadz(true);
    EXPECT_FALSE(r->Pole[41]->isEnabled());
    EXPECT_FALSE(r->Pole[42]->isEnabled());
    EXPECT_FALSE(ticked(*r, 41));
    r->Pole[226]->wprowadz(false);
    EXPECT_TRUE(r->Pole[41]->isEnabled());
    EXPECT_TRUE(r->Pole[42]->isEnabled());
    r->Pole[226]->wprowadz(true);
    r->Pole[18]->wprowadz(true);
    EXPECT_FALSE(r->Pole[226]->isEnabled());
    EXPECT_FALSE(ticked(*r, 226));
    r->destroy();
}

TEST_F(EdycjaFirmyTest, LegalFormRules)
{
    auto e = otworz(0);
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->Pole[27]->isVisible());
    EXPECT_FALSE(e->Pole[27]->oNapis->isVisible());
    e->Pole[23]->wprowadz(std::string("P"));
    EXPECT_TRUE(e->Pole[27]->isVisible());
    EXPECT_TRUE(e->Pole[27]->oNapis->isVisible());
    EXPECT_EQ(e->Pole[2]->currentSize().w, 300);
    EXPECT_TRUE(e->Pole[127]->isEnabled());
    e->Pole[27]->ustawDana(std::string("O"));
    e->Pole[127]->ustawDana(std::string("0000123456"));
    e->Pole[23]->wprowadz(std::string("F"));
    EXPECT_FALSE(e->Pole[27]->isVisible());
    EXPECT_EQ(e->Pole[27]->pobierzDana(), rt::Value(" "));
    EXPECT_EQ(e->Pole[2]->currentSize().w, 530);
    EXPECT_FALSE(e->Pole[127]->isEnabled());
    EXPECT_EQ(e->Pole[127]->pobierzDana(), rt::Value(""));
    e->Pole[23]->wprowadz(std::string("P"));
    EXPECT_EQ(e->Pole[27]->pobierzDana(), rt::Value(" "));
    EXPECT_TRUE(e->Pole[127]->isEnabled());
    // The NIP hands its number to the micro-account, an empty one included.
    e->Pole[3]->wprowadz(std::string("5250000015"));
    EXPECT_EQ(e->Pole[21]->pobierzDana().asText().substr(2), "101000712222525000001500");
    e->Pole[3]->wprowadz(std::string(""));
    EXPECT_EQ(e->Pole[21]->pobierzDana(), rt::Value(""));
    e->destroy();
}

TEST_F(EdycjaFirmyTest, VatRules)
{
    auto e = otworz(0);
    ASSERT_TRUE(e);
    auto* m225 = e->pole<corekit::PrzyciskMiesiecy>(225);
    auto* m155 = e->pole<corekit::PrzyciskMiesiecy>(155);
    // Not a VAT payer: dependants disabled, the non-VAT register offered.
    for (int n : {20, 31, 32, 33, 34, 154})
        EXPECT_FALSE(e->Pole[n]->isEnabled()) << n;
    EXPECT_TRUE(e->Pole[218]->isEnabled());
    EXPECT_TRUE(e->Pole[218]->isVisible());
    for (int n : {139, 140, 141})
        EXPECT_TRUE(e->Pole[n]->isEnabled());

    e->Pole[6]->wprowadz(true);
    for (int n : {20, 31, 32, 33, 34, 154})
        EXPECT_TRUE(e->Pole[n]->isEnabled()) << n;
    EXPECT_FALSE(e->Pole[218]->isVisible());
    EXPECT_FALSE(e->Pole[155]->isVisible());
    EXPECT_FALSE(e->Pole[156]->isVisible());

    e->Pole[154]->wprowadz(true);
    EXPECT_TRUE(m155->miesiac(1) && m155->miesiac(12));
    EXPECT_TRUE(e->Pole[155]->isVisible());
    EXPECT_TRUE(e->Pole[156]->isVisible());
    EXPECT_FALSE(e->Pole[80]->isVisible());
    e->Pole[156]->wprowadz(true);
    EXPECT_TRUE(e->Pole[157]->isVisible());
    EXPECT_TRUE(e->Pole[80]->isVisible());
    e->Pole[80]->ustawDana(true);
    e->Pole[31]->ustawDana(true);
    e->pole<corekit::PoleKontaBankowego>(20)->ustawDana(std::string("60102010260000123456789012"));

    // Unticking clears; ticking again restores none of it.
    e->Pole[6]->wprowadz(false);
    EXPECT_EQ(e->Pole[20]->pobierzDana(), rt::Value(""));
    for (int n : {31, 154, 156, 80})
        EXPECT_FALSE(ticked(*e, n)) << n;
    EXPECT_FALSE(m155->jakikolwiek());
    e->Pole[6]->wprowadz(true);
    EXPECT_FALSE(ticked(*e, 31));
    EXPECT_FALSE(ticked(*e, 154));
    EXPECT_FALSE(e->Pole[156]->isVisible());
    // Running the rules twice changes nothing more.
    const auto przed = wartosci(*e);
    e->zmianaVAT();
    EXPECT_EQ(wartosci(*e), przed);

    // Per-month VAT: ticking sets every month from January, toggling VAT from month 7.
    EXPECT_FALSE(e->Pole[225]->isVisible());
    e->Pole[224]->wprowadz(true);
    EXPECT_TRUE(e->Pole[225]->isVisible());
    EXPECT_EQ(m225->PobierzDana("C", "T", "N"), "TTTTTTTTTTTT");
    e->Pole[6]->wprowadz(false);
    EXPECT_EQ(m225->PobierzDana("C", "T", "N"), "TTTTTTNNNNNN");
    EXPECT_TRUE(e->Pole[225]->isVisible());
    e->Pole[224]->wprowadz(false);
    EXPECT_FALSE(e->Pole[225]->isVisible());
    EXPECT_EQ(m225->PobierzDana("C", "T", "N"), "TTTTTTNNNNNN");
    e->destroy();
}

TEST_F(EdycjaFirmyTest, ExampleWordingsOfTheExemptionBasis)
{
    auto e = otworz(0);
    ASSERT_TRUE(e);
    e->Pole[187]->ustawDana(2);
    gui::Pilot::nacisnij(*e, "Przykład");
    corekit::CustomMenu* m = e->menuPodstawy();
    ASSERT_TRUE(m);
    ASSERT_EQ(m->numItems(), 3);
    EXPECT_EQ(m->pozycje()[0].caption, EdycjaFirmy::aPodstawa[0]);
    const QString trzeci = QString::fromUtf8(EdycjaFirmy::aPodstawa[2]);
    EXPECT_EQ(QString::fromStdString(m->pozycje()[2].caption), trzeci.left(80) + "...");
    EXPECT_TRUE(m->wybierz(3));
    EXPECT_EQ(e->Pole[176]->pobierzDana(), rt::Value(EdycjaFirmy::aPodstawa[2]));
    EXPECT_EQ(e->Pole[187]->pobierzDana(), rt::Value(2));
    e->destroy();
}

// A register answer double: members Blad and (when given) VatCzynny.
class Odpowiedz : public rt::Object {
public:
    Odpowiedz(std::string blad, std::optional<std::string> vat) : blad_(std::move(blad)), vat_(std::move(vat)) {}
    std::string className() const override { return "Odpowiedz"; }
    bool hasMember(std::string_view m) const override { return m == "Blad" || (m == "VatCzynny" && vat_); }
    rt::Value send(std::string_view m, std::span<const rt::Value> a) override
    {
        if (m == "Blad")
            return blad_;
        if (m == "VatCzynny" && vat_)
            return *vat_;
        return rt::Object::send(m, a);
    }

private:
    std::string blad_;
    std::optional<std::string> vat_;
};

class Rejestr : public rt::Object {
public:
    explicit Rejestr(rt::Value odp) : odp_(std::move(odp)) {}
    std::string className() const override { return "Rejestr"; }
    bool hasMember(std::string_view m) const override { return m == "pobierz"; }
    rt::Value send(std::string_view m, std::span<const rt::Value> a) override
    {
        if (m == "pobierz")
            return odp_;
        return rt::Object::send(m, a);
    }

private:
    rt::Value odp_;
};

TEST_F(EdycjaFirmyTest, VatStatusLookUp)
{
    struct Przypadek {
        rt::Value biala, vies;
        bool wVat;
        std::string kod;
    };
    auto odp = [](std::string blad, std::optional<std::string> vat) {
        return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<Odpowiedz>(std::move(blad), std::move(vat))));
    };
    const Przypadek przypadki[] = {
        {odp("", "T"), odp("", "T"), true, "PL"},
        {odp("błąd", "T"), odp("", ""), false, ""},
        {odp("", std::nullopt), odp("", std::nullopt), false, ""},
        {rt::Value(), odp("", "tak"), false, "PL"},
    };
    // The real registers step aside for the doubles and come back afterwards.
    auto& reg = rt::NameRegistry::instance();
    std::map<std::string, std::shared_ptr<rt::Object>> prawdziwe;
    for (const char* n : {"REJESTRKONTRAHENTOW", "REJESTRVIES"})
        if (reg.classExists(n)) {
            prawdziwe[n] = reg.classObject(n);
            reg.unregister(n);
        }
    for (const auto& p : przypadki) {
        reg.registerClassObject("REJESTRKONTRAHENTOW", [p] {
            auto k = std::make_shared<rt::ClassObject>("REJESTRKONTRAHENTOW", [](std::span<const rt::Value>) { return rt::Value(); });
            k->addClassMethod("statusVAT", [p](std::span<const rt::Value>) -> rt::Value {
                return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<rt::ClassObject>("statusVAT", [p](std::span<const rt::Value>) {
                    return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<Rejestr>(p.biala)));
                })));
            });
            return k;
        });
        reg.registerClass("REJESTRVIES", [p](std::span<const rt::Value>) {
            return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<Rejestr>(p.vies)));
        });
        auto e = otworz(0);
        ASSERT_TRUE(e);
        e->Pole[3]->ustawDana(std::string("5250000015"));
        const auto przed = komunikaty->texts().size();
        e->sprawdzWVat("5250000015");
        EXPECT_EQ(ticked(*e, 6), p.wVat);
        EXPECT_EQ(e->pole<corekit::PoleNipu>(3)->pobierzKod(), p.kod);
        if (!p.kod.empty()) {
            EXPECT_FALSE(e->Pole[21]->pobierzDana().asText().empty());
        }
        EXPECT_EQ(komunikaty->texts().size(), przed);
        e->destroy();
        reg.unregister("REJESTRKONTRAHENTOW");
        reg.unregister("REJESTRVIES");
    }
    for (const auto& [n, o] : prawdziwe)
        reg.registerClassObject(n, [o] { return o; });
}

TEST_F(EdycjaFirmyTest, OwnerButtonOpensTheOwnerEditorForANaturalPerson)
{
    dopisz(2025, {{"NAZWASKR", std::string("Jan")}, {"FORMA_PRAW", std::string("F")}, {"FORMAT_FA", std::string("F")}});
    rt::callByName("WybierzTaFirme");
    auto e = otworz();
    ASSERT_TRUE(e);
    const auto wiersz = przyciski(*e);
    ASSERT_NE(std::find(wiersz.begin(), wiersz.end(), "     Dane właściciela"), wiersz.end());
    gui::Pilot::nacisnij(*e, "Dane właściciela");
    gui::OknoBazowe* wlasciciel = nullptr;
    for (gui::OknoBazowe* o : gui::OknoBazowe::otwarte())
        if (o->title() == "Nowe dane właściciela")
            wlasciciel = o;
    ASSERT_TRUE(wlasciciel);
    wlasciciel->destroy();
    e->destroy();

    // A legal person has no such button.
    auto a = firma();
    a->goTop();
    ASSERT_TRUE(a->recLock());
    a->put("FORMA_PRAW", std::string("P"));
    a->recUnlock();
    rt::callByName("WybierzTaFirme");
    auto p = otworz();
    const auto bez = przyciski(*p);
    EXPECT_EQ(std::find(bez.begin(), bez.end(), "     Dane właściciela"), bez.end());
    p->destroy();
}

TEST_F(EdycjaFirmyTest, ChangedTaxOfficeOfferedToOwnersWithOtherOffices)
{
    dopisz(2025, {{"NAZWASKR", std::string("Jan")}, {"NAZWAPELNA", std::string("Jan K")}, {"NIP", std::string("5250000015")},
                  {"REGON", std::string("123456785")}, {"URZADSKARB", std::string("Stary US")}, {"FORMA_PRAW", std::string("F")},
                  {"FORMAT_FA", std::string("F")}});
    {
        auto w = tbl::openTable(*tbl::Dictionary::instance().find("WSPOLNIK"));
        for (auto [pesel, us] : {std::pair<const char*, const char*>{"44051401359", "Stary US"}, {"", "Inny US"}}) {
            ASSERT_TRUE(w->append());
            w->put("PESEL", std::string(pesel));
            w->put("URZADSKARB", std::string(us));
            w->recUnlock();
        }
    }
    rt::callByName("WybierzTaFirme");
    auto e = otworz();
    ASSERT_TRUE(e);
    e->Pole[5]->ustawDana(std::string("Nowy US"));
    komunikaty->answer(true);
    ASSERT_TRUE(e->Ok());
    EXPECT_EQ(komunikaty->texts().back(),
              "Zmieniono urząd skarbowy. Czy chcesz zmienić urząd skarbowy również w danych właściciela?");
    auto w = tbl::openTable(*tbl::Dictionary::instance().find("WSPOLNIK"));
    for (w->goTop(); !w->eof(); w->skip())
        EXPECT_EQ(w->getC("URZADSKARB"), "Nowy US");

    // Owners with a personal number already at the new office: no question.
    komunikaty->clear();
    auto e2 = otworz();
    e2->Pole[5]->ustawDana(std::string("Nowy US"));
    e2->Pole[1]->ustawDana(std::string("Jan 2"));
    ASSERT_TRUE(e2->Ok());
    EXPECT_TRUE(komunikaty->texts().empty());
}

TEST_F(EdycjaFirmyTest, ChangeOfTaxationFormOfAnExistingCompany)
{
    ASSERT_NE(tbl::Dictionary::instance().find("DZIENNIK"), nullptr);
    dopisz(2025, {{"NAZWASKR", std::string("Jan")}, {"NAZWAPELNA", std::string("Jan K")}, {"NIP", std::string("5250000015")},
                  {"REGON", std::string("123456785")}, {"URZADSKARB", std::string("US")}, {"FORMAT_FA", std::string("F")}});
    auto dziennik = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"));
    ASSERT_TRUE(dziennik->append());
    dziennik->put("KSIEGA", 3);
    dziennik->flush();
    dziennik->recUnlock();

    // Declined: RYCZALT stays, the rest is saved as the form holds it.
    {
        auto e = otworz();
        e->Pole[7]->wprowadz(true);
        e->Pole[24]->ustawDana(true);
        komunikaty->answer(false);
        ASSERT_TRUE(e->Ok());
        EXPECT_NE(komunikaty->texts().back().find("oznacza utratę informacji dotyczącej tej ewidencji w danym roku. Czy"),
                  std::string::npos);
        EXPECT_EQ(wiersz(2025)["RYCZALT"], rt::Value(false));
        EXPECT_EQ(wiersz(2025)["KARTA_POD"], rt::Value(true));
    }
    // Agreed, but the journal is locked elsewhere: reported, nothing changed.
    {
        ASSERT_TRUE(dziennik->fileLock());
        auto e = otworz();
        e->Pole[7]->wprowadz(true);
        komunikaty->answer(true);
        tbl::setLockWait(std::chrono::milliseconds(50));
        ASSERT_TRUE(e->Ok());
        tbl::setLockWait(std::chrono::seconds(3));
        EXPECT_NE(komunikaty->texts().back().find("DZIENNIK"), std::string::npos);
        EXPECT_EQ(wiersz(2025)["RYCZALT"], rt::Value(false));
        dziennik->goTop();
        EXPECT_EQ(dziennik->getN("KSIEGA"), rt::Decimal(3));
        dziennik->fileUnlock();
    }
    // Agreed: book codes reset, RYCZALT written.
    {
        auto e = otworz();
        e->Pole[7]->wprowadz(true);
        komunikaty->answer(true);
        ASSERT_TRUE(e->Ok());
        EXPECT_EQ(wiersz(2025)["RYCZALT"], rt::Value(true));
        auto d = tbl::openTable(*tbl::Dictionary::instance().find("DZIENNIK"));
        d->goTop();
        EXPECT_EQ(d->getN("KSIEGA"), rt::Decimal(0));
    }
}

TEST_F(EdycjaFirmyTest, FocusReloadsTheStartDateOnceAfterTheOwnerEditorChangedIt)
{
    dopisz(2025, {{"NAZWASKR", std::string("Jan")}, {"FORMAT_FA", std::string("F")}, {"DATA_R_DZ", rt::Date(2020, 1, 2)}});
    auto e = otworz();
    ASSERT_TRUE(e);
    e->Pole[1]->ustawDana(std::string("Wpisane"));
    {
        auto a = firma();
        a->goTop();
        ASSERT_TRUE(a->recLock());
        a->put("DATA_R_DZ", rt::Date(2021, 5, 6));
        a->recUnlock();
    }
    e->setInputFocus();
    EXPECT_EQ(e->pole<corekit::PoleDaty>(29)->data(), rt::Date(2020, 1, 2));
    rt::NameRegistry::instance().classObject("EdycjaFirmy")->send("lOdswiezDateRozpoczeciaDzialalnosci",
                                                                   std::vector<rt::Value>{true});
    e->setInputFocus();
    EXPECT_EQ(e->pole<corekit::PoleDaty>(29)->data(), rt::Date(2021, 5, 6));
    EXPECT_FALSE(EdycjaFirmy::lOdswiezDateRozpoczeciaDzialalnosci);
    EXPECT_EQ(e->Pole[1]->pobierzDana(), rt::Value("Wpisane"));
    e->destroy();
}

// The main window as a double: counts its windows and records that they were closed.
class OknoGlowne : public rt::Object {
public:
    std::string className() const override { return "GlowneOkno"; }
    bool hasMember(std::string_view m) const override { return m == "IloscOkien" || m == "ZamknijOkna"; }
    rt::Value send(std::string_view m, std::span<const rt::Value> a) override
    {
        if (m == "IloscOkien")
            return okna;
        if (m == "ZamknijOkna") {
            okna = 0;
            return {};
        }
        return rt::Object::send(m, a);
    }
    int okna = 2;
};

TEST_F(EdycjaFirmyTest, NoWindowWithoutTheRightOrWithOtherWindowsKeptOpen)
{
    auto glowne = std::make_shared<OknoGlowne>();
    rt::Zmienne::instance().set("GOkno", rt::Value(std::shared_ptr<rt::Object>(glowne)));
    komunikaty->answer(false);
    EXPECT_FALSE(otworz());
    EXPECT_EQ(komunikaty->texts().back(),
              "Przed rozpoczęciem edycji danych firmy należy zamknąć wszystkie okna. Czy chcesz to zrobić teraz?");
    EXPECT_EQ(glowne->okna, 2);
    komunikaty->answer(true);
    auto e = otworz();
    ASSERT_TRUE(e);
    EXPECT_EQ(glowne->okna, 0);
    e->destroy();

    // Network version without the right to the window.
    auto& reg = rt::NameRegistry::instance();
    std::shared_ptr<rt::Object> prawdziwa = reg.classExists("KontrolaUzytkownikow") ? reg.classObject("KontrolaUzytkownikow") : nullptr;
    reg.unregister("KontrolaUzytkownikow");
    std::string pytanoO;
    reg.registerClassObject("KontrolaUzytkownikow", [&pytanoO] {
        auto k = std::make_shared<rt::ClassObject>("KontrolaUzytkownikow", [](std::span<const rt::Value>) { return rt::Value(); });
        k->addClassMethod("dostep", [&pytanoO](std::span<const rt::Value> a) -> rt::Value {
            pytanoO = a.empty() ? std::string() : a[0].asText();
            return false;
        });
        return k;
    });
    corekit::Siec::wersjaSieciowa = true;
    EXPECT_FALSE(otworz());
    corekit::Siec::wersjaSieciowa = false;
    reg.unregister("KontrolaUzytkownikow");
    if (prawdziwa)
        reg.registerClassObject("KontrolaUzytkownikow", [prawdziwa] { return prawdziwa; });
    EXPECT_EQ(pytanoO, "Otworzenie okna \"Firma\"");
    EXPECT_EQ(komunikaty->texts().back(),
              "Nie posiadasz wystarczających uprawnień aby skorzystać z opcji:\rOtworzenie okna \"Firma\"");
}

TEST_F(EdycjaFirmyTest, NewYearLoadsTheRowWithoutNewCompanyDefaults)
{
    dopisz(2025, {{"NAZWASKR", std::string("Z roku")}, {"KRAJ", std::string("Niemcy")}, {"RYCZALT", true}, {"FORMAT_FA", std::string("F")}});
    auto e = corekit::otworz<EdycjaFirmy>("Poprawianie danych firmy", rt::Value(-2));
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->nowyRok());
    EXPECT_EQ(e->Pole[1]->pobierzDana(), rt::Value("Z roku"));
    EXPECT_EQ(e->Pole[8]->pobierzDana(), rt::Value("Niemcy"));
    EXPECT_TRUE(ticked(*e, 7));
    EXPECT_FALSE(ticked(*e, 18));
    EXPECT_EQ(przyciski(*e), std::vector<std::string>{"OK"});
    // The one button stands 55 right of the centre.
    const int srodek = (e->drawingAreaCurrentSize().w - 100) / 2;
    EXPECT_EQ(e->Przycisk[1]->currentPos().x, srodek + 55);
    e->zamknijJakUzytkownik();
    EXPECT_EQ(e->status(), 1);
    e->destroy();
}

// A REGON register double that knows one NIP.
class RejestrRegon : public rt::Object {
public:
    std::string className() const override { return "REJESTRREGON"; }
    bool hasMember(std::string_view m) const override { return m == "pobierz"; }
    rt::Value send(std::string_view m, std::span<const rt::Value> a) override;
};

class WpisTestowy : public rt::Object {
public:
    std::string className() const override { return "Wpis"; }
    bool hasMember(std::string_view m) const override
    {
        return m == "nazwa" || m == "NIP" || m == "Adres" || m == "Miejscowosc" || m == "Blad";
    }
    rt::Value send(std::string_view m, std::span<const rt::Value> a) override
    {
        if (m == "nazwa")
            return "Firma Z Rejestru sp. z o.o.";
        if (m == "NIP")
            return "7770000028";
        if (m == "Adres")
            return "ul. Długa 5/12";
        if (m == "Miejscowosc")
            return "Radom";
        if (m == "Blad")
            return "";
        return rt::Object::send(m, a);
    }
};

rt::Value RejestrRegon::send(std::string_view m, std::span<const rt::Value> a)
{
    if (m == "pobierz") {
        if (a.size() > 1 && a[1] == rt::Value("7770000028"))
            return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<WpisTestowy>()));
        return {};
    }
    return rt::Object::send(m, a);
}

TEST_F(EdycjaFirmyTest, QuickStartFillsTheNewCompanyFromTheRegister)
{
    auto& reg = rt::NameRegistry::instance();
    std::map<std::string, std::shared_ptr<rt::Object>> prawdziwe;
    for (const char* n : {"REJESTRREGON", "REJESTRKONTRAHENTOW", "REJESTRVIES"})
        if (reg.classExists(n)) {
            prawdziwe[n] = reg.classObject(n);
            reg.unregister(n);
        }
    reg.registerClass("REJESTRREGON", [](std::span<const rt::Value>) {
        return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<RejestrRegon>()));
    });
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) {
        auto* nip = gui::Pilot::znajdz<corekit::PoleNipu>(o);
        ASSERT_TRUE(nip);
        nip->ustawDana(std::string("7770000028"));
        gui::Pilot::nacisnij(o, "OK");
    });
    auto e = corekit::otworz<EdycjaFirmy>("Tworzenie nowej firmy", rt::Value(0));
    reg.unregister("REJESTRREGON");
    for (const auto& [n, o] : prawdziwe)
        reg.registerClassObject(n, [o] { return o; });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Pole[2]->pobierzDana(), rt::Value("Firma Z Rejestru sp. z o.o."));
    EXPECT_EQ(e->Pole[1]->pobierzDana(), rt::Value("Firma1"));
    EXPECT_EQ(e->Pole[3]->pobierzDana(), rt::Value("7770000028"));
    EXPECT_EQ(e->Pole[12]->pobierzDana(), rt::Value("Długa"));
    EXPECT_EQ(e->Pole[13]->pobierzDana(), rt::Value("5"));
    EXPECT_EQ(e->Pole[14]->pobierzDana(), rt::Value("12"));
    EXPECT_EQ(e->Pole[17]->pobierzDana(), rt::Value("Radom"));
    e->destroy();
}

TEST_F(EdycjaFirmyTest, ClassFunctionOpensTheEditorByName)
{
    dopisz(2025, {{"NAZWASKR", std::string("Po nazwie")}, {"FORMAT_FA", std::string("F")}});
    const rt::Value okno = rt::createByClassName("EdycjaFirmy");
    ASSERT_TRUE(okno.isObject());
    EXPECT_EQ(okno.asObject()->send("status", {}), rt::Value(1));
    auto* e = dynamic_cast<EdycjaFirmy*>(std::dynamic_pointer_cast<gui::UchwytOkna>(okno.asObject())->okno());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->title(), "Edycja danych firmy");
    EXPECT_EQ(e->Pole[1]->pobierzDana(), rt::Value("Po nazwie"));
    // The row lacks what the form fills in (currency, cash-method months): closing asks.
    komunikaty->answer(true);
    okno.asObject()->send("zamknij", {});
    EXPECT_EQ(okno.asObject()->send("status", {}), rt::Value(0));
    gui::Pilot::obsluzZdarzenia();
    // The window is gone; its handle still answers.
    EXPECT_EQ(okno.asObject()->send("status", {}), rt::Value(0));
}

TEST_F(EdycjaFirmyTest, InTheMainWindowItFitsTheAreaAndEveryRowCanBeReached)
{
    dopisz(2025, {{"NAZWASKR", std::string("Firma")}, {"FORMAT_FA", std::string("F")}});
    corekit::GlowneOkno glowne;
    glowne.create();
    // The main window's first size, and a lower one.
    for (const int wysokosc : {700, 520}) {
        SCOPED_TRACE(wysokosc);
        glowne.ustawRozmiarKlienta(gui::Size(1024, wysokosc));
        glowne.show();
        gui::Pilot::obsluzZdarzenia();
        auto e = otworz();
        ASSERT_TRUE(e);
        gui::Pilot::obsluzZdarzenia();
        QMdiSubWindow* podokno = nullptr;
        for (QMdiSubWindow* s : glowne.obszarMdi()->subWindowList())
            if (s->widget() == e->widget())
                podokno = s;
        ASSERT_TRUE(podokno);
        EXPECT_LE(podokno->geometry().bottom(), glowne.obszarMdi()->viewport()->height());
        EXPECT_LT(e->Rozmiar.h, 770);
        // One scroll area: the window's own has nothing to scroll, the tabs' panels do.
        auto* okno = e->widget()->findChild<QScrollArea*>(QStringLiteral("przewijanieOkna"));
        ASSERT_TRUE(okno);
        EXPECT_EQ(okno->verticalScrollBar()->maximum(), 0);
        // Every field of both tabs lies inside what its panel scrolls, the top row first.
        for (int n = 1; n <= 233; ++n) {
            gui::Kontrolka* k = e->Pole.get(n);
            if (!k || !k->widget() || !k->widget()->parentWidget())
                continue;
            const QRect r = k->widget()->geometry();
            const QRect rodzic = k->widget()->parentWidget()->rect();
            EXPECT_TRUE(r.top() >= 0 && r.bottom() <= rodzic.bottom()) << "field " << n << " at " << r.y() << ".."
                                                                        << r.bottom() << " of " << rodzic.height();
        }
        // The first row shows at the top of the window.
        const QPoint gora = e->Pole[1]->widget()->mapTo(e->widget(), QPoint(0, 0));
        EXPECT_GE(gora.y(), 0);
        EXPECT_LT(gora.y(), e->widget()->height() / 2);
        for (int zakladka : {1, 2}) {
            e->oGrupaZakladek->UstawAktywna(zakladka);
            gui::Pilot::obsluzZdarzenia();
            const auto n = gui::nakladajaceKontrolki(*e);
            EXPECT_TRUE(n.empty()) << "tab " << zakladka << ":\n" << gui::opisz(n);
        }
        komunikaty->answer(true);
        e->Anuluj();
        e->destroy();
        gui::Pilot::obsluzZdarzenia();
    }
    glowne.Destroy();
    gui::Pilot::obsluzZdarzenia();
}

TEST_F(EdycjaFirmyTest, ALegalPersonLoadsWithItsKindOfEntityAndCourtNumber)
{
    dopisz(2025, {{"NAZWASKR", std::string("Spółka")}, {"FORMA_PRAW", std::string("P")}, {"RODZ_PODM", std::string("O")},
                  {"KRS", std::string("0000123456")}, {"FORMAT_FA", std::string("F")}});
    auto e = otworz();
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->Pole[27]->isVisible());
    EXPECT_EQ(e->Pole[27]->pobierzDana(), rt::Value("O"));
    EXPECT_EQ(e->Pole[2]->currentSize().w, 300);
    EXPECT_TRUE(e->Pole[127]->isEnabled());
    EXPECT_EQ(e->Pole[127]->pobierzDana(), rt::Value("0000123456"));
    e->destroy();
}

TEST(ZmianaFormyOpodatkowaniaTest, TheQuestionNamesWhatWillBeLost)
{
    using kalvero::ZmianaFormyOpodatkowania;
    const std::string naRyczalt = "Zmiana formy opodatkowania z Podatkowej Księgi Przychodów i Rozchodów na Ewidencję "
                                  "Przychodów podczas trwania roku księgowego ";
    const std::string naKsiege = "Zmiana formy opodatkowania z Ewidencji Przychodów na Podatkową Księgę Przychodów i "
                                 "Rozchodów podczas trwania roku księgowego ";
    const std::string koniec = ". Czy na pewno chcesz to zrobić?";
    EXPECT_EQ(ZmianaFormyOpodatkowania::pytanie(true, true, true),
              naRyczalt + "oznacza utratę informacji dotyczącej tej ewidencji w danym roku oraz niektórych ustawień kont "
                          "księgowych" + koniec);
    EXPECT_EQ(ZmianaFormyOpodatkowania::pytanie(false, true, false),
              naKsiege + "oznacza utratę informacji dotyczącej tej ewidencji w danym roku" + koniec);
    EXPECT_EQ(ZmianaFormyOpodatkowania::pytanie(true, false, true),
              naRyczalt + "oznacza utratę niektórych ustawień kont księgowych" + koniec);
    EXPECT_EQ(ZmianaFormyOpodatkowania::pytanie(false, false, false), naKsiege + koniec);
}

// Replaces a class of another library by a double with one class operation for the life
// of the object, and puts the real one back.
class PodmianaKlasy {
public:
    PodmianaKlasy(std::string nazwa, std::string operacja, rt::Function f) : nazwa_(std::move(nazwa))
    {
        auto& reg = rt::NameRegistry::instance();
        if (reg.classExists(nazwa_)) {
            prawdziwa_ = reg.classObject(nazwa_);
            reg.unregister(nazwa_);
        }
        auto k = std::make_shared<rt::ClassObject>(nazwa_, [](std::span<const rt::Value>) { return rt::Value(); });
        k->addClassMethod(operacja, std::move(f));
        reg.registerClassObject(nazwa_, [k] { return k; });
    }
    ~PodmianaKlasy()
    {
        auto& reg = rt::NameRegistry::instance();
        reg.unregister(nazwa_);
        if (prawdziwa_)
            reg.registerClassObject(nazwa_, [o = prawdziwa_] { return o; });
    }
    PodmianaKlasy(const PodmianaKlasy&) = delete;
    PodmianaKlasy& operator=(const PodmianaKlasy&) = delete;

private:
    std::string nazwa_;
    std::shared_ptr<rt::Object> prawdziwa_;
};

TEST_F(EdycjaFirmyTest, SideEffectsOfASave)
{
    dopisz(2025, {{"NAZWASKR", std::string("Spółka")}, {"NAZWAPELNA", std::string("Spółka pełna")}, {"NIP", std::string("5250000015")},
                  {"REGON", std::string("123456785")}, {"URZADSKARB", std::string("Stary US")}, {"FORMA_PRAW", std::string("P")},
                  {"KONTO", std::string("61109010140000071219812874")}, {"FORMAT_FA", std::string("F")}});
    {
        auto w = tbl::openTable(*tbl::Dictionary::instance().find("WSPOLNIK"));
        ASSERT_TRUE(w->append());
        w->put("PESEL", std::string("44051401359"));
        w->put("URZADSKARB", std::string("Inny US"));
        w->recUnlock();
    }
    rt::callByName("WybierzTaFirme");
    int informacje = 0;
    std::vector<rt::Value> konta;
    bool wierszZapisany = false;
    PodmianaKlasy office("Officekit", "zachowajInformacje", [&](std::span<const rt::Value>) -> rt::Value {
        ++informacje;
        return {};
    });
    PodmianaKlasy bank("EdycjaKontaBankowego", "SprawdzIZmienWKontrahentachIDokumentach",
                       [&](std::span<const rt::Value> a) -> rt::Value {
                           konta.assign(a.begin(), a.end());
                           // Runs after the row is written and released.
                           auto f = firma();
                           f->goTop();
                           wierszZapisany = f->getC("KONTO") == "60102010260000123456789012" && f->recLock();
                           f->recUnlock();
                           return {};
                       });

    auto e = otworz();
    ASSERT_TRUE(e);
    e->pole<corekit::PoleKontaBankowego>(19)->ustawDana(std::string("60102010260000123456789012"));
    e->Pole[5]->ustawDana(std::string("Nowy US"));
    // A refused lock: nothing written, but the office information is still refreshed.
    {
        auto drugi = firma();
        drugi->goTop();
        ASSERT_TRUE(drugi->recLock());
        EXPECT_FALSE(e->Ok());
        EXPECT_EQ(informacje, 1);
        EXPECT_TRUE(konta.empty());
    }
    komunikaty->clear();
    ASSERT_TRUE(e->Ok());
    EXPECT_EQ(informacje, 2);
    EXPECT_EQ(konta, (std::vector<rt::Value>{rt::Value("61109010140000071219812874"), rt::Value("60102010260000123456789012")}));
    EXPECT_TRUE(wierszZapisany);
    // A legal person is not asked about the owners' tax office.
    EXPECT_TRUE(komunikaty->texts().empty());
    auto w = tbl::openTable(*tbl::Dictionary::instance().find("WSPOLNIK"));
    w->goTop();
    EXPECT_EQ(w->getC("URZADSKARB"), "Inny US");
}

} // namespace
