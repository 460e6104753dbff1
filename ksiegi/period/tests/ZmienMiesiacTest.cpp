// The period dialog: a month change, a year change that asks to close the open windows and
// runs the year change and the company selection by name, a refused question, and the
// closed-period line with its "Zamknij" and "Otwórz" over a real settings table.
#include "companykit/UstawieniaFirmy.h"
#include "companykit/WybierzTaFirme.h"
#include "gui/Pilot.h"
#include "ksiegi/period/TabelaUstaw.h"
#include "ksiegi/period/ZamknijOkres.h"
#include "ksiegi/period/ZmienMiesiac.h"
#include "runtime/Messages.h"
#include "runtime/NameRegistry.h"
#include "runtime/Zmienne.h"
#include "tables/Tables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

namespace {

// A main window as the dialog sees it by name: a count of windows and their closing.
class OknoGlowneTestowe : public rt::Object {
public:
    std::string className() const override { return "Okno"; }
    rt::Value send(std::string_view m, std::span<const rt::Value> a) override
    {
        const std::string k = rt::foldName(m);
        if (k == "ILOSCOKIEN")
            return okna;
        if (k == "ZAMKNIJOKNA") {
            okna = 0;
            ++zamkniecia;
            return {};
        }
        if (k == "AKTUALIZUJ") {
            ++aktualizacje;
            return {};
        }
        return rt::Object::send(m, a);
    }
    bool hasMember(std::string_view m) const override
    {
        const std::string k = rt::foldName(m);
        return k == "ILOSCOKIEN" || k == "ZAMKNIJOKNA" || k == "AKTUALIZUJ";
    }
    int okna = 0;
    int zamkniecia = 0;
    int aktualizacje = 0;
};

class ZmienMiesiacTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        folder_ = std::filesystem::temp_directory_path() / ("okres-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        for (const char* rok : {"2024", "2025", "Tabele"})
            std::filesystem::create_directories(folder_ / rok);
        gui::Pilot::aplikacja();
        komunikaty_ = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty_);
        auto& z = rt::Zmienne::instance();
        z.set("KatalogKorzenia", rt::tekstKatalogu(folder_));
        z.set("RokKsiegowy", 2025);
        z.set("MiesiacKsiegowy", 3);
        // The program's settings object, as the company selection sets it
        // (before the main window, which counts its own updates).
        companykit::WybierzTaFirme();
        ustawienia_ = z.object<companykit::UstawieniaFirmy>("oUstawieniaFirmy");
        ASSERT_TRUE(ustawienia_);
        okno_ = std::make_shared<OknoGlowneTestowe>();
        z.set("GOkno", rt::Value(std::static_pointer_cast<rt::Object>(okno_)));
        czekanie_ = tbl::lockWait();
        tbl::setLockWait(std::chrono::milliseconds(50));
        auto& r = rt::NameRegistry::instance();
        r.registerFunction("ZmianaRokuKsiegowego", [this](std::span<const rt::Value> a) -> rt::Value {
            wywolania_.push_back("ZmianaRokuKsiegowego(" + rt::STRTRIM(a[0]) + ")");
            rt::Zmienne::instance().set("RokKsiegowy", a[0]);
            return true;
        });
        wlasnaFirma_ = !r.functionExists("WybierzTaFirme");
        if (wlasnaFirma_)
            r.registerFunction("WybierzTaFirme", [this](std::span<const rt::Value>) -> rt::Value {
                wywolania_.push_back("WybierzTaFirme()");
                return true;
            });
    }
    void TearDown() override
    {
        rt::NameRegistry::instance().unregister("ZmianaRokuKsiegowego");
        if (wlasnaFirma_)
            rt::NameRegistry::instance().unregister("WybierzTaFirme");
        rt::Zmienne::instance().set("GOkno", rt::Value());
        rt::Zmienne::instance().set("oUstawieniaFirmy", rt::Value());
        tbl::setLockWait(czekanie_);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    std::filesystem::path folder_;
    std::shared_ptr<rt::ScriptedMessages> komunikaty_;
    std::shared_ptr<OknoGlowneTestowe> okno_;
    std::vector<std::string> wywolania_;
    bool wlasnaFirma_ = false;
    std::shared_ptr<companykit::UstawieniaFirmy> ustawienia_;
    std::chrono::milliseconds czekanie_{};

    // The closed-period date as another station reads it from the file.
    rt::Value zapisana() const
    {
        const std::filesystem::path p = tbl::Dictionary::instance().pathOf(ksiegi::TabelaUstaw::definicja());
        if (!std::filesystem::exists(p))
            return {};
        auto t = tbl::openDbf(p);
        t->goTop();
        return t->eof() ? rt::Value() : t->get("ZAMK_DATA");
    }
    // The buttons stand right after the line, whatever its width.
    static void zaLinia(const ksiegi::ZmienMiesiac& d)
    {
        const gui::Pos l = d.oZamkniety->currentPos();
        EXPECT_EQ(d.oZamknijOkres->currentPos().x, l.x + d.oZamkniety->currentSize().w + 5);
        EXPECT_EQ(d.oZamknijOkres->currentPos().y, l.y - 3);
        EXPECT_EQ(d.oOtworzOkres->currentPos().x, d.oZamknijOkres->currentPos().x + 105);
    }
};

TEST_F(ZmienMiesiacTest, PresetFromTheVariablesAndMonthChange)
{
    ksiegi::ZmienMiesiac d;
    EXPECT_EQ(d.title(), "Zmiana okresu księgowego");
    EXPECT_EQ(d.oRok->iloscPozycji(), 2);
    EXPECT_EQ(d.oRok->pobierzDana(), rt::Value(2025));
    EXPECT_EQ(d.oMiesiac->pobierzDana(), rt::Value(3));
    int bloki = 0;
    d.bZmianaOkresu = rt::Value(rt::Block([&](std::span<const rt::Value>) { ++bloki; return rt::Value(); }));
    gui::Pilot::wpisz(*d.oMiesiac, rt::Value(11));
    gui::Pilot::nacisnij(d, "OK");
    EXPECT_EQ(rt::Zmienne::instance().integer("MiesiacKsiegowy"), 11);
    EXPECT_EQ(d.status(), 0);
    EXPECT_TRUE(wywolania_.empty());
    EXPECT_TRUE(komunikaty_->recorded().empty());
    EXPECT_EQ(bloki, 1);
    EXPECT_EQ(okno_->aktualizacje, 1);
}

TEST_F(ZmienMiesiacTest, YearChangeClosesWindowsAndRunsTheYearChangeByName)
{
    okno_->okna = 2;
    komunikaty_->answer(true);
    ksiegi::ZmienMiesiac d;
    gui::Pilot::wpisz(*d.oRok, rt::Value(2024));
    gui::Pilot::wpisz(*d.oMiesiac, rt::Value(12));
    gui::Pilot::nacisnij(d, "OK");
    ASSERT_EQ(komunikaty_->texts(), std::vector<std::string>{ksiegi::ZmienMiesiac::PytanieOZamknieciu});
    EXPECT_EQ(okno_->zamkniecia, 1);
    ASSERT_FALSE(wywolania_.empty());
    EXPECT_EQ(wywolania_[0], "ZmianaRokuKsiegowego(2024)");
    if (wlasnaFirma_) {
        EXPECT_EQ(wywolania_, (std::vector<std::string>{"ZmianaRokuKsiegowego(2024)", "WybierzTaFirme()"}));
    }
    EXPECT_EQ(rt::Zmienne::instance().integer("RokKsiegowy"), 2024);
    EXPECT_EQ(rt::Zmienne::instance().integer("MiesiacKsiegowy"), 12);
}

TEST_F(ZmienMiesiacTest, RefusingToCloseWindowsChangesNothing)
{
    okno_->okna = 1;
    komunikaty_->answer(false);
    ksiegi::ZmienMiesiac d;
    gui::Pilot::wpisz(*d.oRok, rt::Value(2024));
    gui::Pilot::nacisnij(d, "OK");
    EXPECT_EQ(d.status(), 1);
    EXPECT_TRUE(wywolania_.empty());
    EXPECT_EQ(okno_->zamkniecia, 0);
    EXPECT_EQ(rt::Zmienne::instance().integer("RokKsiegowy"), 2025);
    gui::Pilot::nacisnij(d, "Anuluj");
    EXPECT_EQ(d.status(), 0);
    EXPECT_EQ(rt::Zmienne::instance().integer("MiesiacKsiegowy"), 3);
}

TEST_F(ZmienMiesiacTest, OpensModalByName)
{
    bool otwarte = false;
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
        otwarte = o.title() == "Zmiana okresu księgowego";
        gui::Pilot::nacisnij(o, "Anuluj");
    });
    rt::createByClassName("ZmienMiesiac");
    EXPECT_TRUE(otwarte);
}


TEST_F(ZmienMiesiacTest, NewYearIsMadeByNameAndOffered)
{
    auto& r = rt::NameRegistry::instance();
    if (r.classExists("NowyRok"))
        GTEST_SKIP() << "the program's own new-year class is loaded";
    class NowyRokTestowy : public rt::Object {
    public:
        explicit NowyRokTestowy(std::filesystem::path k) : korzen(std::move(k)) {}
        std::string className() const override { return "NowyRok"; }
        rt::Value send(std::string_view m, std::span<const rt::Value> a) override
        {
            if (rt::foldName(m) != "UTWORZ")
                return rt::Object::send(m, a);
            std::filesystem::create_directories(korzen / "2026");
            rt::Zmienne::instance().set("RokKsiegowy", 2026);
            rt::Zmienne::instance().set("MiesiacKsiegowy", 1);
            return true;
        }
        std::filesystem::path korzen;
    };
    r.registerClass("NowyRok", [this](std::span<const rt::Value>) -> rt::Value {
        return rt::Value(std::shared_ptr<rt::Object>(std::make_shared<NowyRokTestowy>(folder_)));
    });
    ksiegi::ZmienMiesiac d;
    gui::Pilot::nacisnij(d, "Załóż nowy rok");
    r.unregister("NowyRok");
    EXPECT_EQ(d.oRok->iloscPozycji(), 3);
    EXPECT_EQ(d.oRok->pobierzDana(), rt::Value(2026));
    EXPECT_EQ(d.oMiesiac->pobierzDana(), rt::Value(1));
    EXPECT_EQ(okno_->aktualizacje, 1);
    EXPECT_EQ(d.status(), 1);
}

TEST_F(ZmienMiesiacTest, ClosedPeriodLineAndOtworzClearsIt)
{
    {
        ksiegi::ZmienMiesiac d;
        EXPECT_EQ(d.oZamkniety->caption(), "Żaden okres księgowy nie jest zamknięty");
        EXPECT_TRUE(d.oZamknijOkres->isEnabled());
        EXPECT_FALSE(d.oOtworzOkres->isEnabled());
        EXPECT_THROW(gui::Pilot::nacisnij(d, "Otwórz"), rt::Error);
        zaLinia(d);
    }
    ASSERT_TRUE(ustawienia_->zapisz("ZAMK_DATA", rt::Date(2025, 3, 31)));
    ksiegi::ZmienMiesiac d;
    EXPECT_EQ(d.oZamkniety->caption(), "Zamknięty okres księgowy 2025 Marzec");
    EXPECT_TRUE(d.oZamknijOkres->isEnabled());
    EXPECT_TRUE(d.oOtworzOkres->isEnabled());
    zaLinia(d);

    gui::Pilot::nacisnij(d, "Otwórz");
    EXPECT_EQ(d.oZamkniety->caption(), ksiegi::ZmienMiesiac::NicZamknietego);
    EXPECT_FALSE(d.oOtworzOkres->isEnabled());
    EXPECT_TRUE(d.oZamknijOkres->isEnabled());
    zaLinia(d);
    EXPECT_EQ(zapisana(), rt::Value(rt::Date()));
    // The period dialog stays, and the accounting period is untouched.
    EXPECT_EQ(d.status(), 1);
    EXPECT_EQ(rt::Zmienne::instance().integer("MiesiacKsiegowy"), 3);
    EXPECT_TRUE(wywolania_.empty());
    EXPECT_TRUE(komunikaty_->recorded().empty());
}

TEST_F(ZmienMiesiacTest, ZamknijClosesTheChosenMonthAndTheLineFollows)
{
    ksiegi::ZmienMiesiac d;
    std::string tytul;
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
        tytul = o.title();
        auto* z = dynamic_cast<ksiegi::ZamknijOkres*>(&o);
        ASSERT_NE(z, nullptr);
        // Preset from the open period.
        EXPECT_EQ(z->oMiesiac->pobierzDana(), rt::Value(3));
        gui::Pilot::wpisz(*z->oMiesiac, rt::Value(2));
        gui::Pilot::nacisnij(o, "OK");
    });
    gui::Pilot::nacisnij(d, "Zamknij");
    EXPECT_EQ(tytul, "Zamykanie okresu księgowego");
    EXPECT_EQ(zapisana(), rt::Value(rt::Date(2025, 2, 28)));
    EXPECT_EQ(d.oZamkniety->caption(), "Zamknięty okres księgowy 2025 Luty");
    EXPECT_TRUE(d.oOtworzOkres->isEnabled());
    zaLinia(d);
    EXPECT_EQ(d.status(), 1);
    EXPECT_EQ(rt::Zmienne::instance().integer("MiesiacKsiegowy"), 3);
    EXPECT_TRUE(wywolania_.empty());

    // Cancelling the closed-period dialog leaves the date and the line as they were.
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) { gui::Pilot::nacisnij(o, "Anuluj"); });
    gui::Pilot::nacisnij(d, "Zamknij");
    EXPECT_EQ(zapisana(), rt::Value(rt::Date(2025, 2, 28)));
    EXPECT_EQ(d.oZamkniety->caption(), "Zamknięty okres księgowy 2025 Luty");
}

TEST_F(ZmienMiesiacTest, ARefusedLockIsReportedAndChangesNothing)
{
    ASSERT_TRUE(ustawienia_->zapisz("ZAMK_DATA", rt::Date(2025, 1, 31)));
    auto inna = tbl::openTable(ksiegi::TabelaUstaw::definicja());
    inna->goTop();
    ASSERT_TRUE(inna->recLock());

    ksiegi::ZmienMiesiac d;
    const std::string linia = "Zamknięty okres księgowy 2025 Styczeń";
    EXPECT_EQ(d.oZamkniety->caption(), linia);
    gui::Pilot::nacisnij(d, "Otwórz");
    EXPECT_EQ(komunikaty_->texts(), std::vector<std::string>{companykit::UstawieniaFirmy::KomunikatBlokady});
    EXPECT_EQ(d.oZamkniety->caption(), linia);
    EXPECT_TRUE(d.oOtworzOkres->isEnabled());

    komunikaty_->clear();
    bool otwartePoOdmowie = false;
    gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
        auto* z = dynamic_cast<ksiegi::ZamknijOkres*>(&o);
        ASSERT_NE(z, nullptr);
        gui::Pilot::wpisz(*z->oMiesiac, rt::Value(5));
        gui::Pilot::nacisnij(o, "OK");
        otwartePoOdmowie = o.status() == 1;
    });
    gui::Pilot::nacisnij(d, "Zamknij");
    EXPECT_TRUE(otwartePoOdmowie);
    EXPECT_EQ(komunikaty_->texts(), std::vector<std::string>{companykit::UstawieniaFirmy::KomunikatBlokady});
    EXPECT_EQ(d.oZamkniety->caption(), linia);
    EXPECT_EQ(zapisana(), rt::Value(rt::Date(2025, 1, 31)));
    EXPECT_EQ(ustawienia_->send("ZAMK_DATA", {}), rt::Value(rt::Date(2025, 1, 31)));
}

} // namespace
