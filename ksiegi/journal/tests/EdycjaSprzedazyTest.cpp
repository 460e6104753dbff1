// The sales-record editor: a new and an edited entry written field for field, with and
// without numbered registers (window height, register row, title suffix that replaces and
// never piles up), the change test, the accounting-year rule and a row held by another user.
#include "ksiegi/journal/EdycjaSprzedazy.h"

#include "support/ksiegujDane.h"

#include "basekit/Ewidencje.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleZlotowki.h"
#include "gui/Pilot.h"
#include "runtime/Messages.h"

#include <gtest/gtest.h>

using ksiegi::EdycjaSprzedazy;
using rt::Date;
using rt::Decimal;

namespace {

Decimal D(const char* t) { return *Decimal::parse(t); }

struct Wpis {
    Date data;
    Decimal nu, u;
    std::string uwagi;
    int ewidencja = 0;
    bool operator==(const Wpis&) const = default;
};

void PrintTo(const Wpis& w, std::ostream* o)
{
    *o << w.data.toString() << " " << w.nu.toString(2) << " " << w.u.toString(2) << " '" << w.uwagi << "' "
       << w.ewidencja;
}

class EdycjaSprzedazyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
    }
    void TearDown() override
    {
        rt::setMessageFace(nullptr);
        std::filesystem::remove(tbl::Dictionary::instance().pathOf(*tbl::Dictionary::instance().find("EWIDENCJE")));
        basekit::Ewidencje::wczytaj();
    }
    // Registers 1 "Sklep" and 3 "Hurtownia" of the company.
    static void ewidencje()
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find("EWIDENCJE"));
        for (auto [n, nazwa] : {std::pair{1, "Sklep"}, std::pair{3, "Hurtownia"}}) {
            ASSERT_TRUE(t->append());
            t->put("NUMER", n);
            t->put("NAZWA", std::string(nazwa));
            t->recUnlock();
        }
        t.reset();
        basekit::Ewidencje::wczytaj();
        ASSERT_TRUE(basekit::Ewidencje::ewidencjeAktywne());
    }
    static std::vector<Wpis> wpisy()
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find("ESPRZED"));
        std::vector<Wpis> w;
        for (t->goTop(); !t->eof(); t->skip())
            w.push_back({t->getD("DATA"), t->getN("KWOTA_NU"), t->getN("KWOTA_U"), t->getC("UWAGI"),
                         static_cast<int>(t->getN("NR_EWID").toInt64())});
        return w;
    }
    static std::uint32_t zapisz(const Wpis& w)
    {
        auto t = tbl::openTable(*tbl::Dictionary::instance().find("ESPRZED"));
        EXPECT_TRUE(t->append());
        t->put("DATA", w.data);
        t->put("KWOTA_NU", w.nu);
        t->put("KWOTA_U", w.u);
        t->put("UWAGI", w.uwagi);
        t->put("NR_EWID", w.ewidencja);
        t->recUnlock();
        return t->recNo();
    }
    int otworz()
    {
        const int n = tbl::OTWORZZBIOR("ESPRZED");
        EXPECT_GT(n, 0);
        return n;
    }
    static void wypelnij(EdycjaSprzedazy& e, const Wpis& w)
    {
        gui::Pilot::wpisz(*e.Pole[1], w.data);
        gui::Pilot::wpisz(*e.Pole[2], w.nu);
        gui::Pilot::wpisz(*e.Pole[3], w.u);
        gui::Pilot::wpisz(*e.Pole[4], w.uwagi);
    }

    ksieguj_testy::KatalogRoku katalog;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
};

TEST_F(EdycjaSprzedazyTest, BezEwidencjiNowyWpisBezWierszaRejestru)
{
    const int n = otworz();
    EdycjaSprzedazy e("Wprowadzanie sprzedaży", n, 0);
    ASSERT_TRUE(e.Init());
    EXPECT_EQ(e.Rozmiar.w, 460);
    EXPECT_EQ(e.Rozmiar.h, 190);
    EXPECT_TRUE(e.KluczPowtarzalny);
    EXPECT_EQ(e.Pole.size(), 5);
    EXPECT_EQ(e.Pole.get(5), nullptr);
    EXPECT_FALSE(e.SaZmiany());
    const Wpis w{Date(2025, 3, 5), D("1200.50"), D("310.00"), "Utarg dzienny", 0};
    wypelnij(e, w);
    EXPECT_TRUE(e.SaZmiany());
    EXPECT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
    EXPECT_EQ(e.title(), "Wprowadzanie sprzedaży");
    EXPECT_EQ(wpisy(), std::vector<Wpis>{w});
    EXPECT_TRUE(komunikaty->texts().empty());
}

TEST_F(EdycjaSprzedazyTest, ZEwidencjamiTytulZRejestremZastepujeSieINieNarasta)
{
    ewidencje();
    const int n = otworz();
    EdycjaSprzedazy e("Wprowadzanie sprzedaży", n, 0);
    ASSERT_TRUE(e.Init());
    EXPECT_EQ(e.Rozmiar.h, 220);
    ASSERT_NE(e.Pole.get(5), nullptr);
    // The chooser starts on the program's register (the first one): shown at once.
    EXPECT_EQ(e.numerEwidencji(), 1);
    EXPECT_EQ(e.title(), "Wprowadzanie sprzedaży [1 - Sklep]");

    gui::Pilot::wpisz(*e.Pole[5], rt::Value(3));
    EXPECT_EQ(e.title(), "Wprowadzanie sprzedaży [3 - Hurtownia]");
    gui::Pilot::wpisz(*e.Pole[5], rt::Value(0));
    EXPECT_EQ(e.title(), "Wprowadzanie sprzedaży");
    gui::Pilot::wpisz(*e.Pole[5], rt::Value(3));
    EXPECT_EQ(e.title(), "Wprowadzanie sprzedaży [3 - Hurtownia]");

    const Wpis w{Date(2025, 12, 31), D("0.00"), D("99.99"), "", 3};
    wypelnij(e, w);
    EXPECT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
    EXPECT_EQ(wpisy(), std::vector<Wpis>{w});
}

TEST_F(EdycjaSprzedazyTest, EdycjaIstniejacegoWpisuIZmiany)
{
    ewidencje();
    const Wpis zapisany{Date(2025, 3, 7), D("100.00"), D("200.00"), "Uwaga", 3};
    const std::uint32_t r = zapisz(zapisany);
    const int n = otworz();
    EdycjaSprzedazy e("Edycja sprzedaży", n, r);
    ASSERT_TRUE(e.Init());
    EXPECT_EQ(e.numerEwidencji(), 3);
    EXPECT_EQ(e.title(), "Edycja sprzedaży [3 - Hurtownia]");
    EXPECT_EQ(e.pole<corekit::PoleDaty>(1)->data(), zapisany.data);
    EXPECT_EQ(e.pole<corekit::PoleZlotowki>(2)->liczba(), zapisany.nu);
    EXPECT_EQ(e.pole<corekit::PoleZlotowki>(3)->liczba(), zapisany.u);
    EXPECT_EQ(e.pole<corekit::PoleTekstowe>(4)->tekst(), zapisany.uwagi);
    EXPECT_FALSE(e.SaZmiany());

    // Only the remarks, only the register: each is a change; put back, none.
    gui::Pilot::wpisz(*e.Pole[4], std::string("Uwaga "));
    EXPECT_TRUE(e.SaZmiany());
    gui::Pilot::wpisz(*e.Pole[4], std::string("Uwaga"));
    EXPECT_FALSE(e.SaZmiany());
    gui::Pilot::wpisz(*e.Pole[5], rt::Value(1));
    EXPECT_TRUE(e.SaZmiany());
    gui::Pilot::wpisz(*e.Pole[5], rt::Value(3));
    EXPECT_FALSE(e.SaZmiany());

    gui::Pilot::wpisz(*e.Pole[2], D("150.25"));
    gui::Pilot::wpisz(*e.Pole[5], rt::Value(0));
    EXPECT_TRUE(e.Ok()) << ::testing::PrintToString(komunikaty->texts());
    Wpis po = zapisany;
    po.nu = D("150.25");
    po.ewidencja = 0;
    EXPECT_EQ(wpisy(), std::vector<Wpis>{po});

    // A second entry of the same day and register is simply another row.
    EdycjaSprzedazy drugi("Wprowadzanie sprzedaży", n, 0);
    ASSERT_TRUE(drugi.Init());
    wypelnij(drugi, po);
    gui::Pilot::wpisz(*drugi.Pole[5], rt::Value(0));
    EXPECT_TRUE(drugi.Ok());
    EXPECT_EQ(wpisy(), (std::vector<Wpis>{po, po}));
}

TEST_F(EdycjaSprzedazyTest, TylkoObecnyRokKsiegowy)
{
    const std::uint32_t zeszloroczny = zapisz({Date(2024, 12, 31), D("5.00"), D("0.00"), "", 0});
    struct Przypadek {
        const char* nazwa;
        long rekord;
        Date data;
    };
    const Przypadek przypadki[] = {
        {"nowy, poprzedni rok", 0, Date(2024, 12, 31)},
        {"nowy, następny rok", 0, Date(2026, 1, 1)},
        {"nowy, pusta data", 0, Date()},
        {"edycja wpisu z poprzedniego roku", static_cast<long>(zeszloroczny), Date(2024, 12, 31)},
    };
    const std::vector<Wpis> przed = wpisy();
    const int n = otworz();
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty->clear();
        EdycjaSprzedazy e("Sprzedaż", n, p.rekord);
        ASSERT_TRUE(e.Init());
        gui::Pilot::wpisz(*e.Pole[1], p.data);
        gui::Pilot::wpisz(*e.Pole[3], D("10.00"));
        EXPECT_FALSE(e.Ok());
        EXPECT_EQ(komunikaty->texts(), std::vector<std::string>{EdycjaSprzedazy::BladRoku});
        EXPECT_EQ(wpisy(), przed);
    }
}

TEST_F(EdycjaSprzedazyTest, WierszZablokowanyPrzezInnegoNicNieZapisuje)
{
    const Wpis zapisany{Date(2025, 3, 7), D("100.00"), D("200.00"), "Uwaga", 0};
    const std::uint32_t r = zapisz(zapisany);
    auto inny = tbl::openTable(*tbl::Dictionary::instance().find("ESPRZED"));
    inny->goTo(r);
    ASSERT_TRUE(inny->recLock());
    const int n = otworz();
    EdycjaSprzedazy e("Edycja sprzedaży", n, r);
    ASSERT_TRUE(e.Init());
    gui::Pilot::wpisz(*e.Pole[4], std::string("Inna uwaga"));
    EXPECT_FALSE(e.Ok());
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Niepowodzenie);
    EXPECT_EQ(wpisy(), std::vector<Wpis>{zapisany});
    inny->recUnlock();
    EXPECT_TRUE(e.Ok());
    Wpis po = zapisany;
    po.uwagi = "Inna uwaga";
    EXPECT_EQ(wpisy(), std::vector<Wpis>{po});
}

} // namespace
