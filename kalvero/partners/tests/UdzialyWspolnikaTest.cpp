// Owner share history: the month fields written from the dated rows and read back, the
// row list's own rules (add, edit, delete) and the range check of every share.
#include "kalvero/partners/PoleUdzialuWspolnika.h"
#include "kalvero/partners/Wspolnik.h"

#include "corekit/OknoModalne.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleZlotowki.h"
#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using kalvero::PoleUdzialuWspolnika;
using kalvero::Wspolnik;

rt::Decimal dec(const char* t) { return *rt::Decimal::parse(t); }

class UdzialyWspolnikaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        katalog = fs::temp_directory_path() / ("udzialy-" + std::to_string(::getpid()));
        fs::create_directories(katalog / "2025");
        tbl::Dictionary::instance().setDataRoot(katalog);
        tbl::Dictionary::instance().setYear(2025);
        rt::Zmienne::instance().set("RokKsiegowy", 2025);
        okno = std::make_unique<corekit::OknoModalne>(gui::Size(400, 300), "Udziały");
        okno->create();
        pole = new PoleUdzialuWspolnika(okno->drawingArea(), gui::Pos(10, 10), gui::Size(340, 230));
        pole->create();
        obszar = tbl::OTWORZZBIOR("WSPOLNIK");
        ASSERT_GT(obszar, 0);
        ASSERT_TRUE(tbl::RECAPPEND());
    }
    void TearDown() override
    {
        okno.reset();
        gui::Pilot::obsluzZdarzenia();
        tbl::WorkAreas::instance().closeAll();
        rt::setMessageFace(nullptr);
        std::error_code ec;
        fs::remove_all(katalog, ec);
    }
    tbl::WorkArea& rekord() { return tbl::WorkAreas::instance().current(); }
    void ustawRekord(const Wspolnik::Udzialy& u, const Wspolnik::Zmiany& z)
    {
        for (int m = 1; m <= 12; ++m) {
            rekord().put(Wspolnik::nazwaPola("UDZIAL", m), u[static_cast<std::size_t>(m - 1)]);
            rekord().put(Wspolnik::nazwaPola("ZMIANA", m), z[static_cast<std::size_t>(m - 1)]);
        }
    }
    void wiersze(const std::vector<Wspolnik::Zmiana>& w)
    {
        rt::Array a;
        for (const auto& z : w)
            a.emplace_back(rt::Array{z.od, z.udzial});
        pole->oPrzegladarka->aArray = a;
        pole->oPrzegladarka->nPos = 1;
    }
    fs::path katalog;
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    std::unique_ptr<corekit::OknoModalne> okno;
    PoleUdzialuWspolnika* pole = nullptr;
    int obszar = 0;
};

Wspolnik::Udzialy wszystkie(const rt::Decimal& d)
{
    Wspolnik::Udzialy u;
    u.fill(d);
    return u;
}

TEST_F(UdzialyWspolnikaTest, ChangesOfTheYearAreStoredMonthByMonthAndLoadBack)
{
    // 50% from 1 January, 60% from 15 March, 40% from 1 July.
    wiersze({{rt::Date(2025, 1, 1), rt::Decimal(50)}});
    ASSERT_TRUE(pole->dodajNowy(rt::Date(2025, 7, 1), rt::Decimal(40)));
    ASSERT_TRUE(pole->dodajNowy(rt::Date(2025, 3, 15), rt::Decimal(60)));
    pole->zapiszZmiany();
    const Wspolnik::Udzialy oczekiwane{50, 50, 50, 60, 60, 60, 40, 40, 40, 40, 40, 40};
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(rekord().getN(Wspolnik::nazwaPola("UDZIAL", m)), oczekiwane[static_cast<std::size_t>(m - 1)]);
        EXPECT_EQ(rekord().getC(Wspolnik::nazwaPola("ZMIANA", m)), m == 3 ? "15=60" : "");
    }
    // Loaded again: the same three rows, and nothing to save.
    pole->ustawDlaJednejOsoby();
    EXPECT_TRUE(pole->saZmiany());
    pole->wypelnijPola();
    const auto w = pole->wiersze();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[1].od, rt::Date(2025, 3, 15));
    EXPECT_EQ(w[1].udzial, rt::Decimal(60));
    EXPECT_EQ(w[2].od, rt::Date(2025, 7, 1));
    EXPECT_FALSE(pole->saZmiany());
}

TEST_F(UdzialyWspolnikaTest, StoredFormOfRows)
{
    struct Przypadek {
        const char* nazwa;
        std::vector<Wspolnik::Zmiana> wiersze;
        Wspolnik::Udzialy udzialy;
        Wspolnik::Zmiany zmiany;
        std::size_t wierszyPoWczytaniu;
    };
    const std::vector<Przypadek> przypadki = {
        {"constant share", {{rt::Date(2025, 1, 1), rt::Decimal(100)}}, wszystkie(100), {}, 1},
        {"change inside January",
         {{rt::Date(2025, 1, 1), rt::Decimal(30)}, {rt::Date(2025, 1, 20), rt::Decimal(70)}},
         {30, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70},
         {"20=70", "", "", "", "", "", "", "", "", "", "", ""},
         2},
        {"two changes in one month, with decimals",
         {{rt::Date(2025, 1, 1), rt::Decimal(50)},
          {rt::Date(2025, 6, 5), dec("33.333333")},
          {rt::Date(2025, 6, 20), dec("12.5")}},
         {50, 50, 50, 50, 50, 50, dec("12.5"), dec("12.5"), dec("12.5"), dec("12.5"), dec("12.5"), dec("12.5")},
         {"", "", "", "", "", "05=33.333333;20=12.5", "", "", "", "", "", ""},
         3},
        {"a row equal to the one before is not stored",
         {{rt::Date(2025, 1, 1), rt::Decimal(50)}, {rt::Date(2025, 4, 10), rt::Decimal(50)}},
         wszystkie(50), {}, 1},
        {"change inside December only",
         {{rt::Date(2025, 1, 1), rt::Decimal(40)}, {rt::Date(2025, 12, 31), rt::Decimal(60)}},
         wszystkie(40),
         {"", "", "", "", "", "", "", "", "", "", "", "31=60"},
         2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(Wspolnik::udzialy(p.wiersze), p.udzialy);
        EXPECT_EQ(Wspolnik::zmiany(p.wiersze), p.zmiany);
        const auto z = Wspolnik::wiersze(p.udzialy, p.zmiany, 2025);
        EXPECT_EQ(z.size(), p.wierszyPoWczytaniu);
        EXPECT_EQ(Wspolnik::udzialy(z), p.udzialy);
        EXPECT_EQ(Wspolnik::zmiany(z), p.zmiany);
    }
}

TEST_F(UdzialyWspolnikaTest, RowRulesOfAddEditAndDelete)
{
    wiersze({{rt::Date(2025, 1, 1), rt::Decimal(50)}});
    EXPECT_FALSE(pole->dodajNowy(rt::Date(2025, 1, 1), rt::Decimal(60)));
    EXPECT_EQ(komunikaty->texts().back(), "Nie można określić po którym okresie wprowadzić wartość");
    EXPECT_FALSE(pole->dodajNowy(rt::Date(2026, 1, 2), rt::Decimal(60)));
    EXPECT_EQ(komunikaty->texts().back(), "Proszę wprowadzić datę dotyczące obecnego roku księgowego");
    EXPECT_FALSE(pole->dodajNowy(rt::Date(), rt::Decimal(60)));
    EXPECT_FALSE(pole->Usun());
    EXPECT_EQ(komunikaty->texts().back(), "Nie można usunąć zapisu");
    EXPECT_EQ(pole->wiersze().size(), 1u);

    ASSERT_TRUE(pole->dodajNowy(rt::Date(2025, 9, 1), rt::Decimal(20)));
    ASSERT_TRUE(pole->dodajNowy(rt::Date(2025, 5, 1), rt::Decimal(30)));
    pole->oPrzegladarka->nPos = 1;
    EXPECT_FALSE(pole->Usun());
    EXPECT_EQ(komunikaty->texts().back(), "Nie można usunąć pierwszego zapisu");

    // Editing re-sorts the rows.
    pole->oPrzegladarka->nPos = 3;
    ASSERT_TRUE(pole->edytujZapisz(rt::Date(2025, 2, 10), rt::Decimal(25)));
    auto w = pole->wiersze();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[1].od, rt::Date(2025, 2, 10));
    EXPECT_EQ(w[2].od, rt::Date(2025, 5, 1));

    pole->oPrzegladarka->nPos = 3;
    komunikaty->answer(false);
    EXPECT_FALSE(pole->Usun());
    EXPECT_EQ(pole->wiersze().size(), 3u);
    komunikaty->answer(true);
    EXPECT_TRUE(pole->Usun());
    EXPECT_EQ(komunikaty->texts().back(), "Czy chcesz usunąć zapis?");
    EXPECT_EQ(pole->wiersze().size(), 2u);
    EXPECT_EQ(pole->oPrzegladarka->nPos, 2);
}

TEST_F(UdzialyWspolnikaTest, EveryShareIsCheckedInRange)
{
    struct Przypadek {
        const char* nazwa;
        std::vector<Wspolnik::Zmiana> wiersze;
        const char* komunikat;  // nullptr: passes
    };
    std::vector<Przypadek> przypadki = {
        {"exactly 100 all year", {{rt::Date(2025, 1, 1), rt::Decimal(100)}}, nullptr},
        {"a hair above 100 from April",
         {{rt::Date(2025, 1, 1), rt::Decimal(50)}, {rt::Date(2025, 4, 1), dec("100.000001")}},
         "Wielkość udziału wspólnika w miesiącu kwiecień nie może przekraczać 100%"},
        {"above 100 inside December",
         {{rt::Date(2025, 1, 1), rt::Decimal(50)}, {rt::Date(2025, 12, 15), rt::Decimal(120)}},
         "Wielkość udziału wspólnika w miesiącu grudzień nie może przekraczać 100%"},
        {"above 100 only for a few days of March",
         {{rt::Date(2025, 1, 1), rt::Decimal(50)},
          {rt::Date(2025, 3, 10), rt::Decimal(150)},
          {rt::Date(2025, 3, 20), rt::Decimal(50)}},
         "Wielkość udziału wspólnika w miesiącu marzec nie może przekraczać 100%"},
        {"below 0 inside June",
         {{rt::Date(2025, 1, 1), rt::Decimal(50)}, {rt::Date(2025, 6, 15), rt::Decimal(-5)}},
         "Wielkość udziału wspólnika w miesiącu czerwiec nie może być mniejsza niż 0%"},
    };
    // Every day of July with a share of many decimals: more than the field holds.
    std::vector<Wspolnik::Zmiana> duzo{{rt::Date(2025, 1, 1), rt::Decimal(50)}};
    for (int d = 2; d <= 31; d += 1)
        duzo.push_back({rt::Date(2025, 7, d), d % 2 ? dec("33.333333") : dec("66.666667")});
    przypadki.push_back({"more changes in July than its field holds", duzo,
                         "Zbyt wiele zmian udziału wspólnika w miesiącu lipiec"});
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty->clear();
        wiersze(p.wiersze);
        EXPECT_EQ(pole->waliduj(), p.komunikat == nullptr);
        if (p.komunikat) {
            ASSERT_EQ(komunikaty->texts().size(), 1u);
            EXPECT_EQ(komunikaty->texts().back(), p.komunikat);
        } else {
            EXPECT_TRUE(komunikaty->texts().empty());
        }
    }
}

TEST_F(UdzialyWspolnikaTest, OnePersonAlwaysHoldsAHundredFromJanuary)
{
    Wspolnik::Zmiany z{};
    z[4] = "10=80";
    ustawRekord(wszystkie(60), z);
    pole->wypelnijPola();
    // 60, 80 from 10 May, 60 again from June as UDZIAL06 says.
    EXPECT_EQ(pole->wiersze().size(), 3u);
    pole->ustawDlaJednejOsoby();
    EXPECT_TRUE(pole->saZmiany());
    pole->zapiszZmiany();
    EXPECT_EQ(Wspolnik::udzialy(rekord()), wszystkie(100));
    EXPECT_EQ(Wspolnik::zmiany(rekord()), Wspolnik::Zmiany{});
    EXPECT_FALSE(pole->saZmiany());
}

TEST_F(UdzialyWspolnikaTest, NewRowDialogAddsTheChangeAndCancelAsks)
{
    wiersze({{rt::Date(2025, 1, 1), rt::Decimal(50)}});
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) {
        EXPECT_EQ(o.title(), "Nowa zmiana udziału");
        auto* data = gui::Pilot::znajdz<corekit::PoleDaty>(o);
        auto* udzial = gui::Pilot::znajdz<corekit::PoleZlotowki>(o);
        ASSERT_TRUE(data && udzial);
        EXPECT_FALSE(data->Pole[3]->isEnabled());
        gui::Pilot::wpisz(*data, rt::Date(2025, 8, 12));
        gui::Pilot::wpisz(*udzial, dec("62.5"));
        gui::Pilot::nacisnij(o, "OK");
        EXPECT_EQ(o.status(), 0);
    });
    pole->Nowy();
    auto w = pole->wiersze();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[1].od, rt::Date(2025, 8, 12));
    EXPECT_EQ(w[1].udzial, dec("62.5"));

    komunikaty->answer(true);
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) {
        gui::Pilot::wpisz(*gui::Pilot::znajdz<corekit::PoleZlotowki>(o), rt::Decimal(10));
        gui::Pilot::nacisnij(o, "Anuluj");
        EXPECT_EQ(o.status(), 0);
    });
    pole->oPrzegladarka->nPos = 2;
    pole->Edytuj();
    EXPECT_EQ(komunikaty->texts().back(), "Czy chcesz porzucić zmiany?");
    EXPECT_EQ(pole->wiersze()[1].udzial, dec("62.5"));
}

} // namespace
