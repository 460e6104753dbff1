// The main loop's treatment of window events: the user rights of the network version on
// the buttons and the lists of list windows, the wheel over a list's headings, and files
// dropped on a list.
#include "corekit/DragAndDrop.h"
#include "corekit/KontrolaUzytkownikow.h"
#include "corekit/Logowanie.h"
#include "corekit/OknoNormalne.h"
#include "corekit/Plan.h"
#include "corekit/Przegladarka.h"
#include "corekit/RamkaPrzyciskow.h"
#include "corekit/Siec.h"
#include "corekit/Ustawienia.h"
#include "gui/Pilot.h"
#include "kalvero/shell/PetlaZdarzen.h"
#include "runtime/Messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QScrollBar>
#include <QTableView>
#include <QUrl>
#include <QWheelEvent>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using kalvero::PetlaZdarzen;

namespace {

const std::string Odmowa = "Nie posiadasz wystarczających uprawnień aby skorzystać z opcji:\r";

std::string opis(const std::string& funkcja) { return PetlaZdarzen::opisFunkcji("Kontrahenci", funkcja); }

rt::Array wiersze(int ile)
{
    rt::Array a;
    for (int i = 1; i <= ile; ++i)
        a.push_back(rt::Value(rt::Array{rt::Value("Kontrahent " + std::to_string(i))}));
    return a;
}

// A list window as the program's lists are built: a list, and a button frame whose
// "Popraw" runs the same block as the list's selection.
class ListaKontrahentow : public corekit::Plan {
public:
    bool init()
    {
        if (!Init(nullptr, {600, 400}, "Kontrahenci"))
            return false;
        lista = new corekit::Przegladarka(drawingArea(), this, {5, 57}, {580, 300}, wiersze(3));
        lista->addColumn(1, 30, "Nazwa");
        lista->create();
        const gui::Zdarzenie poprawa = [this] { ++poprawiono; };
        lista->ItemSelected = poprawa;
        Ramka = new corekit::RamkaPrzyciskow(drawingArea());
        Ramka->dodaj("Nowy", 6, {}, [this] { ++dodano; });
        Ramka->dodaj(" Popraw ", 8, {}, poprawa);
        Ramka->dodaj("Wyjście", 24, {}, [this] { ++wyjscia; });
        Ramka->dodaj("  ", 0, {}, [this] { ++bezNapisu; });
        Ramka->rozmiesc();
        show();
        return true;
    }
    corekit::Przegladarka* lista = nullptr;
    int dodano = 0, poprawiono = 0, wyjscia = 0, bezNapisu = 0;
};

class PetlaZdarzenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gui::Pilot::aplikacja();
        komunikaty = std::make_shared<rt::ScriptedMessages>();
        rt::setMessageFace(komunikaty);
        katalog = fs::temp_directory_path() /
                  ("kalvero-petla-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(katalog);
        fs::create_directories(katalog);
        corekit::Ustawienia::przywrocDomyslne();
        corekit::Ustawienia::ustawKatalog(katalog);
        corekit::Logowanie::ustawUzytkownika("jan");
        PetlaZdarzen::zainstaluj();
    }
    void TearDown() override
    {
        PetlaZdarzen::odinstaluj();
        corekit::Siec::wersjaSieciowa = false;
        corekit::Logowanie::wyloguj();
        corekit::Ustawienia::przywrocDomyslne();
        rt::setMessageFace(nullptr);
        fs::remove_all(katalog);
    }
    std::shared_ptr<rt::ScriptedMessages> komunikaty;
    fs::path katalog;
};

TEST_F(PetlaZdarzenTest, ButtonsOfAListWindowNeedTheUsersRightInTheNetworkVersion)
{
    ListaKontrahentow okno;
    ASSERT_TRUE(okno.init());
    for (const char* f : {"Nowy", "Wyjście", "Popraw"})
        corekit::KontrolaUzytkownikow::zabron("jan", opis(f));

    // Single-user version: no check at all.
    gui::Pilot::nacisnij(okno, "Nowy");
    EXPECT_EQ(okno.dodano, 1);
    EXPECT_TRUE(komunikaty->recorded().empty());

    corekit::Siec::wersjaSieciowa = true;
    gui::Pilot::nacisnij(okno, "Nowy");
    EXPECT_EQ(okno.dodano, 1) << "a refused function does not run";
    ASSERT_EQ(komunikaty->recorded().size(), 1u);
    EXPECT_EQ(komunikaty->recorded()[0].kind, rt::MessageKind::Niepowodzenie);
    EXPECT_EQ(komunikaty->recorded()[0].text, Odmowa + "Wywołanie w oknie \"Kontrahenci\" funkcji \"Nowy\"");

    // The caption is asked about trimmed; "Wyjście" and a blank caption are never checked.
    komunikaty->clear();
    gui::Pilot::nacisnij(okno, "Popraw");
    EXPECT_EQ(okno.poprawiono, 0);
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0], Odmowa + opis("Popraw"));
    gui::Pilot::nacisnij(okno, "Wyjście");
    EXPECT_EQ(okno.wyjscia, 1);
    okno.Ramka->Przyciski[4]->nacisnij();
    EXPECT_EQ(okno.bezNapisu, 1);
    EXPECT_EQ(komunikaty->texts().size(), 1u);

    // The same refusals belong to jan only.
    corekit::Logowanie::ustawUzytkownika("ewa");
    gui::Pilot::nacisnij(okno, "Nowy");
    EXPECT_EQ(okno.dodano, 2);
    corekit::Logowanie::ustawUzytkownika("jan");
    corekit::KontrolaUzytkownikow::zezwol("jan", opis("Nowy"));
    gui::Pilot::nacisnij(okno, "Nowy");
    EXPECT_EQ(okno.dodano, 3);
    okno.destroy();
}

TEST_F(PetlaZdarzenTest, ButtonsOutsideAListWindowsFrameAreNotChecked)
{
    corekit::Siec::wersjaSieciowa = true;
    corekit::KontrolaUzytkownikow::zabron("jan", opis("Nowy"));
    // A window of the same title that is no list window.
    corekit::OknoNormalne zwykle({300, 200}, "Kontrahenci");
    auto* ramka = new corekit::RamkaPrzyciskow(zwykle.drawingArea());
    int dodano = 0;
    ramka->dodaj("Nowy", 6, {}, [&] { ++dodano; });
    zwykle.create();
    zwykle.show();
    gui::Pilot::nacisnij(zwykle, "Nowy");
    EXPECT_EQ(dodano, 1);

    // In a list window, a button straight on its drawing area is no button of its frame.
    ListaKontrahentow okno;
    ASSERT_TRUE(okno.init());
    auto* luzny = new corekit::PrzyciskZIkona(okno.drawingArea(), {400, 10}, {80, 25}, "Nowy");
    luzny->activate = [&] { ++dodano; };
    luzny->nacisnij();
    EXPECT_EQ(dodano, 2);
    EXPECT_TRUE(komunikaty->recorded().empty());
    okno.destroy();
    zwykle.destroy();
}

TEST_F(PetlaZdarzenTest, ASelectionThatRunsARefusedButtonsBlockIsStopped)
{
    ListaKontrahentow okno;
    ASSERT_TRUE(okno.init());
    okno.lista->wybierzWiersz(2);
    corekit::Siec::wersjaSieciowa = true;

    // Refusing another button does not touch the selection.
    corekit::KontrolaUzytkownikow::zabron("jan", opis("Nowy"));
    okno.lista->zatwierdz();
    EXPECT_EQ(okno.poprawiono, 1);
    EXPECT_TRUE(komunikaty->recorded().empty());

    corekit::KontrolaUzytkownikow::zabron("jan", opis("Popraw"));
    okno.lista->zatwierdz();
    EXPECT_EQ(okno.poprawiono, 1);
    ASSERT_EQ(komunikaty->texts().size(), 1u);
    EXPECT_EQ(komunikaty->texts()[0], Odmowa + opis("Popraw"));
    EXPECT_EQ(okno.lista->nPos, 2) << "the row stays picked";

    // A block of its own, even doing the same, is not the button's: no check.
    okno.lista->ItemSelected = [&] { ++okno.poprawiono; };
    okno.lista->zatwierdz();
    EXPECT_EQ(okno.poprawiono, 2);

    // Single-user version: the refusals do not apply.
    okno.lista->ItemSelected = okno.Ramka->Przyciski[2]->activate;
    corekit::Siec::wersjaSieciowa = false;
    okno.lista->zatwierdz();
    EXPECT_EQ(okno.poprawiono, 3);
    EXPECT_EQ(komunikaty->texts().size(), 1u);
    okno.destroy();
}

// Qt hands a wheel that the headings leave to the list itself; the loop must let it pass.
TEST_F(PetlaZdarzenTest, TheWheelOverAListsHeadingsScrollsItsRows)
{
    corekit::OknoNormalne okno({300, 200}, "Lista");
    auto* lista = new corekit::Przegladarka(okno.drawingArea(), &okno, {5, 5}, {280, 150}, wiersze(200));
    lista->addColumn(1, 20, "Nazwa");
    lista->create();
    okno.create();
    okno.show();
    gui::Pilot::obsluzZdarzenia();
    QTableView* widok = lista->widok();
    QScrollBar* pasek = widok->verticalScrollBar();
    ASSERT_GT(pasek->maximum(), 0);
    ASSERT_EQ(pasek->value(), 0);

    QHeaderView* naglowek = widok->horizontalHeader();
    const QPointF srodek(naglowek->viewport()->width() / 2.0, naglowek->viewport()->height() / 2.0);
    const auto kolko = [&](QWidget* cel, int ruch) {
        QWheelEvent e(srodek, cel->mapToGlobal(srodek), QPoint(), QPoint(0, ruch), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(cel, &e);
    };
    kolko(naglowek->viewport(), -120);   // towards the user: down the list
    const int poRuchu = pasek->value();
    EXPECT_GT(poRuchu, 0);
    kolko(naglowek->viewport(), 120);
    EXPECT_LT(pasek->value(), poRuchu);
    okno.destroy();
}

TEST_F(PetlaZdarzenTest, FilesDroppedOnAListRunItsBlockWithTheAcceptedPaths)
{
    corekit::OknoNormalne okno({300, 200}, "Import");
    auto* lista = new corekit::Przegladarka(okno.drawingArea(), &okno, {5, 5}, {280, 150}, wiersze(2));
    lista->addColumn(1, 20, "Plik");
    lista->create();
    auto* inna = new corekit::Przegladarka(okno.drawingArea(), &okno, {5, 160}, {280, 30}, wiersze(1));
    inna->create();
    okno.create();
    okno.show();
    std::vector<std::vector<std::string>> upuszczone;
    corekit::DragAndDrop::allowDrop(lista, corekit::DragAndDrop::Wszystkie, {"xml", ".PDF"},
                                    [&](const std::vector<std::string>& p) { upuszczone.push_back(p); });
    QWidget* wiersze = lista->widok()->viewport();
    ASSERT_TRUE(wiersze->acceptDrops());

    const auto dane = [](std::initializer_list<const char*> sciezki) {
        auto* d = new QMimeData;
        QList<QUrl> u;
        for (const char* s : sciezki)
            u.push_back(QString::fromUtf8(s).startsWith("http") ? QUrl(QString::fromUtf8(s))
                                                                 : QUrl::fromLocalFile(QString::fromUtf8(s)));
        d->setUrls(u);
        return std::unique_ptr<QMimeData>(d);
    };
    const auto wejscie = [&](QWidget* cel, const QMimeData* d) {
        QDragEnterEvent e(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, d, Qt::LeftButton, Qt::NoModifier);
        e.ignore();
        QApplication::sendEvent(cel, &e);
        return e.isAccepted();
    };
    const auto upusc = [&](QWidget* cel, const QMimeData* d) {
        QDropEvent e(QPointF(10, 10), Qt::CopyAction | Qt::MoveAction, d, Qt::LeftButton, Qt::NoModifier);
        e.ignore();
        QApplication::sendEvent(cel, &e);
        return e.isAccepted();
    };

    const auto mieszane = dane({"/dane/Faktura.XML", "/dane/opis.txt", "https://example.org/a.xml", "/dane/skan.pdf"});
    EXPECT_TRUE(wejscie(wiersze, mieszane.get()));
    EXPECT_TRUE(upusc(wiersze, mieszane.get()));
    ASSERT_EQ(upuszczone.size(), 1u);
    EXPECT_EQ(upuszczone[0], (std::vector<std::string>{"/dane/Faktura.XML", "/dane/skan.pdf"}));

    // Nothing the list takes: refused, the block does not run.
    const auto obce = dane({"/dane/opis.txt", "/dane/xml"});
    EXPECT_FALSE(wejscie(wiersze, obce.get()));
    EXPECT_FALSE(upusc(wiersze, obce.get()));
    EXPECT_EQ(upuszczone.size(), 1u);

    // A list that takes no drops is left alone.
    EXPECT_FALSE(wejscie(inna->widok()->viewport(), mieszane.get()));
    EXPECT_EQ(upuszczone.size(), 1u);
    okno.destroy();
}

} // namespace
