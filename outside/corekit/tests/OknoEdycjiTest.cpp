// The record editor over a real DBF table: build order, saving a new and an existing
// record, refused checks and refused locks keeping the window open without naOK, cancel,
// preview and the editor's own table.
#include "corekit/OknoEdycji.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleZlotowki.h"
#include "gui/Pilot.h"
#include "support/OknaTestowe.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

// Remembers what the editor told it.
struct ListaTestowa : corekit::Odswiezalny {
    std::vector<std::uint32_t> odswiezenia;
    void odswiezPoZapisie(std::uint32_t rekord) override { odswiezenia.push_back(rekord); }
};

class EdycjaTestowa : public corekit::OknoEdycji {
public:
    using OknoEdycji::OknoEdycji;

    void TworzPola() override
    {
        slad.push_back("TworzPola");
        Rozmiar = {400, 200};
        Pole.nowa(3);
        Pole[1] = new corekit::PoleTekstowe(drawingArea(), {100, 150}, {100, 20}, 10);
        Pole[2] = new corekit::PoleTekstowe(drawingArea(), {100, 120}, {250, 20}, 30);
        Pole[3] = new corekit::PoleZlotowki(drawingArea(), {100, 90}, {120, 20});
        for (gui::Kontrolka* k : Pole)
            k->create();
        PierwszePole = 1;
    }
    void WypelnijPola() override
    {
        slad.push_back("WypelnijPola");
        tbl::WorkArea* a = obszar();
        const bool zRekordu = a && Rekord != 0;
        Pole[1]->ustawDana(zRekordu ? a->get("KOD") : rt::Value(""));
        Pole[2]->ustawDana(zRekordu ? a->get("NAZWA") : rt::Value(""));
        Pole[3]->ustawDana(zRekordu ? a->get("KWOTA") : rt::Value(rt::Decimal(0)));
    }
    bool SaZmiany() override { return zmiany; }
    bool PolaWypelnione() override
    {
        slad.push_back("PolaWypelnione");
        if (pole<corekit::PoleTekstowe>(1)->tekst().empty())
            return NieprawidlowePole("Podaj kod", 1);
        return true;
    }
    bool ZapiszZmiany() override
    {
        slad.push_back("ZapiszZmiany");
        if (odmowZapisu)
            return false;
        if (!tbl::RECLOCK()) {
            rt::NIEPOWODZENIE("Rekord jest używany na innym stanowisku");
            return false;
        }
        tbl::WorkArea& a = tbl::WorkAreas::instance().current();
        a.put("KOD", Pole[1]->pobierzDana());
        a.put("NAZWA", Pole[2]->pobierzDana());
        a.put("KWOTA", Pole[3]->pobierzDana());
        tbl::RECUNLOCK();
        return true;
    }

    std::vector<std::string> slad;
    bool zmiany = false;
    bool odmowZapisu = false;
};

// Live records of the table, as KOD texts in natural order.
std::vector<std::string> kody(tbl::WorkArea& a)
{
    std::vector<std::string> v;
    const auto rec = a.recNo();
    for (a.goTop(); !a.eof(); a.skip(1))
        v.push_back(a.getC("KOD"));
    a.goTo(rec);
    return v;
}

class OknoEdycjiTest : public ::testing::Test {
protected:
    void SetUp() override { komunikaty_ = testy::przygotujOkna(); }
    std::shared_ptr<rt::ScriptedMessages> komunikaty_;
    testy::TabelaTestowa tabela_{3};
    ListaTestowa lista_;
};

TEST_F(OknoEdycjiTest, InitBuildsOnceThenFillsFromTheRecordAndShowsOkAndCancel)
{
    EdycjaTestowa e("Edycja", tabela_.obszar(), 2, &lista_);
    EXPECT_EQ(e.status(), 0);
    ASSERT_TRUE(e.Init());
    EXPECT_EQ(e.slad, (std::vector<std::string>{"TworzPola", "WypelnijPola"}));
    EXPECT_EQ(e.status(), 1);
    EXPECT_EQ(e.Pole[1]->pobierzDana(), rt::Value("K2"));
    EXPECT_EQ(e.Pole[3]->pobierzDana(), rt::Value(rt::Decimal::fromRaw(300, 2)));
    EXPECT_EQ(e.drawingAreaCurrentSize(), gui::Size(400, 200));
    ASSERT_EQ(e.Przycisk.size(), 2);
    EXPECT_EQ(e.Przycisk[1]->caption(), "OK");
    EXPECT_EQ(e.Przycisk[2]->caption(), "Anuluj");
    // The pair is centred at the bottom of the 400-wide area.
    EXPECT_EQ(e.Przycisk[1]->currentPos(), gui::Pos(95, 10));
    EXPECT_EQ(e.Przycisk[2]->currentPos(), gui::Pos(205, 10));
    EXPECT_EQ(e.widget()->focusWidget(), e.Pole[1]->widgetFokusu());
}

TEST_F(OknoEdycjiTest, OkOnANewRecordAppendsSavesRefreshesThenRunsNaOk)
{
    EdycjaTestowa e("Nowy", tabela_.obszar(), 0, &lista_);
    std::vector<long long> naOk;
    e.bNaOk = [&](const rt::Value& rekord) { naOk.push_back(rekord.asNumber().toInt64()); };
    ASSERT_TRUE(e.Init());
    gui::Pilot::wpisz(*e.Pole[1], "K9");
    gui::Pilot::wpisz(*e.Pole[2], "Dziewiąty");
    gui::Pilot::wpisz(*e.Pole[3], "0,10");
    gui::Pilot::nacisnij(e, "OK");

    EXPECT_EQ(e.status(), 0);
    EXPECT_EQ(e.Rekord, 4);
    EXPECT_EQ(lista_.odswiezenia, std::vector<std::uint32_t>{4});
    EXPECT_EQ(naOk, std::vector<long long>{4});
    tbl::WorkArea& a = tabela_.wa();
    a.goTo(4);
    EXPECT_EQ(a.getC("NAZWA"), "Dziewiąty");
    EXPECT_EQ(a.getN("KWOTA"), rt::Decimal::fromRaw(10, 2));
    EXPECT_FALSE(a.isLocked());
    EXPECT_TRUE(komunikaty_->recorded().empty());
}

TEST_F(OknoEdycjiTest, RefusedCheckKeepsTheWindowOpenWithTheMessageAndTheFocusOnTheField)
{
    EdycjaTestowa e("Nowy", tabela_.obszar(), 0, &lista_);
    int naOk = 0;
    e.bNaOk = [&] { ++naOk; };
    ASSERT_TRUE(e.Init());
    gui::Pilot::wpisz(*e.Pole[2], "Bez kodu");
    e.Pole[2]->setFocus();
    gui::Pilot::nacisnij(e, "OK");

    EXPECT_EQ(e.status(), 1);
    EXPECT_EQ(komunikaty_->texts(), std::vector<std::string>{"Podaj kod"});
    EXPECT_EQ(komunikaty_->recorded()[0].kind, rt::MessageKind::Niepowodzenie);
    EXPECT_EQ(e.widget()->focusWidget(), e.Pole[1]->widgetFokusu());
    EXPECT_EQ(e.slad.back(), "PolaWypelnione");
    EXPECT_EQ(kody(tabela_.wa()).size(), 3u);
    EXPECT_EQ(naOk, 0);
    EXPECT_TRUE(lista_.odswiezenia.empty());
}

TEST_F(OknoEdycjiTest, RefusedRecordLockIsNoSave)
{
    auto drugie = tabela_.drugieOtwarcie();
    drugie->goTo(2);
    ASSERT_TRUE(drugie->recLock());

    EdycjaTestowa e("Edycja", tabela_.obszar(), 2, &lista_);
    int naOk = 0;
    e.bNaOk = [&] { ++naOk; };
    ASSERT_TRUE(e.Init());
    gui::Pilot::wpisz(*e.Pole[2], "Zmieniona");
    gui::Pilot::nacisnij(e, "OK");

    EXPECT_EQ(e.status(), 1);
    EXPECT_EQ(naOk, 0);
    EXPECT_TRUE(lista_.odswiezenia.empty());
    EXPECT_EQ(komunikaty_->texts(), std::vector<std::string>{"Rekord jest używany na innym stanowisku"});
    tabela_.wa().goTo(2);
    EXPECT_EQ(tabela_.wa().getC("NAZWA"), "Nazwa 2");

    // Once the other station lets go, the same OK saves.
    drugie->recUnlock();
    gui::Pilot::nacisnij(e, "OK");
    EXPECT_EQ(e.status(), 0);
    EXPECT_EQ(naOk, 1);
    tabela_.wa().goTo(2);
    EXPECT_EQ(tabela_.wa().getC("NAZWA"), "Zmieniona");
}

TEST_F(OknoEdycjiTest, RefusedSaveOfANewRecordTakesItsAppendedRecordBack)
{
    EdycjaTestowa e("Nowy", tabela_.obszar(), 0, &lista_);
    int naOk = 0;
    e.bNaOk = [&] { ++naOk; };
    ASSERT_TRUE(e.Init());
    gui::Pilot::wpisz(*e.Pole[1], "K4");
    e.odmowZapisu = true;
    gui::Pilot::nacisnij(e, "OK");
    EXPECT_EQ(e.status(), 1);
    EXPECT_EQ(e.Rekord, 0);
    EXPECT_EQ(kody(tabela_.wa()), (std::vector<std::string>{"K1", "K2", "K3"}));
    EXPECT_EQ(naOk, 0);

    e.odmowZapisu = false;
    gui::Pilot::nacisnij(e, "OK");
    EXPECT_EQ(e.status(), 0);
    EXPECT_EQ(kody(tabela_.wa()), (std::vector<std::string>{"K1", "K2", "K3", "K4"}));
    EXPECT_EQ(naOk, 1);
}

TEST_F(OknoEdycjiTest, CancelAndTheCloseBoxNeverRunNaOkAndAskOnlyWhenSomethingChanged)
{
    struct Przypadek { bool zmiany; bool odpowiedz; bool zamkniete; bool ramka; };
    const Przypadek przypadki[] = {
        {false, false, true, false},  // nothing changed: closes without a question
        {true, false, false, false},  // changed, the user keeps editing
        {true, true, true, false},    // changed, the user lets the changes go
        {true, true, true, true},     // the same through the frame's close box
    };
    for (const auto& c : przypadki) {
        komunikaty_->clear();
        EdycjaTestowa e("Edycja", tabela_.obszar(), 1, &lista_);
        int naOk = 0;
        e.bNaOk = [&] { ++naOk; };
        ASSERT_TRUE(e.Init());
        e.zmiany = c.zmiany;
        if (c.zmiany)
            komunikaty_->answer(c.odpowiedz);
        if (c.ramka)
            gui::Pilot::zamknij(e);
        else
            gui::Pilot::nacisnij(e, "Anuluj");
        EXPECT_EQ(e.status() == 0, c.zamkniete) << c.zmiany << c.odpowiedz;
        EXPECT_EQ(komunikaty_->recorded().size(), c.zmiany ? 1u : 0u);
        EXPECT_EQ(naOk, 0);
        EXPECT_EQ(std::count(e.slad.begin(), e.slad.end(), "ZapiszZmiany"), 0);
        if (e.status())
            e.destroy();
    }
    EXPECT_TRUE(lista_.odswiezenia.empty());
}

TEST_F(OknoEdycjiTest, PreviewIsReadOnlyAndItsOkSavesNothing)
{
    EdycjaTestowa e("Podgląd", tabela_.obszar(), -3, &lista_);
    ASSERT_TRUE(e.Init());
    EXPECT_EQ(e.Pole[1]->pobierzDana(), rt::Value("K3"));
    EXPECT_FALSE(e.Pole[1]->isEnabled());
    EXPECT_THROW(gui::Pilot::wpisz(*e.Pole[1], "X"), rt::Error);
    gui::Pilot::nacisnij(e, "OK");
    EXPECT_EQ(e.status(), 0);
    EXPECT_EQ(std::count(e.slad.begin(), e.slad.end(), "ZapiszZmiany"), 0);
    EXPECT_TRUE(lista_.odswiezenia.empty());
}

TEST_F(OknoEdycjiTest, WithoutAWorkAreaTheEditorOpensItsOwnTableAndClosesItAtTheEnd)
{
    class EdycjaWlasna : public EdycjaTestowa {
    public:
        using EdycjaTestowa::EdycjaTestowa;
        void TworzPola() override
        {
            EdycjaTestowa::TworzPola();
            WewnetrznyZbior = "OKNATEST";
        }
    };
    int wlasny = 0;
    {
        EdycjaWlasna e("Nowy", 0, 0, nullptr);
        ASSERT_TRUE(e.Init());
        wlasny = e.WorkSpace;
        EXPECT_NE(wlasny, 0);
        EXPECT_NE(wlasny, tabela_.obszar());
        gui::Pilot::wpisz(*e.Pole[1], "K5");
        gui::Pilot::nacisnij(e, "OK");
        EXPECT_EQ(e.status(), 0);
    }
    EXPECT_EQ(tbl::WorkAreas::instance().find(wlasny), nullptr);
    EXPECT_EQ(kody(tabela_.wa()), (std::vector<std::string>{"K1", "K2", "K3", "K5"}));
}

TEST_F(OknoEdycjiTest, EnteringOneAfterAnotherKeepsTheWindowForTheNextRecord)
{
    EdycjaTestowa e("Nowy", tabela_.obszar(), 0, &lista_);
    e.ustawWprowadzKolejny(true);
    ASSERT_TRUE(e.Init());
    for (const char* kod : {"N1", "N2"}) {
        gui::Pilot::wpisz(*e.Pole[1], kod);
        gui::Pilot::nacisnij(e, "OK");
        EXPECT_EQ(e.status(), 1);
        EXPECT_EQ(e.Rekord, 0);
        EXPECT_EQ(e.Pole[1]->pobierzDana(), rt::Value(""));
    }
    EXPECT_EQ(kody(tabela_.wa()), (std::vector<std::string>{"K1", "K2", "K3", "N1", "N2"}));
    EXPECT_EQ(lista_.odswiezenia, (std::vector<std::uint32_t>{4, 5}));
}

} // namespace
