// The controls: values in and out, change blocks only for the user's changes, disable
// keeping the value, placement in form coordinates, tabs, button bars and shortcuts.
#include "corekit/GrupaZakladek.h"
#include "corekit/LayoutManager.h"
#include "corekit/Napis.h"
#include "corekit/OknoModalne.h"
#include "corekit/PoleDaty.h"
#include "corekit/PoleLiczby.h"
#include "corekit/PoleTekstowe.h"
#include "corekit/PoleZaznaczenia.h"
#include "corekit/PoleZlotowki.h"
#include "corekit/PoleZwijane.h"
#include "corekit/PrzyciskZIkona.h"
#include "corekit/RamkaPrzyciskow.h"
#include "corekit/StaticScalable.h"
#include "gui/Pilot.h"
#include "support/OknaTestowe.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QValidator>

namespace {

rt::Decimal dec(const char* t) { return *rt::Decimal::parse(t); }

class KontrolkiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        komunikaty_ = testy::przygotujOkna();
        okno_ = std::make_unique<corekit::OknoModalne>(gui::Size(300, 300), "Kontrolki");
        okno_->create();
    }
    gui::Kontrolka* obszar() const { return okno_->drawingArea(); }
    std::shared_ptr<rt::ScriptedMessages> komunikaty_;
    std::unique_ptr<corekit::OknoModalne> okno_;
};

TEST_F(KontrolkiTest, ControlAtTenTwentyHeight24In300HighParentStandsAtQtY256)
{
    auto* t = new corekit::PoleTekstowe(obszar(), {10, 20}, {100, 24});
    EXPECT_EQ(t->widget()->geometry(), QRect(10, 256, 100, 24));
    // A panel is a parent of its own: children count from its lower-left corner.
    auto* panel = new corekit::StaticScalable(obszar(), {50, 100}, {200, 100});
    auto* n = new corekit::Napis(panel, {0, 0}, {80, 20}, "Dół");
    EXPECT_EQ(n->widget()->geometry(), QRect(0, 80, 80, 20));
    EXPECT_EQ(panel->widget()->geometry(), QRect(50, 100, 200, 100));
    // A drop-down 200 high at y - 180 shows its 20-high box on the row at y.
    auto* z = new corekit::PoleZwijane(obszar(), {140, 100 - 180}, {130, 200});
    EXPECT_EQ(z->widget()->geometry(), QRect(140, 300 - 100 - 20, 130, 20));
    EXPECT_EQ(z->currentSize(), gui::Size(130, 200));
    // flowPos: just right of a placed control, on its row.
    EXPECT_EQ(corekit::LayoutManager::flowPos(*t), gui::Pos(115, 20));
}

TEST_F(KontrolkiTest, TextFieldCutsToItsLengthAndRunsItsBlockOnlyForTheUser)
{
    auto* t = new corekit::PoleTekstowe(obszar(), {10, 10}, {100, 20}, 5);
    std::vector<std::string> zmiany;
    t->bZmiana = [&](const rt::Value& a, const rt::Value& b) { zmiany.push_back(a.asText() + ">" + b.asText()); };
    t->ustawDana("abcdefgh");
    EXPECT_EQ(t->pobierzDana(), rt::Value("abcde"));
    EXPECT_TRUE(zmiany.empty());
    gui::Pilot::wpisz(*t, "xy");
    gui::Pilot::wpisz(*t, "xy");    // no change, no block
    EXPECT_EQ(zmiany, std::vector<std::string>{"abcde>xy"});
    // Typing then leaving the field: the Qt path reaches the same block.
    static_cast<QLineEdit*>(t->widgetFokusu())->setText("xyz");
    emit static_cast<QLineEdit*>(t->widgetFokusu())->editingFinished();
    EXPECT_EQ(zmiany.back(), "xy>xyz");

    auto* etykieta = new corekit::Napis(obszar(), {10, 40}, "Kod");
    t->link(etykieta);
    t->disable();
    t->hide();
    EXPECT_FALSE(t->isEnabled());
    EXPECT_FALSE(etykieta->isVisible());
    EXPECT_EQ(t->pobierzDana(), rt::Value("xyz"));
    t->show();
    EXPECT_TRUE(etykieta->isVisible());
    EXPECT_THROW(gui::Pilot::wpisz(*t, "q"), rt::Error);
}

TEST_F(KontrolkiTest, CheckBoxTellsTheNewStateToSelected)
{
    auto* c = new corekit::PoleZaznaczenia(obszar(), {10, 10}, "Firma w VAT");
    std::vector<bool> stany;
    c->selected = [&](const rt::Value& v) { stany.push_back(v.asLogical()); };
    c->ustawDana(true);
    EXPECT_TRUE(stany.empty());
    gui::Pilot::wpisz(*c, false);
    static_cast<QAbstractButton*>(c->widget())->click();
    EXPECT_EQ(stany, (std::vector<bool>{false, true}));
    EXPECT_EQ(c->pobierzDana(), rt::Value(true));
    c->disable();
    EXPECT_EQ(c->pobierzDana(), rt::Value(true));
}

TEST_F(KontrolkiTest, DropDownAnswersTheItemsValueOrItsPosition)
{
    auto* forma = new corekit::PoleZwijane(obszar(), {10, -100}, {130, 200});
    forma->addItem("osoba fizyczna", "F");
    forma->addItem("osoba nie fizyczna", "P");
    EXPECT_EQ(forma->pobierzDana(), rt::Value("F"));      // the first item at start
    forma->ustawDana("P");
    EXPECT_EQ(forma->currentPos(), 2);
    EXPECT_EQ(forma->tekst(), "osoba nie fizyczna");

    auto* rozrachunek = new corekit::PoleZwijane(obszar(), {10, -150}, {130, 200});
    for (const char* t : {"Nie podlega rozrachunkom", "Należność", "Zobowiązanie"})
        rozrachunek->addItem(t);
    rozrachunek->ustawDana(3);
    EXPECT_EQ(rozrachunek->pobierzDana(), rt::Value(3));
    rozrachunek->ustawDana("Należność");                      // by caption
    EXPECT_EQ(rozrachunek->pobierzDana(), rt::Value(2));
    std::vector<std::string> wybory;
    rozrachunek->itemSelected = [&](const rt::Value& cur, const rt::Value& prev) {
        wybory.push_back(cur.toDisplay() + "<" + prev.toDisplay());
    };
    gui::Pilot::wpisz(*rozrachunek, 1);
    EXPECT_EQ(wybory, std::vector<std::string>{"1<2"});

    auto* edytowalne = new corekit::PoleZwijane(obszar(), {10, -200}, {130, 200});
    edytowalne->type = 2;
    edytowalne->addItem("Polska", "PL");
    edytowalne->create();
    edytowalne->ustawDana("Andora");
    EXPECT_EQ(edytowalne->pobierzDana(), rt::Value("Andora"));
    edytowalne->ustawDana("PL");
    EXPECT_EQ(edytowalne->pobierzDana(), rt::Value("PL"));
}

TEST_F(KontrolkiTest, NumberFieldKeepsExactDecimalsAndAnEmptyFieldHasNoNumber)
{
    auto* kwota = new corekit::PoleZlotowki(obszar(), {10, 10}, {120, 20});
    EXPECT_EQ(kwota->pobierzDana(), rt::Value());
    struct Przypadek { rt::Value wejscie; const char* tekst; rt::Value wynik; };
    const Przypadek przypadki[] = {
        {rt::Value(dec("1234.5")), "1234,50", rt::Value(dec("1234.50"))},
        {rt::Value("0,1"), "0,10", rt::Value(dec("0.1"))},
        {rt::Value("-12.345"), "-12,35", rt::Value(dec("-12.35"))},   // half away from zero
        {rt::Value(dec("99999999.99")), "99999999,99", rt::Value(dec("99999999.99"))},
        {rt::Value(""), "", rt::Value()},
        {rt::Value(), "", rt::Value()},
    };
    for (const auto& c : przypadki) {
        kwota->ustawDana(c.wejscie);
        EXPECT_EQ(kwota->tekst(), c.tekst) << c.wejscie.toDisplay();
        EXPECT_EQ(kwota->pobierzDana(), c.wynik) << c.wejscie.toDisplay();
    }
    // What the user may type: digits and decimals as Ustaw says.
    const QValidator* v = static_cast<QLineEdit*>(kwota->widgetFokusu())->validator();
    QString t;
    int poz = 0;
    for (const char* dobry : {"12345678,12", "-1,5", "0.25"})
        EXPECT_NE(v->validate(t = dobry, poz), QValidator::Invalid) << dobry;
    for (const char* zly : {"1,234", "123456789", "12a"})
        EXPECT_EQ(v->validate(t = zly, poz), QValidator::Invalid) << zly;

    auto* procent = new corekit::PoleZlotowki(obszar(), {10, 40}, {45, 20}, "%");
    procent->Ustaw(3, 2, false);
    const QValidator* vp = static_cast<QLineEdit*>(procent->widgetFokusu())->validator();
    EXPECT_EQ(vp->validate(t = "-5", poz), QValidator::Invalid);
    procent->ukryjZero();
    procent->ustawDana(0);
    EXPECT_EQ(procent->tekst(), "");
    EXPECT_EQ(procent->pobierzDana(), rt::Value(rt::Decimal(0)));
    EXPECT_EQ(procent->liczba(), rt::Decimal(0));

    auto* ilosc = new corekit::PoleLiczby(obszar(), {10, 70}, {60, 20});
    ilosc->Ustaw(4, 0);
    std::vector<std::string> zmiany;
    ilosc->bZmiana = [&](const rt::Value& a, const rt::Value& b) { zmiany.push_back(a.toDisplay() + ">" + b.toDisplay()); };
    gui::Pilot::wpisz(*ilosc, "12");
    gui::Pilot::wpisz(*ilosc, "");
    EXPECT_EQ(zmiany, (std::vector<std::string>{"NIL>12", "12>NIL"}));
}

TEST_F(KontrolkiTest, DateFieldOfThreePartsAllowsTheEmptyDateAndRefusesImpossibleOnes)
{
    auto* d = new corekit::PoleDaty(obszar(), {10, 10});
    EXPECT_EQ(d->pobierzDana(), rt::Value(rt::Date()));
    EXPECT_TRUE(d->czyPoprawna());
    d->mozeBycPuste(false);
    EXPECT_FALSE(d->czyPoprawna());

    d->ustawDana(rt::Date(2025, 3, 7));
    EXPECT_EQ(d->Pole[1]->pobierzDana(), rt::Value(7));
    EXPECT_EQ(d->Pole[2]->pobierzDana(), rt::Value(3));
    EXPECT_EQ(d->Pole[3]->pobierzDana(), rt::Value(2025));

    std::vector<std::string> zmiany;
    d->dataZmieniona = [&](const rt::Value& nowa, const rt::Value& stara) {
        zmiany.push_back(stara.toDisplay() + ">" + nowa.toDisplay());
    };
    // The user types the day part and leaves it.
    d->Pole[1]->edycja()->setText("31");
    emit d->Pole[1]->edycja()->editingFinished();
    EXPECT_EQ(d->pobierzDana(), rt::Value(rt::Date(2025, 3, 31)));
    d->Pole[2]->edycja()->setText("02");
    emit d->Pole[2]->edycja()->editingFinished();
    EXPECT_FALSE(d->czyPoprawna());                         // 31.02 does not exist
    EXPECT_EQ(d->pobierzDana(), rt::Value(rt::Date()));
    EXPECT_EQ(zmiany, (std::vector<std::string>{"07.03.2025>31.03.2025", "31.03.2025>"}));

    // The year part disabled on its own stays so when the field is enabled again.
    d->ustawDana(rt::Date(2024, 12, 1));
    d->Pole[3]->disable();
    d->disable();
    d->enable();
    EXPECT_FALSE(d->Pole[3]->widgetFokusu()->isEnabled());
    EXPECT_TRUE(d->Pole[1]->widgetFokusu()->isEnabled());
    EXPECT_EQ(d->pobierzDana(), rt::Value(rt::Date(2024, 12, 1)));
}

TEST_F(KontrolkiTest, ButtonRunsItsBlockAndItsShortcutComesFromTheKeyCode)
{
    auto* b = new corekit::PrzyciskZIkona(obszar(), {10, 10}, {100, 25}, "Drukuj", 4);
    int naciski = 0;
    b->activate = [&] { ++naciski; };
    b->ustawSkrotKlawiszowy(65652);
    gui::Pilot::nacisnij(*okno_, "Drukuj");
    EXPECT_EQ(naciski, 1);
    bool jest = false;
    for (QShortcut* s : okno_->widget()->findChildren<QShortcut*>())
        if (s->key() == QKeySequence(Qt::Key_F5)) {
            jest = true;
            emit s->activated();
        }
    EXPECT_TRUE(jest);
    EXPECT_EQ(naciski, 2);
    b->disable();
    b->nacisnij();
    EXPECT_EQ(naciski, 2);
}

TEST_F(KontrolkiTest, DefaultButtonWithoutABlockEndsTheModalWindowWithOne)
{
    auto* ok = new corekit::PrzyciskZIkona(obszar(), {10, 10}, {100, 25}, "OK", 9);
    ok->setDefault();
    gui::Pilot::gdyModalne([](gui::OknoBazowe& o) { gui::Pilot::nacisnij(o, "OK"); });
    EXPECT_EQ(okno_->showModal(), 1);
}

TEST_F(KontrolkiTest, TabGroupFillsItsParentButItsMarginsAndHoldsPages)
{
    okno_->setSize({690, 770});
    auto* g = new corekit::GrupaZakladek(obszar(), {5, 45}, {5, 5});
    EXPECT_EQ(g->currentSize(), gui::Size(680, 720));
    bool oznacz = false;
    auto* s1 = g->dodaj("Informacje ogólne");
    g->dodaj("Adres siedziby", {}, [&] { return oznacz; });
    ASSERT_EQ(g->zakladka.size(), 2);
    EXPECT_EQ(g->zakladka[1], s1);
    auto* pole = new corekit::PoleTekstowe(g->zakladka[2], {10, 10}, {100, 20});
    EXPECT_TRUE(g->zakladka[2]->widget()->isAncestorOf(pole->widget()));
    EXPECT_EQ(g->aktywna(), 1);
    g->ustawAktywna(2);
    EXPECT_EQ(g->aktywna(), 2);
    oznacz = true;
    g->odswiezZnaczniki();
    auto* qt = static_cast<QTabWidget*>(g->widget());
    EXPECT_NE(qt->tabText(1), QStringLiteral("Adres siedziby"));
    EXPECT_EQ(qt->tabText(0), QStringLiteral("Informacje ogólne"));
    // The window grows: dostosuj (and the resize itself) fit the group again.
    okno_->setSize({800, 770});
    g->dostosuj();
    EXPECT_EQ(g->currentSize(), gui::Size(790, 720));
}

TEST_F(KontrolkiTest, ButtonBarHandsThePressedButtonToItsActionAndLaysOutRows)
{
    auto* r = new corekit::RamkaPrzyciskow(obszar(), {5, 5}, {290, 70});
    std::vector<std::string> nacisniete;
    for (const char* n : {"Nowy", "Edytuj", "Usuń"})
        r->dodaj(n, 6, 33, [&, r] { nacisniete.push_back(r->nacisniety()->caption()); });
    r->rozmiesc();
    gui::Pilot::nacisnij(*okno_, "Usuń");
    gui::Pilot::nacisnij(*okno_, "Nowy");
    EXPECT_EQ(nacisniete, (std::vector<std::string>{"Usuń", "Nowy"}));
    EXPECT_EQ(r->nacisniety(), nullptr);
    // 290 wide: two buttons of 100 to a row, the third below them.
    EXPECT_EQ(r->Przyciski[1]->currentPos().y, r->Przyciski[2]->currentPos().y);
    EXPECT_LT(r->Przyciski[3]->currentPos().y, r->Przyciski[1]->currentPos().y);
    EXPECT_EQ(r->potrzebnaWysokosc(), 2 * 30 + 5);
    r->rozmiesc(1);
    EXPECT_LT(r->Przyciski[2]->currentPos().y, r->Przyciski[1]->currentPos().y);
}

TEST_F(KontrolkiTest, LabelWithoutASizeIsAsWideAsItsText)
{
    auto* n = new corekit::Napis(obszar(), {10, 10}, "A");
    const int waski = n->currentSize().w;
    n->setCaption("Udział wspólników nie sumuje się do 100%");
    EXPECT_GT(n->currentSize().w, waski);
    EXPECT_EQ(n->widget()->width(), n->currentSize().w);
    EXPECT_EQ(n->pobierzDana(), rt::Value("Udział wspólników nie sumuje się do 100%"));
}

} // namespace
