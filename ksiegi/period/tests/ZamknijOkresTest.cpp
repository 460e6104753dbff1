// The closed-period dialog and class operations over a real settings table: presets, the
// year list, the month after a year is picked, the last day stored (leap years), clearing,
// a refused row lock, and the two questions asked before a change in such a period.
#include "companykit/UstawieniaFirmy.h"
#include "companykit/WybierzTaFirme.h"
#include "gui/Pilot.h"
#include "ksiegi/period/TabelaUstaw.h"
#include "ksiegi/period/ZamknijOkres.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ZamknijOkresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        folder_ = fs::temp_directory_path() / ("zamknij-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        for (const char* rok : {"2024", "2025", "Tabele"})
            fs::create_directories(folder_ / rok);
        gui::Pilot::aplikacja();
        komunikaty_ = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty_);
        auto& z = rt::Zmienne::instance();
        z.set("KatalogKorzenia", rt::tekstKatalogu(folder_));
        tbl::Dictionary::instance().setDataRoot(folder_);
        z.set("RokKsiegowy", 2025);
        z.set("MiesiacKsiegowy", 4);
        // The program's settings object, as the company selection sets it.
        companykit::WybierzTaFirme();
        ustawienia_ = z.object<companykit::UstawieniaFirmy>("oUstawieniaFirmy");
        ASSERT_TRUE(ustawienia_);
        czekanie_ = tbl::lockWait();
        tbl::setLockWait(50ms);
    }
    void TearDown() override
    {
        tbl::setLockWait(czekanie_);
        rt::Zmienne::instance().set("oUstawieniaFirmy", rt::Value());
        rt::setMessageFace(nullptr);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // The date as another station reads it from the file.
    rt::Value zapisana() const
    {
        const fs::path p = tbl::Dictionary::instance().pathOf(ksiegi::TabelaUstaw::definicja());
        if (!fs::exists(p))
            return {};
        auto t = tbl::openDbf(p);
        t->goTop();
        return t->eof() ? rt::Value() : t->get("ZAMK_DATA");
    }
    void zamknieteDo(const rt::Date& d) { ASSERT_TRUE(ustawienia_->zapisz("ZAMK_DATA", d)); }
    static std::vector<std::string> lata(const corekit::PoleZwijane& p)
    {
        std::vector<std::string> v;
        for (int i = 1; i <= p.iloscPozycji(); ++i)
            v.push_back(p.tekstPozycji(i));
        return v;
    }

    fs::path folder_;
    std::shared_ptr<rt::ScriptedMessages> komunikaty_;
    std::shared_ptr<companykit::UstawieniaFirmy> ustawienia_;
    std::chrono::milliseconds czekanie_{};
};

TEST_F(ZamknijOkresTest, NothingClosedPresetsTheOpenPeriodAndOkStoresItsLastDay)
{
    ksiegi::ZamknijOkres d;
    EXPECT_EQ(d.title(), "Zamykanie okresu księgowego");
    // The year before the first year with data comes first.
    EXPECT_EQ(lata(*d.oRok), (std::vector<std::string>{"2023", "2024", "2025"}));
    EXPECT_EQ(d.oRok->pobierzDana(), rt::Value(2025));
    EXPECT_EQ(d.oMiesiac->pobierzDana(), rt::Value(4));
    gui::Pilot::nacisnij(d, "OK");
    EXPECT_EQ(d.status(), 0);
    EXPECT_EQ(ustawienia_->send("ZAMK_DATA", {}), rt::Value(rt::Date(2025, 4, 30)));
    EXPECT_EQ(zapisana(), rt::Value(rt::Date(2025, 4, 30)));
    EXPECT_EQ(ksiegi::ZamknijOkres::zamknietyDo(), rt::Date(2025, 4, 30));
    EXPECT_TRUE(komunikaty_->recorded().empty());
}

TEST_F(ZamknijOkresTest, AStoredDatePresetsItsOwnMonthAndArgumentsWin)
{
    zamknieteDo(rt::Date(2024, 12, 31));
    {
        ksiegi::ZamknijOkres d;
        EXPECT_EQ(d.oRok->pobierzDana(), rt::Value(2024));
        EXPECT_EQ(d.oMiesiac->pobierzDana(), rt::Value(12));
    }
    {
        ksiegi::ZamknijOkres d(2025, 2);
        EXPECT_EQ(d.oRok->pobierzDana(), rt::Value(2025));
        EXPECT_EQ(d.oMiesiac->pobierzDana(), rt::Value(2));
    }
    // A date outside the years with data still shows its year, and OK keeps it.
    zamknieteDo(rt::Date(2019, 6, 30));
    ksiegi::ZamknijOkres d;
    EXPECT_EQ(d.oRok->tekst(), "2019");
    gui::Pilot::nacisnij(d, "OK");
    EXPECT_EQ(zapisana(), rt::Value(rt::Date(2019, 6, 30)));
}

TEST_F(ZamknijOkresTest, OkStoresTheLastDayOfTheChosenMonthEvenBackwards)
{
    zamknieteDo(rt::Date(2025, 3, 31));
    const struct {
        int rok, miesiac;
        rt::Date ostatni;
    } przypadki[] = {
        {2024, 2, rt::Date(2024, 2, 29)},
        {2023, 2, rt::Date(2023, 2, 28)},
        {2025, 12, rt::Date(2025, 12, 31)},
        {2025, 1, rt::Date(2025, 1, 31)},   // earlier than the date stored before
        {2024, 9, rt::Date(2024, 9, 30)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.ostatni.toString());
        ksiegi::ZamknijOkres d;
        gui::Pilot::wpisz(*d.oRok, rt::Value(p.rok));
        gui::Pilot::wpisz(*d.oMiesiac, rt::Value(p.miesiac));
        gui::Pilot::nacisnij(d, "OK");
        EXPECT_EQ(zapisana(), rt::Value(p.ostatni));
    }
    EXPECT_TRUE(komunikaty_->recorded().empty());
}

TEST_F(ZamknijOkresTest, PickingAYearPresetsTheMonth)
{
    const rt::Date dzis = rt::Date::today();
    {
        ksiegi::ZamknijOkres d;
        gui::Pilot::wpisz(*d.oMiesiac, rt::Value(5));
        gui::Pilot::wpisz(*d.oRok, rt::Value(2024));
        EXPECT_EQ(d.oMiesiac->pobierzDana(), rt::Value(12));
        gui::Pilot::wpisz(*d.oMiesiac, rt::Value(7));
        gui::Pilot::wpisz(*d.oRok, rt::Value(2025));
        EXPECT_EQ(d.oMiesiac->pobierzDana(), rt::Value(7));
    }
    // A later year: January, unless the open year is the calendar year.
    rt::Zmienne::instance().set("RokKsiegowy", 2024);
    {
        ksiegi::ZamknijOkres d;
        gui::Pilot::wpisz(*d.oRok, rt::Value(2025));
        EXPECT_EQ(d.oMiesiac->pobierzDana(), rt::Value(dzis.year() == 2024 ? dzis.month() : 1));
    }
    fs::create_directories(folder_ / std::to_string(dzis.year()));
    fs::create_directories(folder_ / std::to_string(dzis.year() + 1));
    rt::Zmienne::instance().set("RokKsiegowy", dzis.year());
    ksiegi::ZamknijOkres d;
    gui::Pilot::wpisz(*d.oMiesiac, rt::Value(dzis.month() == 1 ? 2 : 1));
    gui::Pilot::wpisz(*d.oRok, rt::Value(dzis.year() + 1));
    EXPECT_EQ(d.oMiesiac->pobierzDana(), rt::Value(dzis.month()));
}

TEST_F(ZamknijOkresTest, CancelAndARefusedLockChangeNothing)
{
    zamknieteDo(rt::Date(2025, 1, 31));
    {
        ksiegi::ZamknijOkres d;
        gui::Pilot::wpisz(*d.oMiesiac, rt::Value(3));
        gui::Pilot::nacisnij(d, "Anuluj");
        EXPECT_EQ(zapisana(), rt::Value(rt::Date(2025, 1, 31)));
    }
    auto inna = tbl::openTable(ksiegi::TabelaUstaw::definicja());
    inna->goTop();
    ASSERT_TRUE(inna->recLock());
    ksiegi::ZamknijOkres d;
    gui::Pilot::wpisz(*d.oMiesiac, rt::Value(3));
    gui::Pilot::nacisnij(d, "OK");
    EXPECT_EQ(komunikaty_->texts(), std::vector<std::string>{companykit::UstawieniaFirmy::KomunikatBlokady});
    EXPECT_EQ(d.status(), 1);
    EXPECT_EQ(ksiegi::ZamknijOkres::zamknietyDo(), rt::Date(2025, 1, 31));
    EXPECT_EQ(zapisana(), rt::Value(rt::Date(2025, 1, 31)));
    EXPECT_FALSE(ksiegi::ZamknijOkres::otworz());
    EXPECT_EQ(zapisana(), rt::Value(rt::Date(2025, 1, 31)));

    // The other station is done: the same choice goes through.
    inna.reset();
    gui::Pilot::nacisnij(d, "OK");
    EXPECT_EQ(d.status(), 0);
    EXPECT_EQ(zapisana(), rt::Value(rt::Date(2025, 3, 31)));
}

TEST_F(ZamknijOkresTest, OtworzByNameClearsTheDate)
{
    zamknieteDo(rt::Date(2025, 3, 31));
    const auto klasa = rt::NameRegistry::instance().classObject("ZamknijOkres");
    EXPECT_EQ(klasa->send("otworz", {}), rt::Value(true));
    EXPECT_EQ(zapisana(), rt::Value(rt::Date()));
    EXPECT_TRUE(ksiegi::ZamknijOkres::zamknietyDo().empty());
    EXPECT_TRUE(komunikaty_->recorded().empty());
}

TEST_F(ZamknijOkresTest, WithoutCompanySettingsNothingIsStored)
{
    rt::Zmienne::instance().set("oUstawieniaFirmy", rt::Value());
    EXPECT_FALSE(ksiegi::ZamknijOkres::otworz());
    EXPECT_EQ(komunikaty_->recorded().size(), 1u);
    EXPECT_TRUE(zapisana().isNil());
}

TEST_F(ZamknijOkresTest, QuestionsByNameTextsAndAnswers)
{
    const std::string srodek =
        "\r\n\r\nJeżeli wprowadzisz tą zmianę konieczne może być ponowne obliczenie podatku, złożenie deklaracji lub "
        "wysłanie plików JPK za okres, którego dotyczy lub dotyczył dokument.";
    const std::string koniec = "\r\n\r\nCzy na pewno chcesz kontynuować?";
    const std::string ogolne = "Zmiana którą zamierzasz wprowadzić dotyczy okresu zamkniętego.";
    const std::string ogolneZaw = "Zmiana którą zamierzasz wprowadzić dotyczy okresu w którym działalność była zawieszona.";
    const struct {
        const char* operacja;
        std::vector<rt::Value> args;
        std::string tekst;
    } przypadki[] = {
        {"pytanie", {}, ogolne + srodek + koniec},
        {"pytanie", {""}, ogolne + srodek + koniec},
        {"pytanie", {"   "}, ogolne + srodek + koniec},
        {"pytanie", {"  FV 12/2025  "}, "Dokument FV 12/2025 dotyczy okresu zamkniętego" + srodek + koniec},
        {"pytanieZawieszenie", {}, ogolneZaw + koniec},
        {"pytanieZawieszenie", {" "}, ogolneZaw + koniec},
        {"pytanieZawieszenie", {" R/7 "}, "Dokument R/7 dotyczy okresu w którym działalność była zawieszona." + koniec},
    };
    const auto klasa = rt::NameRegistry::instance().classObject("ZamknijOkres");
    for (bool odpowiedz : {true, false})
        for (const auto& p : przypadki) {
            SCOPED_TRACE(p.tekst);
            komunikaty_->clear();
            komunikaty_->answer(odpowiedz);
            EXPECT_EQ(klasa->send(p.operacja, p.args), rt::Value(odpowiedz));
            ASSERT_EQ(komunikaty_->recorded().size(), 1u);
            EXPECT_EQ(komunikaty_->recorded()[0].kind, rt::MessageKind::Pytanie);
            EXPECT_EQ(komunikaty_->recorded()[0].text, p.tekst);
        }
}

} // namespace
