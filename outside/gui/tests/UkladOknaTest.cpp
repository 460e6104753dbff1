// The layout checks of the generic layer: overlapping controls are found and named, fields
// take their accessible names from their labels, buttons and frames, and a window whose
// frame is smaller than its layout scrolls instead of squeezing its controls.
#include "gui/Nakladanie.h"
#include "gui/OknoBazowe.h"
#include "gui/Pilot.h"

#include <gtest/gtest.h>

#include <vector>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

template <class W>
class Prosta : public gui::Kontrolka {
public:
    Prosta(gui::Kontrolka* parent, gui::Pos pos, gui::Size size, W* w) : Kontrolka(parent, pos, size)
    {
        zainstaluj(w);
    }
    QWidget* kontenerDzieci() const override { return widget(); }
};

gui::Kontrolka* napis(gui::Kontrolka* p, int x, int y, const char* t)
{
    return new Prosta<QLabel>(p, {x, y}, {80, 20}, new QLabel(QString::fromUtf8(t)));
}

gui::Kontrolka* pole(gui::Kontrolka* p, int x, int y, int w = 100)
{
    auto* k = new Prosta<QLineEdit>(p, {x, y}, {w, 20}, new QLineEdit);
    k->create();
    return k;
}

// A field whose widget is made on create(), as the program's fields are: a form may make it
// before its label and create it after.
class PoleNaPozniej : public gui::Kontrolka {
public:
    PoleNaPozniej(gui::Kontrolka* p, gui::Pos pos) : Kontrolka(p, pos, gui::Size(100, 20)) {}
    void create(const rt::Value& = {}) override { zainstaluj(new QLineEdit); }
};

class UkladOknaTest : public ::testing::Test {
protected:
    void SetUp() override { gui::Pilot::aplikacja(); }
};

TEST_F(UkladOknaTest, OverlappingSiblingsAreReportedByTheirNamesAndOthersAreNot)
{
    gui::OknoBazowe okno({400, 300}, "Test");
    okno.create();
    gui::Kontrolka* a = okno.drawingArea();
    napis(a, 10, 250, "NIP");
    pole(a, 90, 250);
    napis(a, 150, 250, "Zaliczenie KUP");   // lies on the NIP field
    pole(a, 240, 250, 50);
    napis(a, 10, 200, "Uwagi");
    pole(a, 90, 200);
    auto* ukryte = pole(a, 95, 205);        // hidden: never counts
    ukryte->hide();
    okno.show();
    gui::Pilot::obsluzZdarzenia();

    const auto n = gui::nakladajaceKontrolki(okno);
    ASSERT_EQ(n.size(), 1u) << gui::opisz(n);
    EXPECT_EQ(n[0].pierwsza, "\"NIP\" (QLineEdit)");
    EXPECT_EQ(n[0].druga, "\"Zaliczenie KUP\" (QLabel)");
    okno.destroy();
}

TEST_F(UkladOknaTest, AGroupBoxAroundItsFieldsIsAFrameButATabLikeCoverIsAnOverlap)
{
    gui::OknoBazowe okno({400, 300}, "Test");
    okno.create();
    gui::Kontrolka* a = okno.drawingArea();
    new Prosta<QGroupBox>(a, {5, 150}, {300, 100}, new QGroupBox(QStringLiteral("Ramka")));
    pole(a, 20, 180);                         // wholly inside the frame: fine
    new Prosta<QWidget>(a, {5, 5}, {300, 100}, new QWidget);
    pole(a, 20, 90);                           // partly under a plain panel: an overlap
    okno.show();
    gui::Pilot::obsluzZdarzenia();
    const auto n = gui::nakladajaceKontrolki(okno);
    ASSERT_EQ(n.size(), 1u) << gui::opisz(n);
    EXPECT_EQ(n[0].pierwsza, "QWidget");
    okno.destroy();
}

TEST_F(UkladOknaTest, FieldsAreNamedAfterTheirLabelsButtonsAndFrames)
{
    gui::OknoBazowe okno({400, 400}, "Test");
    okno.create();
    gui::Kontrolka* a = okno.drawingArea();
    napis(a, 10, 350, "Numer &dokumentu:");
    auto* numer = pole(a, 120, 350);
    auto* bezNapisu = pole(a, 230, 350);       // follows a field, not a label
    napis(a, 10, 320, "Data rozpoczęcia");
    napis(a, 10, 305, "działalności");
    auto* data = pole(a, 120, 310);
    auto* przycisk = new Prosta<QPushButton>(a, {10, 10}, {80, 25}, new QPushButton(QStringLiteral("&Wybierz")));
    przycisk->create();
    auto* znacznik = new Prosta<QCheckBox>(a, {10, 40}, {150, 20}, new QCheckBox(QStringLiteral("Firma w VAT")));
    znacznik->create();
    auto* ramka = new Prosta<QGroupBox>(a, {200, 60}, {180, 100}, new QGroupBox(QStringLiteral("Adres")));
    auto* wRamce = pole(ramka, 10, 10);
    auto* wlasna = new Prosta<QLineEdit>(a, {10, 200}, {100, 20}, new QLineEdit);
    wlasna->widget()->setAccessibleName(QStringLiteral("Nadana"));
    wlasna->create();

    EXPECT_EQ(numer->nazwaDostepna(), "Numer dokumentu");
    EXPECT_EQ(bezNapisu->nazwaDostepna(), "");
    EXPECT_EQ(data->nazwaDostepna(), "Data rozpoczęcia działalności");
    EXPECT_EQ(przycisk->nazwaDostepna(), "Wybierz");
    EXPECT_EQ(znacznik->nazwaDostepna(), "Firma w VAT");
    EXPECT_EQ(wRamce->nazwaDostepna(), "Adres");
    EXPECT_EQ(wlasna->nazwaDostepna(), "Nadana");
    okno.destroy();
}

// Rows made as "field, then its label, then create the field": each field is named after
// the label on its own row, never the row above.
TEST_F(UkladOknaTest, AFieldMadeBeforeItsLabelTakesItsOwnRowsLabel)
{
    gui::OknoBazowe okno({400, 200}, "Test");
    okno.create();
    gui::Kontrolka* a = okno.drawingArea();
    std::vector<gui::Kontrolka*> pola;
    int y = 150;
    for (const char* etykieta : {"Numer konta", "Nazwa", "Księga"}) {
        auto* p = new PoleNaPozniej(a, {200, y});
        napis(a, 10, y, etykieta);
        p->create();
        pola.push_back(p);
        y -= 25;
    }
    EXPECT_EQ(pola[0]->nazwaDostepna(), "Numer konta");
    EXPECT_EQ(pola[1]->nazwaDostepna(), "Nazwa");
    EXPECT_EQ(pola[2]->nazwaDostepna(), "Księga");
    okno.destroy();
}

TEST_F(UkladOknaTest, AFrameSmallerThanTheLayoutScrollsAndALargerOneGrowsTheArea)
{
    gui::OknoBazowe okno({500, 400}, "Test");
    okno.create();
    auto* gorne = pole(okno.drawingArea(), 10, 370);
    okno.show();
    EXPECT_EQ(okno.widget()->sizeHint(), QSize(500, 400));
    EXPECT_EQ(okno.rozmiarUkladu(), QSize(500, 400));

    okno.widget()->resize(300, 200);
    gui::Pilot::obsluzZdarzenia();
    // The area keeps its layout size: the top field stays where it was, reachable by scrolling.
    EXPECT_EQ(okno.drawingAreaCurrentSize(), gui::Size(500, 400));
    EXPECT_EQ(gorne->widget()->geometry().top(), 10);
    auto* przewijanie = okno.widget()->findChild<QScrollArea*>(QStringLiteral("przewijanieOkna"));
    ASSERT_TRUE(przewijanie);
    EXPECT_TRUE(przewijanie->verticalScrollBar()->maximum() > 0);

    okno.widget()->resize(700, 600);
    gui::Pilot::obsluzZdarzenia();
    EXPECT_EQ(okno.drawingAreaCurrentSize(), gui::Size(700, 600));
    okno.destroy();
}

} // namespace
