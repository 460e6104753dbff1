// Menus and the tool bar of the main window: menu captions and disabled entries, icon
// libraries as folders of numbered pictures, the tool bar's groups and hidden elements.
#include "corekit/Bitmapa.h"
#include "corekit/CustomMenu.h"
#include "corekit/GlowneOkno.h"
#include "corekit/ToolBar.h"
#include "corekit/ToolBarPushButton.h"
#include "corekit/ToolBarStatic.h"
#include "support/OknaTestowe.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>

#include <filesystem>
#include <unistd.h>

namespace {

TEST(MenuIPasekTest, MenuEntriesAndTheirAttributes)
{
    testy::przygotujOkna();
    corekit::CustomMenu m;
    m.title = "~Program";
    m.create();
    int wybrane = 0;
    m.addItem("~Opcje\tCTRL+SHIFT+O", [&] { ++wybrane; });
    m.addSeparator();
    m.addItem("~Zakończ", [&] { wybrane += 10; }, 0, corekit::CustomMenu::AtrybutWylaczony);
    EXPECT_EQ(m.menu()->title(), "&Program");
    EXPECT_EQ(m.pozycje()[0].qt->text(), "&Opcje\tCTRL+SHIFT+O");
    EXPECT_TRUE(m.pozycje()[1].qt->isSeparator());
    EXPECT_FALSE(m.pozycje()[2].qt->isEnabled());
    EXPECT_EQ(m.znajdz("Opcje"), 1);
    EXPECT_EQ(m.znajdz("Zakończ"), 3);
    EXPECT_TRUE(m.wybierz(1));
    EXPECT_FALSE(m.wybierz(2));
    EXPECT_FALSE(m.wybierz(3));
    m.enableItem(3);
    EXPECT_TRUE(m.wybierz(3));
    EXPECT_EQ(wybrane, 11);
    // The Qt action runs the same block.
    m.pozycje()[0].qt->trigger();
    EXPECT_EQ(wybrane, 12);
}

TEST(MenuIPasekTest, IconLibraries)
{
    testy::przygotujOkna();
    const auto folder = std::filesystem::temp_directory_path() / ("ikony-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Ikony");
    QPixmap p(4, 4);
    p.fill(QColor(255, 0, 255));
    ASSERT_TRUE(p.save(QString::fromStdString((folder / "Ikony" / "7.png").string())));
    // Not installed: a drawn picture; installed without the number: an error.
    EXPECT_FALSE(corekit::Bitmapa::zBiblioteki(folder / "Brak.dll", 7).pusta());
    auto b = corekit::Bitmapa::zBiblioteki(folder / "Ikony.dll", 7);
    EXPECT_EQ(b.obraz().size(), QSize(4, 4));
    b.ustawPrzezroczysty(corekit::Bitmapa::kolorKlucza());
    EXPECT_TRUE(b.obraz().toImage().pixelColor(1, 1).alpha() == 0);
    EXPECT_THROW(corekit::Bitmapa::zBiblioteki(folder / "Ikony.dll", 8), rt::Error);
    std::filesystem::remove_all(folder);
}

TEST(MenuIPasekTest, ToolBarLaysOutVisibleElementsByGroup)
{
    testy::przygotujOkna();
    corekit::GlowneOkno okno;
    okno.create();
    okno.ustawRozmiarKlienta(gui::Size(800, 400));
    auto* pasek = new corekit::ToolBar(okno.klient(), gui::Pos(0, 368), gui::Size(800, 32));
    auto* a = new corekit::ToolBarPushButton(pasek);
    pasek->createButton(a, 1);
    pasek->createButton(nullptr, 1);
    auto* s = new corekit::ToolBarStatic(pasek, {}, gui::Size(0, 32));
    s->setCaption("");
    pasek->createButton(s, 3);
    auto* ukryty = new corekit::ToolBarPushButton(pasek);
    ukryty->hide();
    pasek->createButton(ukryty, 3);
    auto* t = new corekit::ToolBarStatic(pasek, {}, gui::Size(10, 32));
    t->setCaption("Sie '25");
    t->setAutoSize(true);
    pasek->createButton(t, 3);
    pasek->rozmiesc();
    EXPECT_EQ(a->currentPos().x, 2);
    EXPECT_EQ(a->currentSize(), gui::Size(32, 32));
    EXPECT_EQ(s->currentSize().w, 0);
    EXPECT_GT(t->currentSize().w, 10);
    // Group 3 starts after a gap; the empty label and the hidden button take no room.
    EXPECT_EQ(t->currentPos().x, s->currentPos().x);
    EXPECT_GT(s->currentPos().x, a->currentPos().x + 32 + 8);
    int klikniecia = 0;
    a->activate = [&] { ++klikniecia; };
    a->nacisnij();
    ukryty->activate = [&] { ++klikniecia; };
    ukryty->nacisnij();
    EXPECT_EQ(klikniecia, 1);
    okno.Destroy();
}

TEST(MenuIPasekTest, IconButtonIsNamedByItsHint)
{
    testy::przygotujOkna();
    corekit::GlowneOkno okno;
    okno.create();
    auto* pasek = new corekit::ToolBar(okno.klient(), gui::Pos(0, 0), gui::Size(400, 32));
    auto* b = new corekit::ToolBarPushButton(pasek);
    b->ustawBitmape(corekit::Bitmapa::wbudowana(2));
    b->ustawPodpowiedz("Naciśnij jeśli chcesz zmienić okres księgowy");
    pasek->createButton(b, 1);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b->widget());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("Naciśnij jeśli chcesz zmienić okres księgowy"));
    okno.Destroy();
}

} // namespace
