// Windows of the generic layer driven headless: placement of controls in the drawing area,
// the modal loop and its result, the close box and the close block.
#include "gui/OknoBazowe.h"
#include "gui/Pilot.h"
#include "runtime/Messages.h"
#include "runtime/UserEvents.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace {

// A minimal control: a push button whose click runs `activate`, with the default-button
// scope as the library's buttons have.
class Przycisk : public gui::Kontrolka {
public:
    Przycisk(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, const std::string& napis, bool domyslny = false)
        : Kontrolka(parent, pos, size)
    {
        auto* b = new QPushButton(gui::qs(napis));
        zainstaluj(b);
        QObject::connect(b, &QPushButton::clicked, b, [this, domyslny] {
            gui::OknoBazowe::ZakresDomyslnego z(domyslny ? okno() : nullptr);
            activate();
        });
    }
    gui::Zdarzenie activate;
};

class OknoBazoweTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty_ = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty_);
    }
    std::shared_ptr<rt::ScriptedMessages> komunikaty_;
};

TEST_F(OknoBazoweTest, ControlsStandFromTheBottomAndKeepThatDistanceWhenTheWindowGrows)
{
    gui::OknoBazowe okno({300, 300}, "Test");
    okno.create();
    auto* b = new Przycisk(okno.drawingArea(), {10, 20}, {100, 24}, "A");
    EXPECT_EQ(b->widget()->geometry(), QRect(10, 256, 100, 24));
    okno.show();
    okno.setSize({300, 400});
    gui::Pilot::obsluzZdarzenia();
    EXPECT_EQ(okno.drawingAreaCurrentSize(), gui::Size(300, 400));
    EXPECT_EQ(b->widget()->geometry(), QRect(10, 356, 100, 24));
    b->setPos({0, 0});
    EXPECT_EQ(b->widget()->geometry().bottom(), 399);
    EXPECT_EQ(b->currentPos(), gui::Pos(0, 0));
    okno.destroy();
}

TEST_F(OknoBazoweTest, ShowModalAnswersOneOnlyWhenTheDefaultButtonEndsIt)
{
    struct Przypadek { const char* napis; int wynik; };
    for (const auto& c : {Przypadek{"OK", 1}, Przypadek{"Nie", 0}}) {
        gui::OknoBazowe okno({200, 100}, "Pytanie", nullptr, true);
        okno.create();
        auto* ok = new Przycisk(okno.drawingArea(), {10, 10}, {80, 25}, "OK", true);
        auto* nie = new Przycisk(okno.drawingArea(), {100, 10}, {80, 25}, "Nie");
        ok->activate = [&] { okno.destroy(); };
        nie->activate = [&] { okno.destroy(); };
        bool widziane = false;
        gui::Pilot::gdyModalne([&](gui::OknoBazowe& o) {
            widziane = o.status() == 1 && o.widget()->isVisible();
            gui::Pilot::nacisnij(o, c.napis);
        });
        EXPECT_EQ(okno.showModal(), c.wynik) << c.napis;
        EXPECT_TRUE(widziane);
        EXPECT_EQ(okno.status(), 0);
    }
}

TEST_F(OknoBazoweTest, ModalWindowLeftOpenByTheTestIsClosedSoTheLoopEnds)
{
    gui::OknoBazowe okno({200, 100}, "Okno", nullptr, true);
    okno.create();
    int uruchomione = 0;
    gui::Pilot::gdyModalne([&](gui::OknoBazowe&) { ++uruchomione; });
    okno.show();
    rt::EVENTLOOP(okno.uchwyt());   // returns: the helper destroyed the window
    EXPECT_EQ(uruchomione, 1);
    EXPECT_EQ(okno.status(), 0);
    EXPECT_EQ(okno.uchwyt(), nullptr);
    EXPECT_EQ(gui::OknoBazowe::oczekujaceModalne(), 0u);
}

TEST_F(OknoBazoweTest, CloseBlockReplacesTheDefaultClose)
{
    gui::OknoBazowe okno({200, 100}, "Firma");
    okno.create();
    okno.show();
    okno.close = [] { rt::POWIADOMIENIE("Należy zakończyć wprowadzanie danych firmy"); };
    gui::Pilot::zamknij(okno);
    EXPECT_EQ(okno.status(), 1);
    EXPECT_EQ(komunikaty_->texts(), std::vector<std::string>{"Należy zakończyć wprowadzanie danych firmy"});
    okno.close = nullptr;
    gui::Pilot::zamknij(okno);
    EXPECT_EQ(okno.status(), 0);
}

TEST_F(OknoBazoweTest, PilotFindsButtonsByCaptionAndRefusesMissingOrDisabledOnes)
{
    gui::OknoBazowe okno({300, 100}, "Przyciski");
    okno.create();
    int naciski = 0;
    auto* a = new Przycisk(okno.drawingArea(), {0, 0}, {100, 25}, "   Więcej opcji");
    a->activate = [&] { ++naciski; };
    auto* b = new Przycisk(okno.drawingArea(), {110, 0}, {100, 25}, "Usuń");
    b->disable();
    auto* c = new Przycisk(okno.drawingArea(), {220, 0}, {70, 25}, "Ukryty");
    c->hide();
    gui::Pilot::nacisnij(okno, "Więcej opcji");
    EXPECT_EQ(naciski, 1);
    EXPECT_THROW(gui::Pilot::nacisnij(okno, "Usuń"), rt::Error);
    EXPECT_THROW(gui::Pilot::nacisnij(okno, "Ukryty"), rt::Error);
    EXPECT_THROW(gui::Pilot::nacisnij(okno, "Brak"), rt::Error);
    EXPECT_EQ(gui::Pilot::przyciski(okno), (std::vector<std::string>{"Więcej opcji", "Usuń"}));
    // Destroying a control takes it out of its parent.
    b->destroy();
    EXPECT_EQ(okno.drawingArea()->childList().size(), 2u);
}

TEST_F(OknoBazoweTest, SelfOwnedWindowIsDeletedAfterItsDestroy)
{
    auto* okno = gui::OknoBazowe::samodzielne(std::make_unique<gui::OknoBazowe>(gui::Size(100, 100), "Sam"));
    okno->create();
    const auto otwarte = gui::OknoBazowe::otwarte();
    EXPECT_NE(std::find(otwarte.begin(), otwarte.end(), okno), otwarte.end());
    QPointer<QWidget> w = okno->widget();
    okno->destroy();
    gui::Pilot::obsluzZdarzenia();
    EXPECT_TRUE(w.isNull());
}

} // namespace
