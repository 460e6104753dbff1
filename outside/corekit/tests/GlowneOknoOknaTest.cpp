// Child windows in the main window's area: they open at their layout size (cut to the area,
// their content scrolling), keep it, and the front window follows the user: a new window,
// the window that opened a closed editor, the window active again after a modal chooser.
#include "corekit/GlowneOkno.h"
#include "corekit/LayoutManager.h"
#include "corekit/OknoModalne.h"
#include "corekit/OknoNormalne.h"
#include "corekit/PoleTekstowe.h"
#include "gui/Pilot.h"
#include "support/OknaTestowe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class GlowneOknoOknaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testy::przygotujOkna();
        glowne_ = std::make_unique<corekit::GlowneOkno>();
        glowne_->create();
        glowne_->ustawRozmiarKlienta(gui::Size(1000, 700));
        glowne_->show();
        gui::Pilot::obsluzZdarzenia();
    }
    void TearDown() override
    {
        glowne_->Destroy();
        gui::Pilot::obsluzZdarzenia();
        glowne_.reset();
    }
    // A non-modal window with one field, shown in the area.
    gui::OknoBazowe* otworz(gui::Size s, const std::string& tytul, gui::OknoBazowe* zKtorego = nullptr)
    {
        auto o = std::make_unique<corekit::OknoNormalne>(s, tytul);
        o->create();
        auto* p = new corekit::PoleTekstowe(o->drawingArea(), gui::Pos(10, s.h - 30), gui::Size(100, 20));
        p->create();
        if (zKtorego)
            o->ustawOtwierajacy(zKtorego);
        gui::OknoBazowe* w = gui::OknoBazowe::samodzielne(std::move(o));
        w->show();
        gui::Pilot::obsluzZdarzenia();
        return w;
    }
    QMdiSubWindow* podokno(gui::OknoBazowe* o) const
    {
        for (QMdiSubWindow* s : glowne_->obszarMdi()->subWindowList())
            if (s->widget() == o->widget())
                return s;
        return nullptr;
    }
    std::unique_ptr<corekit::GlowneOkno> glowne_;
};

TEST_F(GlowneOknoOknaTest, AWindowOpensAtItsLayoutSizeAndKeepsItAfterARefresh)
{
    gui::OknoBazowe* o = otworz(gui::Size(600, 400), "Lista");
    QMdiSubWindow* s = podokno(o);
    ASSERT_TRUE(s);
    EXPECT_EQ(o->widget()->size(), QSize(600, 400));
    EXPECT_GE(s->width(), 600);
    EXPECT_GE(s->height(), 400);
    // What "OK" and a refresh do: the layout size set again, the events run.
    o->setSize(gui::Size(600, 400));
    gui::Pilot::obsluzZdarzenia();
    EXPECT_EQ(o->widget()->size(), QSize(600, 400));
    EXPECT_EQ(o->drawingAreaCurrentSize(), gui::Size(600, 400));
    // A larger layout grows the frame with it.
    o->setSize(gui::Size(650, 450));
    gui::Pilot::obsluzZdarzenia();
    EXPECT_EQ(o->widget()->size(), QSize(650, 450));
    o->destroy();
}

TEST_F(GlowneOknoOknaTest, AWindowTallerThanTheAreaFitsItAndItsContentScrolls)
{
    const QSize obszar = glowne_->obszarMdi()->viewport()->size();
    gui::OknoBazowe* o = otworz(gui::Size(690, 900), "Dane firmy");
    QMdiSubWindow* s = podokno(o);
    ASSERT_TRUE(s);
    EXPECT_LE(s->geometry().bottom(), obszar.height());
    EXPECT_GE(s->geometry().top(), 0);
    // Every control keeps its place in the full layout: the top row is reachable.
    EXPECT_EQ(o->drawingAreaCurrentSize(), gui::Size(690, 900));
    o->destroy();
}

TEST_F(GlowneOknoOknaTest, AChildSizeFitsTheAreaWithoutAScrollBarAroundIt)
{
    const gui::Size duzy(690, 2000);
    for (const int wysokosc : {700, 520}) {
        SCOPED_TRACE(wysokosc);
        glowne_->ustawRozmiarKlienta(gui::Size(1000, wysokosc));
        gui::Pilot::obsluzZdarzenia();
        const gui::Size s = corekit::LayoutManager::recommendedChildSize(duzy, gui::Size(690, 300));
        EXPECT_LT(s.h, wysokosc);
        gui::OknoBazowe* o = otworz(s, "Dane firmy");
        QMdiSubWindow* p = podokno(o);
        ASSERT_TRUE(p);
        const QSize obszar = glowne_->obszarMdi()->viewport()->size();
        EXPECT_LE(p->geometry().bottom(), obszar.height());
        EXPECT_EQ(o->drawingAreaCurrentSize(), s);
        // The whole layout shows: the window's own scroll area has nothing to scroll.
        auto* przewijanie = o->widget()->findChild<QScrollArea*>(QStringLiteral("przewijanieOkna"));
        ASSERT_TRUE(przewijanie);
        EXPECT_EQ(przewijanie->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(przewijanie->horizontalScrollBar()->maximum(), 0);
        o->destroy();
        gui::Pilot::obsluzZdarzenia();
    }
    // The least size stands in an area lower than it.
    glowne_->ustawRozmiarKlienta(gui::Size(1000, 250));
    gui::Pilot::obsluzZdarzenia();
    EXPECT_EQ(corekit::LayoutManager::recommendedChildSize(duzy, gui::Size(690, 300)).h, 300);
    // Tab pages: the page is the room.
    glowne_->ustawRozmiarKlienta(gui::Size(1000, 600));
    glowne_->ustawInterfejs("TDI");
    gui::Pilot::obsluzZdarzenia();
    const QSize strona = glowne_->obszarMdi()->viewport()->size();
    EXPECT_EQ(corekit::LayoutManager::recommendedChildSize(duzy, gui::Size(690, 300)).h, strona.height());
    // A hidden main window hosts nothing: the screen alone counts.
    glowne_->widget()->hide();
    EXPECT_EQ(corekit::LayoutManager::recommendedChildSize(duzy, gui::Size(690, 300)),
              corekit::LayoutManager::recommendedSize(duzy, gui::Size(690, 300)));
}

TEST_F(GlowneOknoOknaTest, TabPagesShowTheWholeLayoutToo)
{
    glowne_->ustawInterfejs("TDI");
    gui::OknoBazowe* o = otworz(gui::Size(600, 400), "Lista");
    QMdiSubWindow* s = podokno(o);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isMaximized());
    EXPECT_GE(o->drawingAreaCurrentSize().w, 600);
    EXPECT_GE(o->drawingAreaCurrentSize().h, 400);
    gui::OknoBazowe* d = otworz(gui::Size(800, 900), "Duże");
    EXPECT_EQ(glowne_->aktywne(), d);
    EXPECT_EQ(d->drawingAreaCurrentSize().h, 900);
    d->destroy();
    o->destroy();
}

TEST_F(GlowneOknoOknaTest, TheFrontFollowsOpeningChoosersAndClosing)
{
    gui::OknoBazowe* lista = otworz(gui::Size(600, 400), "Lista");
    EXPECT_EQ(glowne_->aktywne(), lista);
    EXPECT_EQ(gui::OknoBazowe::naWierzchu(), lista);
    gui::OknoBazowe* inna = otworz(gui::Size(500, 300), "Inna lista");
    EXPECT_EQ(glowne_->aktywne(), inna);

    // An editor opened from the first list comes in front, with the focus in it.
    gui::OknoBazowe* edytor = otworz(gui::Size(500, 300), "Edytor", lista);
    EXPECT_EQ(glowne_->aktywne(), edytor);
    EXPECT_TRUE(edytor->widget()->isAncestorOf(QApplication::focusWidget()));

    // A modal chooser over the editor: after it the editor is in front again.
    corekit::OknoModalne wybor(gui::Size(300, 200), "Wybór");
    wybor.create();
    wybor.show();
    gui::Pilot::obsluzZdarzenia();
    glowne_->obszarMdi()->setActiveSubWindow(podokno(inna));   // what Qt's reactivation may do
    wybor.destroy();
    gui::Pilot::obsluzZdarzenia();
    EXPECT_EQ(glowne_->aktywne(), edytor);

    // A chooser whose choice opens a window: that window stays in front.
    corekit::OknoModalne wybor2(gui::Size(300, 200), "Wybór");
    wybor2.create();
    wybor2.show();
    gui::OknoBazowe* nowy = otworz(gui::Size(500, 300), "Nowy dokument", lista);
    wybor2.destroy();
    gui::Pilot::obsluzZdarzenia();
    EXPECT_EQ(glowne_->aktywne(), nowy);
    EXPECT_TRUE(nowy->widget()->isAncestorOf(QApplication::focusWidget()));

    // Closing an editor brings forward the list it was opened from, not the newest other.
    nowy->destroy();
    gui::Pilot::obsluzZdarzenia();
    EXPECT_EQ(glowne_->aktywne(), lista);
    edytor->destroy();
    inna->destroy();
    lista->destroy();
}

} // namespace
